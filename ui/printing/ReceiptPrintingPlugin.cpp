/*
 * Carries out receipt printing with Qt's print classes. withPrinter() makes the printer and lends
 * it to a callback, and the other methods work on whatever printer they are handed, so one job can
 * pass through dialog, preview and drawing with the same settings.
 */
#include "ui/printing/ReceiptPrintingPlugin.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <stdexcept>

namespace tutarix {

void ReceiptPrintingPlugin::withPrinter(const QString& name,
                                        const std::optional<QPageSize>& pageSize,
                                        const UsePrinter& use) const {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(name);
    // Without a size the printer keeps its own default page.
    if (pageSize)
        printer.setPageSize(*pageSize);
    // The printer dies when this call returns, so `use` must not keep the reference.
    use(printer);
}

void ReceiptPrintingPlugin::print(QPrinter& printer, const Draw& draw) const {
    draw(printer);
    if (printer.printerState() == QPrinter::Error)
        throw std::runtime_error(QStringLiteral("Makbuz yazdırılamadı").toStdString());
}

bool ReceiptPrintingPlugin::askPrinter(QPrinter& printer, QWidget* parent) const {
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Makbuzu Yazdır"));
    return dialog.exec() == QDialog::Accepted;
}

// Blocks until the preview closes, which keeps the captured `paint` reference valid. `paint` may
// run several times, as the preview asks for its pages anew.
void ReceiptPrintingPlugin::showPreview(QPrinter& printer, const Paint& paint,
                                        QWidget* parent) const {
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Baskı Önizleme"));
    // Nothing to throw: the window's paint reports its own errors.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&paint](QPrinter* shown) noexcept { paint(*shown); });
    dialog.exec();
}

} // namespace tutarix
