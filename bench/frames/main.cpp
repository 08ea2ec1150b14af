// Frame times of the card flip on the largest board (8 x 5 cards, 1580 x 900)
// with the shipped Cyberpunk deck, in a real window. Every frame of each 0.45 s
// turn is timed from Qt's frameSwapped signal: the interval from one swap to the
// next (what the eye sees), and the work of the frame itself, from the start of
// the scene-graph sync to the swap. Turns of one card (a first card) and of two
// at once (the turn-back after a miss) are measured; no pair is ever found, so
// the board stays full.
//
// With sound on (the default) the effects play through the game's Qt player,
// preloaded at start-up as the game does; --no-preload leaves each file to be
// decoded at its first effect, --no-sound switches them off. The GUI thread's time inside
// flipCard (where an effect's player is made) is shown for the first and the
// later flips.
//
//   bench_frames [--moves N] [--resources DIR] [--no-sound] [--no-preload]
//   bench_frames --game [--rounds N] [--resources DIR]   the whole game by X input (GameRun.cpp)
// With BENCH_FRAMES_TRACE set, every frame of more than 20 ms of work is listed.
#include "DesktopServices.h"
#include "BenchSupport.h"
#include "AlertQueue.h"
#include "GameRun.h"
#include "InstallViews.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "QtAudioPlayer.h"
#include "SoundEffects.h"
#include "Worker.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "ViewMetrics.h"
#include "CardListModel.h"

#include <QElapsedTimer>
#include <QHash>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMutex>
#include <QQmlEngine>
#include <QQuickView>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)

namespace {

using bench::percentile;
void wait(int ms) { bench::spin(ms); }

struct Frame
{
    qint64 syncStart = -1; // ns
    qint64 swapped = -1;   // ns
};

// Filled from the render thread when the loop is threaded.
struct FrameLog
{
    QMutex mutex;
    QList<Frame> frames;
    qint64 pendingSync = -1;
    bool renderThread = false;
};

struct Series
{
    QList<double> intervals; // ms between successive swaps during a turn
    QList<double> work;      // ms from sync start to swap
    QList<double> firstFrame; // ms from the model change to the first swap
    QList<double> call;       // ms the GUI thread spent in flipCard
    int turns = 0;
};

void collect(FrameLog &log, qint64 from, qint64 to, Series &out)
{
    QMutexLocker lock(&log.mutex);
    qint64 previous = from;
    bool first = true;
    for (const Frame &f : std::as_const(log.frames)) {
        if (f.swapped <= from || f.swapped > to)
            continue;
        const double interval = (f.swapped - previous) / 1e6;
        if (first)
            out.firstFrame.append(interval);
        else
            out.intervals.append(interval);
        if (f.syncStart >= 0 && f.syncStart <= f.swapped) {
            out.work.append((f.swapped - f.syncStart) / 1e6);
            if (qEnvironmentVariableIsSet("BENCH_FRAMES_TRACE") && (f.swapped - f.syncStart) > 20000000)
                std::printf("slow frame: turn %d, %.1f ms after the change, work %.1f ms\n", out.turns,
                            (f.swapped - from) / 1e6, (f.swapped - f.syncStart) / 1e6);
        }
        previous = f.swapped;
        first = false;
    }
    ++out.turns;
}

void print(const char *name, const Series &s)
{
    std::printf("%s: %d turns, %lld frames\n", name, s.turns, static_cast<long long>(s.intervals.size() + s.firstFrame.size()));
    std::printf("  frame interval ms: median %.2f  p95 %.2f  worst %.2f  (over 16.7: %lld)\n",
                percentile(s.intervals, 0.5), percentile(s.intervals, 0.95), percentile(s.intervals, 1.0),
                static_cast<long long>(std::count_if(s.intervals.begin(), s.intervals.end(), [](double v) { return v > 16.7; })));
    std::printf("  frame work ms:     median %.2f  p95 %.2f  worst %.2f\n", percentile(s.work, 0.5),
                percentile(s.work, 0.95), percentile(s.work, 1.0));
    std::printf("  first frame after the change ms: median %.2f  worst %.2f\n", percentile(s.firstFrame, 0.5),
                percentile(s.firstFrame, 1.0));
    if (!s.call.isEmpty())
        std::printf("  flipCard on the GUI thread ms: median %.3f  worst %.3f\n", percentile(s.call, 0.5),
                    percentile(s.call, 1.0));
}

} // namespace

