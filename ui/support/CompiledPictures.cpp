/*
 * Turns the banner and the window icon compiled into the program into Qt images straight from
 * their resource bytes. Each is taken directly only when its resource is stored uncompressed and
 * has the expected form; otherwise Qt loads the picture by its resource path.
 */
#include "ui/support/CompiledPictures.h"

#include <QPixmap>
#include <QResource>
#include <QtEndian>

#include <cstdlib>

namespace tutarix {

namespace {

const QString BannerPath = QStringLiteral(":/banner.bmp");
const QString IconPixelsPath = QStringLiteral(":/tutarix-32.rgba");
constexpr int IconSize = 32;

quint16 Read16(const uchar* at) {
    return qFromLittleEndian<quint16>(at);
}

qint32 Read32(const uchar* at) {
    return qFromLittleEndian<qint32>(at);
}

// The pixels of an uncompressed 24-bit BMP as Qt's reader gives them (opaque RGB32, with the
// file's resolution), or a null image for any other file.
QImage FromBmp24(const uchar* bytes, qint64 size) {
    constexpr qint64 Headers = 14 + 40;
    // The size is tested first, so that no header field is read from a resource that is too short
    // or absent.
    if (size < Headers || bytes[0] != 'B' || bytes[1] != 'M' || Read32(bytes + 14) != 40 ||
        Read16(bytes + 28) != 24 || Read32(bytes + 30) != 0)
        return {};
    const qint64 offset = Read32(bytes + 10);
    const int width = Read32(bytes + 18);
    const int rows = Read32(bytes + 22);
    const int height = std::abs(rows);
    // Rows are padded to a multiple of 4 bytes: a width of 254 takes 762 bytes of pixels and a
    // stride of 764.
    const qint64 stride = (qint64(width) * 3 + 3) & ~qint64(3);
    if (width <= 0 || height == 0 || offset < Headers || offset + stride * height > size)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    // Rows are stored from the bottom up unless the height is negative.
    for (int y = 0; y < height; ++y) {
        const uchar* in = bytes + offset + stride * (rows > 0 ? height - 1 - y : y);
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The file keeps each pixel as blue, green, red, hence the reversed indices.
        for (int x = 0; x < width; ++x, in += 3)
            out[x] = qRgb(in[2], in[1], in[0]);
    }
    // Zero means that the file names no resolution, and the image then keeps Qt's default.
    if (const qint32 across = Read32(bytes + 38); across != 0)
        image.setDotsPerMeterX(across);
    if (const qint32 down = Read32(bytes + 42); down != 0)
        image.setDotsPerMeterY(down);
    return image;
}

} // namespace

QImage CompiledBanner() {
    const QResource resource(BannerPath);
    if (resource.compressionAlgorithm() == QResource::NoCompression) {
        const QImage banner = FromBmp24(resource.data(), resource.size());
        if (!banner.isNull())
            return banner;
    }
    return QImage(BannerPath);
}

QIcon CompiledWindowIcon() {
    const QResource resource(IconPixelsPath);
    // The size has to match exactly, 32 * 32 * 4 = 4096 bytes, because the image below reads that
    // many without a check.
    if (resource.compressionAlgorithm() != QResource::NoCompression ||
        resource.size() != qint64(IconSize) * IconSize * 4)
        return QIcon(QStringLiteral(":/tutarix.png"));
    // This image only borrows the resource's bytes; the pixmap is made from it while they are
    // still there.
    const QImage pixels(resource.data(), IconSize, IconSize, IconSize * 4, QImage::Format_RGBA8888);
    return QIcon(QPixmap::fromImage(pixels));
}

} // namespace tutarix
