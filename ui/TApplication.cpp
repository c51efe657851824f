/*
 * Guards event dispatch: notify() catches what a handler throws and passes its text to report(),
 * which uses errorReporter if set and a modal box otherwise.
 */
#include "ui/TApplication.h"

#include <QMessageBox>

#include <exception>

namespace tutarix {

TApplication::TApplication(int& argc, char** argv)
    : QApplication(argc, argv) {}

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        report(QString::fromUtf8(e.what()));
    } catch (...) {
        report(QStringLiteral("Unknown error"));
    }
    return true;
}

QString TApplication::errorText(const QString& message) {
    // "Disk full" gains a full stop, while "Failed!" stays unchanged because '!' sorts before it.
    // The empty check must come first, as back() needs a character.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void TApplication::report(const QString& message) {
    const QString text = errorText(message);
    if (errorReporter) {
        errorReporter(m_title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, m_title, text, QMessageBox::Ok, activeWindow());
    box.exec();
}

} // namespace tutarix
