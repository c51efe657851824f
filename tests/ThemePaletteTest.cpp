#include "ui/controls/AnalogClock.h"
#include "ui/controls/PictureView.h"

#include "QtTestMain.h"
#include "ShownWindows.h"

#include <QImage>
#include <QPainter>
#include <QPalette>

#include <array>
#include <memory>

using namespace tutarix;
using test::ShownWindows;

namespace {

// A theme's colours in the order of QPalette's roles, from WindowText to PlaceholderText, the
// same in every group, as qt6ct's colour schemes list them.
using ThemeColours = std::array<QRgb, QPalette::NColorRoles>;

QPalette ThemePalette(const ThemeColours& colours) {
    QPalette palette;
    for (int role = 0; role < QPalette::NColorRoles; ++role)
        palette.setColor(QPalette::All, static_cast<QPalette::ColorRole>(role),
                         QColor::fromRgba(colours[role]));
    return palette;
}

// Both windows as they are drawn. The About window's clock is covered, as its hands move with the
// time.
struct Drawn {
    QImage main;
    QImage about;
};

Drawn Draw(ShownWindows& windows) {
    AboutWindow& about = windows.about();
    QImage aboutImage = about.grab().toImage();
    const auto* clock = ShownWindows::child<AnalogClock>(about, QStringLiteral("VrAnalogClock1"));
    QPainter(&aboutImage)
        .fillRect(QRect(clock->mapTo(&about, QPoint(0, 0)), clock->size()), Qt::magenta);
    return {windows.main.grab().toImage(), aboutImage};
}

// The worked example's price in TL, converted into the YTL price by the Tab into it, and the
// focus taken away, so that no caret blinks in the picture; the banner has had its first tick.
[[nodiscard]] bool ShowWorkedExample(ShownWindows& windows) {
    if (!windows.show())
        return false;
    windows.about();
    QTest::keyClicks(windows.focused(), QStringLiteral("1234567"));
    windows.tab();
    windows.focused()->clearFocus();
    auto* banner = windows.mainChild<PictureView>(QStringLiteral("VrBitmapImage1"));
    return QTest::qWaitFor([banner] { return banner->pictureIndex() == 0; }, 3000);
}

} // namespace

// The windows under a desktop theme's palette, dark or high-contrast: their texts are fixed
// colours drawn for the light face, so both windows keep that face and are drawn pixel for pixel
// as under Qt's light palette, whether the theme was there when they were made or came while
// they were shown.
class ThemePaletteTest : public QObject {
    Q_OBJECT

private:
    QPalette lightPalette;
    std::unique_ptr<ShownWindows> light;
    Drawn underLight;

private slots:
    void initTestCase() {
        lightPalette = QApplication::palette();
        light = std::make_unique<ShownWindows>();
        QVERIFY(ShowWorkedExample(*light));
        underLight = Draw(*light);
    }

    void cleanup() { QApplication::setPalette(lightPalette); }

    void drawnAsUnderTheLightPalette_data() {
        QTest::addColumn<ThemeColours>("colours");
        // qt6ct's "darker" scheme.
        QTest::newRow("qt6ct dark") << ThemeColours{
            0xffffffff, 0xff424245, 0xff979797, 0xff5e5c5b, 0xff302f2e, 0xff4a4947, 0xffffffff,
            0xffffffff, 0xffffffff, 0xff3d3d3d, 0xff222020, 0xffe7e4e0, 0xff12608a, 0xfff9f9f9,
            0xff0986d3, 0xffa70b06, 0xff5c5b5a, 0xffffffff, 0xff3f3f36, 0xffffffff, 0x80ffffff};
        // What Qt's GTK platform theme gives under GTK's Adwaita-dark.
        QTest::newRow("Adwaita-dark") << ThemeColours{
            0xfff0f0f0, 0xff323232, 0xff4b4b4b, 0xff2a2a2a, 0xff212121, 0xff262626, 0xfff0f0f0,
            0xff4b4b4b, 0xfff0f0f0, 0xff242424, 0xff323232, 0xff191919, 0xff308cc6, 0xfff0f0f0,
            0xff308cc6, 0xffff00ff, 0xff2b2b2b, 0xff000000, 0xffffffdc, 0xff000000, 0x80f0f0f0};
        // White and yellow on black.
        QTest::newRow("high contrast") << ThemeColours{
            0xffffffff, 0xff000000, 0xffffffff, 0xffc0c0c0, 0xff808080, 0xffa0a0a0, 0xffffffff,
            0xffffff00, 0xffffffff, 0xff000000, 0xff000000, 0xff000000, 0xff1aebff, 0xff000000,
            0xffffff00, 0xff00ff00, 0xff202020, 0xff000000, 0xff000000, 0xffffffff, 0x80ffffff};
    }

    void drawnAsUnderTheLightPalette() {
        QFETCH(ThemeColours, colours);
        QApplication::setPalette(ThemePalette(colours));

        const Drawn changedWhileShown = Draw(*light);
        QCOMPARE(changedWhileShown.main, underLight.main);
        QCOMPARE(changedWhileShown.about, underLight.about);

        ShownWindows themed;
        QVERIFY(ShowWorkedExample(themed));
        const Drawn madeUnderTheme = Draw(themed);
        QCOMPARE(madeUnderTheme.main, underLight.main);
        QCOMPARE(madeUnderTheme.about, underLight.about);
    }

    void cleanupTestCase() { light.reset(); }
};

Q_DECLARE_METATYPE(ThemeColours)

TUTARIX_QTEST_MAIN(ThemePaletteTest)
#include "ThemePaletteTest.moc"
