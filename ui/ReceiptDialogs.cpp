/*
 * Supplies the real dialogs and clock as callables; building the struct opens nothing, as each
 * dialog is created only when its callable runs.
 */
#include "ui/ReceiptDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

namespace tutarix {

ReceiptDialogs ReceiptDialogs::standard(QWidget* parent) {
    ReceiptDialogs dialogs;
    // The lambdas hold the bare `parent` pointer, so a non-null parent must outlive every call
    // that opens a dialog.
    dialogs.choosePrinter = [parent](QPrinter& printer) {
        QPrintDialog dialog(&printer, parent);
        dialog.setWindowTitle(QStringLiteral("Makbuzu Yazdır"));
        return dialog.exec() == QDialog::Accepted;
    };
    dialogs.choosePdfPath = [parent] {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return QFileDialog::getSaveFileName(parent, QStringLiteral("PDF Olarak Kaydet"),
                                            QDir(folder).filePath(QStringLiteral("makbuz.pdf")),
                                            QStringLiteral("PDF belgesi (*.pdf)"));
    };
    dialogs.now = [] {
        return QDateTime::currentDateTime();
    };
    return dialogs;
}

} // namespace tutarix
