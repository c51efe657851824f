#include "ui/support/ErrorReporter.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace tutarix {

ErrorReporter::ErrorReporter(QString caption)
    : m_caption(std::move(caption)) {}

QString ErrorReporter::errorText(const QString& message) {
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

QWidget* ErrorReporter::boxParent() const {
    // The modal window at the top, which blocks the window under it: a box behind it could not
    // be reached. Which window is active plays no part.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return m_window;
}

void ErrorReporter::report(const QString& message, Opening opening) noexcept {
    if (opening == Opening::Queued) {
        // Nothing to throw but a failed allocation: it only shows the box.
        QMetaObject::invokeMethod(
            &m_queue, [this, message]() noexcept { report(message); }, Qt::QueuedConnection);
        return;
    }
    const QString text = errorText(message);
    if (show) {
        show(m_caption, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_caption, text, QMessageBox::Ok, boxParent());
    box.exec();
}

} // namespace tutarix
