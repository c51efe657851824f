#pragma once

#include <QApplication>

#include <functional>

namespace tutarix {

// The application object. An exception that escapes any event handler ends here, in the event
// dispatch, and is shown in an error box; the program then goes on in whatever state the handler
// left.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The caption of the error boxes (and of the main window).
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    bool notify(QObject* receiver, QEvent* event) override;

    // The text of the error box: the message with a full stop added when it ends in a
    // character that sorts after the full stop, such as a letter or a digit.
    static QString errorText(const QString& message);

    // How an error is shown: the standard critical message box unless replaced (by tests).
    std::function<void(const QString& caption, const QString& text)> errorReporter;

private:
    void report(const QString& message);

    QString m_title;
};

} // namespace tutarix
