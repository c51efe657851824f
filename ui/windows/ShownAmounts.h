#pragma once

#include "conversion/Calculator.h"

#include <QString>

#include <array>
#include <string>

namespace tutarix {

// What the main window shows of its price, paid and balance rows, read from the calculator's
// models: each row's caption, each amount's text as its field shows it and its words as its
// label holds them, and the amount that the text reads. The copied table is made from this
// alone, so that it shows what the window shows.
class ShownAmounts {
public:
    struct Figure {
        QString text;
        std::string words; // Windows-1254, as the speller gave them
        // The amount the text reads, in full digits with a decimal point and no grouping, with
        // the decimals its field shows ("1230000", "1.23", "-770000"): the same in every
        // locale.
        std::string value;

        QString shownWords() const; // as the label shows them
    };

    struct Line {
        QString caption;
        Figure tl;
        Figure ytl;
    };

    // The captions of the price, paid and balance rows, in that order. Throws the error that
    // left a row's words or the balance behind its amounts: such a table would pair figures
    // with another amount's words, and ConversionError for an amount that has no digits to
    // write.
    ShownAmounts(Calculator& calculator, const std::array<QString, 3>& captions);

    const std::array<Line, 3>& lines() const { return m_lines; }

    // One line a row for a spreadsheet: the caption, the TL and YTL amounts, the TL and YTL
    // words as shown, separated by tabs.
    QString tabSeparated() const;
    // The same table as an HTML document, for a spreadsheet to paste: each cell shows the same
    // text, and each amount's cell also holds its value as LibreOffice writes one itself, which a
    // sheet of any locale reads as that number, and a format that shows it grouped in thousands
    // with its decimals.
    QString html() const;

private:
    std::array<Line, 3> m_lines;
};

} // namespace tutarix
