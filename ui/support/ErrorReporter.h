#pragma once

#include <QString>

#include <exception>
#include <functional>

namespace tutarix {

// Where every error of an operation ends: at the edge of our code, where a key, a click, a focus
// change or a timer tick entered it, before it could unwind through Qt. It shows the error box
// (the application's title as caption, the message with a full stop) and the program goes on in
// whatever state the failing step left.
class ErrorReporter {
public:
    explicit ErrorReporter(QString caption);

    // Runs one handler's work; an exception it throws is reported here and goes no further.
    template <typename Work> void guard(Work&& work) noexcept {
        try {
            work();
        } catch (const std::exception& error) {
            report(QString::fromUtf8(error.what()));
        } catch (...) {
            report(QStringLiteral("Unknown error"));
        }
    }

    void report(const QString& message) noexcept;

    // The text of the error box: the message with a full stop added when it ends in a
    // character that sorts after the full stop, such as a letter or a digit.
    static QString errorText(const QString& message);

    const QString& caption() const { return m_caption; }

    // How an error is shown: the standard critical message box unless replaced (by tests).
    std::function<void(const QString& caption, const QString& text)> show;

private:
    QString m_caption;
};

} // namespace tutarix
