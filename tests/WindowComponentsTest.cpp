#include "spelling/TlWords.h"
#include "spelling/YtlWords.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/WordsLabel.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"
#include "testing/TracedCalculator.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <array>
#include <memory>
#include <utility>

using namespace tutarix;
using test::ShownWindows;

namespace {

// Each Field under its name in the code.
constexpr std::array<std::pair<Field, const char*>, Fields.size()> FieldNames{{
    {Field::TlPrice, "TlPrice"},
    {Field::YtlPrice, "YtlPrice"},
    {Field::TlPaid, "TlPaid"},
    {Field::YtlPaid, "YtlPaid"},
    {Field::TlBalance, "TlBalance"},
    {Field::YtlBalance, "YtlBalance"},
}};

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

// A component as the document lists it: the member that holds it (with the name of its Field,
// for an array of the fields), its object name and its class.
struct Documented {
    QString member;
    QString index;
    QString name;
    QString className;
};

// A command as the document lists it: its member, its text and its keys.
struct DocumentedCommand {
    QString member;
    QString text;
    QKeySequence keys;
};

// A window's section of the document: the window itself, from the section's heading, the
// components of its first table and the commands of its second.
struct DocumentedWindow {
    Documented window;
    QList<Documented> components;
    QList<DocumentedCommand> commands;
};

// The windows of docs/components.md, each from a heading "## … (`Class`, object name `Name`)",
// with the rows "| `m_member` | `Name` | `Class` | … |" (or "| `m_member[Field]` | …") and
// "| `m_member` | "Text" | Keys | … |" of the tables under it.
QList<DocumentedWindow> ReadComponentsDocument() {
    QFile file(QStringLiteral(TUTARIX_COMPONENTS_DOC));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", TUTARIX_COMPONENTS_DOC);
    static const QRegularExpression heading(
        QStringLiteral(R"(^## .*\(`(\w+)`, object name `(\w+)`\))"));
    static const QRegularExpression row(
        QStringLiteral(R"(^\| `(m_\w+)(?:\[(\w+)\])?` \| `(\w+)` \| `(\w+)` \|)"));
    static const QRegularExpression command(
        QStringLiteral("^\\| `(m_\\w+)` \\| \"([^\"]+)\" \\| ([^|]*)\\|"));
    QList<DocumentedWindow> windows;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch match = heading.match(line); match.hasMatch()) {
            windows.append(
                DocumentedWindow{{{}, {}, match.captured(2), match.captured(1)}, {}, {}});
        } else if (windows.isEmpty()) {
            continue;
        } else if (const QRegularExpressionMatch match = row.match(line); match.hasMatch()) {
            windows.last().components.append(Documented{match.captured(1), match.captured(2),
                                                        match.captured(3), match.captured(4)});
        } else if (const QRegularExpressionMatch match = command.match(line); match.hasMatch()) {
            windows.last().commands.append(DocumentedCommand{
                match.captured(1), match.captured(2),
                QKeySequence::fromString(match.captured(3).trimmed(), QKeySequence::PortableText)});
        }
    }
    return windows;
}

// The members of a window's class that hold its components and commands, as its header declares
// them: a constant pointer to each, or a constant array of them, one for each field, which is
// given with the name of every Field in turn.
QStringList DeclaredParts(const QString& className) {
    const QString path = QStringLiteral(TUTARIX_SOURCE_DIR "/ui/windows/") + className + ".h";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        qFatal("cannot read %s", qPrintable(path));
    static const QRegularExpression pointer(QStringLiteral(R"(^\s+\w+\* const (m_\w+);)"));
    static const QRegularExpression array(
        QStringLiteral(R"(^\s+const std::array<\w+\*, Fields\.size\(\)> (m_\w+);)"));
    QStringList members;
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (const QRegularExpressionMatch match = pointer.match(line); match.hasMatch()) {
            members << match.captured(1);
        } else if (const QRegularExpressionMatch match = array.match(line); match.hasMatch()) {
            for (const auto& [field, name] : FieldNames)
                members << match.captured(1) + u'[' + QLatin1String(name) + u']';
        }
    }
    return members;
}

