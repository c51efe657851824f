#pragma once

#include "ui/ShownAmounts.h"

#include <QDateTime>
#include <QPageSize>

class QLocale;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tutarix {

// The one-page receipt of the amounts the window shows: the program's name, the maker's site,
// the date and time, then the price, paid and balance rows, each amount in TL and YTL with its
// words as an invoice writes them. One drawing serves the printer and the PDF alike, in Liberation
// Sans as real text, within margins of at least MarginMm on any page size.
class Receipt {
public:
    static constexpr double MarginMm = 15;

    Receipt(ShownAmounts amounts, QDateTime issued);

    // Letter where the US measures are used, A4 elsewhere.
    static QPageSize pageSizeFor(const QLocale& locale);

    // Draws the receipt on the current page of a printer or a PDF writer. Throws
    // std::runtime_error when the device takes no painting.
    void draw(QPagedPaintDevice& device) const;

    // Prints on a printer that the print dialog set up; throws std::runtime_error on failure.
    void print(QPrinter& printer) const;

    // Writes the receipt as a one-page PDF: the whole file or, on any failure, none, and the
    // file that stood there before stays. Throws std::runtime_error telling why.
    void writePdf(const QString& path, const QPageSize& pageSize) const;

private:
    // Lays the receipt out in a column `width` wide, drawing it when `paint`; gives its height.
    double layOut(QPainter& painter, double width, bool paint) const;

    ShownAmounts m_amounts;
    QDateTime m_issued;
};

} // namespace tutarix
