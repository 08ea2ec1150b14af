/*
 * Starts an Xvfb server, or attaches to the display named in DISPLAY, and works on its windows
 * over one Xlib connection. start or attach must succeed before the methods that talk to the
 * server, which share m_display; programs under test get the same display through m_displayName.
 * Windows are found by the process id they carry, then measured, grabbed or given input through
 * XTest. Requests such as moving or closing go to the root window, where a window manager has to
 * act on them. They are flushed but not awaited, so a caller sees the result by asking again until
 * the state has changed.
 */
#include "X11Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRect>
#include <QThread>
#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

namespace {

// False lets the server create a name it doesn't know yet, so a property nobody has set still gets
// a valid atom and simply reads as empty.
Atom atom(Display *display, const char *name)
{
    return XInternAtom(display, name, False);
}

// A window property of 32-bit items, or nothing.
QList<unsigned long> cardinals(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    QList<unsigned long> out;
    // Reads at most 1024 items from the start of the property; longer ones are cut there. A
    // missing property or one of another type gives no items, so callers see an empty list in each
    // of these cases.
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actualType, &format, &count, &after,
                           &data) == Success && data && format == 32) {
        // Xlib hands out 32-bit items as an array of C longs, which are 64 bits wide on 64-bit
        // Linux. Reading them as a 32-bit type would give every second value as padding.
        const auto *items = reinterpret_cast<unsigned long *>(data);
        for (unsigned long i = 0; i < count; ++i)
            out.append(items[i]);
    }
    // Outside the check above, because Xlib can allocate a buffer even when the format or the
    // count doesn't fit.
    if (data)
        XFree(data);
    return out;
}

// A request to the window manager about the window, sent to the root window
// as pagers send them.
void askWindowManager(Display *display, Window window, const char *request, std::initializer_list<long> data)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom(display, request);
    event.xclient.format = 32;
    // The event holds five longs, so a caller may pass five items at most.
    std::copy(data.begin(), data.end(), event.xclient.data.l);
    // A window manager listens on the root window with these two masks, which is how the event
    // reaches it although it names another window.
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    // Without the flush the request could stay in Xlib's buffer while the caller sleeps and waits
    // for its effect.
    XFlush(display);
}

// Walks the whole tree below window, since a window manager may put a program's window inside a
// frame of its own. The server lists children from bottom to top, so of two sibling windows the
// upper one comes later in out.
void collect(Display *display, Window window, qint64 pid, Atom pidAtom, QList<Window> &out)
{
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable) {
        const QList<unsigned long> owner = cardinals(display, window, pidAtom, XA_CARDINAL);
        // One pixel wide windows are left out: toolkits keep such helpers, and they show nothing
        // to a user.
        if (!owner.isEmpty() && static_cast<qint64>(owner.first()) == pid && attributes.width > 1)
            out.append(window);
    }
    Window root = 0, parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count; ++i)
            collect(display, children[i], pid, pidAtom, out);
        if (children)
            XFree(children);
    }
}

// Replaces Xlib's default handler, which ends the process on any error. With it a failed request
// just returns zero, and the callers test for that. The handler holds for the whole process, not
// for one connection.
int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // windows may vanish between two requests
}

} // namespace

// The order matters: the window manager goes first, while the connection is still there to see it
// leave, then the connection, then the server. On an attached display m_server was never started,
// so that server is left running.
X11Session::~X11Session()
{
    if (m_windowManager.state() != QProcess::NotRunning) {
        m_windowManager.terminate();
        if (!m_windowManager.waitForFinished(5000))
            m_windowManager.kill();
        m_windowManager.waitForFinished(5000);
        // Gone from the display too, so that a later manager on it finds it free.
        QElapsedTimer clock;
        clock.start();
        while (m_display && windowManagerRuns() && clock.elapsed() < 20000)
            QThread::msleep(20);
    }
    // Closed before the server stops, because Xlib ends the process when a connection breaks under
    // it.
    if (m_display)
        XCloseDisplay(m_display);
    if (m_server.state() != QProcess::NotRunning) {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
        m_server.waitForFinished(5000);
    }
}

