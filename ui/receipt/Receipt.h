#pragma once

#include "conversion/SlipAmounts.h"

#include <QString>

#include <QDateTime>
#include <QPageSize>

class QLocale;
class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace tutarix {

// The one-page slip of the window's amounts, as a shop of 2005 would hand it over: a heading that
// names it and says that it is no fiscal document, the program and the maker's site, the date
// and time; then in YTL, the unit of the day's documents, with the TL amount beside it, the
// price with its words after "Yalnız" ("only"), the amount paid, and the change due or the debt
// left. One drawing serves the printer, the preview and the PDF alike, in Liberation Sans as real
// text, within margins of at least MarginMm on any page size.
class Receipt {
public:
    static constexpr double MarginMm = 15;

    // The captions of the price and the paid rows, as the window names them.
    Receipt(SlipAmounts amounts, QString priceCaption, QString paidCaption, QDateTime issued);

    // The document's name, as a print queue or a PDF viewer shows it.
    static QString documentName();

    // Letter where the US measures are used, A4 elsewhere.
    static QPageSize pageSizeFor(const QLocale& locale);

    // Draws the receipt on the current page of a printer or a PDF writer. Throws
    // std::runtime_error when the device takes no painting.
    void draw(QPagedPaintDevice& device) const;

    // Prints on a printer that the print dialog or the preview set up; throws
    // std::runtime_error when the printer fails.
    void print(QPrinter& printer) const;

    // Writes the receipt as a one-page PDF: the whole file or, on any failure, none, and the
    // file that stood there before stays. Throws std::runtime_error telling why.
    void writePdf(const QString& path, const QPageSize& pageSize) const;

private:
    // Lays the receipt out in a column `width` wide, drawing it when `paint`; gives its height.
    double layOut(QPainter& painter, double width, bool paint) const;

    SlipAmounts m_amounts;
    QString m_priceCaption;
    QString m_paidCaption;
    QDateTime m_issued;
};

} // namespace tutarix
