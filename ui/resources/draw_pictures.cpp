// Draws the program's pictures: the banner and the application icon in every size.
// Remake them with scripts/draw-pictures.sh, which builds this program and writes the files into
// ui/resources/; commit the files it writes together with any change to this program.

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <numbers>
#include <optional>
#include <vector>

namespace {

// The classic 16-colour palette, in the order of its indices.
constexpr std::array<QRgb, 16> StandardPalette = {
    qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
    qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
    qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
    qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255),
};

// The icon is designed on a grid of 32 units; at 32 pixels every unit is one pixel, and every
// pixel takes the colour at its centre, so that it keeps to the palette's colours and shows crisp
// outlines. The larger sizes average several samples a pixel, for smooth edges.
constexpr qreal IconGrid = 32;
constexpr int PaletteIconSize = 32;

using Region = std::function<bool(QPointF)>;

struct Ellipse {
    QPointF centre;
    qreal rx;
    qreal ry;

    bool contains(QPointF p) const {
        const qreal dx = (p.x() - centre.x()) / rx;
        const qreal dy = (p.y() - centre.y()) / ry;
        return dx * dx + dy * dy <= 1;
    }
    Ellipse shrunk(qreal by) const { return {centre, rx - by, ry - by}; }
    Ellipse moved(qreal dx, qreal dy) const { return {centre + QPointF(dx, dy), rx, ry}; }
    operator Region() const {
        return [e = *this](QPointF p) {
            return e.contains(p);
        };
    }
};

Region united(Region a, Region b) {
    return [a, b](QPointF p) {
        return a(p) || b(p);
    };
}

Region box(qreal left, qreal top, qreal right, qreal bottom) {
    return [=](QPointF p) {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    };
}

// The part of the plane seen from the centre between two angles, counted in degrees
// anticlockwise from the right.
Region sector(QPointF centre, qreal from, qreal to) {
    return [=](QPointF p) {
        const qreal angle = qRadiansToDegrees(std::atan2(centre.y() - p.y(), p.x() - centre.x()));
        const qreal turned = angle < 0 ? angle + 360 : angle;
        return turned >= from && turned <= to;
    };
}

// A shape filled with one colour and drawn round with another, or only its outline when it has no
// fill; the clip, when given, keeps a part of it.
struct Layer {
    Region shape;
    std::optional<QRgb> fill;
    QRgb outline;
    Region clip = {};
};

const QRgb Black = qRgb(0, 0, 0);
const QRgb Olive = qRgb(128, 128, 0);
const QRgb Yellow = qRgb(255, 255, 0);
const QRgb Silver = qRgb(192, 192, 192);
const QRgb White = qRgb(255, 255, 255);

// A pile of coins lying flat, seen from above and in front, and a coin standing on its rim beside
// it, turned so that its rim shows on the left. Back to front.
std::vector<Layer> coinsScene() {
    std::vector<Layer> layers;
    constexpr int pileHeight = 4;
    constexpr qreal thickness = 3;
    Ellipse face{{10.5, 22.5}, 9.8, 4.4};
    for (int i = 0; i < pileHeight; ++i) {
        const Ellipse underside = face.moved(0, thickness);
        const qreal left = face.centre.x() - face.rx;
        const qreal right = face.centre.x() + face.rx;
        layers.push_back(
            {united(box(left, face.centre.y(), right, underside.centre.y()), underside), Olive,
             Black});
        // Light catches the rounded rim on the left.
        const Ellipse shine = face.moved(0, thickness / 2);
        layers.push_back({shine, std::nullopt, Silver, sector(shine.centre, 205, 240)});
        layers.push_back({face, Yellow, Black});
        face = face.moved(0, -thickness);
    }
    const Ellipse top = face.moved(0, thickness).shrunk(1.6);
    layers.push_back({top, std::nullopt, White, sector(top.centre, 115, 145)});

    constexpr qreal edge = 3;
    const Ellipse standing{{24.5, 17.5}, 7.2, 11.2};
    const Ellipse back = standing.moved(-edge, 0);
    layers.push_back({united(back, box(back.centre.x(), standing.centre.y() - standing.ry,
                                       standing.centre.x(), standing.centre.y() + standing.ry)),
                      Olive, Black});
    const Ellipse rimShine = back.shrunk(1);
    layers.push_back({rimShine, std::nullopt, Silver, sector(rimShine.centre, 130, 165)});
    layers.push_back({standing, Yellow, Black});
    layers.push_back({standing.shrunk(2.2), std::nullopt, Olive});
    const Ellipse shine = standing.shrunk(1.1);
    layers.push_back({shine, std::nullopt, White, sector(shine.centre, 105, 150)});
    return layers;
}

