#pragma once

#include <QWidget>

namespace tutarix {

// A raised one-pixel double frame: green offset by one pixel down and right, lime over it.
// Only the frame is drawn; the inside shows whatever lies beneath, and mouse events pass
// through to the widgets the frame surrounds.
class FramedBox : public QWidget {
    Q_OBJECT

public:
    explicit FramedBox(QWidget* parent = nullptr);

protected:
    // Nothing to throw but a failed allocation, which ends the program in Qt's own drawing too.
    void paintEvent(QPaintEvent* event) noexcept override;
};

} // namespace tutarix
