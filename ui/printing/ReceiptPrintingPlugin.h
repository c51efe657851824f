#pragma once

#include "ui/receipt/ReceiptPrinting.h"

#include <QObject>

namespace tutarix {

// The receipt's printing on Qt's print support: the module that the program loads when a receipt
// is first printed or previewed.
class ReceiptPrintingPlugin : public QObject, public ReceiptPrinting {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TutarixReceiptPrinting_iid)
    Q_INTERFACES(tutarix::ReceiptPrinting)

public:
    void withPrinter(const QString& name, const std::optional<QPageSize>& pageSize,
                     const UsePrinter& use) const override;
    void print(QPrinter& printer, const Draw& draw) const override;
    bool askPrinter(QPrinter& printer, QWidget* parent) const override;
    void showPreview(QPrinter& printer, const Paint& paint, QWidget* parent) const override;
};

} // namespace tutarix
