#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "testing/TracedCalculator.h"

#include <QAccessible>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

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

// A class's name without its namespace, as the document writes it.
QString ClassName(const QObject* object) {
    return QString::fromLatin1(object->metaObject()->className()).section(QStringLiteral("::"), -1);
}

// A component as the document lists it: its object name and its class.
struct Documented {
    QString name;
    QString className;
};

// A window's section of the document: the window itself, from the section's heading, and the
// components of its table.
struct DocumentedWindow {
    Documented window;
    QList<Documented> components;
};

// The windows of docs/components.md, each from a heading "## … (`Class`, object name `Name`)",
// with the rows "| `m_member` | `Name` | `Class` | … |" of the tables under it.
QList<DocumentedWindow> ReadComponentsDocument() {
    QFile file(QStringLiteral(TUTARIX_COMPONENTS_DOC));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", TUTARIX_COMPONENTS_DOC);
    static const QRegularExpression heading(
        QStringLiteral(R"(^## .*\(`(\w+)`, object name `(\w+)`\))"));
    static const QRegularExpression row(QStringLiteral(R"(^\| `m_\w+` \| `(\w+)` \| `(\w+)` \|)"));
    QList<DocumentedWindow> windows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            windows.append(DocumentedWindow{{match.captured(2), match.captured(1)}, {}});
        } else if (const QRegularExpressionMatch match = row.match(line);
                   match.hasMatch() && !windows.isEmpty()) {
            windows.last().components.append(Documented{match.captured(1), match.captured(2)});
        }
    }
    return windows;
}

} // namespace

// The two windows as tools and screen readers see them: every component under the original name
// and the class that docs/components.md gives it, and what a screen reader can do with each
// window and its captions.
class WindowComponentsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;
    MainWindow* mainWindow = nullptr;

private slots:
    // The main window is not shown: what is looked at here is there from the start, and in the
    // About window from its making at the first "Hakkında".
    void init() {
        windows = std::make_unique<ShownWindows>();
        mainWindow = &windows->main;
    }

    void cleanup() {
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    // The window that the document names, and where its components are: the main window's are
    // its own children, the About window is one of them, and its components share some names,
    // so they are looked for in it alone.
    QWidget* window(const QString& name) const {
        if (name == mainWindow->objectName())
            return mainWindow;
        if (AboutWindow& about = windows->about(); name == about.objectName())
            return &about;
        return nullptr;
    }

    Qt::FindChildOptions where(const QWidget* shown) const {
        return shown == windows->madeAbout() ? Qt::FindChildrenRecursively
                                             : Qt::FindDirectChildrenOnly;
    }

    // Both windows have their section, under their own names and classes.
    void theDocumentHasBothWindows() {
        const QList<DocumentedWindow> documented = ReadComponentsDocument();
        QCOMPARE(documented.size(), 2);
        for (const DocumentedWindow& section : documented) {
            const QWidget* shown = window(section.window.name);
            QVERIFY2(shown, qPrintable(section.window.name));
            QCOMPARE(ClassName(shown), section.window.className);
            QVERIFY2(!section.components.isEmpty(), qPrintable(section.window.name));
        }
    }

    void everyDocumentedComponentByItsNameAndClass_data() {
        QTest::addColumn<QString>("windowName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        for (const DocumentedWindow& section : ReadComponentsDocument()) {
            for (const Documented& component : section.components) {
                QTest::addRow("%s %s", qPrintable(section.window.name), qPrintable(component.name))
                    << section.window.name << component.name << component.className;
            }
        }
    }

    void everyDocumentedComponentByItsNameAndClass() {
        QFETCH(QString, windowName);
        QFETCH(QString, name);
        QFETCH(QString, className);
        QWidget* shown = window(windowName);
        QVERIFY(shown);
        const QObjectList found = shown->findChildren<QObject*>(name, where(shown));
        QCOMPARE(found.size(), 1);
        QCOMPARE(ClassName(found.front()), className);
    }

    // Every named component of the program's own classes, or of a class that the document lists,
    // stands in its window's table.
    void everyComponentIsDocumented_data() {
        QTest::addColumn<QString>("windowName");
        for (const DocumentedWindow& section : ReadComponentsDocument())
            QTest::newRow(qPrintable(section.window.name)) << section.window.name;
    }

    void everyComponentIsDocumented() {
        QFETCH(QString, windowName);
        QSet<QString> classes;
        QSet<QString> names;
        for (const DocumentedWindow& section : ReadComponentsDocument()) {
            for (const Documented& component : section.components) {
                classes << component.className;
                if (section.window.name == windowName)
                    names << component.name;
            }
        }
        QWidget* shown = window(windowName);
        QVERIFY(shown);
        qsizetype seen = 0;
        for (const QObject* child : shown->findChildren<QObject*>(QString(), where(shown))) {
            const bool ours = QByteArray(child->metaObject()->className()).startsWith("tutarix::");
            if (child->objectName().isEmpty() || child == windows->madeAbout() ||
                !(ours || classes.contains(ClassName(child))))
                continue;
            QVERIFY2(names.contains(child->objectName()),
                     qPrintable(ClassName(child) + " " + child->objectName()));
            ++seen;
        }
        QCOMPARE(seen, names.size());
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
        Calculator& calculator = windows->calculator;
        calculator.setTrace(&log);
        const WordLabelModel& tlWords = calculator.words(Row::Balance, Currency::Tl);
        const WordLabelModel& ytlWords = calculator.words(Row::Balance, Currency::Ytl);
        QCOMPARE(Bytes(tlWords.text()), QByteArray("."));
        QCOMPARE(Bytes(ytlWords.text()), QByteArray("."));

        QAccessibleActionInterface* actions =
            ActionsOf(mainWindow->findChild<QWidget*>(QStringLiteral("VrLabel3")));
        QVERIFY(actions);
        actions->doAction(QAccessibleActionInterface::pressAction());
        // Pressed once the screen reader has its answer.
        QVERIFY(log.entries.isEmpty());
        QTRY_COMPARE(log.entries, QStringList({"(balance", "balance)"}));
        calculator.setTrace(nullptr);
        QCOMPARE(Bytes(tlWords.text()), Bytes(TlAmountToWords(0)));
        QCOMPARE(Bytes(ytlWords.text()), Bytes(YtlAmountToWords(0)));
    }
};

TUTARIX_QTEST_MAIN(WindowComponentsTest)
#include "WindowComponentsTest.moc"
