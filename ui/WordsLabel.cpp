/*
 * Shows a word model's caption and offers the full text elsewhere while the label is too low for
 * it. The label is the model's view from construction until it detaches. A new caption, a resize
 * and a font change each repeat the overflow check.
 */
#include "ui/WordsLabel.h"

#include "ui/Windows1254.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QFontMetrics>

#include <limits>

namespace tutarix {

WordsLabel::WordsLabel(WordLabelModel& model, QWidget* parent)
    : TextLabel(parent)
    , m_model(&model) {
    m_model->setView(this);
    showCaption();
}

WordsLabel::~WordsLabel() {
    detachModel();
}

void WordsLabel::detachModel() {
    // Null once detached, so the destructor's repeated call does nothing.
    if (m_model)
        m_model->setView(nullptr);
    m_model = nullptr;
}

void WordsLabel::showCaption() {
    setCaption(fromWindows1254(m_model->caption()));
    offerWholeText();
}

// Wrapped as QLabel draws plain text: at blanks, within the contents less the margin.
bool WordsLabel::cutsWords() const {
    const int margin = this->margin();
    const QRect box = contentsRect().adjusted(margin, margin, -margin, -margin);
    // Half the int maximum leaves room to add the top without overflow.
    const QRect unbounded(box.left(), box.top(), box.width(), std::numeric_limits<int>::max() / 2);
    const QRect needed =
        fontMetrics().boundingRect(unbounded, int(alignment()) | Qt::TextWordWrap, text());
    // Three wrapped lines of 14 pixels need 42, so a box 30 high cuts them.
    return needed.height() > box.height();
}

void WordsLabel::copyWords() const {
    QApplication::clipboard()->setText(text());
}

void WordsLabel::resizeEvent(QResizeEvent* event) {
    TextLabel::resizeEvent(event);
    offerWholeText();
}

void WordsLabel::changeEvent(QEvent* event) {
    TextLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        offerWholeText();
}

// The words that the label cuts are still there for the mouse and a screen reader.
void WordsLabel::offerWholeText() {
    const QString whole = cutsWords() ? text() : QString();
    // Set only on a difference, so an unchanged result sends no change events.
    if (toolTip() != whole)
        setToolTip(whole);
    if (accessibleDescription() != whole)
        setAccessibleDescription(whole);
}

} // namespace tutarix