// Passing nullptr makes Xlib read DISPLAY itself; the name is kept for the environments handed to
// child processes.
bool X11Session::attach(QString *error)
{
    m_displayName = qEnvironmentVariable("DISPLAY");
    m_display = XOpenDisplay(nullptr);
    if (!m_display) {
        *error = QStringLiteral("cannot open display ") + m_displayName;
        return false;
    }
    XSetErrorHandler(ignoreErrors);
    return true;
}

bool X11Session::windowManagerRuns() const
{
    // The root names a check window, and it exists (a manager that has gone leaves the name behind).
    const QList<unsigned long> check = cardinals(m_display, DefaultRootWindow(m_display),
                                                 atom(m_display, "_NET_SUPPORTING_WM_CHECK"), XA_WINDOW);
    XWindowAttributes attributes;
    // For a window that is gone the call returns 0 instead of ending the process, thanks to
    // ignoreErrors, so a leftover name counts as no manager.
    return check.size() == 1 && XGetWindowAttributes(m_display, check.first(), &attributes) != 0;
}

// Returns at once if a manager already runs on the display. That one isn't a child of
// m_windowManager, so the destructor leaves it alone.
bool X11Session::startWindowManager(QString *error)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_displayName);
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.setStandardOutputFile(QProcess::nullDevice());
    // Generous: openbox starts slowly on a loaded machine. A manager that is
    // just leaving the display (a previous test's) can make it give up at
    // once: then it starts again.
    QElapsedTimer clock;
    clock.start();
    while (!windowManagerRuns()) {
        // One limit of 60 seconds covers the wait and all restarts together.
        if (clock.elapsed() > 60000) {
            *error = QStringLiteral("openbox did not take over the display");
            return false;
        }
        if (m_windowManager.state() == QProcess::NotRunning) {
            m_windowManager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
            if (!m_windowManager.waitForStarted(20000)) {
                *error = QStringLiteral("openbox does not start: ") + m_windowManager.errorString();
                return false;
            }
        }
        QThread::msleep(20);
    }
    return true;
}

