// bench_startup [--runs N] [--timeout S] --case NAME=PROGRAM [--data NAME=DIR] [--settings NAME=FILE] ...
// Starts every case's program N times on a private X server, the cases taking
// turns within each round, each run with fresh home and settings folders, and
// measures from starting the process (exec) to the first frame of its first
// window: the first moment at which the window is on screen and shows more
// than one colour. At that moment it also notes the process's CPU time and
// how many sound libraries (Qt Multimedia, GStreamer, PulseAudio) it has loaded.
//   --data NAME=DIR      the case's XDG_DATA_HOME (its highscores), instead of an empty one
//   --settings NAME=FILE copied to the case's Vendralo/Vendralo.ini before each run
// Prints every run, the medians, and RESULT lines:
//   RESULT startup_<name>_ms, startup_<name>_cpu_ms, startup_<name>_audio_libraries.
#include "X11Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <algorithm>
#include <unistd.h>

namespace {

struct Case
{
    QString name;
    QString program;
    QString data;
    QString settings;
    QList<double> ms;
    QList<double> cpuMs;
    QList<double> audioLibraries;
};

struct Run
{
    double ms = -1;
    double cpuMs = -1;
    int audioLibraries = -1;
};

double cpuMsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // Fields after the command's closing parenthesis: utime is the 14th of the line.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000.0 / sysconf(_SC_CLK_TCK);
}

int audioLibrariesOf(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    if (!maps.open(QIODevice::ReadOnly))
        return -1;
    QSet<QByteArray> files;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const qsizetype slash = line.indexOf('/');
        if (slash < 0)
            continue;
        const QByteArray path = line.mid(slash);
        const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
        if (name.startsWith("libQt6Multimedia") || name.startsWith("libgst") || name.startsWith("libpulse")
            || path.contains("/gstreamer-1.0/") || path.contains("/plugins/multimedia/"))
            files.insert(path);
    }
    return int(files.size());
}

Run timeToFirstFrame(X11Session &x, const Case &c, int timeoutMs)
{
    QTemporaryDir home;
    QProcessEnvironment env = x.environmentFor(home.path());
    if (!c.data.isEmpty())
        env.insert(QStringLiteral("XDG_DATA_HOME"), c.data);
    if (!c.settings.isEmpty()) {
        QDir().mkpath(home.path() + QStringLiteral("/config/Vendralo"));
        QFile::copy(c.settings, home.path() + QStringLiteral("/config/Vendralo/Vendralo.ini"));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(c.program, {});
    Run result;
    if (process.waitForStarted(timeoutMs)) {
        while (clock.elapsed() < timeoutMs && process.state() == QProcess::Running) {
            const QList<Window> windows = x.viewableWindowsOf(process.processId());
            if (!windows.isEmpty() && X11Session::hasContent(x.grab(windows.first()))) {
                result.ms = clock.nsecsElapsed() / 1e6;
                result.cpuMs = cpuMsOf(process.processId());
                result.audioLibraries = audioLibrariesOf(process.processId());
                // BENCH_STARTUP_MAPS=<folder>: what each case had loaded by its first frame.
                if (const QString folder = qEnvironmentVariable("BENCH_STARTUP_MAPS"); !folder.isEmpty()) {
                    QFile maps(QStringLiteral("/proc/%1/maps").arg(process.processId()));
                    QFile copy(folder + u'/' + c.name + QStringLiteral(".maps"));
                    if (maps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly))
                        copy.write(maps.readAll());
                }
                break;
            }
            QThread::usleep(1000);
        }
    }
    process.kill();
    process.waitForFinished(10000);
    return result;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int runs = 7;
    int timeoutMs = 60000;
    QList<Case> cases;
    const auto find = [&cases](const QString &name) -> Case * {
        for (Case &c : cases)
            if (c.name == name)
                return &c;
        return nullptr;
    };
    QTextStream out(stdout);
    while (!args.isEmpty()) {
        const QString option = args.takeFirst();
        const QString value = args.isEmpty() ? QString() : args.takeFirst();
        const QString name = value.section(u'=', 0, 0);
        const QString what = value.section(u'=', 1);
        if (option == QLatin1String("--runs")) {
            runs = std::max(1, value.toInt());
        } else if (option == QLatin1String("--timeout")) {
            timeoutMs = value.toInt() * 1000;
        } else if (option == QLatin1String("--case") && !what.isEmpty()) {
            cases.append(Case{name, what});
        } else if ((option == QLatin1String("--data") || option == QLatin1String("--settings")) && find(name)) {
            (option == QLatin1String("--data") ? find(name)->data : find(name)->settings) = what;
        } else {
            out << "usage: bench_startup [--runs N] [--timeout S] --case NAME=PROGRAM [--data NAME=DIR] "
                   "[--settings NAME=FILE] ...\n";
            return 2;
        }
    }
    if (cases.isEmpty()) {
        out << "no --case given\n";
        return 2;
    }

    X11Session x;
    QString error;
    if (!x.start(QSize(1920, 1200), false, &error)) {
        out << "cannot start the X server: " << error << '\n';
        return 1;
    }
    // One round first that is not counted: it fills the system's file caches.
    for (const Case &c : std::as_const(cases))
        timeToFirstFrame(x, c, timeoutMs);
    for (int i = 0; i < runs; ++i) {
        out << "run " << i + 1 << ":";
        for (Case &c : cases) {
            const Run run = timeToFirstFrame(x, c, timeoutMs);
            if (run.ms < 0) {
                out << "\n" << c.name << ": no frame within " << timeoutMs / 1000 << " s\n";
                return 1;
            }
            c.ms.append(run.ms);
            c.cpuMs.append(run.cpuMs);
            c.audioLibraries.append(run.audioLibraries);
            out << "  " << c.name << " " << QString::number(run.ms, 'f', 1) << " ms (cpu "
                << QString::number(run.cpuMs, 'f', 0) << ")";
        }
        out << '\n';
        out.flush();
    }
    for (const Case &c : std::as_const(cases)) {
        out << c.name << ": median " << QString::number(median(c.ms), 'f', 1) << " ms, min "
            << QString::number(*std::min_element(c.ms.begin(), c.ms.end()), 'f', 1) << ", max "
            << QString::number(*std::max_element(c.ms.begin(), c.ms.end()), 'f', 1) << "; CPU to the first frame "
            << QString::number(median(c.cpuMs), 'f', 0) << " ms; sound libraries loaded by then: "
            << *std::max_element(c.audioLibraries.begin(), c.audioLibraries.end()) << '\n';
    }
    for (const Case &c : std::as_const(cases)) {
        out << "RESULT startup_" << c.name << "_ms " << QString::number(median(c.ms), 'f', 1) << " ms\n";
        out << "RESULT startup_" << c.name << "_cpu_ms " << QString::number(median(c.cpuMs), 'f', 0) << " ms\n";
        out << "RESULT startup_" << c.name << "_audio_libraries "
            << *std::max_element(c.audioLibraries.begin(), c.audioLibraries.end()) << " count\n";
    }
    return 0;
}
