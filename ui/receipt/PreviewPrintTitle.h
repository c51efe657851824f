#pragma once

#include <QObject>
#include <QString>

class QPrintPreviewDialog;

namespace tutarix {

// Gives the print dialog that a print preview opens from its own print button the title of the
// receipt's print dialog, which the preview would otherwise leave as Qt's plain "Print". Made a
// child of the preview, it goes with it.
class PreviewPrintTitle : public QObject {
    Q_OBJECT

public:
    PreviewPrintTitle(QPrintPreviewDialog& preview, QString title);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const QString m_title;
};

} // namespace tutarix
