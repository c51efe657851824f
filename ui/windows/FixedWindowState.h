#pragma once

#include <QObject>
#include <QSize>
#include <QTimer>

class QWidget;

namespace tutarix {

// Keeps a fixed-size window in its normal state whatever the desktop asks of it. Qt's own title
// bar on Wayland draws minimise and maximise buttons whatever the window's flags, and a desktop
// may maximise, fill the screen with or minimise any window by its own keys or menus:
// - A maximised or full-screen state is answered at the size the compositor gives, as Wayland
//   requires of a client (a maximised window drawn at another size ends the connection), and the
//   normal state is asked for again at once; back at its own size, or where the compositor never
//   answers, the window is fixed again. Under X11 the window manager sizes the window itself.
//   Out of reach: a maximised state that a Wayland compositor sets on its own (weston's
//   Super+Shift+M), which Qt 6.4 answers at the fixed size before anything here learns of it.
// - A minimised window is shown again: a compositor without a task bar has no way to bring it
//   back, and a modal window left minimised would block its parent for good. A modal window is
//   closed instead, as its close box would close it, since hiding it ends its modal showing; on
//   Wayland, where the window comes back as a new one, so is a modal window over it.
// Made a child of the window, it watches the window for as long as the window lives.
class FixedWindowState : public QObject {
    Q_OBJECT

public:
    FixedWindowState(QWidget& window, QSize size);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // What the window was asked to become, by the program or by its title bar, before the
    // compositor answers.
    void stateRequested(Qt::WindowState state);
    void backToNormal();
    // Fixed at its own size again, once it is back at it or the compositor never answered.
    void fixAgain();
    void showAgain();

    QWidget& m_window;
    const QSize m_size;
    // Whether a maximised window must be drawn at the size it is given, and a minimised one is
    // never reported so.
    const bool m_onWayland;
    // Whether a window manager minimises the window by unmapping it, which may come after Qt
    // reports the state it asked for.
    const bool m_onX11;
    // Runs from a request for a maximised or full-screen state until the compositor answers.
    QTimer m_unanswered;
};

} // namespace tutarix
