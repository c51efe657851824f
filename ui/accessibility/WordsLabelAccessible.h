#pragma once

#include <QAccessibleWidget>

namespace tutarix {

class WordsLabel;

// A word label as a screen reader sees it: static text named by its words, and described by
// the whole words where the label cuts them, worked out when asked.
class WordsLabelAccessible : public QAccessibleWidget {
public:
    explicit WordsLabelAccessible(WordsLabel* label);

    // Nothing to throw but a failed allocation: it only reads the label.

    QString text(QAccessible::Text t) const noexcept override;
};

} // namespace tutarix
