#pragma once

#include "conversion/WordLabelModel.h"
#include "ui/TextLabel.h"

namespace tutarix {

// A label under an amount: a view of a WordLabelModel, whose Windows-1254 Word text it shows
// decoded, wrapped at blanks and cut off at its bottom edge.
class WordsLabel : public TextLabel, private WordLabelView {
    Q_OBJECT

public:
    WordsLabel(WordLabelModel& model, QWidget* parent = nullptr);
    ~WordsLabel() override;

    // Lets go of the model before it goes (see AmountEdit::detachModel).
    void detachModel();

private:
    void showCaption() override;

    WordLabelModel* m_model;
};

} // namespace tutarix
