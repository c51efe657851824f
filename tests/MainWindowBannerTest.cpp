#include "ui/Maker.h"
#include "ui/MainWindow.h"

#include "QtTestMain.h"

#include <QDesktopServices>

#include <memory>

using namespace tutarix;

// The banner at the top of the main window: blank until the first tick of its one-second
// timer, then the picture, centred; a click in either state opens the maker's site.
class BannerTest : public QObject {
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { opened << url; }

private:
    std::unique_ptr<MainWindow> form;
    QList<QUrl> opened;

    QRgb face() const { return form->palette().color(QPalette::Button).rgb(); }

private slots:
    void initTestCase() {
        QDesktopServices::setUrlHandler("https", this, "openUrl");
        QDesktopServices::setUrlHandler("http", this, "openUrl");
    }

    void cleanupTestCase() {
        QDesktopServices::unsetUrlHandler("https");
        QDesktopServices::unsetUrlHandler("http");
    }

    void init() {
        opened.clear();
        form = std::make_unique<MainWindow>(Separators{",", "."});
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    void cleanup() { form.reset(); }

    void blankUntilTheFirstTickThenThePictureCentred() {
        QCOMPARE(form->VrBitmapImage1->geometry(), QRect(0, 0, 755, 97));
        QCOMPARE(form->VrBitmapImage1->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(form->Timer1->interval(), 1000);
        QVERIFY(form->Timer1->isActive());

        const QImage blank = form->grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(300, 40), QPoint(377, 48), QPoint(754, 96)})
            QCOMPARE(blank.pixel(p), face());

        // The real timer: its first tick comes about a second after the window was made.
        const QImage picture(":/banner.bmp");
        QVERIFY(
            QTest::qWaitFor([&] { return form->grab().toImage().pixel(377, 48) != face(); }, 3000));
        const QImage shown = form->grab().toImage();
        // Picture rows 2 to 98 fill the banner's 97 rows, its left edge at x = 250.
        for (const int row : {2, 3, 50, 97, 98}) {
            for (const int column : {0, 1, 100, 252, 253})
                QCOMPARE(shown.pixel(250 + column, row - 2), picture.pixel(column, row));
        }
        for (const int y : {0, 48, 96}) {
            QCOMPARE(shown.pixel(249, y), face());
            QCOMPARE(shown.pixel(504, y), face());
        }
    }

    void aClickOpensTheSiteInEitherState() {
        QTest::mouseClick(form->VrBitmapImage1, Qt::LeftButton, {}, QPoint(20, 20));
        form->Timer1Timer();
        QTest::mouseClick(form->VrBitmapImage1, Qt::LeftButton, {}, QPoint(377, 48));
        const QUrl site(QString::fromLatin1(maker::SiteAddress));
        QCOMPARE(opened, QList<QUrl>({site, site}));
        QVERIFY(form->isVisible());
    }
};

TUTARIX_QTEST_MAIN(BannerTest)
#include "BannerTest.moc"
