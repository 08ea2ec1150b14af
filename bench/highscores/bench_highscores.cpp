// The highscore operations with many stored records.
// 1. The work itself, on the calling thread (no worker): one stored result
//    (read, append, atomic write, rank), a reload of the lists, the export page.
// 2. What the player sees, with the desktop's thread-pool worker: the longest
//    GUI-thread stall (a 1 ms timer on the GUI thread records the largest gap
//    between its ticks) while finishing a game, reloading and exporting, against
//    the same operations without a worker in the same run.
// 3. Start-up to the main window's first frame (the application delegate's
//    launch, offscreen, software renderer) at 0, 10,000 and 100,000 records,
//    and when the lists have filled in.
// Every figure is the median of several runs.
//
//   bench_highscores --write-records N DIR   writes N records as DIR's highscore file
//   bench_highscores --rss LABEL DIR         the desktop's delegate in a window
//       (xcb), its highscores in DIR, plays one game to its end and prints
//       the resident memory once the lists show the result:
//       RESULT rss_after_game_<LABEL>_mb
// Everything else prints RESULT lines as well.
#include "BenchHistory.h"
#include "BenchServices.h"
#include "AlertQueue.h"
#include "AppDelegate.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "BenchSupport.h"
#include "StallMeter.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "Services.h"
#include "SettingsStore.h"
#include "Settings.h"
#include "UrlOpener.h"
#include "Worker.h"

#include <QDir>
#include <cstdio>
#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

// These macros refer to the statically linked QML plugins by name. Without such a reference the
// linker may leave a plugin out, and its QML module would then not be found when a launch loads
// the window.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

using bench::median;
using bench::medianMs;

// A plausible history: every layout, a few round counts, both modes, many players.
const bench::HistoryShape plausible{20261218, false, true};

// Runs the event loop until done() holds (at most a minute), plus 5 ms in
// which a late stall would still show.
void runUntil(const std::function<bool()> &done)
{
    QElapsedTimer clock;
    clock.start();
    // processEvents() comes back once nothing is pending, so this loop polls without sleeping. The
    // condition and the minute are tested only between passes, so a handler that blocks can
    // overrun the limit. A timeout ends the wait like a success does; a caller that has to tell
    // them apart must look at the outcome again.
    while (!done() && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const qint64 end = clock.elapsed() + 5;
    while (clock.elapsed() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

// A game model in a folder of its own, with a deck for the smallest board.
struct Bench
{
    explicit Bench(const QString &folder, Worker *worker)
        : desktop(bench::inFolder(folder, QStringLiteral("settings.ini"), folder + QStringLiteral("/resources"),
                           folder + QStringLiteral("/support"))),
          services(bench::quietServices(desktop, worker))
    {
        SettingsStore &settings = *services.settings;
        const QString deck = folder + QStringLiteral("/resources/Cards/Bench");
        QDir().mkpath(deck);
        for (int i = 0; i < 8; ++i) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 40, 200, 200));
            picture.save(QStringLiteral("%1/p%2.png").arg(deck).arg(i));
        }
        createDefaultSettings(settings);
        settings.setString(SettingsKeys::cardDeck, QStringLiteral("Bench"));
        settings.setInteger(SettingsKeys::amountCards, 1);
        settings.setInteger(SettingsKeys::amountRounds, 1);
        settings.setInteger(SettingsKeys::playSounds, 0);
    }
    DesktopServices desktop;
    Services services;
    bench::NoOpener &opener = bench::noOpener();
};

