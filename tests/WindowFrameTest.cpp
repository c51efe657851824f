#include "ui/controls/ShadowButton.h"
#include "ui/windows/AboutWindow.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QList>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

enum class Window { Main, About };

// Who asks for a state: the window's title bar (Qt's own on Wayland, whose buttons ask through
// the window), or the desktop by its own keys or menus, of which the program learns only from the
// desktop's answer.
enum class AskedBy { TitleBar, Desktop };

// Every state that a window is reported to be in, as the platform reports it.
class StatesSeen : public QObject {
public:
    explicit StatesSeen(QWidget& window)
        : QObject(&window) {
        window.installEventFilter(this);
    }
    QList<Qt::WindowStates> states;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange)
            states << static_cast<QWidget*>(watched)->windowState();
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(AskedBy)

// Both windows' frames as the desktop meets them: a title bar with a close box only, a fixed size,
// and a normal state that whatever the title bar or the desktop asks comes back to; the error box
// over its window whichever window is active. Run on the offscreen platform, in a real X server
// with a window manager and in a real Wayland compositor.
class WindowFrameTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<ShownWindows> windows;

    // Shows the main window, exposed; activation is the compositor's to give.
    void showMain() {
        windows->main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows->main));
    }

    // Runs `whileShown` with `which` shown: the main window, or the About window shown modally
    // by "Hakkında" and closed afterwards (where it is still open).
    void withWindow(Window which, const std::function<void(QWidget&)>& whileShown) {
        if (which == Window::Main) {
            whileShown(windows->main);
            return;
        }
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            const auto closing = qScopeGuard([&] {
                if (modal->isVisible())
                    modal->close();
            });
            QVERIFY(qobject_cast<AboutWindow*>(modal));
            QVERIFY(QTest::qWaitForWindowExposed(modal));
            whileShown(*modal);
            ran = true;
        });
        windows->mainChild<ShadowButton>("VrShadowButton2")->click();
        QVERIFY(ran);
        QVERIFY(!windows->madeAbout()->isVisible());
    }

    static QSize clientSize(Window which) {
        return which == Window::Main ? QSize(755, 559) : QSize(444, 425);
    }

    static void windowsData() {
        QTest::addColumn<Window>("which");
        QTest::newRow("main window") << Window::Main;
        QTest::newRow("About window") << Window::About;
    }

