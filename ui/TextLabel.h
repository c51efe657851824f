#pragma once

#include "conversion/WordLabel.h"

#include <QLabel>

namespace tutarix {

// A plain text label: an opaque box in its parent's colour, the text from the top left. In its
// caption "&" marks an accelerator and is not shown, and "&&" shows one "&". As a word label it
// shows a speller's Windows-1254 Word text, wrapped at blanks and cut off at its bottom edge.
class TextLabel : public QLabel, public WordLabel {
    Q_OBJECT

public:
    explicit TextLabel(QWidget* parent = nullptr);

    void setCaption(const QString& caption);
    void setCaption(const std::string& words) override;

    // Auto-size keeps the label's left and top and sizes it to its one-line text.
    void setAutoSize(bool autoSize);

private:
    bool m_autoSize = false;
};

} // namespace tutarix
