#include "ui/accessibility/Accessibility.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/AppFonts.h"
#include "ui/controls/GroupFrame.h"
#include "ui/controls/RaisedLabel.h"
#include "ui/controls/ShadowButton.h"
#include "ui/controls/TextLabel.h"

#include "ShownWindows.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QProcess>
#include <QStyle>
#include <QTest>

#include <cmath>
#include <cstdio>

using namespace tutarix;
using test::ShownWindows;

// The windows' texts on a screen of any scale (QT_SCALE_FACTOR; the build runs this program at
// 1, 1.25, 1.5 and 2): drawn at that scale, and each within its control. For a picture at another
// scale the program starts itself with InkSwitch, which prints its measures and exits.

namespace {

constexpr char InkSwitch[] = "--print-ink";

// Shows the main window with typed TL amounts. It runs outside a test function as well, so a
// window that does not come up ends the program.
void ShowWithAmounts(ShownWindows& windows, const QString& tlPrice, const QString& tlPaid) {
    if (!windows.show())
        qFatal("the main window did not become active");
    // The TL price has the focus with its text selected; a click selects another field's.
    QTest::keyClicks(windows.field(Field::TlPrice), tlPrice);
    if (!tlPaid.isEmpty()) {
        AmountEdit* paid = windows.field(Field::TlPaid);
        QTest::mouseClick(paid, Qt::LeftButton);
        QTest::keyClicks(paid, tlPaid);
    }
}

// How a control's text came out, in device pixels.
struct Ink {
    QRect box;                // of all the text's pixels
    int firstGlyphHeight = 0; // of the leftmost run of inked columns: the first glyph
    // In the control's font, in 96-dpi pixels:
    qreal advance = 0;       // of the text
    qreal capitalHeight = 0; // of the face
};

// The pixels nearer the text's colour than the background's, within `inside` (in 96-dpi
// pixels) of the control's picture.
Ink InkOf(QWidget& control, const QString& text, QColor textColour, QColor background,
          QRect inside) {
    const QImage picture = control.grab().toImage();
    const qreal ratio = picture.devicePixelRatio();
    const QRect area(QPointF(inside.topLeft()).toPoint() * ratio,
                     (QSizeF(inside.size()) * ratio).toSize());
    const auto distance = [](QRgb a, QColor b) {
        return std::hypot(qRed(a) - b.red(), qGreen(a) - b.green(), qBlue(a) - b.blue());
    };
    const auto columnInk = [&](int x) {
        QRect column;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb pixel = picture.pixel(x, y);
            if (distance(pixel, textColour) < distance(pixel, background))
                column |= QRect(x, y, 1, 1);
        }
        return column;
    };
    Ink ink;
    QRect firstGlyph;
    bool pastFirstGlyph = false;
    for (int x = area.left(); x <= area.right(); ++x) {
        const QRect column = columnInk(x);
        ink.box |= column;
        if (column.isEmpty())
            pastFirstGlyph = pastFirstGlyph || !firstGlyph.isEmpty();
        else if (!pastFirstGlyph)
            firstGlyph |= column;
    }
    ink.firstGlyphHeight = firstGlyph.height();
    const QFontMetricsF metrics(control.font());
    ink.advance = metrics.horizontalAdvance(text);
    ink.capitalHeight = metrics.capHeight();
    return ink;
}

// One text in each of the windows' three faces, with a price of 1.500.000 TL and 2.000.000 TL paid:
// words in the window face, one line of them led by the dot of İ, a heading, an amount.
const char* const InkedControls[] = {"Label4", "Label7", "VrLabel4", "PBNumEdit2"};
const QString InkedPrice = QStringLiteral("1500000");
const QString InkedPayment = QStringLiteral("2000000");