// On failure the processes and the connection opened so far stay in the members, and the
// destructor ends them.
bool X11Session::start(const QSize &screen, bool withWindowManager, QString *error)
{
    // -displayfd picks a free display and writes its number once the server listens.
    m_server.start(QStringLiteral("Xvfb"),
                   {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                    QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-br"),
                    QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!m_server.waitForStarted(10000)) {
        *error = QStringLiteral("Xvfb does not start: ") + m_server.errorString();
        return false;
    }
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The number can arrive in pieces, and only the newline shows that it is complete: after "9"
    // alone the display could still be 99. The loop also ends early when the server exits.
    while (!number.contains('\n') && clock.elapsed() < 20000 && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(500);
        number += m_server.readAllStandardOutput();
    }
    if (!number.contains('\n')) {
        *error = QStringLiteral("Xvfb gave no display number: ") + QString::fromLocal8Bit(m_server.readAllStandardError());
        return false;
    }
    // "99" and its newline become ":99".
    m_displayName = QLatin1Char(':') + QString::fromLatin1(number.trimmed());
    m_display = XOpenDisplay(m_displayName.toLatin1().constData());
    if (!m_display) {
        *error = QStringLiteral("cannot open display ") + m_displayName;
        return false;
    }
    XSetErrorHandler(ignoreErrors);
    return !withWindowManager || startWindowManager(error);
}

QList<Window> X11Session::viewableWindowsOf(qint64 pid) const
{
    QList<Window> windows;
    collect(m_display, DefaultRootWindow(m_display), pid, atom(m_display, "_NET_WM_PID"), windows);
    return windows;
}

QSize X11Session::windowSize(Window window) const
{
    XWindowAttributes attributes;
    // A vanished window gives an invalid size, which isEmpty reports as empty; grab relies on
    // that.
    if (!XGetWindowAttributes(m_display, window, &attributes))
        return QSize();
    return QSize(attributes.width, attributes.height);
}

QSize X11Session::minimumSize(Window window) const
{
    return sizeHint(window, true);
}

QSize X11Session::maximumSize(Window window) const
{
    return sizeHint(window, false);
}

// The fields mean something only when their flag is set, so an invalid size stands for a window
// that states no such limit.
QSize X11Session::sizeHint(Window window, bool minimum) const
{
    XSizeHints hints;
    long supplied = 0;
    if (!XGetWMNormalHints(m_display, window, &hints, &supplied) || !(hints.flags & (minimum ? PMinSize : PMaxSize)))
        return QSize();
    return minimum ? QSize(hints.min_width, hints.min_height) : QSize(hints.max_width, hints.max_height);
}

// Also creates the directories it points to, so home must be writable.
QProcessEnvironment X11Session::environmentFor(const QString &home) const
{
    for (const char *dir : {"config", "data", "cache", "runtime", "Pictures"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(dir));
    // Only the owner may have access to XDG_RUNTIME_DIR; Qt checks this and complains about wider
    // permissions.
    QFile::setPermissions(home + QStringLiteral("/runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), m_displayName);
    // Keeps Qt on X11 even when the tests run from a Wayland desktop, where it could otherwise
    // open its windows outside this display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    env.insert(QStringLiteral("XDG_PICTURES_DIR"), home + QStringLiteral("/Pictures"));
    return env;
}

QStringList X11Session::netWmState(Window window) const
{
    QStringList names;
    for (unsigned long state : cardinals(m_display, window, atom(m_display, "_NET_WM_STATE"), XA_ATOM)) {
        if (char *name = XGetAtomName(m_display, static_cast<Atom>(state))) {
            names.append(QString::fromLatin1(name));
            XFree(name);
        }
    }
    return names;
}

QRect X11Session::frameGeometry(Window window) const
{
    // The frame is the window's ancestor just below the root.
    const Window root = DefaultRootWindow(m_display);
    // Without a frame the window is itself the child of the root, and its own geometry is the
    // answer.
    Window outer = window;
    for (;;) {
        Window rootReturn = 0, parent = 0;
        Window *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, outer, &rootReturn, &parent, &children, &count))
            return QRect();
        if (children)
            XFree(children);
        if (parent == root || parent == 0)
            break;
        outer = parent;
    }
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, outer, &attributes))
        return QRect();
    // X leaves the border out of width and height but counts x and y from its outer corner: 300
    // wide with a border of 1 takes up 302.
    const int border = attributes.border_width;
    return QRect(attributes.x, attributes.y, attributes.width + 2 * border, attributes.height + 2 * border);
}

// The flags add up to 1 + 256 + 512 + 8192 = 8961. Bits 10 and 11 stay clear, so the manager
// ignores the two zeros for width and height and the size is kept.
void X11Session::moveFrame(Window window, const QPoint &topLeft) const
{
    // North-west gravity: the point is the frame's corner; x and y given; 2: from a pager.
    askWindowManager(m_display, window, "_NET_MOVERESIZE_WINDOW",
                     {NorthWestGravity | (1 << 8) | (1 << 9) | (2 << 12), topLeft.x(), topLeft.y(), 0, 0});
}

// The item after the state's atom is 0 because no second state changes. netWmState shows whether
// the manager has followed.
void X11Session::setFullScreen(Window window, bool on) const
{
    // _NET_WM_STATE_ADD or _REMOVE; the last item: from a pager or taskbar, a direct user request.
    askWindowManager(m_display, window, "_NET_WM_STATE",
                     {on ? 1 : 0, static_cast<long>(atom(m_display, "_NET_WM_STATE_FULLSCREEN")), 0, 2});
}

QImage X11Session::grab(Window window) const
{
    // Read from the screen, so that a window partly outside it still yields its visible part.
    const QSize size = windowSize(window);
    const Window root = DefaultRootWindow(m_display);
    int x = 0, y = 0;
    Window child = 0;
    // As the pixels come from the root window, anything that covers the window is in the picture
    // too.
    if (size.isEmpty() || !XTranslateCoordinates(m_display, window, root, 0, 0, &x, &y, &child))
        return QImage();
    const QRect screen(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                       DisplayHeight(m_display, DefaultScreen(m_display)));
    // XGetImage fails for an area that reaches outside the screen. A window 800 wide at x = -100
    // on a 1280 wide screen gives an image 700 wide, whose first column is the window's column
    // 100.
    const QRect visible = QRect(QPoint(x, y), size).intersected(screen);
    if (visible.isEmpty())
        return QImage();
    XImage *shot = XGetImage(m_display, root, visible.x(), visible.y(), visible.width(), visible.height(), AllPlanes,
                             ZPixmap);
    if (!shot)
        return QImage();
    QImage image(visible.size(), QImage::Format_RGB32);
    for (int row = 0; row < visible.height(); ++row) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(row));
        // Takes the pixel value as red, green and blue bytes from high to low, as on the usual
        // 24-bit screen, and sets alpha to opaque.
        for (int column = 0; column < visible.width(); ++column)
            line[column] = 0xff000000u | static_cast<QRgb>(XGetPixel(shot, column, row) & 0xffffff);
    }
    XDestroyImage(shot);
    return image;
}