int main(int argc, char *argv[])
{
    QtAudioPlayerFactory audio; // before any other multimedia object
    QGuiApplication app(argc, argv);
    int moves = 15;
    GameRunOptions gameOptions;
    const bool sound = !app.arguments().contains(QStringLiteral("--no-sound"));
    const bool preload = !app.arguments().contains(QStringLiteral("--no-preload"));
    QString resources = QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR);
    const QStringList args = app.arguments();
    for (qsizetype i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--moves"))
            moves = args.at(i + 1).toInt();
        else if (args.at(i) == QLatin1String("--resources"))
            resources = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--rounds"))
            gameOptions.rounds = std::max(1, args.at(i + 1).toInt());
    }
    if (args.contains(QStringLiteral("--game"))) {
        gameOptions.resources = resources;
        return runGame(audio, gameOptions);
    }
    Localization::install();

    QTemporaryDir dir;
    // The deal runs off the GUI thread, on the desktop's worker, as in the game.
    DesktopServices desktop({dir.filePath(QStringLiteral("settings.ini")), dir.filePath(QStringLiteral("Pictures")), resources,
                             dir.path()});
    Services services = desktop.services();
    services.urlOpener = nullptr;
    services.photoLibrary = nullptr;
    services.audio = &audio;
    SettingsStore &settings = *services.settings;
    createDefaultSettings(settings);
    settings.setInteger(SettingsKeys::amountCards, 6);
    settings.setInteger(SettingsKeys::amountRounds, 2); // the last stage plays both to their end
    settings.setInteger(SettingsKeys::playSounds, sound ? 1 : 0);
    settings.setString(SettingsKeys::cardDeck, QStringLiteral("Cyberpunk"));
    if (sound && preload)
        SoundEffects::preload(&audio, resources);
    MemoryGame game(services);

    // The log and its clock outlive the view: its render thread writes to them to the end.
    QElapsedTimer clock;
    clock.start();
    FrameLog log;

    QQuickView view;
    if (!bench::loadContentView(view, game, resources))
        return 1;
    QThread *guiThread = QThread::currentThread();
    QObject::connect(&view, &QQuickWindow::beforeSynchronizing, &view, [&] {
        QMutexLocker lock(&log.mutex);
        log.pendingSync = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        QMutexLocker lock(&log.mutex);
        log.frames.append(Frame{log.pendingSync, clock.nsecsElapsed()});
        log.pendingSync = -1;
        log.renderThread = QThread::currentThread() != guiThread;
    }, Qt::DirectConnection);

    view.show();
    game.setPlayerName(QStringLiteral("Bench"));
    game.startNewGame();
    for (int i = 0; i < 1000 && game.cards().size() != 40; ++i)
        wait(10); // the deal's result arrives from the worker
    if (game.cards().size() != 40) {
        std::fprintf(stderr, "no 40-card board from %s\n", qPrintable(resources));
        return 1;
    }
    wait(1500); // first frames, picture uploads

    const int turn = 450;
    const int tail = 40; // the last frame of a turn lands just after 0.45 s
    // The first move of a process pays for the renderer's first use of the
    // front's drawing state (llvmpipe compiles it then); it is shown apart.
    Series warmUp;
    Series warmUpBack;
    Series one;
    Series two;
    const QList<MemoryCard> &cards = game.cards();
    for (int m = 0; m <= moves; ++m) {
        Series &first = m == 0 ? warmUp : one;
        Series &back = m == 0 ? warmUpBack : two;
        // Two cards of different pairs, in a different place each move.
        const int a = (m * 7) % 40;
        int b = (a + 1) % 40;
        while (cards.at(b).pairID == cards.at(a).pairID)
            b = (b + 1) % 40;

        qint64 t0 = clock.nsecsElapsed();
        game.flipCard(cards.at(a));
        first.call.append((clock.nsecsElapsed() - t0) / 1e6);
        wait(turn + tail);
        collect(log, t0, t0 + qint64(turn + tail) * 1000000, first);
        wait(200);

        game.flipCard(cards.at(b)); // the miss: turned back one second later
        wait(1000 - 20);
        t0 = clock.nsecsElapsed();
        wait(20 + turn + tail);
        collect(log, t0, t0 + qint64(20 + turn + tail) * 1000000, back);
        wait(200);
    }

    // Round change and game end: every pair found, the last pair by a tap
    // timed from the tap to the first frame after the new board is in the model.
    struct Stage
    {
        double call = 0;       // ms inside the tap (deal included when it runs on this thread)
        double nextFrame = -1; // ms from the model's new board to the next swap
        double longestGap = 0; // ms, the longest swap-to-swap gap while the pair's pulse runs
    };
    qint64 resetAt = -1;
    // The last pair turns, pulses and sparks: frames are due all along.
    const int pulseMs = ViewMetrics::flipDuration()
                        + std::max(ViewMetrics::pairPulseDuration(), ViewMetrics::celebrationDuration());
    QObject::connect(game.cardModel(), &QAbstractItemModel::modelAboutToBeReset, &view, [&] { resetAt = clock.nsecsElapsed(); });
    // A board of the same size is written over the old rows instead.
    QObject::connect(game.cardModel(), &CardListModel::replacingBoardChanged, &view, [&] {
        if (game.cardModel()->isReplacingBoard())
            resetAt = clock.nsecsElapsed();
    });
    const auto clearBoard = [&](Stage &stage) {
        QList<MemoryCard> open = game.cards();
        QHash<QUuid, QList<MemoryCard>> pairs;
        for (const MemoryCard &card : std::as_const(open))
            pairs[card.pairID].append(card);
        const QList<QList<MemoryCard>> all = pairs.values();
        for (qsizetype i = 0; i < all.size(); ++i) {
            game.flipCard(all.at(i).at(0));
            wait(30);
            resetAt = -1;
            const qint64 t0 = clock.nsecsElapsed();
            game.flipCard(all.at(i).at(1));
            if (i + 1 < all.size()) {
                wait(30);
                continue;
            }
            stage.call = (clock.nsecsElapsed() - t0) / 1e6;
            // Between rounds the board stays for its summary; the next one is dealt after it.
            wait((game.roundBreak() ? game.roundBreakMs() : 0) + 1000);
            QMutexLocker lock(&log.mutex);
            qint64 previous = t0;
            for (const Frame &f : std::as_const(log.frames)) {
                if (f.swapped <= t0)
                    continue;
                // Frames are due while the last pair turns and pulses, or until
                // a new board is drawn (which snaps in); an idle window draws
                // nothing, and its gaps are no stalls.
                const bool due = stage.nextFrame < 0 && f.swapped - t0 <= qint64(pulseMs) * 1000000;
                if (due)
                    stage.longestGap = std::max(stage.longestGap, (f.swapped - previous) / 1e6);
                previous = f.swapped;
                if (resetAt >= 0 && f.swapped > resetAt && stage.nextFrame < 0)
                    stage.nextFrame = (f.swapped - resetAt) / 1e6;
            }
        }
    };
    Stage roundChange;
    Stage gameEnd;
    clearBoard(roundChange); // round 1 to round 2
    wait(500);
    clearBoard(gameEnd);     // the last pair of the last round
    const auto printStage = [](const char *name, const Stage &s) {
        std::printf("%s: tap %.2f ms on the GUI thread, longest frame gap in the %d ms after the tap (until a new board is drawn) %.2f ms, next frame %.2f ms after the deal is done (-1: no deal)\n",
                    name, s.call, pulseMs, s.longestGap, s.nextFrame);
    };

    std::printf("bench_frames: 8 x 5 board, 1580 x 900, Cyberpunk deck, %s render loop, platform %s, sound %s\n",
                log.renderThread ? "threaded" : "basic (GUI thread)", qPrintable(QGuiApplication::platformName()),
                !sound ? "off" : preload ? "on, preloaded" : "on, decoded at the first effect");
    print("first move of the process, one card turning", warmUp);
    print("first move of the process, two cards turning back", warmUpBack);
    print("one card turning", one);
    print("two cards turning back", two);
    printStage("round change (last pair of round 1)", roundChange);
    printStage("game end (last pair of round 2)", gameEnd);
    // The first flip of the process against later ones, as the player sees them.
    const double firstFlip = percentile(warmUp.intervals + warmUp.firstFrame, 1.0);
    const double laterFlip = percentile(one.intervals + one.firstFrame, 1.0);
    std::printf("RESULT first_flip_worst_frame_ms %.1f ms\n", firstFlip);
    std::printf("RESULT later_flip_worst_frame_ms %.1f ms\n", laterFlip);
    std::printf("RESULT first_flip_vs_later %.2f ratio\n", laterFlip > 0 ? firstFlip / laterFlip : 0.0);
    std::printf("RESULT first_flip_call_ms %.2f ms\n", percentile(warmUp.call, 1.0));
    std::printf("RESULT later_flip_call_ms %.2f ms\n", percentile(one.call, 0.5));
    return 0;
}
