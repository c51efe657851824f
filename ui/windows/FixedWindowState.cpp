#include "ui/windows/FixedWindowState.h"

#include <QApplication>
#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindow>

namespace tutarix {

namespace {

constexpr Qt::WindowStates OverTheScreen = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long a Wayland compositor is given to carry out a maximised or full-screen state once asked:
// it answers within a frame or two, and one that turns the request down sends nothing at all.
constexpr int AnswerTimeMs = 2000;

// Two rules of Wayland that X11 does not have. A client draws a maximised window at the size the
// compositor gives, or the compositor ends the connection; under X11 the window manager sizes a
// window itself, and a refused request leaves it as it was. And a compositor never tells a client
// that its window is minimised, so Qt forgets it at once; an X11 window manager reports it.
bool OnWayland() {
    return QApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool OnX11() {
    return QApplication::platformName() == QLatin1String("xcb");
}

} // namespace

FixedWindowState::FixedWindowState(QWidget& window, QSize size)
    : QObject(&window)
    , m_window(window)
    , m_size(size)
    , m_onWayland(OnWayland())
    , m_onX11(OnX11()) {
    m_unanswered.setSingleShot(true);
    m_unanswered.setInterval(AnswerTimeMs);
    connect(&m_unanswered, &QTimer::timeout, this, &FixedWindowState::fixAgain);
    m_window.setFixedSize(m_size);
    m_window.installEventFilter(this);
}

bool FixedWindowState::eventFilter(QObject* watched, QEvent* event) {
    QWindow* handle = m_window.windowHandle();
    if (watched == handle && handle) {
        // Under X11 the window manager unmaps a window it minimises: that is when it is minimised
        // in fact, which may come after Qt has reported the state it asked for.
        if (event->type() == QEvent::Expose && !handle->isExposed() &&
            (m_window.windowState() & Qt::WindowMinimized))
            QMetaObject::invokeMethod(this, &FixedWindowState::showAgain, Qt::QueuedConnection);
        return false;
    }
    if (watched != &m_window)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from here on; the same one comes back at every showing.
        if (handle) {
            connect(handle, &QWindow::windowStateChanged, this, &FixedWindowState::stateRequested,
                    Qt::UniqueConnection);
            if (m_onX11)
                handle->installEventFilter(this);
        }
        break;
    case QEvent::WindowStateChange:
        // The state the window is in now, as the platform reports it: left once the compositor's
        // size has been drawn, which the queued call comes after.
        if (m_window.windowState() & OverTheScreen) {
            m_unanswered.stop();
            QMetaObject::invokeMethod(this, &FixedWindowState::backToNormal, Qt::QueuedConnection);
        }
        // Reported before the window manager has carried it out, the window is shown again once
        // it is unmapped: shown again before, it would be minimised after all.
        if ((m_window.windowState() & Qt::WindowMinimized) &&
            !(m_onX11 && handle && handle->isExposed()))
            QMetaObject::invokeMethod(this, &FixedWindowState::showAgain, Qt::QueuedConnection);
        // Back in the normal state at its own size, where the compositor kept it there.
        if (!(m_window.windowState() & OverTheScreen) && m_window.size() == m_size)
            fixAgain();
        break;
    case QEvent::Resize:
        if (m_window.size() == m_size)
            fixAgain();
        break;
    default:
        break;
    }
    return false;
}

void FixedWindowState::stateRequested(Qt::WindowState state) {
    switch (state) {
    case Qt::WindowMaximized:
    case Qt::WindowFullScreen:
        // Before the compositor's answer arrives, so that Qt takes the size it gives; fixed again
        // should the answer never come.
        if (m_onWayland) {
            m_window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            m_unanswered.start();
        }
        break;
    case Qt::WindowMinimized:
        // Where nothing will report it: elsewhere, once the window is reported minimised.
        if (m_onWayland)
            QMetaObject::invokeMethod(this, &FixedWindowState::showAgain, Qt::QueuedConnection);
        break;
    default:
        break;
    }
}

void FixedWindowState::fixAgain() {
    if (!(m_window.windowState() & OverTheScreen) && !m_unanswered.isActive() &&
        m_window.maximumSize() != m_size)
        m_window.setFixedSize(m_size);
}

void FixedWindowState::backToNormal() {
    const Qt::WindowStates state = m_window.windowState();
    if (!(state & OverTheScreen))
        return;
    // Drawn at the compositor's size before the normal state is asked for, as the compositor
    // holds the window to that size until it has seen it.
    m_window.repaint();
    m_window.setWindowState(state & ~OverTheScreen);
}

void FixedWindowState::showAgain() {
    if (!m_window.isVisible())
        return;
    if (m_window.isModal()) {
        m_window.close();
        return;
    }
    QWindow* handle = m_window.windowHandle();
    if (!handle)
        return;
    // Out of the minimised state in the native window's own state, which the widget's may not
    // show: under X11 that maps the window again.
    handle->setWindowStates(handle->windowStates() & ~Qt::WindowMinimized);
    if (!m_onWayland)
        return;
    // A Wayland compositor has no way to bring a minimised window back but to make it anew. A
    // modal window over it (the About window, a box) is closed first: the new window would stand
    // above it, blocked by a window behind it.
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
    m_window.hide();
    m_window.show();
}

} // namespace tutarix
