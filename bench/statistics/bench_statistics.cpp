// The statistics window with many stored records.
// 1. The figures themselves on the calling thread: reading the file, and
//    computing every board's statistics and every pair's record from it.
// 2. What the player sees: the window opened from a launched game (offscreen,
//    software renderer, the desktop's thread-pool worker and timers) until it
//    shows the file's figures and chart in a drawn frame, and the longest GUI-thread
//    stall meanwhile, at 0 and at 100,000 records. Each a fresh launch; the
//    main window is up before the clock starts.
// Every figure is the median of several runs; the stall's maximum is printed too.
#include "BenchHistory.h"
#include "BenchServices.h"
#include "AlertQueue.h"
#include "AppDelegate.h"
#include "BenchSupport.h"
#include "HighscoreStatistics.h"
#include "HighscoreStore.h"
#include "HighscoreWorkQueue.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "StallMeter.h"
#include "StatisticsModel.h"
#include "UrlOpener.h"
#include "Worker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

using bench::median;
using bench::medianMs;

// Years of evenings: most games solo on the smallest board, between ten names.
const bench::HistoryShape evenings{20270103, true, false};

struct Open
{
    double shownMs = -1;
    double stallMs = -1;
};

// A launched game; then the statistics window, from the call that opens it to
// the first frame drawn after its figures came.
Open openStatistics(const QString &folder, const QString &support, Worker *worker, StallMeter &meter)
{
    DesktopServices desktop(
        bench::inFolder(folder, QStringLiteral("settings.ini"), QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR), support));
    const Services services = bench::quietServices(desktop, worker);
    SettingsStore &settings = *services.settings;
    settings.setInteger(SettingsKeys::playSounds, 0);
    settings.setInteger(SettingsKeys::amountCards, 1);
    settings.setInteger(SettingsKeys::amountRounds, 1);

    Open result;
    AppDelegate delegate(services, [] {});
    if (!delegate.applicationDidFinishLaunching())
        return result;
    // The main window drawn and its lists in: only the statistics are left to do.
    bench::waitFor([&] { return delegate.game()->highscoreWork().pending() == 0; }, 60000);
    bench::spin(200);

    bool shown = false;
    QElapsedTimer clock;
    meter.start();
    clock.start();
    delegate.showStatistics();
    QQuickWindow *window = delegate.statisticsWindow();
    if (!window)
        return result;
    // Shown: the figures are in and, when there is a chart, a frame has come
    // after the chart's line was painted.
    QQuickItem *chart = window->findChild<QQuickItem *>(QStringLiteral("timeChart"));
    bool drawnBeforeFrame = false;
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (shown || !delegate.statistics()->isReady())
            return;
        const bool needsChart = delegate.statistics()->gamesPlayed() >= 2;
        if (!needsChart || drawnBeforeFrame) {
            shown = true;
            result.shownMs = clock.nsecsElapsed() / 1e6;
        }
        drawnBeforeFrame = chart && chart->property("drawn").toBool();
    });
    // A frame comes only when something changed; the figures change the window.
    bench::waitFor([&] { return shown; }, 60000);
    bench::spin(5);
    result.stallMs = meter.stop();
    if (delegate.statistics()->gamesPlayed() == 0 && support.endsWith(QStringLiteral("100000")))
        result.shownMs = -1; // the figures did not come
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::offscreenSoftwareWindows();
    QGuiApplication app(argc, argv);
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QList<int> sizes{0, 100'000};
    QStringList supports;
    for (int count : sizes) {
        const QString support = dir.path() + QStringLiteral("/support-%1").arg(count);
        QDir().mkpath(support);
        if (count > 0 && !HighscoreStore(support).write(bench::history(count, evenings)))
            return 1;
        supports.append(support);
    }

    // 1. The work, on this thread.
    const HighscoreStore store(supports.last());
    QList<HighscoreEntry> entries;
    const double readMs = medianMs(5, [&] { entries = store.read().value_or(QList<HighscoreEntry>()); });
    HighscoreStatistics statistics;
    const double computeMs = medianMs(5, [&] { statistics = computeHighscoreStatistics(entries); });
    if (statistics.solo.isEmpty() || statistics.pairs.isEmpty())
        return 1;
    out << QStringLiteral("100000 records: read %1 ms, statistics of %2 boards and %3 pairs %4 ms (median of 5)\n")
               .arg(readMs, 0, 'f', 1)
               .arg(statistics.solo.size())
               .arg(statistics.pairs.size())
               .arg(computeMs, 0, 'f', 1);

    // 2. The window.
    ThreadPoolWorker pool;
    StallMeter meter;
    openStatistics(dir.path(), supports.first(), &pool, meter); // warm-up
    QList<double> shown[2];
    QList<double> stalls[2];
    for (int run = 0; run < 7; ++run) {
        for (int i = 0; i < 2; ++i) {
            const Open o = openStatistics(dir.path(), supports.at(i), &pool, meter);
            if (o.shownMs < 0)
                return 1;
            shown[i].append(o.shownMs);
            stalls[i].append(o.stallMs);
        }
    }
    for (int i = 0; i < 2; ++i)
        out << QStringLiteral("%1 records: window shown with its figures and chart %2 ms, longest GUI stall %3 ms (max %4)\n")
                   .arg(sizes.at(i), 6)
                   .arg(median(shown[i]), 0, 'f', 1)
                   .arg(median(stalls[i]), 0, 'f', 1)
                   .arg(*std::max_element(stalls[i].begin(), stalls[i].end()), 0, 'f', 1);
    out << "shown: from the call that opens the window to the first frame with the file's figures and chart;\n"
           "stall: the longest gap of a 1 ms GUI-thread timer meanwhile. Median of 7 launches.\n";
    out << QStringLiteral("RESULT statistics_open_100k_ms %1 ms\n").arg(median(shown[1]), 0, 'f', 1);
    out << QStringLiteral("RESULT statistics_open_100k_gui_stall_ms %1 ms\n").arg(median(stalls[1]), 0, 'f', 1);
    out << QStringLiteral("RESULT statistics_open_0_gui_stall_ms %1 ms\n").arg(median(stalls[0]), 0, 'f', 1);
    return 0;
}
