#include "ui/AboutWindow.h"
#include "ui/AmountEdit.h"
#include "ui/AnalogClock.h"
#include "ui/Blotter.h"
#include "ui/ErrorReporter.h"
#include "ui/GroupFrame.h"
#include "ui/MainWindow.h"
#include "ui/Maker.h"
#include "ui/ShadowButton.h"
#include "ui/TextLabel.h"

#include "QtTestMain.h"

#include <QScopeGuard>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

using namespace tutarix;

// The About window, shown modally from the main window's "Hakkında".
class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    ErrorReporter errors{maker::applicationTitle()};
    QStringList reported;
    std::unique_ptr<MainWindow> mainWindow;
    std::unique_ptr<AboutWindow> about;
    ShadowButton* aboutButton = nullptr;
    AmountEdit* tlPrice = nullptr;
    AmountEdit* ytlPrice = nullptr;

    template <typename Component> Component* component(QWidget* window, const char* name) {
        return window->findChild<Component*>(QLatin1String(name));
    }

    // Clicks "Hakkında" and runs `whileShown` inside the modal showing, then closes the window
    // with its close box.
    void showAbout(const std::function<void()>& whileShown) {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            // Closed even when a check fails, or the modal showing would never end.
            const auto closing = qScopeGuard([&] { about->close(); });
            QVERIFY(QTest::qWaitForWindowExposed(about.get()));
            whileShown();
            ran = true;
        });
        QTest::mouseClick(aboutButton, Qt::LeftButton, {}, aboutButton->faceRect().center());
        QVERIFY(ran);
        QVERIFY(!about->isVisible());
    }

private slots:
    void init() {
        reported.clear();
        errors.show = [this](const QString& caption, const QString& text) {
            reported << caption + " | " + text;
        };
        mainWindow = std::make_unique<MainWindow>(Separators{",", "."}, errors);
        about = std::make_unique<AboutWindow>(mainWindow.get());
        mainWindow->setAboutWindow(about.get());
        aboutButton = component<ShadowButton>(mainWindow.get(), "VrShadowButton2");
        tlPrice = component<AmountEdit>(mainWindow.get(), "PBNumEdit1");
        ytlPrice = component<AmountEdit>(mainWindow.get(), "PBNumEdit2");
        QVERIFY(aboutButton && tlPrice && ytlPrice);
        mainWindow->show();
        QApplication::setActiveWindow(mainWindow.get());
        QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
    }

    void cleanup() {
        about.reset();
        mainWindow.reset();
        QCOMPARE(reported, QStringList());
    }

    void createdHiddenWithItsLayout() {
        auto* panel = component<Blotter>(about.get(), "VrBlotter1");
        auto* clock = component<AnalogClock>(about.get(), "VrAnalogClock1");
        auto* giftLine = component<TextLabel>(about.get(), "Label2");
        auto* designLine = component<TextLabel>(about.get(), "Label3");
        auto* supportLine = component<TextLabel>(about.get(), "Label4");
        auto* makerBox = component<GroupFrame>(about.get(), "GroupBox1");
        QVERIFY(panel && clock && giftLine && designLine && supportLine && makerBox);

        QVERIFY(!about->isVisible());
        QCOMPARE(about->windowTitle(), QString("Tutarix [Hakkında]"));
        QCOMPARE(about->size(), QSize(444, 425));
        QCOMPARE(panel->geometry(), QRect(32, 32, 385, 361));
        QCOMPARE(clock->mapTo(about.get(), QPoint(0, 0)), QPoint(48, 48));
        QCOMPARE(giftLine->mapTo(about.get(), QPoint(0, 0)), QPoint(104, 184));
        QCOMPARE(designLine->mapTo(about.get(), QPoint(0, 0)), QPoint(166, 260));
        QCOMPARE(supportLine->mapTo(about.get(), QPoint(0, 0)), QPoint(126, 292));
        QCOMPARE(makerBox->caption(), QString(" example.com "));
        QCOMPARE(giftLine->text(), QString("Tutarix Velmaran nin Hediyesidir"));
        QCOMPARE(supportLine->text(), QString("Supported by example.com  &  example.org"));
    }

    // The desktop keeps the About window with the main window: above it, and minimised with it.
    void ownedByTheMainWindow() {
        QCOMPARE(about->parentWidget(), mainWindow.get());
        QVERIFY(about->isWindow());
        showAbout([&] {
            QVERIFY(about->windowHandle());
            QVERIFY(mainWindow->windowHandle());
            QCOMPARE(about->windowHandle()->transientParent(), mainWindow->windowHandle());
        });
    }

    void shownModallyAndAlwaysTheSameWindow() {
        QList<QWidget*> shown;
        for (int i = 0; i < 2; ++i) {
            showAbout([&] {
                shown << QApplication::activeModalWidget();
                QCOMPARE(about->windowModality(), Qt::ApplicationModal);
                // The main window takes no input meanwhile: events sent as the window system
                // sends them (to the window, not to a widget) are held back.
                QWindow* main = mainWindow->windowHandle();
                QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(660, 525));
                QTest::keyClick(main, Qt::Key_5);
                QVERIFY(mainWindow->isVisible());
                QCOMPARE(tlPrice->text(), QString("0"));
            });
        }
        QCOMPARE(shown, QList<QWidget*>({about.get(), about.get()}));
    }

    void escEnterAndTabDoNothing() {
        showAbout([&] {
            QWidget* focus = QApplication::focusWidget();
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
                QTest::keyClick(about.get(), key);
                QVERIFY(about->isVisible());
                QCOMPARE(QApplication::focusWidget(), focus);
            }
        });
    }

    void reopensWhereItWasClosed() {
        QPoint closedAt;
        showAbout([&] {
            about->move(about->pos() + QPoint(40, 30));
            closedAt = about->pos();
        });
        showAbout([&] { QCOMPARE(about->pos(), closedAt); });
    }

    void theMainWindowWorksAgainAfterwards() {
        showAbout([] {});
        QApplication::setActiveWindow(mainWindow.get());
        tlPrice->setFocus();
        QTest::keyClicks(tlPrice, "2000000");
        QCOMPARE(ytlPrice->text(), QString("2,00"));
    }
};

TUTARIX_QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
