// under_window_manager PROGRAM [ARGUMENTS...]
//
// Runs a test program on the display of $DISPLAY with openbox managing its
// windows: starts openbox, waits until it has taken over the display, runs the
// program, stops openbox and ends with the program's exit code. The window
// tests run this way as well as on a bare X server, where no frame, focus
// policy or placement gets between them and their windows.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cstdio>

namespace {

int ignoreErrors(Display *, XErrorEvent *)
{
    return 0; // the check window of a manager that has gone
}

// A window manager is in charge: the root names a check window that exists.
bool managed(Display *display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    bool found = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success && data && format == 32 && count == 1) {
        const Window window = *reinterpret_cast<unsigned long *>(data);
        XWindowAttributes attributes;
        found = XGetWindowAttributes(display, window, &attributes) != 0;
    }
    if (data)
        XFree(data);
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: under_window_manager PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "under_window_manager: cannot open the display %s\n", qgetenv("DISPLAY").constData());
        return 2;
    }
    XSetErrorHandler(ignoreErrors);

    QProcess manager;
    if (managed(display)) {
        std::fprintf(stderr, "under_window_manager: a window manager runs on the display already; using it\n");
    } else {
        manager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        manager.setStandardOutputFile(QProcess::nullDevice());
        // Generous: openbox starts slowly on a loaded machine. A manager that
        // is just leaving (the previous test's) can make it give up at once:
        // then it starts again.
        QElapsedTimer clock;
        clock.start();
        while (!managed(display)) {
            if (manager.state() == QProcess::NotRunning) {
                if (clock.elapsed() > 60000) {
                    std::fprintf(stderr, "under_window_manager: openbox did not take over the display\n");
                    return 2;
                }
                manager.start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
                if (!manager.waitForStarted(20000)) {
                    std::fprintf(stderr, "under_window_manager: openbox does not start\n");
                    return 2;
                }
            }
            if (clock.elapsed() > 60000) {
                std::fprintf(stderr, "under_window_manager: openbox did not take over the display\n");
                manager.kill();
                manager.waitForFinished(5000);
                return 2;
            }
            QThread::msleep(20);
        }
        std::fprintf(stderr, "under_window_manager: openbox manages the display %s\n", qgetenv("DISPLAY").constData());
    }

    QProcess test;
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    // Tells the test to wait for the frame and the focus a manager gives.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VENDRALO_WINDOW_MANAGER"), QStringLiteral("openbox"));
    test.setProcessEnvironment(environment);
    const QString program = arguments.takeFirst();
    test.start(program, arguments);
    int code = 2;
    if (!test.waitForStarted(20000)) {
        std::fprintf(stderr, "under_window_manager: cannot start %s\n", qPrintable(program));
    } else {
        test.waitForFinished(-1); // the test's own timeout watches it
        code = test.exitStatus() == QProcess::NormalExit ? test.exitCode() : 3;
    }

    if (manager.state() != QProcess::NotRunning) {
        manager.terminate();
        if (!manager.waitForFinished(10000)) {
            manager.kill();
            manager.waitForFinished(5000);
        }
        // Gone from the display too, so that the next test's manager finds it free.
        QElapsedTimer clock;
        clock.start();
        while (managed(display) && clock.elapsed() < 20000)
            QThread::msleep(20);
    }
    XCloseDisplay(display);
    return code;
}
