#pragma once

#include <QHash>
#include <QImage>
#include <QPalette>
#include <QProxyStyle>

namespace tutarix {

// The application's Fusion style, drawing a line edit's panel (its frame and background) by
// copying the pixels it drew there last time instead of stroking its rounded frame again at every
// change of the text. It copies only where that gives the very pixels drawing would: on a raster
// image at one device pixel per pixel, the whole panel repainted, over the same pixels as last
// time and with the same options; anywhere else it draws.
class CachedPanelStyle : public QProxyStyle {
    Q_OBJECT

public:
    // A new one over Fusion when that is the application's style; null under any other style,
    // whose panels are left as they are.
    static CachedPanelStyle* forApplicationStyle(QObject* parent);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;

private:
    explicit CachedPanelStyle(QStyle* fusion);

    // What a panel's pixels depend on, and the pixels: those beneath it, and those it left.
    struct Panel {
        QRect onDevice;
        QImage::Format format = QImage::Format_Invalid;
        QStyle::State state;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPalette palette;
        int lineWidth = 0;
        int midLineWidth = 0;
        int features = 0;
        int frameShape = 0;
        int renderHints = 0;
        QImage beneath;
        QImage drawn;
        bool drawnBefore = false;
    };

    mutable QHash<const QWidget*, Panel> m_panels;
};

} // namespace tutarix
