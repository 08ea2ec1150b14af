// bench_startup [--runs N] [--timeout S] -- program [arguments]
// Starts the program N times on a private X server, each time with fresh home
// and settings folders, and measures the time from starting the process to the
// first frame of its first window: the first moment at which the window is on
// screen and shows more than one colour. Prints every run and the median.
#include "X11Session.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>

namespace {

// Milliseconds from start to the first frame; negative when none came in time.
double timeToFirstFrame(X11Session &x, const QString &program, const QStringList &arguments, int timeoutMs)
{
    QTemporaryDir home;
    QProcess process;
    process.setProcessEnvironment(x.environmentFor(home.path()));
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    double result = -1;
    if (process.waitForStarted(timeoutMs)) {
        while (clock.elapsed() < timeoutMs && process.state() == QProcess::Running) {
            const QList<Window> windows = x.viewableWindowsOf(process.processId());
            if (!windows.isEmpty() && X11Session::hasContent(x.grab(windows.first()))) {
                result = clock.nsecsElapsed() / 1e6;
                break;
            }
            QThread::usleep(1000);
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 7;
    int timeoutMs = 60000;
    while (!args.isEmpty() && args.first() != QLatin1String("--")) {
        const QString option = args.takeFirst();
        if (option == QLatin1String("--runs") && !args.isEmpty())
            runs = std::max(1, args.takeFirst().toInt());
        else if (option == QLatin1String("--timeout") && !args.isEmpty())
            timeoutMs = args.takeFirst().toInt() * 1000;
    }
    QTextStream out(stdout);
    if (args.size() < 2) {
        out << "usage: bench_startup [--runs N] [--timeout S] -- program [arguments]\n";
        return 2;
    }
    args.removeFirst();
    const QString program = args.takeFirst();

    X11Session x;
    QString error;
    if (!x.start(QSize(1920, 1200), false, &error)) {
        out << "cannot start the X server: " << error << '\n';
        return 1;
    }
    QList<double> times;
    // One run first that is not counted: it fills the system's file caches.
    timeToFirstFrame(x, program, args, timeoutMs);
    for (int i = 0; i < runs; ++i) {
        const double ms = timeToFirstFrame(x, program, args, timeoutMs);
        if (ms < 0) {
            out << "run " << i + 1 << ": no frame within " << timeoutMs / 1000 << " s\n";
            return 1;
        }
        out << "run " << i + 1 << ": " << QString::number(ms, 'f', 1) << " ms\n";
        out.flush();
        times.append(ms);
    }
    std::sort(times.begin(), times.end());
    const double median = times.size() % 2 ? times.at(times.size() / 2)
                                            : (times.at(times.size() / 2 - 1) + times.at(times.size() / 2)) / 2;
    out << "median_ms " << QString::number(median, 'f', 1) << " min_ms " << QString::number(times.first(), 'f', 1)
        << " max_ms " << QString::number(times.last(), 'f', 1) << " runs " << times.size() << '\n';
    return 0;
}
