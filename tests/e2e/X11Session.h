#pragma once

#include <QImage>
#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// Xlib's macros clash with Qt's names, so its headers stay in the .cpp.
struct _XDisplay;
using Display = _XDisplay;
using Window = unsigned long;

// A private X server (Xvfb) with, on request, a window manager, so that a test
// or benchmark neither disturbs nor is disturbed by other windows. Also the few
// X11 queries and requests needed to watch another process's windows from outside.
class X11Session
{
public:
    X11Session() = default;
    ~X11Session();
    X11Session(const X11Session &) = delete;
    X11Session &operator=(const X11Session &) = delete;

    // Starts the server (and openbox); false with a description on failure.
    bool start(const QSize &screen, bool withWindowManager, QString *error);
    // Uses the server of $DISPLAY instead, which goes on after this session.
    bool attach(QString *error);
    // Starts openbox and waits until it manages the display; it stops with the session.
    bool startWindowManager(QString *error);
    bool windowManagerRuns() const;
    QString displayName() const { return m_displayName; }
    // The root window: the whole screen, for grabs and clicks in screen coordinates.
    Window rootWindow() const;
    Display *display() const { return m_display; }

    // Mapped windows that belong to the process (by _NET_WM_PID), outermost first.
    QList<Window> viewableWindowsOf(qint64 pid) const;
    // Of those windows other than except, the last that shows something; 0 for none yet.
    Window drawnWindowOf(qint64 pid, Window except = 0) const;
    QSize windowSize(Window window) const;
    // The size limits the window gives the window manager; invalid when it gives none.
    QSize minimumSize(Window window) const;
    QSize maximumSize(Window window) const;
    QStringList netWmState(Window window) const;
    // The window with the window manager's frame around it, in screen coordinates.
    QRect frameGeometry(Window window) const;
    // Asks the window manager to move the window's frame so that its top-left
    // corner is at the point, as a drag of its title bar does (a pager's request).
    void moveFrame(Window window, const QPoint &topLeft) const;
    // Asks the window manager to add or remove full screen, as wmctrl -b does.
    void setFullScreen(Window window, bool on) const;
    // The environment of a program started on this display with home as its
    // private home and XDG folders (made here), so that it starts as on a new account.
    QProcessEnvironment environmentFor(const QString &home) const;
    // What is on screen inside the window.
    QImage grab(Window window) const;
    // Asks the window manager to close the window, as its close button does.
    void requestClose(Window window) const;
    // Presses and releases the keys (X keysym names, e.g. "Control_L", "comma") as one chord.
    void pressChord(const QStringList &keys) const;
    void type(const QString &latinText) const;
    // Moves the pointer to the point inside the window and clicks the left button there.
    void click(Window window, const QPoint &point) const;
    // Moves the pointer to the point inside the window, pressing nothing.
    void movePointer(Window window, const QPoint &point) const;
    // Turns the wheel where the pointer is: positive steps away from the user (up), negative down.
    void wheel(int steps) const;
    // Where the window's top-left corner is on the screen.
    QPoint screenPosition(Window window) const;

    // The window the window manager calls active (_NET_ACTIVE_WINDOW), 0 for none.
    Window activeWindow() const;
    // The managed window on top of all others (last of _NET_CLIENT_LIST_STACKING), 0 for none.
    Window topmostWindow() const;
    bool isViewable(Window window) const;
    // Minimises the window as its title bar's button does.
    void iconify(Window window) const;
    // A plain window of the test's own over the given area, managed by the
    // window manager and made active as a pager does.
    Window openWindow(const QRect &area);
    void destroyWindow(Window window) const;
    // Asks the window manager to make the window active, as a pager does.
    void activate(Window window) const;

    // From now on, collects the startup-notification messages sent to the root
    // window (what a launcher waits for to end its busy cursor).
    void watchStartupMessages();
    // The complete messages collected so far, oldest first.
    QStringList startupMessages();

    // True when the picture has more than one colour: something has been drawn.
    static bool hasContent(const QImage &image);

private:
    QSize sizeHint(Window window, bool minimum) const;

    QMap<Window, QByteArray> m_startupPieces;
    QStringList m_startupMessages;
    QProcess m_server;
    QProcess m_windowManager;
    Display *m_display = nullptr;
    QString m_displayName;
};
