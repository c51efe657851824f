#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <exception>
#include <functional>

namespace tutarix {

// Where every error of an operation ends: at the edge of our code, where a key, a click, a focus
// change or a timer tick entered it, before it could unwind through Qt. It shows the error box
// (the application's title as caption, the message with a full stop) and the program goes on in
// whatever state the failing step left.
class ErrorReporter {
public:
    // When the error box opens.
    enum class Opening {
        // At once, inside the handler, which goes on once the box is closed.
        AtOnce,
        // Once control is back in the event loop, after the handler has returned: for a handler
        // whose caller waits for its answer, such as a screen reader's write, which the box's own
        // event loop would hold back for as long as the box stayed open. A box still waiting
        // when the reporter goes is dropped with it.
        Queued,
    };

    explicit ErrorReporter(QString caption);

    // Runs one handler's work; an exception it throws is reported here and goes no further.
    template <typename Work> void guard(Work&& work, Opening opening = Opening::AtOnce) noexcept {
        try {
            work();
        } catch (const std::exception& error) {
            report(QString::fromUtf8(error.what()), opening);
        } catch (...) {
            report(QStringLiteral("Unknown error"), opening);
        }
    }

    void report(const QString& message, Opening opening = Opening::AtOnce) noexcept;

    // The text of the error box: the message with a full stop added when it ends in a
    // character that sorts after the full stop, such as a letter or a digit.
    static QString errorText(const QString& message);

    const QString& caption() const { return m_caption; }

    // The window whose errors this reports: the error box stands over it, or over the modal
    // window open over it (the About window, a dialog), whether the program is active or not.
    // Until one is given, or once it is gone, a box has no window.
    void setWindow(QWidget* window) { m_window = window; }

    // The window an error box opened now stands over, as above.
    QWidget* boxParent() const;

    // How an error is shown: the standard critical message box unless replaced (by tests).
    std::function<void(const QString& caption, const QString& text)> show;

private:
    QString m_caption;
    QPointer<QWidget> m_window;
    // What a queued box waits on: it goes with the reporter.
    QObject m_queue;
};

} // namespace tutarix
