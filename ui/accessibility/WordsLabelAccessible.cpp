/*
 * Answers a screen reader's text queries from the label itself, keeping no copy that could fall
 * behind its words.
 */
#include "ui/accessibility/WordsLabelAccessible.h"

#include "ui/controls/WordsLabel.h"

namespace tutarix {

WordsLabelAccessible::WordsLabelAccessible(WordsLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString WordsLabelAccessible::text(QAccessible::Text t) const noexcept {
    const auto* label = static_cast<const WordsLabel*>(widget());
    switch (t) {
    case QAccessible::Name:
        // A name set explicitly on the label wins over its words.
        return label->accessibleName().isEmpty() ? label->text() : label->accessibleName();
    case QAccessible::Description:
        return label->wholeTextWhereCut();
    default:
        return QAccessibleWidget::text(t);
    }
}

} // namespace tutarix