Window X11Session::rootWindow() const
{
    return DefaultRootWindow(m_display);
}

// Call it before starting the program whose messages matter; earlier ones are not delivered here.
void X11Session::watchStartupMessages()
{
    // The messages go to the root window's clients that take its property changes.
    XSelectInput(m_display, DefaultRootWindow(m_display), PropertyChangeMask);
    // Waits until the server has handled the selection, so a program started next can't send too
    // early. False keeps events already queued.
    XSync(m_display, False);
}

// Returns all messages completed since the session began, not just the new ones, and can be called
// repeatedly while a message is still arriving.
QStringList X11Session::startupMessages()
{
    const Atom begin = atom(m_display, "_NET_STARTUP_INFO_BEGIN");
    const Atom more = atom(m_display, "_NET_STARTUP_INFO");
    XSync(m_display, False);
    XEvent event;
    // The mask that brings the messages also brings property changes, which are dropped here so
    // that they don't pile up in the queue.
    while (XCheckTypedEvent(m_display, PropertyNotify, &event)) {
    }
    while (XCheckTypedEvent(m_display, ClientMessage, &event)) {
        const XClientMessageEvent &message = event.xclient;
        if (message.format != 8 || (message.message_type != begin && message.message_type != more))
            continue;
        // Pieces of 20 bytes per sending window; a zero byte ends the message.
        QByteArray &partial = m_startupPieces[message.window];
        if (message.message_type == begin)
            partial.clear();
        const QByteArray piece(message.data.b, 20);
        const qsizetype end = piece.indexOf('\0');
        // A text of 25 bytes comes as a full piece of 20, then one with its zero at index 5, of
        // which 5 bytes are added and the message is complete.
        partial += end < 0 ? piece : piece.left(end);
        if (end >= 0) {
            m_startupMessages.append(QString::fromUtf8(partial));
            m_startupPieces.remove(message.window);
        }
    }
    return m_startupMessages;
}

// The last match wins, which among sibling windows is the topmost.
Window X11Session::drawnWindowOf(qint64 pid, Window except) const
{
    Window found = 0;
    for (Window w : viewableWindowsOf(pid)) {
        if (w != except && hasContent(grab(w)))
            found = w;
    }
    return found;
}

// Drawn means that at least one sampled pixel differs from the corner; a window of one flat colour
// counts as empty. Every third pixel in both directions is enough and quick. The image must have
// 32 bits per pixel, as those from grab do.
bool X11Session::hasContent(const QImage &image)
{
    if (image.isNull())
        return false;
    const QRgb first = image.pixel(0, 0);
    for (int y = 0; y < image.height(); y += 3) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 3) {
            if (line[x] != first)
                return true;
        }
    }
    return false;
}

void X11Session::requestClose(Window window) const
{
    askWindowManager(m_display, window, "_NET_CLOSE_WINDOW", {CurrentTime, 2}); // 2: a direct user request
}

Window X11Session::activeWindow() const
{
    const QList<unsigned long> active
        = cardinals(m_display, DefaultRootWindow(m_display), atom(m_display, "_NET_ACTIVE_WINDOW"), XA_WINDOW);
    // 0 also when no manager has set the property.
    return active.isEmpty() ? 0 : active.first();
}

Window X11Session::topmostWindow() const
{
    const QList<unsigned long> stacking
        = cardinals(m_display, DefaultRootWindow(m_display), atom(m_display, "_NET_CLIENT_LIST_STACKING"), XA_WINDOW);
    // The list runs from bottom to top, so the last one is in front.
    return stacking.isEmpty() ? 0 : stacking.last();
}

