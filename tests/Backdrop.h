#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QSize>
#include <QWidget>

namespace tutarix {

// A window of one plain colour, to tell what a control paints from what it leaves alone.
class Backdrop : public QWidget {
public:
    Backdrop(const QColor& colour, QSize size) {
        resize(size);
        QPalette colours = palette();
        colours.setColor(QPalette::Window, colour);
        setPalette(colours);
        setAutoFillBackground(true);
    }

    // The window as shown, children included.
    QImage shown() { return grab().toImage(); }
};

} // namespace tutarix
