#include "ui/controls/PictureView.h"
#include "ui/support/Maker.h"
#include "ui/windows/MainWindow.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QDesktopServices>
#include <QTimer>

#include <memory>

using namespace tutarix;
using test::ShownWindows;

// The banner at the top of the main window: blank until the first tick of its one-second
// timer, then the picture, centred; a click in either state opens the maker's site.
class MainWindowBannerTest : public QObject {
    Q_OBJECT

public slots:
    void openUrl(const QUrl& url) { opened << url; }

private:
    std::unique_ptr<ShownWindows> windows;
    MainWindow* mainWindow = nullptr;
    PictureView* banner = nullptr;
    QTimer* bannerTimer = nullptr;
    QList<QUrl> opened;

    QRgb face() const { return mainWindow->palette().color(QPalette::Button).rgb(); }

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
        windows = std::make_unique<ShownWindows>();
        mainWindow = &windows->main;
        banner = windows->mainChild<PictureView>(QStringLiteral("VrBitmapImage1"));
        bannerTimer = windows->mainChild<QTimer>(QStringLiteral("Timer1"));
        QVERIFY(windows->show());
    }

    void cleanup() {
        const QStringList reported = windows->reported;
        windows.reset();
        QCOMPARE(reported, QStringList());
    }

    void blankUntilTheFirstTickThenThePictureCentred() {
        QCOMPARE(banner->geometry(), QRect(0, 0, 755, 97));
        QCOMPARE(banner->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(bannerTimer->interval(), 1000);
        QVERIFY(bannerTimer->isActive());

        const QImage blank = mainWindow->grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(300, 40), QPoint(377, 48), QPoint(754, 96)})
            QCOMPARE(blank.pixel(p), face());

        // The real timer: its first tick comes about a second after the window was made.
        const QImage picture(":/banner.bmp");
        QVERIFY(QTest::qWaitFor(
            [&] { return mainWindow->grab().toImage().pixel(377, 48) != face(); }, 3000));
        const QImage shown = mainWindow->grab().toImage();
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
        QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(20, 20));
        // The timer's own first tick shows the picture.
        QTRY_COMPARE(banner->pictureIndex(), 0);
        QTest::mouseClick(banner, Qt::LeftButton, {}, QPoint(377, 48));
        const QUrl site(QString::fromLatin1(maker::SiteAddress));
        QCOMPARE(opened, QList<QUrl>({site, site}));
        QVERIFY(mainWindow->isVisible());
    }
};

TUTARIX_QTEST_MAIN(MainWindowBannerTest)
#include "MainWindowBannerTest.moc"