// Plays a solo game to its end, and returns the longest stall from the last
// pair's first card until the lists show the result.
double finishGame(MemoryGame &game, StallMeter &meter, const QString &name)
{
    game.setPlayerName(name);
    // With a worker the deal arrives later through the event loop; until then
    // the model still holds the last game's board (or none), whose cards it
    // would ignore.
    const QUuid before = game.cards().isEmpty() ? QUuid() : game.cards().first().id;
    game.startNewGame();
    runUntil([&] {
        const QList<MemoryCard> &cards = game.cards();
        return !cards.isEmpty() && cards.first().id != before
            && std::none_of(cards.begin(), cards.end(), [](const MemoryCard &c) { return c.isMatched || c.isFaceUp; });
    });
    QHash<QUuid, QList<int>> pairs;
    for (int i = 0; i < game.cards().size(); ++i)
        pairs[game.cards().at(i).pairID].append(i);
    const QList<QList<int>> positions = pairs.values();
    if (positions.isEmpty()) {
        std::fprintf(stderr, "no board was dealt: %s\n", qPrintable(game.headerText()));
        std::exit(1);
    }
    for (qsizetype p = 0; p + 1 < positions.size(); ++p) {
        game.flipCard(game.cards().at(positions.at(p).at(0)));
        game.flipCard(game.cards().at(positions.at(p).at(1)));
    }
    // The result is faster than any of the history, so the time list shows it
    // (behind at most four earlier bench results of the same time).
    const auto isNew = [&game, name] {
        return std::any_of(game.bestTimeScores().begin(), game.bestTimeScores().end(),
                           [&](const HighscoreEntry &e) { return e.playerName == name; });
    };
    QCoreApplication::processEvents();
    meter.start();
    const MemoryCard first = game.cards().at(positions.last().at(0));
    const MemoryCard second = game.cards().at(positions.last().at(1));
    game.flipCard(first);
    game.flipCard(second);
    runUntil([&] { return game.gameCompleted() && isNew(); });
    return meter.stop();
}

// A time of -1 means that the event never came, which main() tells from a real time by its sign.
struct Launch
{
    double firstFrameMs = -1;
    double listsMs = -1;
};

// The delegate's launch in a fresh settings folder, to the main window's first frame.
Launch launch(const QString &folder, const QString &support, Worker *worker, bool listsToCome)
{
    DesktopServices desktop(
        bench::inFolder(folder, QStringLiteral("launch-settings.ini"), QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR), support));
    const Services services = bench::quietServices(desktop, worker);
    SettingsStore &settings = *services.settings;
    settings.setInteger(SettingsKeys::playSounds, 0);

    Launch result;
    QElapsedTimer clock;
    clock.start();
    AppDelegate delegate(services, [] {});
    bool framed = false;
    bool listed = false;
    if (!delegate.applicationDidFinishLaunching())
        return result;
    QQuickWindow *window = delegate.window();
    QObject::connect(window, &QQuickWindow::frameSwapped, window, [&] {
        if (!framed)
            result.firstFrameMs = clock.nsecsElapsed() / 1e6;
        framed = true;
    });
    const auto filled = [&] { return !delegate.game()->bestTimeScores().isEmpty(); };
    QObject::connect(delegate.game(), &MemoryGame::bestTimeScoresChanged, delegate.game(), [&] {
        if (!listed && filled())
            result.listsMs = clock.nsecsElapsed() / 1e6;
        listed = listed || filled();
    });
    if (filled()) {
        result.listsMs = clock.nsecsElapsed() / 1e6;
        listed = true;
    }
    runUntil([&] { return framed && (listed || !listsToCome); });
    QFile::remove(folder + QStringLiteral("/launch-settings.ini"));
    return result;
}