Ink InkOf(ShownWindows& windows, const QString& name) {
    QWidget& control = *windows.mainChild<QWidget>(name);
    if (auto* heading = qobject_cast<RaisedLabel*>(&control))
        return InkOf(*heading, heading->text(), heading->fontColor(), heading->color(),
                     heading->rect());
    if (auto* field = qobject_cast<AmountEdit*>(&control)) {
        const QPalette colours = field->palette();
        // Inside the frame, whose darker lines are nearer some text colours than the base.
        return InkOf(*field, field->text(), colours.color(QPalette::Text),
                     colours.color(QPalette::Base), field->rect().adjusted(3, 3, -3, -3));
    }
    auto* label = qobject_cast<TextLabel*>(&control);
    if (!label)
        qFatal("%s is no text label", qPrintable(name));
    const QPalette colours = label->palette();
    return InkOf(*label, label->text(), colours.color(QPalette::WindowText),
                 colours.color(QPalette::Window), label->rect());
}

int PrintInk() {
    ShownWindows windows;
    ShowWithAmounts(windows, InkedPrice, InkedPayment);
    for (const char* name : InkedControls) {
        const Ink ink = InkOf(windows, QLatin1String(name));
        std::printf("%s %d %d %d %d %d %.3f %.3f\n", name, ink.box.x(), ink.box.y(),
                    ink.box.width(), ink.box.height(), ink.firstGlyphHeight, ink.advance,
                    ink.capitalHeight);
    }
    return windows.reported.isEmpty() ? 0 : 1;
}

// The same measures taken by this program at another scale.
QMap<QString, Ink> InkAtScale(qreal scale) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(), {QLatin1String(InkSwitch)});
    QMap<QString, Ink> measures;
    if (!program.waitForFinished(60000) || program.exitCode() != 0)
        return measures;
    for (const QByteArray& line : program.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() != 8)
            continue;
        Ink ink;
        ink.box = QRect(fields[1].toInt(), fields[2].toInt(), fields[3].toInt(), fields[4].toInt());
        ink.firstGlyphHeight = fields[5].toInt();
        ink.advance = fields[6].toDouble();
        ink.capitalHeight = fields[7].toDouble();
        measures.insert(QString::fromLatin1(fields[0]), ink);
    }
    return measures;
}

bool AtScaleOne(qreal ratio) {
    return qFuzzyCompare(ratio, 1.0);
}

} // namespace

class ScaledTextTest : public QObject {
    Q_OBJECT

private slots:
    void textsDrawnAtTheScreensScale_data();
    void textsDrawnAtTheScreensScale();
    void everyTextFitsItsControl_data();
    void everyTextFitsItsControl();
    void controlsNeitherOverlapNorStickOut_data();
    void controlsNeitherOverlapNorStickOut();
    void headingsDrawnUnshapedAsShaped();

private:
    QMap<QString, Ink> m_otherScaleInk;
    qreal m_otherScale = 0;
};

// This run's pictures against those at scale 1, or, in the run at 1, at scale 2: each text twice
// as tall and wide at twice the scale, to a pixel or two. Where the window face changes with the
// scale, the width follows the two faces' advances and the heights their capitals' heights. A glyph
// of a bitmap strike would keep its height at any scale; a face whose line is too short for the dot
// of İ would lose the dot at the label's top edge.
void ScaledTextTest::textsDrawnAtTheScreensScale_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : InkedControls)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void ScaledTextTest::textsDrawnAtTheScreensScale() {
    QFETCH(QString, control);
    const qreal here = qApp->devicePixelRatio();
    if (m_otherScale == 0) {
        m_otherScale = AtScaleOne(here) ? 2.0 : 1.0;
        m_otherScaleInk = InkAtScale(m_otherScale);
    }
    QVERIFY2(m_otherScaleInk.contains(control), "no measures from the run at the other scale");
    ShownWindows windows;
    ShowWithAmounts(windows, InkedPrice, InkedPayment);
    QCOMPARE(windows.mainChild<TextLabel>("Label4")->text(),
             QStringLiteral("Bir Milyon Beşyüz Bin TL"));
    QCOMPARE(windows.mainChild<TextLabel>("Label7")->text(), QStringLiteral("İki Milyon TL"));

    const bool higher = here > m_otherScale;
    const Ink own = InkOf(windows, control);
    const Ink& other = m_otherScaleInk[control];
    const Ink& low = higher ? other : own;
    const Ink& high = higher ? own : other;
    const qreal lowScale = std::min(here, m_otherScale);
    const qreal highScale = std::max(here, m_otherScale);
    const qreal times = highScale / lowScale;

    const qreal width = times * low.box.width() + highScale * (high.advance - low.advance);
    const qreal capitalChange = highScale * (high.capitalHeight - low.capitalHeight);
    const qreal height = times * low.box.height() + capitalChange;
    const qreal glyphHeight = times * low.firstGlyphHeight + capitalChange;
    const QString measures =
        QStringLiteral("at %1: %2 x %3, first glyph %4 high; at %5: %6 x %7, first glyph %8 high")
            .arg(lowScale)
            .arg(low.box.width())
            .arg(low.box.height())
            .arg(low.firstGlyphHeight)
            .arg(highScale)
            .arg(high.box.width())
            .arg(high.box.height())
            .arg(high.firstGlyphHeight);
    QVERIFY2(!low.box.isEmpty(), qPrintable(measures));
    // To a pixel or two of the expected size rounded to whole pixels.
    const auto near = [](int measured, qreal expected) {
        return std::abs(measured - qRound(expected)) <= 2;
    };
    QVERIFY2(near(high.box.width(), width), qPrintable(measures));
    QVERIFY2(near(high.box.height(), height), qPrintable(measures));
    QVERIFY2(near(high.firstGlyphHeight, glyphHeight), qPrintable(measures));
    QCOMPARE(windows.reported, QStringList());
}

