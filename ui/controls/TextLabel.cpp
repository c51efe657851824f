/*
 * Strips accelerator marks before QLabel stores the caption, so text() returns what is shown; with
 * auto-size on, the box is refitted after each new text.
 */
#include "ui/controls/TextLabel.h"

namespace tutarix {

namespace {

QString WithoutAccelerators(const QString& caption) {
    // Most texts (every word label's) have no "&" to take out.
    if (!caption.contains(u'&'))
        return caption;
    QString shown;
    shown.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // "A && B &C" becomes "A & B C"; a lone "&" at the end is dropped.
        if (caption[i] == u'&') {
            if (i + 1 < caption.size() && caption[i + 1] == u'&')
                shown += caption[++i];
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

} // namespace

TextLabel::TextLabel(QWidget* parent)
    : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setWordWrap(true);
}

void TextLabel::setText(const QString& text) {
    QLabel::setText(WithoutAccelerators(text));
    if (m_autoSize)
        resize(sizeHint());
}

void TextLabel::setAutoSize(bool autoSize) {
    m_autoSize = autoSize;
    // Wrapping goes off before sizeHint() is read, so that the hint is for unwrapped text.
    setWordWrap(!autoSize);
    if (m_autoSize)
        resize(sizeHint());
}

} // namespace tutarix
