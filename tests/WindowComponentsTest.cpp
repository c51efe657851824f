#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "testing/TracedCalculator.h"

#include <QAccessible>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

// The operations a calculator runs, as "(balance" and "balance)" around each.
class OperationLog final : public CalculatorTrace {
public:
    QStringList entries;

    void operationStarted(Operation operation) override { entries << "(" + name(operation); }
    void operationFinished(Operation operation) override { entries << name(operation) + ")"; }
    void fieldChanged(Row, Currency) override {}
    void wordsSet(Row, Currency) override {}

private:
    static QString name(Operation operation) {
        return QString::fromLatin1(test::OperationName(operation));
    }
};

QAccessibleActionInterface* ActionsOf(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->actionInterface() : nullptr;
}

// Word text (Windows-1254 bytes), comparable with its bytes shown when it differs.
QByteArray Bytes(const std::string& words) {
    return QByteArray::fromStdString(words);
}

} // namespace

// The two windows as tools and screen readers see them: every component under its original
// name, and what a screen reader can do with each window and its captions.
class WindowComponentsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;
    MainWindow* mainWindow = nullptr;
    AboutWindow* about = nullptr;

private slots:
    // Neither window is shown: what is looked at here is there from the start.
    void init() {
        windows = std::make_unique<ShownWindows>();
        mainWindow = &windows->main;
        about = &windows->about;
    }

    void cleanup() {
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    void everyComponentByItsNameAndClass_data() {
        QTest::addColumn<bool>("inAbout");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");

        const auto row = [](bool inAbout, const char* name, const char* className) {
            QTest::addRow("%s %s", inAbout ? "About" : "main", name)
                << inAbout << QString::fromLatin1(name) << QString::fromLatin1(className);
        };
        row(false, "Form1", "tutarix::MainWindow");
        for (const char* name :
             {"PBNumEdit1", "PBNumEdit2", "PBNumEdit3", "PBNumEdit4", "PBNumEdit5", "PBNumEdit6"})
            row(false, name, "tutarix::AmountEdit");
        for (const char* name : {"Label3", "Label4", "Label5", "Label7", "Label9", "Label11"})
            row(false, name, "tutarix::WordsLabel");
        for (const char* name : {"VrLabel1", "VrLabel2", "VrLabel3", "VrLabel4", "VrLabel5"})
            row(false, name, "tutarix::RaisedLabel");
        for (const char* name : {"VrBorder1", "VrBorder2", "VrBorder3"})
            row(false, name, "tutarix::FramedBox");
        row(false, "VrShadowButton1", "tutarix::ShadowButton");
        row(false, "VrShadowButton2", "tutarix::ShadowButton");
        row(false, "VrBitmapList1", "tutarix::PictureList");
        row(false, "VrBitmapImage1", "tutarix::PictureView");
        row(false, "Timer1", "QTimer");

        row(true, "Form2", "tutarix::AboutWindow");
        row(true, "VrBorder1", "tutarix::FramedBox");
        row(true, "VrBlotter1", "tutarix::BevelPanel");
        row(true, "VrAnalogClock1", "tutarix::AnalogClock");
        row(true, "Label2", "tutarix::TextLabel");
        row(true, "GroupBox1", "tutarix::GroupFrame");
        row(true, "Label3", "tutarix::TextLabel");
        row(true, "Label4", "tutarix::TextLabel");
    }

    void everyComponentByItsNameAndClass() {
        QFETCH(bool, inAbout);
        QFETCH(QString, name);
        QFETCH(QString, className);

        // The main window's components are its own children; the About window is one of them,
        // and its components share some names, so they are looked for in it alone.
        QWidget* window = inAbout ? static_cast<QWidget*>(about) : mainWindow;
        const Qt::FindChildOptions where =
            inAbout ? Qt::FindChildrenRecursively : Qt::FindDirectChildrenOnly;
        QObjectList found = window->findChildren<QObject*>(name, where);
        if (window->objectName() == name)
            found.prepend(window);
        QCOMPARE(found.size(), 1);
        QCOMPARE(QString::fromLatin1(found.front()->metaObject()->className()), className);
    }

    void theMainWindowIsAWindow() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(mainWindow);
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), QAccessible::Window);
    }

    void pressActionWhereAClickDoesSomething_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("offered");

        QTest::newRow("price caption") << "VrLabel1" << false;
        QTest::newRow("paid caption") << "VrLabel2" << false;
        QTest::newRow("balance caption") << "VrLabel3" << true;
        QTest::newRow("TL heading") << "VrLabel4" << false;
        QTest::newRow("YTL heading") << "VrLabel5" << false;
        QTest::newRow("banner") << "VrBitmapImage1" << true;
    }

    void pressActionWhereAClickDoesSomething() {
        QFETCH(QString, name);
        QFETCH(bool, offered);

        QWidget* component = mainWindow->findChild<QWidget*>(name);
        QVERIFY(component);
        QAccessibleActionInterface* actions = ActionsOf(component);
        QVERIFY(actions);
        QCOMPARE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()),
                 offered);
    }

    void pressingTheBalanceCaptionWorksOutTheBalance() {
        OperationLog log;
        Calculator& calculator = mainWindow->calculator();
        calculator.setTrace(&log);
        const WordLabelModel& tlWords = calculator.words(Row::Balance, Currency::Tl);
        const WordLabelModel& ytlWords = calculator.words(Row::Balance, Currency::Ytl);
        QCOMPARE(Bytes(tlWords.text()), QByteArray("."));
        QCOMPARE(Bytes(ytlWords.text()), QByteArray("."));

        QAccessibleActionInterface* actions =
            ActionsOf(mainWindow->findChild<QWidget*>(QStringLiteral("VrLabel3")));
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        calculator.setTrace(nullptr);

        QCOMPARE(log.entries, QStringList({"(balance", "balance)"}));
        QCOMPARE(Bytes(tlWords.text()), Bytes(TlAmountToWords(0)));
        QCOMPARE(Bytes(ytlWords.text()), Bytes(YtlAmountToWords(0)));
    }
};

TUTARIX_QTEST_MAIN(WindowComponentsTest)
#include "WindowComponentsTest.moc"