// Long words in the word labels: they wrap within the label's three lines at scale 1, and must
// at every scale.
void ScaledTextTest::everyTextFitsItsControl_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    const char* const mainWindow[] = {
        "VrShadowButton1", "VrShadowButton2", "VrLabel1",   "VrLabel2",   "VrLabel3",
        "VrLabel4",        "VrLabel5",        "PBNumEdit1", "PBNumEdit2", "PBNumEdit3",
        "PBNumEdit4",      "PBNumEdit5",      "PBNumEdit6", "Label3",     "Label4",
        "Label5",          "Label7",          "Label9",     "Label11"};
    for (const char* name : mainWindow)
        QTest::addRow("main window %s", name)
            << QStringLiteral("Form1") << QString::fromLatin1(name);
    for (const char* name : {"Label2", "Label3", "Label4", "GroupBox1"})
        QTest::addRow("About window %s", name)
            << QStringLiteral("Form2") << QString::fromLatin1(name);
}

void ScaledTextTest::everyTextFitsItsControl() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    ShownWindows windows;
    ShowWithAmounts(windows, QStringLiteral("777777777777"), QStringLiteral("1234567890"));
    QWidget& shown =
        window == QLatin1String("Form1") ? static_cast<QWidget&>(windows.main) : windows.about();
    QWidget& widget = *ShownWindows::child<QWidget>(shown, control);
    const QFontMetrics metrics(widget.font());

    // What the text needs and the room it has, both in the control's 96-dpi pixels.
    QString text;
    QSize needs;
    QRect room;
    if (auto* button = qobject_cast<ShadowButton*>(&widget)) {
        text = button->text();
        needs = {metrics.horizontalAdvance(text), metrics.height()};
        room = button->faceRect();
    } else if (auto* heading = qobject_cast<RaisedLabel*>(&widget)) {
        text = heading->text();
        needs = {metrics.horizontalAdvance(text), metrics.height()};
        room = heading->rect();
    } else if (auto* field = qobject_cast<AmountEdit*>(&widget)) {
        text = field->text();
        needs = {metrics.horizontalAdvance(text), metrics.height()};
        // Less the frame and the line edit's own margin of 2 px on either side.
        const int margin = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 2;
        room = field->rect().marginsRemoved({margin, margin, margin, margin});
    } else if (auto* label = qobject_cast<TextLabel*>(&widget)) {
        text = label->text();
        if (label->wordWrap()) {
            room = label->contentsRect();
            needs =
                metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text)
                    .size();
        } else {
            // An auto-sized line grows to its text: it has what its parent has right of and
            // below its corner.
            const QWidget* parent = label->parentWidget();
            room = QRect(0, 0, parent->width() - label->x(), parent->height() - label->y());
            needs = {metrics.horizontalAdvance(text), metrics.height()};
        }
    } else if (auto* box = qobject_cast<GroupFrame*>(&widget)) {
        text = box->title();
        needs = box->titleRect().size();
        // The top edge between the indents on both sides, above the lines in the box.
        int linesTop = box->height();
        for (QWidget* line : box->findChildren<QWidget*>())
            linesTop = std::min(linesTop, line->y());
        const int indent = box->titleRect().left();
        room = QRect(indent, 0, box->width() - 2 * indent, linesTop);
    }
    QVERIFY2(!text.isEmpty(), qPrintable(control));
    QVERIFY2(needs.width() <= room.width() && needs.height() <= room.height(),
             qPrintable(QStringLiteral("\"%1\" needs %2 x %3 in %4 x %5")
                            .arg(text)
                            .arg(needs.width())
                            .arg(needs.height())
                            .arg(room.width())
                            .arg(room.height())));
    QCOMPARE(windows.reported, QStringList());
}

