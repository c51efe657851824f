#pragma once

#include "conversion/WordLabelModel.h"
#include "ui/TextLabel.h"

namespace tutarix {

// A label under an amount: a view of a WordLabelModel, whose Windows-1254 Word text it shows
// decoded, wrapped at blanks and cut off at its bottom edge. Where it cuts, its tooltip and its
// accessible description hold the whole text.
class WordsLabel : public TextLabel, private WordLabelView {
    Q_OBJECT

public:
    WordsLabel(WordLabelModel& model, QWidget* parent = nullptr);
    ~WordsLabel() override;

    // Lets go of the model before it goes (see AmountEdit::detachModel).
    void detachModel();

    // Whether the words, wrapped at the label's width, run past its bottom edge.
    bool cutsWords() const;

    // Puts the words on the clipboard as the label shows them.
    void copyWords() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showCaption() override;
    void offerWholeText();

    WordLabelModel* m_model;
};

} // namespace tutarix
