#include "ui/support/CompiledPictures.h"

#include <QPixmap>
#include <QResource>
#include <QSysInfo>
#include <QtEndian>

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

// The pixels of an uncompressed 32-bit BMP whose rows run from the top, with the file's
// resolution, or a null image for any other file. On a little-endian machine such rows, where
// each pixel's fourth byte is 255, are those of an RGB32 image, which is drawn from the file's
// bytes where they lie, as long as they lie 4-byte aligned: no copy of the pixels is made, and the
// screen takes them as they are.
QImage FromTopDownBmp32(const uchar* bytes, qint64 size) {
    constexpr qint64 Headers = 14 + 40;
    if (QSysInfo::ByteOrder != QSysInfo::LittleEndian || size < Headers || bytes[0] != 'B' ||
        bytes[1] != 'M' || Read32(bytes + 14) != 40 || Read16(bytes + 28) != 32 ||
        Read32(bytes + 30) != 0)
        return {};
    const qint64 offset = Read32(bytes + 10);
    const int width = Read32(bytes + 18);
    const qint64 height = -qint64(Read32(bytes + 22));
    const qint64 stride = qint64(width) * 4;
    if (width <= 0 || height <= 0 || offset < Headers || offset + stride * height > size ||
        reinterpret_cast<quintptr>(bytes + offset) % alignof(QRgb) != 0)
        return {};
    QImage image(bytes + offset, width, int(height), stride, QImage::Format_RGB32);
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
        const QImage banner = FromTopDownBmp32(resource.data(), resource.size());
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