// Any two components of a window are apart or one holds the other whole, the window holding
// them all: no caption runs into a frame, no auto-sized line out of its panel.
void ScaledTextTest::controlsNeitherOverlapNorStickOut_data() {
    QTest::addColumn<QString>("window");
    QTest::newRow("main window") << QStringLiteral("Form1");
    QTest::newRow("About window") << QStringLiteral("Form2");
}

void ScaledTextTest::controlsNeitherOverlapNorStickOut() {
    QFETCH(QString, window);
    ShownWindows windows;
    ShowWithAmounts(windows, QStringLiteral("777777777777"), QStringLiteral("1234567890"));
    QWidget& shown =
        window == QLatin1String("Form1") ? static_cast<QWidget&>(windows.main) : windows.about();
    QList<QWidget*> components;
    for (QWidget* widget : shown.findChildren<QWidget*>())
        if (!widget->objectName().isEmpty() && widget->window() == &shown)
            components << widget;
    QVERIFY(components.size() > 5); // found by their names

    const auto box = [&](QWidget* widget) {
        return QRect(widget->mapTo(&shown, QPoint(0, 0)), widget->size());
    };
    for (QWidget* a : components) {
        QVERIFY2(shown.rect().contains(box(a)), qPrintable(a->objectName()));
        for (QWidget* b : components) {
            const QRect one = box(a);
            const QRect other = box(b);
            if (a == b || !one.intersects(other))
                continue;
            QVERIFY2(one.contains(other) || other.contains(one),
                     qPrintable(a->objectName() + QStringLiteral(" and ") + b->objectName()));
        }
    }
    QCOMPARE(windows.reported, QStringList());
}

// The headings' face is drawn without shaping, which would read its layout tables into memory
// for nothing: no two letters of the headings are kerned by the face, and none joins another.
// Shaped, every heading must look and measure exactly the same.
void ScaledTextTest::headingsDrawnUnshapedAsShaped() {
    ShownWindows windows;
    QVERIFY(windows.show());
    const QList<RaisedLabel*> headings = windows.main.findChildren<RaisedLabel*>();
    QCOMPARE(headings.size(), 5);
    for (RaisedLabel* heading : headings) {
        const QFont unshaped = heading->font();
        QFont shaped = unshaped;
        shaped.setStyleStrategy(
            QFont::StyleStrategy(unshaped.styleStrategy() & ~QFont::PreferNoShaping));
        QVERIFY(shaped != unshaped);
        const QSize size = heading->size();
        const QImage drawn = heading->grab().toImage();
        heading->setFont(shaped);
        QCOMPARE(heading->size(), size);
        QVERIFY2(heading->grab().toImage() == drawn, qPrintable(heading->text()));
        QCOMPARE(QFontMetricsF(shaped).horizontalAdvance(heading->text()),
                 QFontMetricsF(unshaped).horizontalAdvance(heading->text()));
        heading->setFont(unshaped);
    }
    QCOMPARE(windows.reported, QStringList());
}

// Like TUTARIX_QTEST_MAIN, and with the program's faces, chosen for this run's scale.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    AppFonts::registerBundledFaces();
    InstallAccessibleInterfaces();
    if (argc == 2 && QByteArray(argv[1]) == InkSwitch)
        return PrintInk();
    ScaledTextTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "ScaledTextTest.moc"
