/*
 * Holds the program's pictures to their exact form: as Qt resources, as the compiled functions
 * hand them out, and as files in the source tree. Either one picture is read by two routes and the
 * results compared, or raw bytes are checked field by field against the BMP and ICO layouts. Qt's
 * readers are the yardstick for the compiled pictures, and the window icon's PNG is the yardstick
 * for the ICO file.
 */
#include "ui/support/CompiledPictures.h"

#include <QFile>
#include <QImage>
#include <QResource>
#include <QtEndian>
#include <QtTest>

#include <algorithm>
#include <array>

namespace {

// The classic 16-colour palette, in the order of its indices.
constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The committed file in the source tree, for those that are not compiled in.
QString ResourceFile(const QString& name) {
    return QStringLiteral(TUTARIX_RESOURCES_DIR "/") + name;
}

// A file that cannot be opened gives an empty array, so callers check the size before they read at
// an offset.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Reads two bytes, low byte first whatever the machine; 20 00 gives 32. The bounds are not
// checked, so both bytes must lie within the array.
quint16 Word(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 Dword(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The width serves for both directions, so the image must be square. A failed comparison returns
// from this helper alone; the calling test carries on, though it is marked as failed.
void CheckCornersTransparent(const QImage& image) {
    const int last = image.width() - 1;
    for (const QPoint corner : {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)})
        QCOMPARE(qAlpha(image.pixel(corner)), 0);
}

} // namespace

class PicturesTest : public QObject {
    Q_OBJECT

private slots:
    void bannerIsCompiledInAtItsSizeAndDepth() {
        const QImage banner(QStringLiteral(":/banner.bmp"));
        QCOMPARE(banner.size(), QSize(254, 102));

        const QByteArray bmp = Contents(QStringLiteral(":/banner.bmp"));
        // The file header's 14 bytes and the info header's 40 must be there before the fields
        // below are read.
        QVERIFY(bmp.size() > 54);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        // The field is read unsigned, so 0xFFFFFF9A has to be cast to give -102.
        QCOMPARE(qint32(Dword(bmp, 22)), -102); // biHeight: the rows run from the top
        QCOMPARE(Word(bmp, 28), quint16(32));   // biBitCount
    }

    // The program takes its pictures without Qt's readers; they must give what the readers give.
    void compiledPicturesHoldTheFilesPixels() {
        const QImage banner = tutarix::CompiledBanner();
        const QImage read(QStringLiteral(":/banner.bmp"));
        // Image equality includes the format, so the banner is first converted to the reader's.
        // The resolution is no part of that equality and is compared by itself.
        QCOMPARE(banner.convertToFormat(read.format()), read);
        QCOMPARE(banner.dotsPerMeterX(), read.dotsPerMeterX());
        QCOMPARE(banner.dotsPerMeterY(), read.dotsPerMeterY());

        const QIcon icon = tutarix::CompiledWindowIcon();
        const QImage png =
            QImage(QStringLiteral(":/tutarix.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(32, 32)});
        QCOMPARE(icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), png);
    }

    // The banner's pixels are the compiled-in file's bytes, not a copy made at start-up.
    void bannerIsDrawnFromTheProgramsOwnBytes() {
        const QResource resource(QStringLiteral(":/banner.bmp"));
        const QImage banner = tutarix::CompiledBanner();
        QVERIFY(!banner.isNull());
        const uchar* const first = resource.data();
        // The whole pixel block, 254 * 102 * 4 = 103632 bytes, must lie within the resource. A
        // compressed resource would fail here, as its data would not be the pixels.
        QVERIFY(banner.constBits() >= first &&
                banner.constBits() + banner.sizeInBytes() <= first + resource.size());
        // As an RGB32 image, each pixel's unused top byte must be 255.
        QCOMPARE(banner.format(), QImage::Format_RGB32);
        for (int y = 0; y < banner.height(); ++y) {
            // Read straight from the row, since pixel() reports alpha 255 for an RGB32 image
            // whatever the byte holds.
            const auto* row = reinterpret_cast<const QRgb*>(banner.constScanLine(y));
            for (int x = 0; x < banner.width(); ++x)
                QCOMPARE(qAlpha(row[x]), 255);
        }
    }

    void windowIconIsCompiledInWithTransparency() {
        const QImage icon(QStringLiteral(":/tutarix.png"));
        QCOMPARE(icon.size(), QSize(32, 32));
        QVERIFY(icon.hasAlphaChannel());
        CheckCornersTransparent(icon);
        // A wholly hidden picture would pass each check in the loop, so at least one shown pixel
        // is required.
        bool anyOpaque = false;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                const QRgb pixel = icon.pixel(x, y);
                // The icon file's mask knows only shown and hidden pixels.
                QVERIFY2(qAlpha(pixel) == 0 || qAlpha(pixel) == 255,
                         qPrintable(QStringLiteral("pixel (%1, %2)").arg(x).arg(y)));
                if (qAlpha(pixel) == 0)
                    continue;
                anyOpaque = true;
                QVERIFY2(std::ranges::find(StandardPalette, pixel) != StandardPalette.end(),
                         qPrintable(QStringLiteral("pixel (%1, %2) is #%3")
                                        .arg(x)
                                        .arg(y)
                                        .arg(pixel & 0xffffff, 6, 16, QLatin1Char('0'))));
            }
        }
        QVERIFY(anyOpaque);
    }

