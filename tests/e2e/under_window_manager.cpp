// under_window_manager PROGRAM [ARGUMENTS...]
//
// Runs a test program on the display of $DISPLAY with openbox managing its
// windows: starts openbox, waits until it has taken over the display, runs the
// program, stops openbox and ends with the program's exit code. The window
// tests run this way as well as on a bare X server, where no frame, focus
// policy or placement gets between them and their windows.
#include "X11Session.h"

#include <QCoreApplication>
#include <QProcess>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: under_window_manager PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    X11Session session;
    QString error;
    if (!session.attach(&error)) {
        std::fprintf(stderr, "under_window_manager: %s\n", qPrintable(error));
        return 2;
    }
    if (session.windowManagerRuns()) {
        std::fprintf(stderr, "under_window_manager: a window manager runs on the display already; using it\n");
    } else if (!session.startWindowManager(&error)) {
        std::fprintf(stderr, "under_window_manager: %s\n", qPrintable(error));
        return 2;
    } else {
        std::fprintf(stderr, "under_window_manager: openbox manages the display %s\n",
                     qPrintable(session.displayName()));
    }

    QProcess test;
    test.setProcessChannelMode(QProcess::ForwardedChannels);
    // Tells the test to wait for the frame and the focus a manager gives.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VENDRALO_WINDOW_MANAGER"), QStringLiteral("openbox"));
    test.setProcessEnvironment(environment);
    const QString program = arguments.takeFirst();
    test.start(program, arguments);
    if (!test.waitForStarted(20000)) {
        std::fprintf(stderr, "under_window_manager: cannot start %s\n", qPrintable(program));
        return 2;
    }
    test.waitForFinished(-1); // the test's own timeout watches it
    return test.exitStatus() == QProcess::NormalExit ? test.exitCode() : 3;
}