private slots:
    void init() {
        windows = std::make_unique<ShownWindows>();
        showMain();
    }

    void cleanup() {
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    void titleBarWithACloseBoxOnly_data() { windowsData(); }
    void titleBarWithACloseBoxOnly() {
        QFETCH(Window, which);
        withWindow(which, [&](QWidget& window) {
            QWindow* handle = window.windowHandle();
            QVERIFY(handle);
            const Qt::WindowFlags flags = handle->flags();
            QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
            for (const Qt::WindowType hint :
                 {Qt::CustomizeWindowHint, Qt::WindowTitleHint, Qt::WindowCloseButtonHint})
                QVERIFY(flags.testFlag(hint));
            for (const Qt::WindowType hint :
                 {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                  Qt::WindowFullscreenButtonHint})
                QVERIFY(!flags.testFlag(hint));
            QCOMPARE(handle->minimumSize(), clientSize(which));
            QCOMPARE(handle->maximumSize(), clientSize(which));
            QCOMPARE(window.size(), clientSize(which));
        });
    }

    // What the title bar's buttons ask of the window (Qt's own title bar on Wayland draws them
    // whatever the flags), and what a desktop's keys ask: each ends in the normal state, at the
    // window's own size, fixed again. Under a compositor that holds a maximised window to the
    // size it gives, the program is ended if it answers at another.
    void everyStateComesBackToNormal_data() {
        QTest::addColumn<Window>("which");
        QTest::addColumn<Qt::WindowState>("asked");
        QTest::addColumn<AskedBy>("by");
        for (const auto& [name, which] :
             {std::pair{"main window", Window::Main}, std::pair{"About window", Window::About}}) {
            for (const auto& [asker, by] : {std::pair{"title bar", AskedBy::TitleBar},
                                            std::pair{"desktop", AskedBy::Desktop}}) {
                QTest::addRow("%s maximised by the %s", name, asker)
                    << which << Qt::WindowMaximized << by;
                QTest::addRow("%s full screen by the %s", name, asker)
                    << which << Qt::WindowFullScreen << by;
            }
        }
    }
    void everyStateComesBackToNormal() {
        QFETCH(Window, which);
        QFETCH(Qt::WindowState, asked);
        QFETCH(AskedBy, by);
        if (by == AskedBy::Desktop && asked == Qt::WindowMaximized &&
            QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
            QSKIP("Known to end the program: Qt 6.4 answers a maximised state that the compositor "
                  "sets on its own at the window's fixed size, before the program learns of it");
        withWindow(which, [&](QWidget& window) {
            const QSize size = clientSize(which);
            auto* seen = new StatesSeen(window);
            const auto forget = qScopeGuard([seen] { delete seen; });
            {
                // The desktop's own request reaches the program only as its answer: the request
                // made here is kept from what watches the window.
                const QSignalBlocker unseen(by == AskedBy::Desktop ? window.windowHandle()
                                                                   : nullptr);
                window.windowHandle()->setWindowStates(asked);
            }
            // The desktop's answer: the window in that state, at the size it gives, where the
            // desktop carries the request out (weston does; openbox maximises no fixed-size
            // window).
            QTest::qWaitFor([&] { return seen->states.contains(asked); }, 1000);
            QTRY_COMPARE(window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen),
                         Qt::WindowStates());
            QTRY_COMPARE(window.size(), size);
            QTRY_COMPARE(window.maximumSize(), size);
            QCOMPARE(window.minimumSize(), size);
            QVERIFY(window.isVisible());
        });
    }

    // A minimised window comes back: without a task bar nothing else would bring it back. The
    // modal About window is closed instead, which leaves the main window usable; so is the About
    // window over a minimised main window.
    void aMinimisedWindowComesBack() {
        QWindow* main = windows->main.windowHandle();
        main->setWindowStates(Qt::WindowMinimized);
        QTRY_VERIFY(!(main->windowStates() & Qt::WindowMinimized));
        QTRY_VERIFY(windows->main.isVisible());
        QCOMPARE(windows->main.size(), QSize(755, 559));

        // Under the About window. On Wayland the About window closes: shown again, the main window
        // would stand over it, blocked by a window behind it. openbox minimises the two together,
        // or neither: as the windows report their states, the About window is closed or still
        // shown over the main window, which is not minimised.
        withWindow(Window::About, [&](QWidget& about) {
            main->setWindowStates(Qt::WindowMinimized);
            if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
                QTRY_VERIFY(!about.isVisible());
            else
                QTest::qWaitFor([&] { return !about.isVisible(); }, 1000);
            QVERIFY(!about.isVisible() || (QApplication::activeModalWidget() == &about &&
                                           !(about.windowState() & Qt::WindowMinimized)));
            QTRY_VERIFY(!(windows->main.windowState() & Qt::WindowMinimized));
            QTRY_VERIFY(windows->main.isVisible());
        });
        QCOMPARE(QApplication::activeModalWidget(), nullptr);

        bool answered = false;
        withWindow(Window::About, [&](QWidget& about) {
            about.windowHandle()->setWindowStates(Qt::WindowMinimized);
            // openbox minimises no modal window: there the About window stays as it is.
            if (QGuiApplication::platformName() == QLatin1String("xcb")) {
                QTest::qWaitFor([&] { return !about.isVisible(); }, 1000);
                QVERIFY(!about.isVisible() || !(about.windowState() & Qt::WindowMinimized));
            } else {
                QTRY_VERIFY(!about.isVisible());
            }
            answered = true;
        });
        QVERIFY(answered);
        QVERIFY(windows->main.isEnabled());
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // The error box stands over the window it belongs to, or over the modal window open over it,
    // even while another program's window, or none, is active.
    void theErrorBoxStandsOverItsWindowActiveOrNot_data() { windowsData(); }
    void theErrorBoxStandsOverItsWindowActiveOrNot() {
        QFETCH(Window, which);
        windows->errors.show = nullptr;
        QWidget elsewhere;
        elsewhere.setWindowTitle(QStringLiteral("Another program"));
        elsewhere.show();
        QVERIFY(QTest::qWaitForWindowExposed(&elsewhere));
        withWindow(which, [&](QWidget& window) {
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QApplication::activeWindow() != &window);
            bool seen = false;
            QTimer::singleShot(0, this, [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                QVERIFY(box);
                const auto closing = qScopeGuard([&] { box->close(); });
                QVERIFY(QTest::qWaitForWindowExposed(box));
                QCOMPARE(box->text(), QString("A box raised elsewhere."));
                QCOMPARE(box->parentWidget(), &window);
                QCOMPARE(box->windowHandle()->transientParent(), window.windowHandle());
                QCOMPARE(box->windowModality(), Qt::ApplicationModal);
                seen = true;
            });
            windows->errors.report(QStringLiteral("A box raised elsewhere"));
            QVERIFY(seen);
            QVERIFY(window.isVisible());
        });
    }
};

TUTARIX_QTEST_MAIN(WindowFrameTest)
#include "WindowFrameTest.moc"
