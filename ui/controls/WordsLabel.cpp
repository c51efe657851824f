#include "ui/controls/WordsLabel.h"

#include "ui/support/Windows1254.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>

#include <limits>

namespace tutarix {

WordsLabel::WordsLabel(WordLabelModel& model, QWidget* parent)
    : TextLabel(parent)
    , m_model(model) {
    m_model.setView(this);
    showText();
}

// The model outlives its view, and keeps no pointer to one that is gone.
WordsLabel::~WordsLabel() {
    m_model.setView(nullptr);
}

// A row is spelled again at every conversion, mostly with the words it had: only new words are
// laid out again.
void WordsLabel::showText() {
    if (m_shown == m_model.text())
        return;
    m_shown = m_model.text();
    setText(FromWindows1254(m_shown));
    emit wordsShown();
}

// Wrapped as QLabel draws plain text: at blanks, within the contents less the margin.
bool WordsLabel::cutsWords() const {
    const int margin = this->margin();
    const QRect box = contentsRect().adjusted(margin, margin, -margin, -margin);
    const QRect unbounded(box.left(), box.top(), box.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed =
        fontMetrics().boundingRect(unbounded, int(alignment()) | Qt::TextWordWrap, text());
    return needed.height() > box.height();
}

// Laying the words out to see whether they are cut costs more than the rest of a keystroke, so
// it is done when the mouse or a screen reader asks, not at every change of the words.
QString WordsLabel::wholeTextWhereCut() const {
    return cutsWords() ? text() : QString();
}

void WordsLabel::copyWords() const {
    QApplication::clipboard()->setText(text());
}

// The tooltip is set as the mouse comes to rest on the label, and shown as any other.
bool WordsLabel::event(QEvent* event) noexcept {
    if (event->type() == QEvent::ToolTip) {
        const QString whole = wholeTextWhereCut();
        if (toolTip() != whole)
            setToolTip(whole);
    }
    return TextLabel::event(event);
}

} // namespace tutarix
