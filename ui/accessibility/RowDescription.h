#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

namespace tutarix {

class AmountEdit;
class WordsLabel;

// What a screen reader hears of one row of amounts after each conversion: each of the row's two
// fields is described by its own amount and words, then by its twin's, as the fields and the
// labels show them ("1.500.000 TL, Bir Milyon Beşyüz Bin TL; 1,50 YTL, Bir  YTL Elli  Krş" for
// the TL price), so that the field that has the focus tells the words of the amount just typed,
// and the amount that a conversion wrote into its twin. The description is the field's own,
// which Qt announces as it changes; it is brought up to date once the event that converted the
// row is done, so that a conversion is announced once, with its amounts and words together.
class RowDescription : public QObject {
    Q_OBJECT

public:
    // One half of the row: a field, the words under it and the name of its currency.
    struct Half {
        AmountEdit* field;
        WordsLabel* words;
        QString currency;
    };

    // Describes both fields at once, and again after every change of their texts or words.
    RowDescription(const Half& tl, const Half& ytl, QObject* parent);

private:
    // Nothing to throw but a failed allocation: it only reads the row and sets two texts.
    void describeBoth() noexcept;

    const Half m_tl;
    const Half m_ytl;
    // Runs once the event that changed the row is done, however many changes it made.
    QTimer m_pending;
};

} // namespace tutarix
