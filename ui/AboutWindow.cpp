/*
 * Lays out the About window at fixed positions and keeps the keyboard from closing it. The clock,
 * the gift line and the maker's box sit on the panel, and two more lines sit in that box, so each
 * parent has to exist before its children are made.
 */
#include "ui/AboutWindow.h"

#include "ui/AnalogClock.h"
#include "ui/Blotter.h"
#include "ui/Colors.h"
#include "ui/DialogFrame.h"
#include "ui/FramedBox.h"
#include "ui/GroupFrame.h"
#include "ui/Maker.h"
#include "ui/NamedChild.h"
#include "ui/TextLabel.h"

#include <QKeyEvent>

namespace tutarix {

namespace {

// Changes a copy of the widget's own palette, so the other colour roles stay as they were.
void setLimeOnBlack(QWidget* widget) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, QColor(colors::Black));
    palette.setColor(QPalette::WindowText, QColor(colors::Lime));
    widget->setPalette(palette);
}

} // namespace

AboutWindow::AboutWindow(ErrorReporter& errors, QWidget* parent)
    : QDialog(parent)
    , m_frame(namedChild<FramedBox>("VrBorder1", this))
    , m_panel(namedChild<Blotter>("VrBlotter1", this))
    , m_clock(namedChild<AnalogClock>("VrAnalogClock1", errors, m_panel))
    , m_giftLine(namedChild<TextLabel>("Label2", m_panel))
    , m_makerBox(namedChild<GroupFrame>(
          "GroupBox1", u' ' + QString::fromLatin1(maker::SiteName) + u' ', m_panel))
    , m_designLine(namedChild<TextLabel>("Label3", m_makerBox))
    , m_supportLine(namedChild<TextLabel>("Label4", m_makerBox)) {
    setObjectName(QStringLiteral("Form2"));
    setUpDialogFrame(*this, QStringLiteral("Tutarix [Hakkında]"), {444, 425});

    // Positions count from the parent's corner: the design line at (94, 36), in the box at (40,
    // 192), on the panel at (32, 32), lands at (166, 260) in the window.
    m_frame->setGeometry(16, 16, 417, 393);
    m_panel->setGeometry(32, 32, 385, 361);
    m_clock->setGeometry(16, 16, 121, 121);
    m_makerBox->setGeometry(40, 192, 305, 113);
    setLimeOnBlack(m_makerBox);

    const auto line = [](TextLabel* label, QPoint at, const QString& caption) {
        setLimeOnBlack(label);
        label->move(at);
        label->setAutoSize(true);
        label->setCaption(caption);
    };
    line(m_giftLine, {72, 152}, QStringLiteral("Tutarix Velmaran nin Hediyesidir"));
    line(m_designLine, {94, 36}, QStringLiteral("Designed by Velmaran"));
    // "&&" shows one "&": a single one would mark an accelerator.
    line(m_supportLine, {54, 68},
         QStringLiteral("Supported by ") + QString::fromLatin1(maker::SiteName) +
             QStringLiteral("  &&  ") + QString::fromLatin1(maker::SupportingSiteName));
}

// QDialog would reject the dialog on Esc and press a default button on Enter. Accepting these keys
// here also keeps them from travelling on to a parent widget.
void AboutWindow::keyPressEvent(QKeyEvent* event) noexcept {
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tutarix