qint64 residentKB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// The game as a player has it: the delegate's window with its views, the
// highscore file in support; one solo game to its end on the smallest board.
int residentAfterGame(const QString &label, const QString &support)
{
    QTemporaryDir dir;
    DesktopServices desktop(
        bench::inFolder(dir.path(), QStringLiteral("settings.ini"), QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR), support));
    const Services services = bench::quietServices(desktop, &desktop.worker());
    SettingsStore &settings = *services.settings;
    createDefaultSettings(settings);
    settings.setInteger(SettingsKeys::playSounds, 0);
    settings.setInteger(SettingsKeys::amountCards, 1);
    settings.setInteger(SettingsKeys::amountRounds, 1);
    AppDelegate delegate(services, [] {});
    if (!delegate.applicationDidFinishLaunching())
        return 1;
    MemoryGame &game = *delegate.game();
    runUntil([&] { return delegate.window()->isExposed(); });
    StallMeter meter;
    finishGame(game, meter, QStringLiteral("Bench"));
    if (!game.gameCompleted())
        return 1;
    // What the process keeps, once the game's end has settled.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const double mb = residentKB() / 1024.0;
    std::printf("resident memory after a finished game, %s: %.1f MB\n", qPrintable(label), mb);
    std::printf("RESULT rss_after_game_%s_mb %.1f MB\n", qPrintable(label), mb);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    bench::offscreenSoftwareWindows();
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("--write-records")) {
        QCoreApplication app(argc, argv);
        const int count = arguments.at(1).toInt();
        return count > 0 && HighscoreStore(arguments.at(2)).write(bench::history(count, plausible)) ? 0 : 1;
    }
    if (arguments.size() == 3 && arguments.at(0) == QLatin1String("--rss")) {
        QGuiApplication app(argc, argv);
        Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
        return residentAfterGame(arguments.at(1), arguments.at(2));
    }
    QGuiApplication app(argc, argv);
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QTextStream out(stdout);

    QTemporaryDir dir;
    const QString support = dir.path() + QStringLiteral("/support");
    out << "files in " << dir.path() << " (" << QStorageInfo(dir.path()).fileSystemType() << ")\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
               .arg(QStringLiteral("records"), 9)
               .arg(QStringLiteral("file MB"), 8)
               .arg(QStringLiteral("append ms"), 10)
               .arg(QStringLiteral("reload ms"), 10)
               .arg(QStringLiteral("page ms"), 8)
               .arg(QStringLiteral("export ms"), 10);
    out.flush();

    for (int count : {100, 10'000, 100'000}) {
        const int runs = count >= 100'000 ? 5 : 15;
        DesktopServices desktop(bench::inFolder(dir.path(), QStringLiteral("settings.ini"), QString(), support));
        Services services = bench::quietServices(desktop, nullptr);
        services.resourceDirectory.clear();

        const HighscoreStore store(support);
        if (!store.write(bench::history(count, plausible)))
            return 1;
        MemoryGame game(services);
        const HighscoreEntry result{QUuid::createUuid(), QStringLiteral("solo"), QStringLiteral("Bench"),
                                    std::nullopt, std::nullopt, 61, 3, std::nullopt, std::nullopt, 1, 1};

        const double append = medianMs(runs, [&] { MemoryGameInternals::append(game, result); });
        const double reload = medianMs(runs, [&] { game.reloadHighscoresForCurrentSettings(); });
        const QList<HighscoreEntry> all = game.loadAllHighscoreEntries();
        qsizetype pageSize = 0;
        const double page = medianMs(runs, [&] { pageSize = game.buildHighscoresHTML(all).size(); });
        const double exported = medianMs(runs, [&] { game.openHighscoresHTML(); });
        if (game.bestTimeScores().isEmpty() || pageSize == 0)
            return 1; // the work was not done

        out << QStringLiteral("%1 %2 %3 %4 %5 %6\n")
                   .arg(count, 9)
                   .arg(QFileInfo(store.filePath()).size() / 1e6, 8, 'f', 1)
                   .arg(append, 10, 'f', 2)
                   .arg(reload, 10, 'f', 2)
                   .arg(page, 8, 'f', 2)
                   .arg(exported, 10, 'f', 2);
        out.flush();
    }
    out << "append: read, append, atomic write, rank; reload: read and rank; page: build the page from the\n"
           "sorted records; export: read, sort, build, write highscores.html. Medians of 15 runs (5 at 100000).\n\n";

    // 2. The longest GUI-thread stall, with the pool and without a worker.
    out << "Longest GUI-thread stall in ms (median of 5 runs), thread-pool worker against none:\n";
    out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
               .arg(QStringLiteral("records"), 9)
               .arg(QStringLiteral("finish"), 8).arg(QStringLiteral("(none)"), 8)
               .arg(QStringLiteral("reload"), 8).arg(QStringLiteral("(none)"), 8)
               .arg(QStringLiteral("export"), 8).arg(QStringLiteral("(none)"), 8);
    out.flush();
    ThreadPoolWorker pool;
    StallMeter meter;
    int game = 0;
    for (int count : {10'000, 100'000}) {
        QTemporaryDir stallDir;
        QList<double> stalls[2][3];
        for (int withPool : {1, 0}) {
            Bench bench(stallDir.path() + (withPool ? QStringLiteral("/pool") : QStringLiteral("/none")),
                        withPool ? &pool : nullptr);
            if (!HighscoreStore(bench.services.applicationSupportDirectory).write(bench::history(count, plausible)))
                return 1;
            MemoryGame model(bench.services);
            runUntil([&] { return !model.bestTimeScores().isEmpty(); });
            for (int run = 0; run < 5; ++run) {
                stalls[withPool][0].append(finishGame(model, meter, QStringLiteral("Bench%1").arg(++game)));
                if (std::none_of(model.bestTimeScores().begin(), model.bestTimeScores().end(),
                                 [&](const HighscoreEntry &e) { return e.playerName == QStringLiteral("Bench%1").arg(game); }))
                    return 1; // the result was not stored
                QCoreApplication::processEvents();
                int published = 0;
                const QMetaObject::Connection c = QObject::connect(&model, &MemoryGame::bestTimeScoresChanged,
                                                                   [&] { ++published; });
                meter.start();
                model.reloadHighscoresForCurrentSettings();
                runUntil([&] { return published > 0; });
                stalls[withPool][1].append(meter.stop());
                QObject::disconnect(c);

                const int opened = bench.opener.opened;
                meter.start();
                model.openHighscoresHTML();
                runUntil([&] { return bench.opener.opened > opened; });
                stalls[withPool][2].append(meter.stop());
            }
        }
        out << QStringLiteral("%1 %2 %3 %4 %5 %6 %7\n")
                   .arg(count, 9)
                   .arg(median(stalls[1][0]), 8, 'f', 1).arg(median(stalls[0][0]), 8, 'f', 1)
                   .arg(median(stalls[1][1]), 8, 'f', 1).arg(median(stalls[0][1]), 8, 'f', 1)
                   .arg(median(stalls[1][2]), 8, 'f', 1).arg(median(stalls[0][2]), 8, 'f', 1);
        out.flush();
    }
    out << "finish: the last pair's two taps until the lists show the result (store, then reload);\n"
           "reload: until the lists are published; export: until the browser is asked to open the page.\n\n";

    // 3. Start-up to the first frame, the sizes taken in turn in every round.
    out << "Start-up to the main window's first frame (median of 7 launches after one to warm up):\n";
    out << QStringLiteral("%1 %2 %3 %4\n")
               .arg(QStringLiteral("records"), 9)
               .arg(QStringLiteral("frame ms"), 9)
               .arg(QStringLiteral("ratio"), 6)
               .arg(QStringLiteral("lists ms"), 9);
    out.flush();
    QTemporaryDir launchDir;
    const QList<int> sizes{0, 10'000, 100'000};
    QStringList supports;
    for (int count : sizes) {
        const QString support = launchDir.path() + QStringLiteral("/support-%1").arg(count);
        QDir().mkpath(support);
        if (count > 0 && !HighscoreStore(support).write(bench::history(count, plausible)))
            return 1;
        supports.append(support);
    }
    launch(launchDir.path(), supports.at(0), &pool, false);
    QList<double> frames[3];
    QList<double> lists[3];
    for (int round = 0; round < 7; ++round) {
        for (int i = 0; i < 3; ++i) {
            const Launch l = launch(launchDir.path(), supports.at(i), &pool, sizes.at(i) > 0);
            if (l.firstFrameMs < 0 || (sizes.at(i) > 0 && l.listsMs < 0))
                return 1; // no frame, or the lists never came
            frames[i].append(l.firstFrameMs);
            lists[i].append(l.listsMs);
        }
    }
    for (int i = 0; i < 3; ++i) {
        out << QStringLiteral("%1 %2 %3 %4\n")
                   .arg(sizes.at(i), 9)
                   .arg(median(frames[i]), 9, 'f', 1)
                   .arg(median(frames[i]) / median(frames[0]), 6, 'f', 2)
                   .arg(sizes.at(i) > 0 ? QString::number(median(lists[i]), 'f', 1) : QStringLiteral("-"), 9);
    }
    for (int i = 0; i < 3; ++i)
        out << "RESULT delegate_first_frame_" << sizes.at(i) << "_records_ms " << QString::number(median(frames[i]), 'f', 1)
            << " ms\n";
    out << "frame: from making the delegate to the first frame swapped; ratio: against 0 records;\n"
           "lists: when the sidebar's lists have filled in.\n";
    return 0;
}
