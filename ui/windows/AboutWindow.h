#pragma once

#include <QDialog>

namespace tutarix {

class AnalogClock;
class BevelPanel;
class ErrorReporter;
class FramedBox;
class GroupFrame;
class TextLabel;

// The About window: the program's name and its maker's, and a running clock. Created once with
// the main window as its parent, so that the desktop keeps the two together; shown modally, and
// only hidden when closed. Every component keeps its original name as its object name. What the
// clock's tick throws goes to `errors`.
class AboutWindow : public QDialog {
    Q_OBJECT

public:
    explicit AboutWindow(ErrorReporter& errors, QWidget* parent = nullptr);

protected:
    // Neither Esc nor Enter closes this window; only its close box does. Nothing to throw: it
    // only accepts the key or leaves it to QDialog.
    void keyPressEvent(QKeyEvent* event) noexcept override;

private:
    FramedBox* const m_frame;
    BevelPanel* const m_panel;
    AnalogClock* const m_clock;
    TextLabel* const m_giftLine;
    GroupFrame* const m_makerBox;
    TextLabel* const m_designLine;
    TextLabel* const m_supportLine;
};

} // namespace tutarix
