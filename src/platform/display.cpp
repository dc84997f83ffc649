/*
 * Checks before Qt starts whether the X display the environment names actually answers, by opening
 * a socket to it and closing it straight away. displayProblem reads QT_QPA_PLATFORM, DISPLAY and
 * WAYLAND_DISPLAY and returns a message only for the cases where Qt would be sent to an X server
 * that is missing; every other case is left for Qt to report.
 */
#include "display.h"

#include <QByteArray>
#include <QRegularExpression>

#include <cstdlib>
#include <cstring>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ql {

namespace {

QString env(const char* name)
{
    const char* v = std::getenv(name);
    return v ? QString::fromLocal8Bit(v) : QString();
}

bool connectUnix(const QByteArray& path, bool abstract)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The zero byte comes from the zero-initialised addr.
    const size_t offset = abstract ? 1 : 0; // an abstract name starts with a zero byte
    // The name is cut to fit sun_path with room for the leading zero of an abstract name or the
    // terminating zero of a path.
    const size_t length = std::min(static_cast<size_t>(path.size()), sizeof(addr.sun_path) - 1 - offset);
    std::memcpy(addr.sun_path + offset, path.constData(), length);
    // A path name counts its terminating zero in the address length; an abstract name counts
    // exactly its bytes, because its zeros are part of the name.
    const auto size = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + length + (abstract ? 0 : 1));
    const bool ok = ::connect(fd, reinterpret_cast<const sockaddr*>(&addr), size) == 0;
    ::close(fd);
    return ok;
}

bool connectTcp(const QByteArray& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // The port goes in as a service string, "6010" for display 10; a host that cannot be resolved
    // counts as unreachable.
    if (::getaddrinfo(host.constData(), QByteArray::number(port).constData(), &hints, &found) != 0)
        return false;
    bool ok = false;
    // Each resolved address is tried in turn until one accepts the connection.
    for (addrinfo* a = found; a && !ok; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (fd < 0)
            continue;
        ok = ::connect(fd, a->ai_addr, a->ai_addrlen) == 0;
        ::close(fd);
    }
    ::freeaddrinfo(found);
    return ok;
}

} // namespace

bool xDisplayReachable(const QString& display)
{
    // Group 1 skips an optional "protocol/" prefix, group 2 is the host, group 3 the display
    // number; the screen suffix is ignored. "localhost:10.0" gives host localhost and TCP port
    // 6010; ":0" gives an empty host and the socket X0.
    static const QRegularExpression form(QStringLiteral(R"(^(?:([^:]*)/)?([^:]*):(\d+)(?:\.\d+)?$)"));
    const auto m = form.match(display);
    if (!m.hasMatch())
        return false;
    const QString host = m.captured(2);
    const int number = m.captured(3).toInt();
    if (host.isEmpty() || host == QLatin1String("unix")) {
        const QByteArray path = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // The abstract socket is tried first, then the file of the same name.
        return connectUnix(path, true) || connectUnix(path, false);
    }
    return connectTcp(host.toLocal8Bit(), 6000 + number);
}

QString displayProblem(const char* program)
{
    const QString platform = env("QT_QPA_PLATFORM");
    const QString display = env("DISPLAY");
    const QString advice = QStringLiteral("Start it from a desktop session, or under a virtual display:\n"
                                          "    xvfb-run -s '-screen 0 1280x1024x24' %1")
                               .arg(QString::fromLocal8Bit(program));
    // Any value beginning with "xcb" counts, so options after the platform name do not matter.
    const bool xcb = platform.startsWith(QLatin1String("xcb"));
    if (!platform.isEmpty() && !xcb)
        return {}; // offscreen, wayland, ...: Qt says itself what it lacks
    // With neither variable set, a Wayland session alone is left to Qt.
    if (platform.isEmpty() && display.isEmpty()) {
        if (!env("WAYLAND_DISPLAY").isEmpty())
            return {};
        return QStringLiteral("Quillon needs a graphical display, and none was found (DISPLAY is not set).\n") + advice;
    }
    if (display.isEmpty())
        return QStringLiteral("Quillon was asked for the X display (QT_QPA_PLATFORM=%1), but DISPLAY is not set.\n").arg(platform) + advice;
    // Here the platform is either xcb or unset; only when it is unset may Qt fall back to Wayland.
    if (!xDisplayReachable(display)) {
        if (!xcb && !env("WAYLAND_DISPLAY").isEmpty())
            return {}; // Qt may take the Wayland display instead
        return QStringLiteral("Quillon cannot reach the display \"%1\" (DISPLAY): no X server answers there.\n").arg(display) + advice;
    }
    return {};
}

} // namespace ql