// What one list holds and the other does not, for a message.
QString Missing(const QStringList& from, const QStringList& in) {
    QStringList missing;
    for (const QString& entry : from) {
        if (!in.contains(entry))
            missing << entry;
    }
    return missing.join(QStringLiteral(", "));
}

} // namespace

// The two windows as tools and screen readers see them: every component under the original name
// and the class that docs/components.md gives it, held by the member it names, and what a screen
// reader can do with each window and its captions.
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

    // The tables list the members that hold the window's components and commands as its header
    // declares them, and no others: an array of the fields once for each Field.
    void theDocumentListsTheMembersOfTheHeader_data() {
        QTest::addColumn<QString>("windowName");
        for (const DocumentedWindow& section : ReadComponentsDocument())
            QTest::newRow(qPrintable(section.window.name)) << section.window.name;
    }

    void theDocumentListsTheMembersOfTheHeader() {
        QFETCH(QString, windowName);
        for (const DocumentedWindow& section : ReadComponentsDocument()) {
            if (section.window.name != windowName)
                continue;
            QStringList documented;
            for (const Documented& component : section.components) {
                documented << (component.index.isEmpty()
                                   ? component.member
                                   : component.member + u'[' + component.index + u']');
            }
            for (const DocumentedCommand& command : section.commands)
                documented << command.member;
            const QStringList declared = DeclaredParts(section.window.className);
            QVERIFY(!declared.isEmpty());
            QVERIFY2(documented.size() ==
                         QSet<QString>(documented.begin(), documented.end()).size(),
                     qPrintable("listed twice: " + documented.join(u' ')));
            QVERIFY2(Missing(documented, declared).isEmpty(),
                     qPrintable("no such member: " + Missing(documented, declared)));
            QVERIFY2(Missing(declared, documented).isEmpty(),
                     qPrintable("not listed: " + Missing(declared, documented)));
        }
    }

    // The row of each field names the field that the window holds at its Field, and the row of
    // each word label the label that shows that field's words.
    void theFieldsAndTheirWordsWhereTheirRowsSay() {
        qsizetype rows = 0;
        for (const DocumentedWindow& section : ReadComponentsDocument()) {
            for (const Documented& component : section.components) {
                if (component.index.isEmpty())
                    continue;
                const auto named =
                    std::find_if(FieldNames.begin(), FieldNames.end(), [&](const auto& entry) {
                        return component.index == QLatin1String(entry.second);
                    });
                QVERIFY2(named != FieldNames.end(), qPrintable(component.index));
                const Field field = named->first;
                if (component.member == QLatin1String("m_fields")) {
                    QCOMPARE(windows->field(field)->objectName(), component.name);
                } else if (component.member == QLatin1String("m_words")) {
                    const std::string shown = "words of " + component.index.toStdString();
                    windows->calculator.words(field).setText(shown);
                    QCOMPARE(windows->mainChild<WordsLabel>(component.name)->text(),
                             QString::fromStdString(shown));
                } else {
                    QFAIL(qPrintable(component.member + " holds no fields"));
                }
                ++rows;
            }
        }
        QCOMPARE(rows, qsizetype(2 * Fields.size()));
    }

    // The main window's commands as the document lists them, with their texts and keys, in the
    // order of its menu.
    void theCommandsAsDocumented() {
        QStringList documented;
        for (const DocumentedWindow& section : ReadComponentsDocument()) {
            for (const DocumentedCommand& command : section.commands) {
                QCOMPARE(section.window.name, mainWindow->objectName());
                documented << command.text;
                QAction* action = nullptr;
                for (QAction* candidate : mainWindow->actions()) {
                    if (candidate->text() == command.text)
                        action = candidate;
                }
                QVERIFY2(action, qPrintable(command.text));
                QCOMPARE(action->shortcut(), command.keys);
            }
        }
        QStringList actions;
        for (const QAction* action : mainWindow->actions())
            actions << action->text();
        QCOMPARE(documented, actions);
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
