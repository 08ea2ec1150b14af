// bench_frames --game: the game's main window (MainWindow.qml through
// AppDelegate, with the renderer the game picks and sound on) plays a whole
// game by real input: pointer motion, press and release faked in the X server
// (XTest), so the taps travel the same way a player's do.
//
// Frames: the GUI thread's work of each frame, split into
//   polish  the window's update request to afterAnimating (frame-synchronous
//           events, item polish),
//   sync    beforeSynchronizing to afterSynchronizing,
//   render  beforeRendering to afterRendering,
//   swap    afterRendering to frameSwapped.
// Animation ticks: a probe animation on Qt's animation timer, the timer that
// drives every QML animation here, notes each tick; a tick more than twice
// the timer's period after the previous one is late.
// Stall: the longest gap between ticks of a 1 ms timer on the GUI thread.
// Tap latency: from the XTest release of a tap on a face-down card to the
// first frame swapped after the model turned that card.
#include "DesktopServices.h"
#include "GameRun.h"

#include "AlertQueue.h"
#include "AppDelegate.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "PicturesFolderLibrary.h"
#include "QtAudioPlayer.h"
#include "Renderer.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SoundEffects.h"
#include "BenchSupport.h"
#include "StallMeter.h"
#include "UrlOpener.h"
#include "Worker.h"

#include <QAbstractAnimation>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHash>
#include <QMutex>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <time.h>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

using bench::collectItems;
using bench::percentile;
void wait(int ms) { bench::spin(ms); }
bool waitFor(const std::function<bool()> &done, int timeoutMs) { return bench::waitFor(done, timeoutMs, 2); }

QElapsedTimer &benchClock()
{
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer;
}

qint64 now()
{
    return benchClock().nsecsElapsed();
}

struct Frame
{
    qint64 start = -1; // the update request, on the GUI thread
    qint64 polished = -1;
    qint64 syncBegin = -1;
    qint64 syncEnd = -1;
    qint64 renderBegin = -1;
    qint64 renderEnd = -1;
    qint64 swapped = -1;
};

// Written from the thread that renders (the GUI thread for the software and
// basic loops, the render thread for the threaded one).
struct FrameLog : QObject
{
    QMutex mutex;
    QList<Frame> frames;
    Frame pending;
    bool renderThread = false;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::UpdateRequest) {
            QMutexLocker lock(&mutex);
            if (pending.start < 0)
                pending.start = now();
        }
        return false;
    }
};

// Ticks with every other animation on Qt's animation timer.
class TickProbe final : public QAbstractAnimation
{
public:
    int duration() const override { return -1; }
    QList<qint64> ticks;

protected:
    void updateCurrentTime(int) override { ticks.append(now()); }
};

class Pointer
{
public:
    bool open()
    {
        m_display = XOpenDisplay(nullptr);
        int event = 0, error = 0, major = 0, minor = 0;
        return m_display && XTestQueryExtension(m_display, &event, &error, &major, &minor);
    }
    ~Pointer()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    void moveTo(QPoint p)
    {
        XTestFakeMotionEvent(m_display, DefaultScreen(m_display), p.x(), p.y(), CurrentTime);
        XFlush(m_display);
    }
    void press()
    {
        XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
        XFlush(m_display);
    }
    // The time the release left for the X server.
    qint64 release()
    {
        XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
        XFlush(m_display);
        return now();
    }

private:
    Display *m_display = nullptr;
};

struct Stats
{
    QList<double> polish, sync, render, swap, whole;
};

void printRow(const char *name, const QList<double> &values, const char *unit = "ms")
{
    if (values.isEmpty()) {
        std::printf("  %-44s %7s  %8s %8s %8s\n", name, "0", "n/a", "n/a", "n/a");
        return;
    }
    std::printf("  %-44s %7lld  %8.2f %8.2f %8.2f %s\n", name, static_cast<long long>(values.size()),
                percentile(values, 0.5), percentile(values, 0.95), percentile(values, 1.0), unit);
}

} // namespace