    void icoHoldsOneSixteenColourImage() {
        const QByteArray ico = Contents(ResourceFile(QStringLiteral("tutarix.ico")));
        // Six bytes of header, sixteen for the one image's entry and forty for its bitmap header.
        QVERIFY(ico.size() >= 22 + 40);
        QCOMPARE(Word(ico, 0), quint16(0));
        QCOMPARE(Word(ico, 2), quint16(1)); // an icon
        QCOMPARE(Word(ico, 4), quint16(1)); // one image
        QCOMPARE(quint8(ico[6]), quint8(32));
        QCOMPARE(quint8(ico[7]), quint8(32));
        QCOMPARE(Word(ico, 12), quint16(4));
        const quint32 length = Dword(ico, 14);
        const quint32 offset = Dword(ico, 18);
        QCOMPARE(qsizetype(offset + length), ico.size());

        const int header = int(offset);
        QCOMPARE(Dword(ico, header), quint32(40));
        QCOMPARE(Dword(ico, header + 4), quint32(32));
        QCOMPARE(Dword(ico, header + 8), quint32(64)); // the colours and the mask
        QCOMPARE(Word(ico, header + 14), quint16(4));
        QCOMPARE(Dword(ico, header + 16), quint32(0)); // uncompressed
        const int palette = header + 40;
        for (int i = 0; i < 16; ++i) {
            // An entry is stored as blue, green, red and a spare byte, hence the reversed order:
            // 80 00 00 is (0, 0, 128), index 4.
            const char* entry = ico.constData() + palette + 4 * i;
            QCOMPARE(qRgb(quint8(entry[2]), quint8(entry[1]), quint8(entry[0])),
                     StandardPalette[i]);
        }
        // Four bits a pixel make 512 bytes and one bit 128. Rows of 16 and 4 bytes need no
        // padding, so with the 40 byte header and 64 bytes of palette the image takes 744 bytes.
        const int colourBits = 32 * 32 / 2;
        const int maskBits = 32 * 32 / 8;
        QCOMPARE(qsizetype(palette + 16 * 4 + colourBits + maskBits), ico.size());
    }

    // Decoded by a reader other than the one that wrote it, the icon file must show the very
    // picture the window uses: same colours, same shown and hidden pixels.
    void icoShowsTheWindowIcon() {
        const QImage fromIco = QImage(ResourceFile(QStringLiteral("tutarix.ico")), "ICO")
                                   .convertToFormat(QImage::Format_ARGB32);
        const QImage fromPng =
            QImage(QStringLiteral(":/tutarix.png")).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(fromIco.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                const QRgb ico = fromIco.pixel(x, y);
                const QRgb png = fromPng.pixel(x, y);
                // Visibility must match everywhere, but the colour under a hidden pixel may differ
                // between the two files.
                QCOMPARE(qAlpha(ico), qAlpha(png));
                if (qAlpha(png) != 0)
                    QCOMPARE(ico, png);
            }
        }
    }

    void themeIcons_data() {
        QTest::addColumn<int>("size");
        for (const int size : {48, 64, 128, 256})
            QTest::addRow("%d", size) << size;
    }

    void themeIcons() {
        QFETCH(int, size);
        // A missing file gives a null image, which the size check catches.
        const QImage icon(ResourceFile(QStringLiteral("tutarix-%1.png").arg(size)));
        QCOMPARE(icon.size(), QSize(size, size));
        QVERIFY(icon.hasAlphaChannel());
        CheckCornersTransparent(icon);
    }
};

QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
