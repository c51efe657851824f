#include "ui/receipt/ReceiptDialogs.h"

#include "ui/receipt/PreviewPrintTitle.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QStandardPaths>

namespace tutarix {

namespace {

const QString PdfSuffix = QStringLiteral(".pdf");
// The title of every dialog that prints the receipt, as the window's menu names the command.
const QString PrintTitle = QStringLiteral("Makbuzu Yazdır");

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

ReceiptDialogs ReceiptDialogs::standard(QWidget* parent) {
    ReceiptDialogs dialogs;
    dialogs.choosePrinter = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(PrintTitle);
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.preview = [parent](QPrinter& printer, const Paint& paint) {
        QPrintPreviewDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Baskı Önizleme"));
        // Its own print button opens a print dialog of the same title as the menu's.
        new PreviewPrintTitle(dialog, PrintTitle);
        // Large enough to read the slip in, with the page as wide as the view: a whole page in
        // view, as the preview opens, stands too small for that. The preview's own "Fit width",
        // found by the text it shows, so that its toolbar tells the view as it is.
        dialog.resize(dialog.screen()->availableSize() * 3 / 4);
        for (QAction* action : dialog.findChildren<QAction*>()) {
            if (action->text() == QPrintPreviewDialog::tr("Fit width"))
                action->trigger();
        }
        // Nothing to throw: the window's paint reports its own errors.
        QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                         [&paint](QPrinter* shown) noexcept { paint(*shown); });
        dialog.exec();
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
