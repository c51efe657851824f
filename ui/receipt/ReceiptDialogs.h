#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace tutarix {

// What the receipt commands ask the user and the clock, each replaceable (by tests).
struct ReceiptDialogs {
    // Draws the receipt on a printer's current page, as the preview asks.
    using Paint = std::function<void(QPrinter&)>;

    // Sets the printer up; false when the user cancels.
    std::function<bool(QPrinter&)> choosePrinter;
    // Shows the pages that `paint` draws on the printer, from which the user may print them;
    // `paint` runs where Qt calls it, so it must report its own errors.
    std::function<void(QPrinter&, const Paint& paint)> preview;
    // The path to save the PDF under, ending in ".pdf"; empty when the user cancels.
    std::function<QString()> choosePdfPath;
    // When the receipt is issued.
    std::function<QDateTime()> now;

    // The print dialog, the print preview, the save dialog offering "makbuz.pdf" in the
    // documents folder, and the system clock, the dialogs over `parent`.
    static ReceiptDialogs standard(QWidget* parent);

    // The path with ".pdf" after it unless it ends so already (in any case), as the save
    // dialog gives it: a name typed without it would be hidden by the dialog's own filter.
    static QString withPdfSuffix(const QString& path);
};

} // namespace tutarix
