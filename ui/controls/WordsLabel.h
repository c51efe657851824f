#pragma once

#include "conversion/WordLabelModel.h"
#include "ui/controls/TextLabel.h"

#include <string>

namespace tutarix {

// A label under an amount: a view of a WordLabelModel, which outlives it, whose Windows-1254
// Word text it shows decoded, wrapped at blanks and cut off at its bottom edge. Where it cuts,
// its tooltip and its description for a screen reader hold the whole text.
class WordsLabel : public TextLabel, private WordLabelView {
    Q_OBJECT

public:
    WordsLabel(WordLabelModel& model, QWidget* parent = nullptr);
    ~WordsLabel() override;

    // Whether the words, wrapped at the label's width, run past its bottom edge.
    bool cutsWords() const;

    // The whole words where the label cuts them, else nothing: its tooltip and its
    // description for a screen reader.
    QString wholeTextWhereCut() const;

    // Puts the words on the clipboard as the label shows them.
    void copyWords() const;

signals:
    // The label shows other words than before.
    void wordsShown();

protected:
    // Nothing to throw but a failed allocation: it only measures the words for the tooltip and
    // leaves the rest to the label.
    bool event(QEvent* event) noexcept override;

private:
    void showText() override;

    WordLabelModel& m_model;
    // The Word text shown, as the model gave it.
    std::string m_shown;
};

} // namespace tutarix
