#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QPrinter;
class QWidget;

namespace tutarix {

// What the receipt commands ask the user and the clock, each replaceable (by tests).
struct ReceiptDialogs {
    // Sets the printer up; false when the user cancels.
    std::function<bool(QPrinter&)> choosePrinter;
    // The path to save the PDF under; empty when the user cancels.
    std::function<QString()> choosePdfPath;
    // When the receipt is issued.
    std::function<QDateTime()> now;

    // The print dialog, the save dialog offering "makbuz.pdf" in the documents folder, and the
    // system clock, the dialogs over `parent`.
    static ReceiptDialogs standard(QWidget* parent);
};

} // namespace tutarix
