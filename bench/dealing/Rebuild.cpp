// A round change as the player sees it: the game's content view in a window of
// the 8 x 5 layout, the board dealt again and again as a round change deals it
// (on the worker, published through the event loop) while a card's flip runs.
// Per deal:
//   deal to board    the deal's start to the first frame swapped with every
//                    card's picture loaded (each card Image of the new cards
//                    Ready, whatever provider serves it),
//   rebuild          the model's new card list to that frame, in ms and in
//                    frames swapped,
// against the floor: the same files decoded to card size on the same number
// of threads, in the same process, alternating with the deals.
#include "DesktopServices.h"
#include "Rebuild.h"

#include "AlertQueue.h"
#include "InstallViews.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "NotificationCenter.h"
#include "PictureDecoding.h"
#include "PicturesFolderLibrary.h"
#include "Renderer.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "BenchSupport.h"
#include "StallMeter.h"
#include "Worker.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <QtQml/qqmlextensionplugin.h>
#include <algorithm>
#include <cstdio>
#include <functional>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)

namespace {

using bench::collectItems;
using bench::median;
using bench::spin;
using bench::waitFor;

double worst(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

// Every card of the model has a picture Image that has loaded its picture.
bool everyPictureReady(QQuickItem *root, const QList<MemoryCard> &cards)
{
    if (cards.isEmpty())
        return false;
    QSet<QString> missing;
    for (const MemoryCard &card : cards)
        missing.insert(card.id.toString(QUuid::WithoutBraces));
    QList<QQuickItem *> pictures;
    collectItems(root, QStringLiteral("cardPicture"), pictures);
    constexpr int imageReady = 1; // Image.Ready
    for (QQuickItem *picture : std::as_const(pictures)) {
        if (picture->property("status").toInt() != imageReady)
            continue;
        const QString source = picture->property("source").toUrl().toString();
        const qsizetype from = source.lastIndexOf(u'/') + 1;
        const qsizetype to = source.indexOf(u'?', from);
        missing.remove(source.mid(from, to < 0 ? -1 : to - from));
    }
    return missing.isEmpty();
}

} // namespace

int runRebuild(int &argc, char **argv, bool photos, const QString &resources, const QString &picturesFolder)
{
    QGuiApplication app(argc, argv);
    Localization::install(QLocale(QLocale::English));
    chooseRenderer(); // as the game does

    QTemporaryDir dir;
    DesktopServices desktop({dir.filePath(QStringLiteral("settings.ini")), picturesFolder, resources, dir.path()});
    Services services = desktop.services();
    services.urlOpener = nullptr;
    services.audio = nullptr;
    SettingsStore &settings = *services.settings;
    PicturesFolderLibrary &library = desktop.photoLibrary();
    createDefaultSettings(settings);
    settings.setInteger(SettingsKeys::amountCards, 6);
    settings.setInteger(SettingsKeys::amountRounds, 1000);
    settings.setInteger(SettingsKeys::playSounds, 0);
    settings.setString(SettingsKeys::cardDeck, photos ? photoLibraryDeck : defaultCardDeck);
    settings.setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
    MemoryGame game(services);

    QStringList files;
    if (photos) {
        files = library.imageAssets();
    } else {
        const QString deck = resources + QStringLiteral("/Cards/") + defaultCardDeck;
        for (const QString &name : QDir(deck).entryList(QDir::Files))
            files.append(deck + u'/' + name);
    }
    if (files.size() < 20) {
        std::fprintf(stderr, "only %d pictures for the deal\n", int(files.size()));
        return 1;
    }

    QElapsedTimer clock;
    clock.start();
    // Frames of the GUI thread's loop (software and basic loops); the check
    // runs after the animations, just before the frame's sync, so the frame
    // that follows is the one that shows what was found.
    bool measuring = false;
    bool readyInFrame = false;
    qint64 shownAt = -1;
    int framesSinceApplied = 0;
    qint64 appliedAt = -1;
    QList<QUuid> previous;
    // Declared after what its frames write to, so that it goes first.
    QQuickView view;
    if (!bench::loadContentView(view, game, resources))
        return 1;
    QObject::connect(&view, &QQuickWindow::afterAnimating, &view, [&] {
        if (measuring && appliedAt >= 0 && shownAt < 0)
            readyInFrame = everyPictureReady(view.rootObject(), game.cards());
    }, Qt::DirectConnection);
    QObject::connect(&view, &QQuickWindow::frameSwapped, &view, [&] {
        if (!measuring || appliedAt < 0 || shownAt >= 0)
            return;
        ++framesSinceApplied;
        if (readyInFrame)
            shownAt = clock.nsecsElapsed();
    }, Qt::DirectConnection);
    const auto noteApplied = [&] {
        if (measuring && appliedAt < 0 && game.cards().size() == 40 && bench::boardIds(game) != previous)
            appliedAt = clock.nsecsElapsed();
    };
    // Whichever way the model announces a new board.
    QObject::connect(&game, &MemoryGame::cardsChanged, &view, noteApplied);
    QObject::connect(game.cardModel(), &QAbstractItemModel::modelReset, &view, noteApplied);
    QObject::connect(game.cardModel(), &QAbstractItemModel::dataChanged, &view, noteApplied);
    QObject::connect(game.cardModel(), &QAbstractItemModel::rowsInserted, &view, noteApplied);

    view.show();
    game.setPlayerName(QStringLiteral("Bench"));
    game.startNewGame();
    if (!waitFor([&] { return game.cards().size() == 40 && everyPictureReady(view.rootObject(), game.cards()); },
                 60000)) {
        std::fprintf(stderr, "no 40-card board with its pictures: %s\n", qPrintable(game.headerText()));
        return 1;
    }
    spin(500);

    // The floor: the same number of files decoded to card size with every
    // core the process may use (a pool of its own; this thread waits).
    const int threads = std::max(1, QThread::idealThreadCount());
    QThreadPool floorPool;
    floorPool.setMaxThreadCount(threads);
    const auto timeFloor = [&] {
        QStringList sample = files;
        if (sample.size() > 20) {
            std::shuffle(sample.begin(), sample.end(), *QRandomGenerator::global());
            sample.resize(20);
        }
        const auto decode = [](const QString &file) { return decodePictureToFill(file, QSize(512, 512)); };
        QElapsedTimer t;
        t.start();
        QList<QImage> decoded;
        if (threads == 1) {
            for (const QString &file : std::as_const(sample))
                decoded.append(decode(file));
        } else {
            decoded = QtConcurrent::blockingMapped<QList<QImage>>(&floorPool, sample, decode);
        }
        const double ms = t.nsecsElapsed() / 1e6;
        for (const QImage &picture : std::as_const(decoded)) {
            if (picture.isNull())
                std::exit(2);
        }
        return ms;
    };
    StallMeter meter;
    struct Deal
    {
        double total = 0;   // deal start to the board shown
        double rebuild = 0; // the model's new board to the board shown
        int frames = 0;     // frames swapped from the model's new board to the shown one
        double stall = 0;   // longest GUI-thread gap from the deal start to the board shown
    };
    const auto timeDeal = [&](Deal &out) {
        previous = bench::boardIds(game);
        appliedAt = -1;
        shownAt = -1;
        readyInFrame = false;
        framesSinceApplied = 0;
        measuring = true;
        // As at a round change: the last pair's flip is still running when
        // the deal starts, so the board animates while the pictures decode.
        const QList<MemoryCard> cards = game.cards();
        const auto faceDown = std::find_if(cards.begin(), cards.end(),
                                           [](const MemoryCard &c) { return !c.isFaceUp && !c.isMatched; });
        if (faceDown != cards.end())
            game.flipCard(*faceDown);
        spin(16); // the flip's first frame is on the way
        meter.start();
        const qint64 start = clock.nsecsElapsed();
        MemoryGameInternals::loadRound(game, 1);
        const bool shown = waitFor([&] { return shownAt >= 0; }, 60000);
        out.stall = meter.stop();
        measuring = false;
        if (!shown) {
            std::fprintf(stderr, "the new board never showed its pictures: %s\n", qPrintable(game.headerText()));
            std::exit(1);
        }
        out.total = (shownAt - start) / 1e6;
        out.rebuild = (shownAt - appliedAt) / 1e6;
        out.frames = framesSinceApplied;
    };

    QList<double> totals, rebuilds, floors, totalRatios, rebuildRatios, frames, stalls;
    const int rounds = photos ? 10 : 15;
    for (int i = 0; i < rounds + 2; ++i) {
        Deal deal;
        double floorMs = 0;
        if (i % 2) {
            floorMs = timeFloor();
            spin(100);
            timeDeal(deal);
        } else {
            timeDeal(deal);
            spin(100);
            floorMs = timeFloor();
        }
        spin(200); // the board settles, as between rounds
        if (i < 2)
            continue; // the first two warm the caches
        totals.append(deal.total);
        rebuilds.append(deal.rebuild);
        floors.append(floorMs);
        totalRatios.append(deal.total / floorMs);
        rebuildRatios.append(deal.rebuild / floorMs);
        frames.append(deal.frames);
        stalls.append(deal.stall);
    }
    std::printf("  %s, 8 x 5 board, %s renderer, %d decoding threads, %d deals:\n",
                photos ? "Pictures folder of 20 photographs of 4000 x 3000" : "built-in deck (Cyberpunk)",
                view.rendererInterface()->graphicsApi() == QSGRendererInterface::Software ? "software" : "hardware",
                threads, int(totals.size()));
    std::printf("    floor: the same files decoded on %d threads   median %7.1f ms\n", threads, median(floors));
    std::printf("    deal to board shown          median %7.1f ms  worst %7.1f ms   ratio to the floor %.2f "
                "(worst %.2f)\n",
                median(totals), worst(totals), median(totalRatios), worst(totalRatios));
    std::printf("    model's new board to shown   median %7.1f ms  worst %7.1f ms   ratio to the floor %.2f "
                "(worst %.2f)\n"
                "                                 = %.1f frame periods of 16.7 ms (worst %.1f); frames swapped until "
                "shown: median %.0f, worst %.0f\n",
                median(rebuilds), worst(rebuilds), median(rebuildRatios), worst(rebuildRatios),
                median(rebuilds) / (1000.0 / 60), worst(rebuilds) / (1000.0 / 60), median(frames), worst(frames));
    std::printf("    longest GUI-thread stall from the deal's start (a card's flip running) to the board shown: "
                "median %.1f ms, worst %.1f ms\n",
                median(stalls), worst(stalls));
    const char *what = photos ? "photo_round_change" : "deck_round_change";
    std::printf("RESULT %s_gui_stall_ms %.1f ms\n", what, worst(stalls));
    std::printf("RESULT %s_gui_stall_median_ms %.1f ms\n", what, median(stalls));
    std::printf("RESULT %s_deal_vs_floor %.2f ratio\n", what, median(totalRatios));
    std::printf("RESULT %s_floor_ms %.1f ms\n", what, median(floors));
    std::printf("RESULT %s_deal_to_board_ms %.1f ms\n", what, median(totals));
    return 0;
}
