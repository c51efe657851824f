/*
 * Speeds up the repainting of line edit frames by keeping, per widget, the pixels under the frame
 * and the pixels after it was drawn. A drawing request first has to pass two checks: that the
 * painter works on a plain raster image, and that it repaints exactly the panel's rectangle. If
 * the options and the pixels underneath then match the kept ones, the kept result is copied back;
 * otherwise the Fusion style draws and the result may be kept. Every other element goes straight
 * to Fusion.
 */
#include "ui/controls/CachedPanelStyle.h"

#include <QApplication>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionFrame>

#include <cstring>
#include <optional>
#include <utility>

namespace tutarix {

namespace {

const QString Fusion = QStringLiteral("fusion");

// The image the painter draws on (for a widget, the window's backing store it is redirected to),
// where it is a raster image in one of the formats of a backing store, at one device pixel per
// pixel.
QImage* RasterImage(QPainter& painter) {
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return nullptr;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return nullptr;
    auto* image = static_cast<QImage*>(device);
    const QImage::Format format = image->format();
    const bool backingStoreFormat = format == QImage::Format_RGB32 ||
                                    format == QImage::Format_ARGB32 ||
                                    format == QImage::Format_ARGB32_Premultiplied;
    return backingStoreFormat && image->devicePixelRatio() == 1.0 ? image : nullptr;
}

// Where `rect` lies on the device when the painter moves it by whole pixels only, draws plainly
// and repaints exactly that rectangle: then nothing but these pixels can change.
std::optional<QRect> WholeRectOnDevice(QPainter& painter, const QImage& image, const QRect& rect) {
    // Example: a shift of 10.5 becomes 10 as an int, differs from the transform's value and is
    // turned down, since the kept pixels fit whole-pixel positions only.
    const QTransform transform = painter.deviceTransform();
    if (transform.type() > QTransform::TxTranslate || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver || painter.hasClipping())
        return std::nullopt;
    const int dx = int(transform.dx());
    const int dy = int(transform.dy());
    if (dx != transform.dx() || dy != transform.dy())
        return std::nullopt;
    const QRect onDevice = rect.translated(dx, dy);
    // The system clip must equal the rectangle: under a smaller one the drawing would change only
    // some of the pixels, and the copy taken afterwards would mix old and new.
    if (onDevice.isEmpty() || !image.rect().contains(onDevice) ||
        painter.paintEngine()->systemClip() != QRegion(onDevice))
        return std::nullopt;
    return onDevice;
}

bool SamePixels(const QImage& image, const QRect& where, const QImage& pixels) {
    // Also keeps the comparison below within both images; a null image fails here, because the
    // rectangle is never empty.
    if (pixels.size() != where.size() || pixels.format() != image.format())
        return false;
    // The accepted formats take 4 bytes a pixel, so a panel 100 pixels wide at x = 10 compares 400
    // bytes a row after skipping 40.
    const std::size_t bytes = std::size_t(where.width()) * std::size_t(image.depth() / 8);
    const std::size_t skipped = std::size_t(where.left()) * std::size_t(image.depth() / 8);
    for (int y = 0; y < where.height(); ++y) {
        if (std::memcmp(image.constScanLine(where.top() + y) + skipped, pixels.constScanLine(y),
                        bytes) != 0)
            return false;
    }
    return true;
}

} // namespace

CachedPanelStyle::CachedPanelStyle(QStyle* fusion)
    : QProxyStyle(fusion) {}

// Null when the application runs another style or Fusion cannot be created. The proxy gets a
// Fusion instance of its own because QProxyStyle takes ownership of its base style.
CachedPanelStyle* CachedPanelStyle::forApplicationStyle(QObject* parent) {
    if (QApplication::style()->name().compare(Fusion, Qt::CaseInsensitive) != 0)
        return nullptr;
    QStyle* fusion = QStyleFactory::create(Fusion);
    if (!fusion)
        return nullptr;
    auto* style = new CachedPanelStyle(fusion);
    style->setParent(parent);
    return style;
}

void CachedPanelStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                     QPainter* painter, const QWidget* widget) const {
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
    QImage* image =
        element == PE_PanelLineEdit && frame && widget && painter ? RasterImage(*painter) : nullptr;
    const std::optional<QRect> onDevice =
        image ? WholeRectOnDevice(*painter, *image, option->rect) : std::nullopt;
    if (!onDevice) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }

    auto found = m_panels.find(widget);
    if (found == m_panels.end()) {
        found = m_panels.insert(widget, Panel());
        // The pointer serves only as a key; a later widget at the same address must not inherit
        // this entry.
        connect(widget, &QObject::destroyed, this, [this, widget] { m_panels.remove(widget); });
    }
    Panel& panel = *found;
    // These cheap comparisons come before the pixel one; isCopyOf spares comparing the palettes in
    // full when they share their data.
    const bool sameOptions =
        panel.onDevice == *onDevice && panel.format == image->format() &&
        panel.state == option->state && panel.direction == option->direction &&
        (panel.palette.isCopyOf(option->palette) || panel.palette == option->palette) &&
        panel.lineWidth == frame->lineWidth && panel.midLineWidth == frame->midLineWidth &&
        panel.features == int(frame->features) && panel.frameShape == int(frame->frameShape) &&
        panel.renderHints == int(painter->renderHints());
    if (sameOptions && SamePixels(*image, *onDevice, panel.beneath)) {
        painter->save();
        // The kept pixels already contain what lay beneath, so they replace the destination
        // instead of being blended over it again.
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(option->rect.topLeft(), panel.drawn);
        painter->restore();
        return;
    }

    // A panel is kept from its second drawing on: only the fields that typing repaints keep one,
    // not every field of a window at rest.
    const bool keep = std::exchange(panel.drawnBefore, true);
    if (!keep) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    panel.onDevice = *onDevice;
    panel.format = image->format();
    panel.state = option->state;
    panel.direction = option->direction;
    panel.palette = option->palette;
    panel.lineWidth = frame->lineWidth;
    panel.midLineWidth = frame->midLineWidth;
    panel.features = int(frame->features);
    panel.frameShape = int(frame->frameShape);
    panel.renderHints = int(painter->renderHints());
    // Must be copied before Fusion draws, as the next call compares it with the still unpainted
    // background; the finished panel is copied after.
    panel.beneath = image->copy(*onDevice);
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    panel.drawn = image->copy(*onDevice);
}

} // namespace tutarix
