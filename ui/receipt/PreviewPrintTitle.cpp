#include "ui/receipt/PreviewPrintTitle.h"

#include <QChildEvent>
#include <QPrintDialog>
#include <QPrintPreviewDialog>

#include <utility>

namespace tutarix {

PreviewPrintTitle::PreviewPrintTitle(QPrintPreviewDialog& preview, QString title)
    : QObject(&preview)
    , m_title(std::move(title)) {
    preview.installEventFilter(this);
}

// The print dialog is the preview's child, polished as it is first shown: its own title is set by
// then, and it has not shown yet.
bool PreviewPrintTitle::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ChildPolished && watched == parent()) {
        if (auto* dialog = qobject_cast<QPrintDialog*>(static_cast<QChildEvent*>(event)->child()))
            dialog->setWindowTitle(m_title);
    }
    return false;
}

} // namespace tutarix