// Whether a point of the shape lies within the outline's width of its edge: some point at that
// distance, looked for in the given number of directions, is outside.
bool onOutline(const Region& shape, QPointF p, qreal width, int directions) {
    for (int i = 0; i < directions; ++i) {
        const qreal angle = 2 * std::numbers::pi * i / directions;
        if (!shape(p + width * QPointF(std::cos(angle), std::sin(angle))))
            return true;
    }
    return false;
}

std::optional<QRgb> colourAt(const std::vector<Layer>& layers, QPointF p, qreal outlineWidth,
                             int directions) {
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (!layer->shape(p) || (layer->clip && !layer->clip(p)))
            continue;
        if (onOutline(layer->shape, p, outlineWidth, directions))
            return layer->outline;
        if (layer->fill)
            return layer->fill;
    }
    return std::nullopt;
}

QImage drawIcon(int size) {
    const std::vector<Layer> layers = coinsScene();
    const bool smooth = size != PaletteIconSize;
    const int samples = smooth ? 4 : 1; // along each side of a pixel
    // At 32 pixels the outline is one pixel wide, sought across pixel edges only, so that it steps
    // as a clean line; thinner in the larger sizes, where it would look heavy.
    const qreal outlineWidth = smooth ? 0.75 : 1;
    const int directions = smooth ? 16 : 4;
    const qreal unit = IconGrid / size;

    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            int red = 0, green = 0, blue = 0, covered = 0;
            for (int sy = 0; sy < samples; ++sy) {
                for (int sx = 0; sx < samples; ++sx) {
                    const QPointF p((x + (sx + 0.5) / samples) * unit,
                                    (y + (sy + 0.5) / samples) * unit);
                    if (const std::optional<QRgb> colour =
                            colourAt(layers, p, outlineWidth, directions)) {
                        red += qRed(*colour);
                        green += qGreen(*colour);
                        blue += qBlue(*colour);
                        ++covered;
                    }
                }
            }
            if (covered == 0) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            const int alpha = 255 * covered / (samples * samples);
            image.setPixel(x, y, qRgba(red / covered, green / covered, blue / covered, alpha));
        }
    }
    return image;
}

std::optional<int> paletteIndex(QRgb colour) {
    for (std::size_t i = 0; i < StandardPalette.size(); ++i) {
        if (StandardPalette[i] == (colour | 0xff000000u))
            return int(i);
    }
    return std::nullopt;
}

void putWord(QByteArray& out, std::uint16_t value) {
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void putDword(QByteArray& out, std::uint32_t value) {
    putWord(out, std::uint16_t(value & 0xffff));
    putWord(out, std::uint16_t(value >> 16));
}

// A Windows icon file of one image of 4 bits per pixel with the standard palette and a 1-bit
// transparency mask, the form every version of Windows shows. Qt writes no such file.
std::optional<QByteArray> iconFile(const QImage& image) {
    const int size = image.width();
    constexpr int bitsPerPixel = 4;
    const int colourRowBytes = (size * bitsPerPixel + 31) / 32 * 4;
    const int maskRowBytes = (size + 31) / 32 * 4;
    QByteArray colours(colourRowBytes * size, '\0');
    QByteArray mask(maskRowBytes * size, '\0');
    for (int y = 0; y < size; ++y) {
        // Both bitmaps run from the bottom row up.
        const int row = size - 1 - y;
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) == 0) {
                mask[row * maskRowBytes + x / 8] |= char(0x80 >> (x % 8));
                continue;
            }
            const std::optional<int> index = paletteIndex(pixel);
            if (qAlpha(pixel) != 255 || !index) {
                std::fprintf(stderr, "pixel (%d, %d) is not a palette colour\n", x, y);
                return std::nullopt;
            }
            colours[row * colourRowBytes + x / 2] |= char(x % 2 == 0 ? *index << 4 : *index);
        }
    }

    constexpr int directorySize = 6 + 16;
    constexpr int headerSize = 40;
    const int imageSize =
        headerSize + int(StandardPalette.size()) * 4 + colours.size() + mask.size();
    QByteArray out;
    putWord(out, 0); // reserved
    putWord(out, 1); // an icon, not a cursor
    putWord(out, 1); // one image
    out.append(char(size));
    out.append(char(size));
    out.append(char(StandardPalette.size()));
    out.append('\0');
    putWord(out, 1); // planes
    putWord(out, bitsPerPixel);
    putDword(out, std::uint32_t(imageSize));
    putDword(out, directorySize);

    putDword(out, headerSize);
    putDword(out, std::uint32_t(size));
    putDword(out, std::uint32_t(2 * size)); // the colour bitmap and the mask, one above the other
    putWord(out, 1);
    putWord(out, bitsPerPixel);
    putDword(out, 0); // uncompressed
    putDword(out, std::uint32_t(colours.size() + mask.size()));
    putDword(out, 0);
    putDword(out, 0);
    putDword(out, 0);
    putDword(out, 0);
    for (const QRgb colour : StandardPalette) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append('\0');
    }
    out.append(colours);
    out.append(mask);
    return out;
}