bool X11Session::isViewable(Window window) const
{
    XWindowAttributes attributes;
    // Viewable is stricter than mapped: every ancestor must be mapped as well, so a window in a
    // hidden frame doesn't count.
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

void X11Session::iconify(Window window) const
{
    XIconifyWindow(m_display, window, DefaultScreen(m_display));
    XFlush(m_display);
}

Window X11Session::openWindow(const QRect &area)
{
    const int screen = DefaultScreen(m_display);
    const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), area.x(), area.y(),
                                              area.width(), area.height(), 0, BlackPixel(m_display, screen),
                                              WhitePixel(m_display, screen));
    XSizeHints hints{};
    // Marks position and size as chosen by the user, which managers respect instead of placing the
    // window themselves. Set before mapping, because that is when they read it.
    hints.flags = USPosition | USSize;
    hints.x = area.x();
    hints.y = area.y();
    hints.width = area.width();
    hints.height = area.height();
    XSetWMNormalHints(m_display, window, &hints);
    XMapRaised(m_display, window);
    XFlush(m_display);
    activate(window);
    return window;
}

void X11Session::destroyWindow(Window window) const
{
    XDestroyWindow(m_display, window);
    XFlush(m_display);
}

void X11Session::activate(Window window) const
{
    askWindowManager(m_display, window, "_NET_ACTIVE_WINDOW", {2, CurrentTime}); // 2: a direct user request
}

// Takes X keysym names such as Return. The keys go to whatever window has the focus, so activate
// the right one first. Only the key is looked up, not its modifiers, so a capital needs Shift_L in
// the list.
void X11Session::pressChord(const QStringList &keys) const
{
    QList<KeyCode> codes;
    for (const QString &key : keys)
        codes.append(XKeysymToKeycode(m_display, XStringToKeysym(key.toLatin1().constData())));
    for (KeyCode code : codes)
        XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    // Released in reverse, so a modifier is held until the key it changes is up.
    for (auto it = codes.crbegin(); it != codes.crend(); ++it)
        XTestFakeKeyEvent(m_display, *it, False, CurrentTime);
    XFlush(m_display);
}

// Suits characters that are their own keysym name, such as letters and digits. "Ab" and a newline
// become Shift_L with a, then b, then Return.
void X11Session::type(const QString &latinText) const
{
    for (QChar c : latinText) {
        if (c == QLatin1Char('\n'))
            pressChord({QStringLiteral("Return")});
        else if (c.isUpper())
            pressChord({QStringLiteral("Shift_L"), QString(c.toLower())});
        else
            pressChord({QString(c)});
    }
}

// The point is relative to the window, but XTest moves the pointer in screen coordinates. The
// click lands on whatever is on top there; for a vanished window nothing is sent.
void X11Session::click(Window window, const QPoint &point) const
{
    const Window root = DefaultRootWindow(m_display);
    int x = 0, y = 0;
    Window child = 0;
    if (!XTranslateCoordinates(m_display, window, root, point.x(), point.y(), &x, &y, &child))
        return;
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XFlush(m_display);
}

void X11Session::movePointer(Window window, const QPoint &point) const
{
    const QPoint at = screenPosition(window) + point;
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), at.x(), at.y(), CurrentTime);
    XFlush(m_display);
}

// X reports the wheel as buttons, 4 for up and 5 for down, with a press and release per step: -3
// clicks button 5 three times. It acts under the pointer, so call movePointer first.
void X11Session::wheel(int steps) const
{
    const unsigned int button = steps > 0 ? 4 : 5;
    for (int i = 0; i < std::abs(steps); ++i) {
        XTestFakeButtonEvent(m_display, button, True, CurrentTime);
        XTestFakeButtonEvent(m_display, button, False, CurrentTime);
    }
    XFlush(m_display);
}

// Gives the corner of the window itself, not of its frame, and (0, 0) if the window is gone.
QPoint X11Session::screenPosition(Window window) const
{
    int x = 0, y = 0;
    Window child = 0;
    XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child);
    return QPoint(x, y);
}
