#pragma once

#include <QPageSize>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <optional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

namespace tutarix {

// What the receipt needs of Qt's print support. It is implemented in a module of the program's
// own, the only part of it that links the print support library, which the program loads when a
// receipt is first printed or previewed (PrintingModule): the window starts without it.
class ReceiptPrinting {
public:
    using UsePrinter = std::function<void(QPrinter&)>;
    using Draw = std::function<void(QPagedPaintDevice&)>;
    using Paint = std::function<void(QPrinter&)>;

    virtual ~ReceiptPrinting() = default;

    // A high-resolution printer for the document `name`, its pages of `pageSize` where one is
    // given, handed to `use` for as long as that runs.
    virtual void withPrinter(const QString& name, const std::optional<QPageSize>& pageSize,
                             const UsePrinter& use) const = 0;
    // Draws the page with `draw` on the printer and prints it; throws std::runtime_error when the
    // printer fails.
    virtual void print(QPrinter& printer, const Draw& draw) const = 0;
    // The receipt's print dialog over `parent`, setting the printer up; false when the user
    // cancels.
    virtual bool askPrinter(QPrinter& printer, QWidget* parent) const = 0;
    // The receipt's print preview over `parent`, which calls `paint` whenever it draws the pages,
    // to show them or to print them.
    virtual void showPreview(QPrinter& printer, const Paint& paint, QWidget* parent) const = 0;
};

} // namespace tutarix

#define TutarixReceiptPrinting_iid "com.example.Tutarix.ReceiptPrinting/1"
Q_DECLARE_INTERFACE(tutarix::ReceiptPrinting, TutarixReceiptPrinting_iid)
