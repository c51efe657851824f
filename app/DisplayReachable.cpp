#include "app/DisplayReachable.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
#include <xcb/xcb.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace tutarix {

namespace {

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// The X display named in DISPLAY, connected to and let go: what Qt's xcb platform does first.
// Its screen must be one the server has (":0.5" on a server of one screen is refused too).
bool XDisplayReachable() {
    int screen = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screen);
    const bool reached = xcb_connection_has_error(connection) == 0 && screen >= 0 &&
                         screen < xcb_setup_roots_length(xcb_get_setup(connection));
    xcb_disconnect(connection);
    return reached;
}

// The compositor's socket, found as the Wayland client library finds it: a connection handed
// over in WAYLAND_SOCKET, or WAYLAND_DISPLAY ("wayland-0" when unset) as a path or as a name in
// XDG_RUNTIME_DIR.
bool WaylandReachable() {
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return true;
    QByteArray path = qgetenv("WAYLAND_DISPLAY");
    if (path.isEmpty())
        path = "wayland-0";
    if (!path.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return false;
        path = runtime + '/' + path;
    }
    sockaddr_un address{};
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path))
        return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const bool reached =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    ::close(socket);
    return reached;
}

// The platforms in the order Qt tries them, each "name" or "name:arguments".
QList<QByteArray> PlatformsTried() {
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty())
        return chosen.split(';');
    if (qgetenv("XDG_SESSION_TYPE") == "wayland")
        return {"wayland", "xcb"};
    return {"xcb"};
}

#endif

} // namespace

bool DisplayReachable() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    for (const QByteArray& platform : PlatformsTried()) {
        const QByteArray name = platform.split(':').front().toLower();
        if (name.isEmpty())
            continue;
        if (name == "xcb") {
            if (XDisplayReachable())
                return true;
        } else if (name.startsWith("wayland")) {
            if (WaylandReachable())
                return true;
        } else {
            return true;
        }
    }
    return false;
#else
    // The system's own window platform, which is always there.
    return true;
#endif
}

} // namespace tutarix