// The banner as an uncompressed 32-bit BMP whose rows run from the top (a negative height), each
// pixel its blue, green and red bytes and a fourth of 255, which readers ignore: on a
// little-endian machine each row holds the very bytes of an RGB32 image's row, which the program
// draws in place, copied to the screen as they are. The rows start 64 bytes into the file, past
// a gap after the headers, so that they keep the 4-byte alignment of 32-bit pixels.
QByteArray topDownBmp(const QImage& picture) {
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    constexpr int headersSize = 14 + 40;
    constexpr int pixelsOffset = 64;
    const int pixelsSize = rgb.width() * 4 * rgb.height();
    QByteArray out;
    out.append("BM", 2);
    putDword(out, std::uint32_t(pixelsOffset + pixelsSize));
    putDword(out, 0); // reserved
    putDword(out, pixelsOffset);
    putDword(out, 40);
    putDword(out, std::uint32_t(rgb.width()));
    putDword(out, std::uint32_t(-rgb.height()));
    putWord(out, 1);
    putWord(out, 32);
    putDword(out, 0); // uncompressed
    putDword(out, std::uint32_t(pixelsSize));
    putDword(out, std::uint32_t(picture.dotsPerMeterX()));
    putDword(out, std::uint32_t(picture.dotsPerMeterY()));
    putDword(out, 0);
    putDword(out, 0);
    out.append(QByteArray(pixelsOffset - headersSize, '\0'));
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            out.append(char(qBlue(row[x])));
            out.append(char(qGreen(row[x])));
            out.append(char(qRed(row[x])));
            out.append(char(255));
        }
    }
    return out;
}

QImage drawBanner() {
    QImage image(254, 102, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, 0, image.height());
    background.setColorAt(0, QColor(196, 24, 32));
    background.setColorAt(1, QColor(132, 10, 18));
    painter.fillRect(image.rect(), background);
    QRadialGradient glow(QPointF(46, 50), 48);
    glow.setColorAt(0, QColor(255, 200, 120, 90));
    glow.setColorAt(1, QColor(255, 200, 120, 0));
    painter.fillRect(image.rect(), glow);

    // Only rows 2 to 98 show in the window; everything that matters keeps inside them.
    painter.drawImage(4, 4, drawIcon(84));

    const QColor gold(255, 222, 89);
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(30);
    title.setBold(true);
    painter.setFont(title);
    painter.setPen(QColor(255, 255, 255));
    painter.drawText(QRectF(96, 16, 150, 38), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Tutarix"));
    painter.setPen(QPen(gold, 1));
    painter.drawLine(QPointF(97, 57.5), QPointF(236, 57.5));

    QFont rate(QStringLiteral("DejaVu Sans"));
    rate.setPixelSize(12);
    rate.setBold(true);
    painter.setFont(rate);
    painter.setPen(gold);
    painter.drawText(QRectF(96, 62, 154, 18), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("1 YTL = 1.000.000 TL"));
    return image;
}

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The window icon's pixels as the program takes them at start-up, with nothing to decode: rows
// from the top, each pixel its red, green, blue and alpha bytes.
QByteArray rawPixels(const QImage& icon) {
    const QImage rgba = icon.convertToFormat(QImage::Format_RGBA8888);
    QByteArray pixels;
    for (int y = 0; y < rgba.height(); ++y)
        pixels.append(reinterpret_cast<const char*>(rgba.constScanLine(y)), rgba.width() * 4);
    return pixels;
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv); // the text of the banner needs the font database
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-DIRECTORY\n", argv[0]);
        return 2;
    }
    const QString directory = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');

    bool written = writeFile(directory + QStringLiteral("banner.bmp"), topDownBmp(drawBanner()));
    const QImage icon = drawIcon(PaletteIconSize);
    const std::optional<QByteArray> ico = iconFile(icon);
    written = written && ico && writeFile(directory + QStringLiteral("tutarix.ico"), *ico);
    written = written && icon.save(directory + QStringLiteral("tutarix.png"), "PNG");
    written = written && writeFile(directory + QStringLiteral("tutarix-32.rgba"), rawPixels(icon));
    for (const int size : {48, 64, 128, 256}) {
        const QString name = QStringLiteral("tutarix-%1.png").arg(size);
        written = written && drawIcon(size).save(directory + name, "PNG");
    }
    if (!written) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
