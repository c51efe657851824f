#include "ui/MainWindow.h"
#include "ui/AboutWindow.h"

#include "QtTestMain.h"

#include <QTimer>

#include <functional>
#include <memory>

using namespace tutarix;

// The About window, shown modally from the main window's "Hakkında".
class AboutWindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<MainWindow> form1;
    std::unique_ptr<AboutWindow> form2;

    // Clicks "Hakkında" and runs `whileShown` inside the modal showing, then closes the window
    // with its close box.
    void showAbout(const std::function<void()>& whileShown) {
        bool ran = false;
        QTimer::singleShot(0, this, [&] {
            QVERIFY(QTest::qWaitForWindowExposed(Form2));
            whileShown();
            ran = true;
            Form2->close();
        });
        QTest::mouseClick(form1->VrShadowButton2, Qt::LeftButton, {},
                          form1->VrShadowButton2->faceRect().center());
        QVERIFY(ran);
        QVERIFY(!Form2->isVisible());
    }

private slots:
    void init() {
        form1 = std::make_unique<MainWindow>(Separators{",", "."});
        form2 = std::make_unique<AboutWindow>();
        Form1 = form1.get();
        Form2 = form2.get();
        form1->show();
        QApplication::setActiveWindow(form1.get());
        QVERIFY(QTest::qWaitForWindowActive(form1.get()));
    }

    void cleanup() {
        Form1 = nullptr;
        Form2 = nullptr;
        form2.reset();
        form1.reset();
    }

    void createdHiddenWithItsLayout() {
        QVERIFY(!form2->isVisible());
        QCOMPARE(form2->windowTitle(), QString("Tutarix [Hakkında]"));
        QCOMPARE(form2->size(), QSize(444, 425));
        QCOMPARE(form2->VrBlotter1->geometry(), QRect(32, 32, 385, 361));
        QCOMPARE(form2->VrAnalogClock1->mapTo(form2.get(), QPoint(0, 0)), QPoint(48, 48));
        QCOMPARE(form2->Label2->mapTo(form2.get(), QPoint(0, 0)), QPoint(104, 184));
        QCOMPARE(form2->Label3->mapTo(form2.get(), QPoint(0, 0)), QPoint(166, 260));
        QCOMPARE(form2->Label4->mapTo(form2.get(), QPoint(0, 0)), QPoint(126, 292));
        QCOMPARE(form2->GroupBox1->caption(), QString(" example.com "));
        QCOMPARE(form2->Label2->text(), QString("Tutarix Velmaran nin Hediyesidir"));
        QCOMPARE(form2->Label4->text(), QString("Supported by example.com  &  example.org"));
    }

    void shownModallyAndAlwaysTheSameWindow() {
        QList<QWidget*> shown;
        for (int i = 0; i < 2; ++i) {
            showAbout([&] {
                shown << QApplication::activeModalWidget();
                QCOMPARE(Form2->windowModality(), Qt::ApplicationModal);
                // The main window takes no input meanwhile: events sent as the window system
                // sends them (to the window, not to a widget) are held back.
                QWindow* main = form1->windowHandle();
                QTest::mouseClick(main, Qt::LeftButton, {}, QPoint(660, 525));
                QTest::keyClick(main, Qt::Key_5);
                QVERIFY(form1->isVisible());
                QCOMPARE(form1->PBNumEdit1->text(), QString("0"));
            });
        }
        QCOMPARE(shown, QList<QWidget*>({form2.get(), form2.get()}));
    }

    void escEnterAndTabDoNothing() {
        showAbout([&] {
            QWidget* focus = QApplication::focusWidget();
            for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab}) {
                QTest::keyClick(Form2, key);
                QVERIFY(Form2->isVisible());
                QCOMPARE(QApplication::focusWidget(), focus);
            }
        });
    }

    void reopensWhereItWasClosed() {
        QPoint closedAt;
        showAbout([&] {
            Form2->move(Form2->pos() + QPoint(40, 30));
            closedAt = Form2->pos();
        });
        showAbout([&] { QCOMPARE(Form2->pos(), closedAt); });
    }

    void theMainWindowWorksAgainAfterwards() {
        showAbout([] {});
        QApplication::setActiveWindow(form1.get());
        form1->PBNumEdit1->setFocus();
        QTest::keyClicks(form1->PBNumEdit1, "2000000");
        QCOMPARE(form1->PBNumEdit2->text(), QString("2,00"));
    }
};

TUTARIX_QTEST_MAIN(AboutWindowTest)
#include "AboutWindowTest.moc"