int runGame(QtAudioPlayerFactory &audio, const GameRunOptions &options)
{
    benchClock();
    Localization::install();
    chooseRenderer();

    QTemporaryDir dir;
    DesktopServices desktop({dir.filePath(QStringLiteral("settings.ini")), dir.filePath(QStringLiteral("Pictures")),
                             options.resources, dir.path()});
    Services services = desktop.services();
    services.audio = &audio;
    SettingsStore &settings = *services.settings;
    createDefaultSettings(settings);
    settings.setInteger(SettingsKeys::amountCards, 6);
    settings.setInteger(SettingsKeys::amountRounds, options.rounds);
    settings.setInteger(SettingsKeys::playSounds, 1);
    settings.setInteger(SettingsKeys::launchInFullscreen, 0);
    settings.setString(SettingsKeys::cardDeck, defaultCardDeck);
    SoundEffects::preload(&audio, options.resources); // as the game does while its window comes up

    Pointer pointer;
    if (!pointer.open()) {
        std::fprintf(stderr, "bench_frames --game needs an X server with the XTest extension\n");
        return 1;
    }

    AppDelegate delegate(services, [] {});
    if (!delegate.applicationDidFinishLaunching())
        return 1;
    QQuickWindow *window = delegate.window();
    MemoryGame &game = *delegate.game();

    FrameLog log;
    QThread *guiThread = QThread::currentThread();
    window->installEventFilter(&log);
    const auto mark = [&](qint64 Frame::*field) {
        QMutexLocker lock(&log.mutex);
        log.pending.*field = now();
    };
    QObject::connect(window, &QQuickWindow::afterAnimating, &log, [&] { mark(&Frame::polished); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::beforeSynchronizing, &log, [&] { mark(&Frame::syncBegin); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterSynchronizing, &log, [&] { mark(&Frame::syncEnd); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::beforeRendering, &log, [&] { mark(&Frame::renderBegin); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::afterRendering, &log, [&] { mark(&Frame::renderEnd); }, Qt::DirectConnection);
    QObject::connect(window, &QQuickWindow::frameSwapped, &log, [&] {
        QMutexLocker lock(&log.mutex);
        log.pending.swapped = now();
        log.frames.append(log.pending);
        log.pending = Frame();
        log.renderThread = QThread::currentThread() != guiThread;
    }, Qt::DirectConnection);

    if (!waitFor([&] { return window->isExposed(); }, 20000) || !waitFor([&] {
            QMutexLocker lock(&log.mutex);
            return !log.frames.isEmpty();
        }, 20000)) {
        std::fprintf(stderr, "the game's window was never drawn\n");
        return 1;
    }
    wait(1000); // the window manager's frame, the first frames

    // The model's turn of a card, for the tap latency.
    int watchedRow = -1;
    qint64 watchedTurned = -1;
    QObject::connect(game.cardModel(), &QAbstractItemModel::dataChanged, &log, [&](const QModelIndex &from, const QModelIndex &to) {
        if (watchedRow >= from.row() && watchedRow <= to.row() && watchedTurned < 0
            && game.cards().value(watchedRow).isFaceUp)
            watchedTurned = now();
    });

    const auto centreOf = [&](QQuickItem *item) {
        return item->mapToGlobal(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    };
    // A human's tap: the pointer arrives, rests a moment, presses and lets go.
    const auto tapAt = [&](QPoint p) {
        pointer.moveTo(p);
        wait(40);
        pointer.press();
        wait(30);
        return pointer.release();
    };

    // Start: the name typed by the model's own setter, the button clicked.
    game.setPlayerName(QStringLiteral("Bench"));
    QQuickItem *startButton = nullptr;
    if (!waitFor([&] {
            startButton = window->findChild<QQuickItem *>(QStringLiteral("startGameButton"));
            return startButton && startButton->isVisible() && startButton->isEnabled();
        }, 20000)) {
        std::fprintf(stderr, "no start button\n");
        return 1;
    }

    // Each new board as it reaches the model, for placing the longest stall.
    QList<qint64> modelBoards;
    QUuid firstCard;
    QObject::connect(&game, &MemoryGame::cardsChanged, &log, [&] {
        const QUuid first = game.cards().isEmpty() ? QUuid() : game.cards().first().id;
        if (first != firstCard) {
            firstCard = first;
            modelBoards.append(now());
        }
    });

    // The GUI thread's time inside the model's replacement of the board (the
    // views' synchronous answer to the reset included).
    QList<double> resetWork;
    qint64 resetBegan = -1;
    QObject::connect(game.cardModel(), &QAbstractItemModel::modelAboutToBeReset, &log, [&] { resetBegan = now(); });
    QObject::connect(game.cardModel(), &QAbstractItemModel::modelReset, &log, [&] {
        if (resetBegan >= 0)
            resetWork.append((now() - resetBegan) / 1e6);
        resetBegan = -1;
    });

    // Each round change's deal: from the new round number to its board in the model.
    QList<double> dealTimes;
    qint64 roundChangedAt = -1;
    QObject::connect(&game, &MemoryGame::currentRoundChanged, &log, [&] { roundChangedAt = now(); });
    QObject::connect(&game, &MemoryGame::cardsChanged, &log, [&] {
        if (roundChangedAt >= 0 && game.currentRound() > 1) {
            dealTimes.append((now() - roundChangedAt) / 1e6);
            roundChangedAt = -1;
        }
    });

    // The GUI thread's own CPU time across its longest timer gap: near the gap's
    // length, the thread was busy; near zero, it waited or was not scheduled.
    struct GapCpu
    {
        qint64 lastWall = -1;
        qint64 lastCpu = 0;
        qint64 gap = 0;
        qint64 cpu = 0;
    } gapCpu;
    const auto threadCpu = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    };
    QTimer gapTimer;
    gapTimer.setTimerType(Qt::PreciseTimer);
    gapTimer.setInterval(1);
    QObject::connect(&gapTimer, &QTimer::timeout, &log, [&] {
        const qint64 wall = now();
        const qint64 cpu = threadCpu();
        if (gapCpu.lastWall >= 0 && wall - gapCpu.lastWall > gapCpu.gap) {
            gapCpu.gap = wall - gapCpu.lastWall;
            gapCpu.cpu = cpu - gapCpu.lastCpu;
        }
        gapCpu.lastWall = wall;
        gapCpu.lastCpu = cpu;
    });
    gapTimer.start();

    StallMeter stall;
    TickProbe probe;
    stall.start();
    const qint64 stretchStart = now();
    probe.start();
    tapAt(centreOf(startButton));

    QList<double> tapLatency;
    QList<qint64> roundChanges; // when each new board reached the model
    QList<QUuid> previousBoard;
    // The cells on show for the model's current cards, by card id.
    const auto cells = [&] {
        QHash<QUuid, QQuickItem *> found;
        QList<QQuickItem *> views;
        collectItems(window->contentItem(), QStringLiteral("cardView"), views);
        for (QQuickItem *view : std::as_const(views)) {
            QQuickItem *cell = view->parentItem();
            if (!cell || !view->isVisible() || view->width() <= 0)
                continue;
            found.insert(QUuid::fromString(cell->property("cardId").toString()), view);
        }
        return found;
    };
    const auto rowOf = [&](const QUuid &id) {
        const QList<MemoryCard> &cards = game.cards();
        for (int i = 0; i < cards.size(); ++i) {
            if (cards.at(i).id == id)
                return i;
        }
        return -1;
    };
    // Taps the card and waits until the model has turned it; the latency is
    // read off the frame log later.
    struct PendingTap
    {
        qint64 released;
        qint64 turned;
    };
    QList<PendingTap> taps;
    const auto tapCard = [&](const QUuid &id) {
        QQuickItem *view = cells().value(id);
        if (!view)
            return false;
        watchedRow = rowOf(id);
        watchedTurned = -1;
        const qint64 released = tapAt(centreOf(view));
        if (!waitFor([&] { return watchedTurned >= 0; }, 20000))
            return false;
        taps.append({released, watchedTurned});
        watchedRow = -1;
        wait(options.pauseMs);
        return true;
    };

    for (int round = 1; round <= options.rounds; ++round) {
        // The round's board in the model and on the screen, every cell in place.
        const bool ready = waitFor([&] {
            const QList<QUuid> ids = bench::boardIds(game);
            if (ids.size() != 40 || ids == previousBoard || !game.isGameActive())
                return false;
            const QHash<QUuid, QQuickItem *> shown = cells();
            return std::all_of(ids.begin(), ids.end(), [&](const QUuid &id) { return shown.contains(id); });
        }, 30000);
        if (!ready) {
            std::fprintf(stderr, "round %d: no board of 40 cards on the screen (%d in the model, %d shown, game %s)\n",
                         round, int(game.cards().size()), int(cells().size()),
                         game.isGameActive() ? "active" : "not active");
            return 1;
        }
        roundChanges.append(now());
        previousBoard = bench::boardIds(game);
        wait(300); // the player looks at the new board

        QHash<QUuid, QList<QUuid>> pairs;
        for (const MemoryCard &card : game.cards())
            pairs[card.pairID].append(card.id);
        const QList<QList<QUuid>> all = pairs.values();
        // Misses: two cards of different pairs, turned back after a second.
        for (int m = 0; m < options.misses && all.size() > 1; ++m) {
            const QUuid a = all.at((2 * m) % all.size()).at(0);
            const QUuid b = all.at((2 * m + 1) % all.size()).at(1);
            if (!tapCard(a) || !tapCard(b)) {
                std::fprintf(stderr, "round %d: a tap turned no card\n", round);
                return 1;
            }
            const int ra = rowOf(a);
            const int rb = rowOf(b);
            waitFor([&] { return !game.cards().value(ra).isFaceUp && !game.cards().value(rb).isFaceUp; }, 20000);
            wait(options.pauseMs);
        }
        for (const QList<QUuid> &pair : all) {
            if (!tapCard(pair.at(0)) || !tapCard(pair.at(1))) {
                std::fprintf(stderr, "round %d: a tap turned no card\n", round);
                return 1;
            }
        }
    }
    if (!waitFor([&] { return game.gameCompleted(); }, 20000)) {
        std::fprintf(stderr, "the game did not end\n");
        return 1;
    }
    const qint64 gameEnd = now();
    wait(3000); // what the game shows at its end
    probe.stop();
    const double longestStall = stall.stop();
    const qint64 stretchEnd = now();

    // Frames of the stretch.
    Stats stats;
    QList<Frame> frames;
    {
        QMutexLocker lock(&log.mutex);
        frames = log.frames;
    }
    const auto ms = [](qint64 from, qint64 to) { return (to - from) / 1e6; };
    for (const Frame &f : std::as_const(frames)) {
        if (f.swapped < stretchStart || f.swapped > stretchEnd)
            continue;
        if (f.start >= 0 && f.polished >= f.start)
            stats.polish.append(ms(f.start, f.polished));
        if (f.syncBegin >= 0 && f.syncEnd >= f.syncBegin)
            stats.sync.append(ms(f.syncBegin, f.syncEnd));
        if (f.renderBegin >= 0 && f.renderEnd >= f.renderBegin)
            stats.render.append(ms(f.renderBegin, f.renderEnd));
        if (f.renderEnd >= 0 && f.swapped >= f.renderEnd)
            stats.swap.append(ms(f.renderEnd, f.swapped));
        if (f.start >= 0 && f.swapped >= f.start)
            stats.whole.append(ms(f.start, f.swapped));
    }
    for (const PendingTap &tap : std::as_const(taps)) {
        for (const Frame &f : std::as_const(frames)) {
            if (f.swapped > tap.turned) {
                tapLatency.append(ms(tap.released, f.swapped));
                break;
            }
        }
    }

    // Ticks: the period is the animation timer's own, seen as the median interval.
    QList<double> tickGaps;
    for (qsizetype i = 1; i < probe.ticks.size(); ++i)
        tickGaps.append(ms(probe.ticks.at(i - 1), probe.ticks.at(i)));
    const double period = percentile(tickGaps, 0.5);
    const auto late = std::count_if(tickGaps.begin(), tickGaps.end(), [&](double g) { return g > 2 * period; });
    // Late ticks around the round changes (2 s from the last pair) and the end.
    qsizetype lateNearChanges = 0;
    for (qsizetype i = 1; i < probe.ticks.size(); ++i) {
        if (tickGaps.at(i - 1) <= 2 * period)
            continue;
        const qint64 t = probe.ticks.at(i);
        const bool nearChange = std::any_of(roundChanges.begin() + std::min<qsizetype>(1, roundChanges.size()),
                                            roundChanges.end(), [&](qint64 c) { return t <= c && c - t < 2000000000; })
            || (t >= gameEnd && t - gameEnd < 3000000000);
        if (nearChange)
            ++lateNearChanges;
    }

    // With BENCH_FRAMES_TRACE set, where each late tick fell against the boards.
    if (qEnvironmentVariableIsSet("BENCH_FRAMES_TRACE")) {
        for (qsizetype i = 1; i < probe.ticks.size(); ++i) {
            if (tickGaps.at(i - 1) <= 2 * period)
                continue;
            const qint64 t = probe.ticks.at(i);
            qint64 before = -1;
            qint64 after = -1;
            for (qint64 b : std::as_const(modelBoards)) {
                if (b <= t)
                    before = b;
                else if (after < 0)
                    after = b;
            }
            std::printf("late tick: %.1f ms gap ending %.3f s into the stretch, %.1f ms after the last board, "
                        "%.1f ms before the next\n",
                        tickGaps.at(i - 1), ms(stretchStart, t) / 1000, before < 0 ? -1.0 : ms(before, t),
                        after < 0 ? -1.0 : ms(t, after));
        }
    }

    const QSGRendererInterface *renderer = window->rendererInterface();
    const QSGRendererInterface::GraphicsApi api = renderer ? renderer->graphicsApi() : QSGRendererInterface::Unknown;
    const char *apiName = api == QSGRendererInterface::Software ? "software"
        : api == QSGRendererInterface::OpenGL                  ? "OpenGL"
        : api == QSGRendererInterface::Vulkan                  ? "Vulkan"
                                                               : "other";
    std::printf("bench_frames --game: the game's window %d x %d, 8 x 5 board, %d rounds, %lld taps by XTest, "
                "%s renderer, %s, platform %s, sound on (preloaded)\n",
                window->width(), window->height(), options.rounds, static_cast<long long>(taps.size()), apiName,
                log.renderThread ? "threaded render loop" : "frames drawn on the GUI thread",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  stretch: %.1f s from the start button to 3 s after the game's end, %d round changes\n",
                ms(stretchStart, stretchEnd) / 1000, int(roundChanges.size()) - 1);
    std::printf("  %-44s %7s  %8s %8s %8s\n", "", "count", "median", "p95", "max");
    printRow("frame: polish (update request to animated)", stats.polish);
    printRow("frame: sync", stats.sync);
    printRow("frame: render", stats.render);
    printRow("frame: swap (after rendering to swapped)", stats.swap);
    printRow("frame: whole (update request to swapped)", stats.whole);
    printRow("animation tick interval", tickGaps);
    printRow("tap (XTest release) to first changed frame", tapLatency);
    printRow("the model's board reset, GUI thread", resetWork);
    printRow("round change: new round to its board in the model", dealTimes);
    std::printf("  animation ticks late (over 2 x the %.2f ms period): %lld of %lld (%.2f %%), %lld of them within 2 s "
                "before a new board or 3 s after the end\n",
                period, static_cast<long long>(late), static_cast<long long>(tickGaps.size()),
                tickGaps.isEmpty() ? 0.0 : 100.0 * double(late) / double(tickGaps.size()),
                static_cast<long long>(lateNearChanges));
    gapTimer.stop();
    // Where the longest stall was: after a new board reached the model, or elsewhere.
    const qint64 stallEnd = stretchStart + stall.longestEnd();
    const qint64 stallStart = stallEnd - qint64(longestStall * 1e6);
    qint64 lastBoard = -1;
    for (qint64 t : std::as_const(modelBoards)) {
        if (t <= stallEnd)
            lastBoard = t;
    }
    std::printf("  longest GUI-thread stall (1 ms timer gap): %.1f ms, from %.1f s into the stretch", longestStall,
                ms(stretchStart, stallStart) / 1000);
    if (lastBoard >= stallStart)
        std::printf(", a new board reached the model %.1f ms into it\n", ms(stallStart, lastBoard));
    else if (lastBoard >= 0 && stallStart - lastBoard < 1000000000)
        std::printf(", %.1f ms after a new board reached the model\n", ms(lastBoard, stallStart));
    else if (stallStart >= gameEnd)
        std::printf(", %.1f ms after the game's end\n", ms(gameEnd, stallStart));
    else
        std::printf(" (no new board in the second before it)\n");
    std::printf("  GUI thread's CPU time in its longest gap (a second 1 ms timer): %.1f of %.1f ms\n",
                gapCpu.cpu / 1e6, gapCpu.gap / 1e6);
    std::printf("RESULT game_late_animation_ticks %lld count\n", static_cast<long long>(late));
    std::printf("RESULT game_gui_stall_ms %.1f ms\n", longestStall);
    return 0;
}
