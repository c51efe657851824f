#pragma once

#include <QLabel>

namespace tutarix {

// A plain text label: an opaque box in its parent's colour, the text from the top left. In its
// caption "&" marks an accelerator and is not shown, and "&&" shows one "&". Unless auto-sized it
// wraps its text at blanks and cuts it off at its bottom edge.
class TextLabel : public QLabel {
    Q_OBJECT

public:
    explicit TextLabel(QWidget* parent = nullptr);

    void setText(const QString& text);

    // Auto-size keeps the label's left and top and sizes it to its one-line text.
    void setAutoSize(bool autoSize);

private:
    bool m_autoSize = false;
};

} // namespace tutarix
