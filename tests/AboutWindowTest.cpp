#include "ui/windows/AboutWindow.h"
#include "ui/controls/AmountEdit.h"
#include "ui/controls/AnalogClock.h"
#include "ui/controls/BevelPanel.h"
#include "ui/controls/GroupFrame.h"
#include "ui/controls/ShadowButton.h"
#include "ui/controls/TextLabel.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tutarix;
using test::ShownWindows;

// The About window, shown modally from the main window's "Hakkında".
class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    // Owns both windows and the controls in them; the pointers below only borrow and are set anew
    // by init for each test.
    std::unique_ptr<ShownWindows> windows;
    MainWindow* mainWindow = nullptr;
    AboutWindow* about = nullptr;
    ShadowButton* aboutButton = nullptr;
    AmountEdit* tlPrice = nullptr;
    AmountEdit* ytlPrice = nullptr;

    // Clicks "Hakkında" and runs `whileShown` inside the modal showing of the About window, which
    // `about` is then, and closes the window with its close box.
    void showAbout(const std::function<void()>& whileShown) {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            // Closed even when a check fails, or the modal showing would never end.
            const auto closing = qScopeGuard([&] { modal->close(); });
            about = qobject_cast<AboutWindow*>(modal);
            QVERIFY(about);
            QVERIFY(QTest::qWaitForWindowExposed(about));
            whileShown();
            ran = true;
        });
        QTest::mouseClick(aboutButton, Qt::LeftButton, {}, aboutButton->faceRect().center());
        QVERIFY(ran);
        QVERIFY(!about->isVisible());
    }

private slots:
    void init() {
        windows = std::make_unique<ShownWindows>();
        mainWindow = &windows->main;
        about = nullptr;
        aboutButton = windows->mainChild<ShadowButton>("VrShadowButton2");
        tlPrice = windows->field(Field::TlPrice);
        ytlPrice = windows->field(Field::YtlPrice);
        QVERIFY(windows->show());
    }

    void cleanup() {
        // Copied first because the list goes with the windows. The windows are destroyed before
        // the comparison, as a failing QCOMPARE returns at once and would leave them open.
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    // Hidden once closed, with its layout.
    void createdHiddenWithItsLayout() {
        showAbout([] {});
        auto* panel = windows->aboutChild<BevelPanel>("VrBlotter1");
        auto* clock = windows->aboutChild<AnalogClock>("VrAnalogClock1");
        auto* giftLine = windows->aboutChild<TextLabel>("Label2");
        auto* designLine = windows->aboutChild<TextLabel>("Label3");
        auto* supportLine = windows->aboutChild<TextLabel>("Label4");
        auto* makerBox = windows->aboutChild<GroupFrame>("GroupBox1");

        QVERIFY(!about->isVisible());
        QCOMPARE(about->windowTitle(), QString("Tutarix [Hakkında]"));
        QCOMPARE(about->size(), QSize(444, 425));
        QCOMPARE(panel->geometry(), QRect(32, 32, 385, 361));
        QCOMPARE(clock->mapTo(about, QPoint(0, 0)), QPoint(48, 48));
        QCOMPARE(giftLine->mapTo(about, QPoint(0, 0)), QPoint(104, 184));
        QCOMPARE(designLine->mapTo(about, QPoint(0, 0)), QPoint(166, 260));
        QCOMPARE(supportLine->mapTo(about, QPoint(0, 0)), QPoint(126, 292));
        QCOMPARE(makerBox->title(), QString(" example.com "));
        QCOMPARE(giftLine->text(), QString("Tutarix Velmaran nin Hediyesidir"));
        QCOMPARE(supportLine->text(), QString("Supported by example.com  &  example.org"));
    }

    // The desktop keeps the About window with the main window: above it, and minimised with it.
    void ownedByTheMainWindow() {
        showAbout([&] {
            QCOMPARE(about->parentWidget(), mainWindow);
            QVERIFY(about->isWindow());
            QVERIFY(about->windowHandle());
            QVERIFY(mainWindow->windowHandle());
            QCOMPARE(about->windowHandle()->transientParent(), mainWindow->windowHandle());
        });
    }

    // The main window makes the About window at the first "Hakkında", not at start-up, and
    // shows that one every time.
    void madeAtTheFirstHakkinda() {
        QVERIFY(mainWindow->findChildren<AboutWindow*>().isEmpty());
        QList<QWidget*> shown;
        for (int i = 0; i < 2; ++i)
            showAbout([&] { shown << about; });
        const QList<AboutWindow*> made = mainWindow->findChildren<AboutWindow*>();
        QCOMPARE(made.size(), 1);
        QCOMPARE(shown, QList<QWidget*>({made[0], made[0]}));
    }

    void shownModallyAndAlwaysTheSameWindow() {
        // Filled from inside the modal loop and compared afterwards: one entry for each of the two
        // showings.
        QList<QWidget*> shown;
        for (int i = 0; i < 2; ++i) {
            showAbout([&] {
                shown << QApplication::activeModalWidget();
                QCOMPARE(about->windowModality(), Qt::ApplicationModal);
                // The main window takes no input meanwhile: events sent as the window system
                // sends them (to the window, not to a widget) are held back.
                QWindow* main = mainWindow->windowHandle();
                // Sent to the QWindow, since an event sent straight to a widget would get round
                // the blocking that is tested here.
                QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(660, 525));
                QTest::keyClick(main, Qt::Key_5);
                QVERIFY(mainWindow->isVisible());
                QCOMPARE(tlPrice->text(), QString("0"));
            });
        }
        QCOMPARE(shown, QList<QWidget*>({about, about}));
    }

    void escEnterAndTabDoNothing() {
        showAbout([&] {
            // May be null; the keys then have to leave it null.
            QWidget* focus = QApplication::focusWidget();
            // Return is the main key and Enter the one on the keypad, so both are tried. Tab is
            // here for the focus, which it must not move.
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
                QTest::keyClick(about, key);
                QVERIFY(about->isVisible());
                QCOMPARE(QApplication::focusWidget(), focus);
            }
        });
    }

    void reopensWhereItWasClosed() {
        QPoint closedAt;
        showAbout([&] {
            // Moved away from where it first opened, so a window that is placed anew at each
            // showing would not pass.
            about->move(about->pos() + QPoint(40, 30));
            closedAt = about->pos();
        });
        showAbout([&] { QCOMPARE(about->pos(), closedAt); });
    }

    void theMainWindowWorksAgainAfterwards() {
        showAbout([] {});
        // Key events need a focused field and focus needs an active window, so the main window is
        // made active before the field takes the focus.
        QApplication::setActiveWindow(mainWindow);
        tlPrice->setFocus();
        QTest::keyClicks(tlPrice, "2000000");
        // A million TL make one YTL, so 2000000 typed in TL shows as 2,00.
        QCOMPARE(ytlPrice->text(), QString("2,00"));
    }
};

// The moc output is included after the class because Q_OBJECT stands in a source and not in a
// header.
TUTARIX_QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
