#include "ui/receipt/ReceiptDialogs.h"

#include "ui/receipt/PrintingModule.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStandardPaths>

namespace tutarix {

namespace {

const QString PdfSuffix = QStringLiteral(".pdf");

QString AskPdfPath(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QFileDialog dialog(parent, QStringLiteral("PDF Olarak Kaydet"), folder,
                       QStringLiteral("PDF belgesi (*.pdf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds it to a bare name before it asks whether to replace a file of that name.
    dialog.setDefaultSuffix(PdfSuffix.mid(1));
    dialog.selectFile(QStringLiteral("makbuz.pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    const QString path = ReceiptDialogs::withPdfSuffix(chosen);
    // A name with another suffix ("makbuz.v2") gets ".pdf" only now: a file of the new name
    // is not replaced unasked.
    if (path != chosen && QFileInfo::exists(path) &&
        QMessageBox::question(parent, dialog.windowTitle(),
                              QStringLiteral("%1 zaten var. Değiştirilsin mi?")
                                  .arg(QDir::toNativeSeparators(path))) != QMessageBox::Yes)
        return {};
    return path;
}

} // namespace

QString ReceiptDialogs::withPdfSuffix(const QString& path) {
    if (path.isEmpty() || path.endsWith(PdfSuffix, Qt::CaseInsensitive))
        return path;
    return path + PdfSuffix;
}

ReceiptDialogs ReceiptDialogs::standard(QWidget* parent, PrintingModule& printing) {
    ReceiptDialogs dialogs;
    dialogs.choosePrinter = [parent, &printing](QPrinter& printer) {
        return printing.loaded().askPrinter(printer, parent);
    };
    dialogs.preview = [parent, &printing](QPrinter& printer, const Paint& paint) {
        printing.loaded().showPreview(printer, paint, parent);
    };
    dialogs.choosePdfPath = [parent] {
        return AskPdfPath(parent);
    };
    dialogs.now = [] {
        return QDateTime::currentDateTime();
    };
    return dialogs;
}

} // namespace tutarix
