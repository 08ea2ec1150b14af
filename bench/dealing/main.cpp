// Dealing speed and memory.
//
//   bench_dealing            makes the fixtures (once) and runs every measurement,
//                            each in a child process of its own
//
// Speed: the median time of dealing 20 pairs (loadRound) from a deck of 30
// PNG pictures of 512 x 512 and from a deck of 200 JPEG photographs of
// 4000 x 3000, against the median time of decoding 20 of the same files to
// card size one after the other, in the same process. Once pinned to one core,
// once with every core.
// Memory: the peak resident memory of dealing a 40-card board from the
// photographs, above the idle process.
// Photo library: a deal of 20 pairs from a Pictures folder of 20 JPEG
// photographs of 4000 x 3000, as the game deals it (on its worker, the board
// published through the event loop), against decoding the same 20 files with
// every core; and the longest gap between the ticks of a 1 ms timer on
// the GUI thread while the deal runs.
// Forged pictures: the peak resident memory of a deal from a Pictures folder of
// eight tiny arithmetic-coded progressive JPEGs (SOF10) that claim 5500 x 5500.
// Walk: the Pictures folder's listing at a deal, 10,000 files, first and later.
// Rebuild (with a display, see Rebuild.cpp): a round change as the player
// sees it, a card's flip running while the next board is dealt, from the
// built-in deck and from the Pictures folder: the longest GUI-thread stall and
// the deal to the board shown against the decode floor.
// Every figure is also printed as a line RESULT <name> <value> <unit>.
//
//   bench_dealing --rebuild [photos]   only the view's rebuild, in this process
#include "AlertQueue.h"
#include "Rebuild.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "BenchSupport.h"
#include "StallMeter.h"
#include "NotificationCenter.h"
#include "PictureDecoding.h"
#include "PicturesFolderLibrary.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "Worker.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <cstdio>
#include <numeric>
#include <fcntl.h>
#include <sched.h>
#include <sys/stat.h>

namespace {

using bench::median;

// Deck names are used twice, as the folder below fixtures/Cards and as the value of the cardDeck
// setting in Rig::deal, so a renamed deck needs its pictures made again under the new name.
const QString pngDeck = QStringLiteral("Png512");
const QString photoDeck = QStringLiteral("Photos4000");
constexpr int pngCount = 30;
constexpr int photoCount = 200;
// One picture for each of the 20 pairs: a deal then needs the whole folder, and runPhotos can
// compare it with decoding the same files. runPhotos refuses any other count.
constexpr int picturesFolderCount = 20;

// Beside the executable; also before the application object exists.
QString fixtureRoot()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath() + QStringLiteral("/fixtures");
}

QString picturesFolder()
{
    return fixtureRoot() + QStringLiteral("/Pictures");
}

QString deckFolder(const QString &deck)
{
    return fixtureRoot() + QStringLiteral("/Cards/") + deck;
}

// Something like a photograph: soft gradients, shapes, fine grain, so that
// the JPEG files have the size and decoding cost of real ones.
QImage syntheticPhoto(const QSize &size, quint32 seed)
{
    // The fixed seed makes the picture repeatable. Each draw advances the generator, so adding or
    // moving one changes everything drawn after it.
    QRandomGenerator random(seed);
    QImage image(size, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, size.width() * 0.3, size.height());
    sky.setColorAt(0, QColor::fromHsv(random.bounded(360), 120, 230));
    sky.setColorAt(1, QColor::fromHsv(random.bounded(360), 200, 90));
    p.fillRect(image.rect(), sky);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 40; ++i) {
        QColor c = QColor::fromHsv(random.bounded(360), 80 + random.bounded(170), 60 + random.bounded(190));
        c.setAlpha(90 + random.bounded(160));
        p.setPen(Qt::NoPen);
        p.setBrush(c);
        // For a width of 4000 this gives 200 + 0..1332, so ellipses 200 to 1532 pixels wide. They
        // may reach past the right and bottom edges, where the painter clips them.
        const int w = size.width() / 20 + random.bounded(size.width() / 3);
        const int h = size.height() / 20 + random.bounded(size.height() / 3);
        p.drawEllipse(random.bounded(size.width()), random.bounded(size.height()), w, h);
    }
    // Painting has to be over before the loop writes into the pixel memory. The cast to QRgb
    // relies on Format_RGB32, which stores one 32-bit value per pixel.
    p.end();
    for (int y = 0; y < size.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // bounded(17) yields 0..16, so the grain is -8..8. All three channels get the same
            // amount, which shifts brightness; the clamp keeps 250 + 8 at 255 instead of letting
            // it spill into the next channel.
            const int grain = int(random.bounded(17)) - 8;
            const QRgb v = line[x];
            line[x] = qRgb(std::clamp(qRed(v) + grain, 0, 255), std::clamp(qGreen(v) + grain, 0, 255),
                           std::clamp(qBlue(v) + grain, 0, 255));
        }
    }
    return image;
}

void makePictures(const QString &folder, int count, const QSize &size, const char *format, const char *suffix,
                  int quality)
{
    QDir dir(folder);
    if (dir.entryList(QDir::Files).size() == count)
        return;
    std::printf("making %d fixture pictures in %s ...\n", count, qPrintable(folder));
    std::fflush(stdout);
    dir.removeRecursively();
    QDir().mkpath(folder);
    QList<int> indexes(count);
    std::iota(indexes.begin(), indexes.end(), 0);
    // A pool of its own: Qt's raster engine draws with the global one.
    QThreadPool makers;
    QtConcurrent::blockingMap(&makers, indexes, [&](int i) {
        const QString path = QStringLiteral("%1/picture%2.%3").arg(folder).arg(i, 3, 10, QLatin1Char('0')).arg(suffix);
        syntheticPhoto(size, 1000 + quint32(i)).save(path, format, quality);
    });
}

void makeDeck(const QString &deck, int count, const QSize &size, const char *format, const char *suffix, int quality)
{
    makePictures(deckFolder(deck), count, size, format, suffix, quality);
}

// Reads one number from the process status. The field is passed with its colon: for "VmRSS:
// 61440 kB" the text after the field is trimmed, cut at the space and returned as 61440. The
// result is -1 if the file can't be opened or the field is absent.
qint64 procStatusKB(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

// Sets the peak resident size back to the current one.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // QFile buffers the byte and passes it on when it closes at the end of this function, so
    // before the caller goes on to deal. VmHWM is the value that drops.
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

// The game model on a private settings file, dealing from the fixture decks.
struct Rig
{
    Rig()
    {
        Localization::install(QLocale(QLocale::English));
        // The settings file lives in the temporary folder, so a run neither reads nor changes the
        // user's own settings.
        settings = std::make_unique<SettingsStore>(dir.filePath(QStringLiteral("settings.ini")));
        createDefaultSettings(*settings);
        // This setting has to give the 40-card board that deal() checks for.
        settings->setInteger(SettingsKeys::amountCards, 6);
        services.settings = settings.get();
        services.notifications = &notifications;
        services.scheduler = &scheduler;
        services.alerts = &alerts;
        services.resourceDirectory = fixtureRoot();
        services.applicationSupportDirectory = dir.path();
        game = std::make_unique<MemoryGame>(services);
    }

    // Deals one board and returns when it is complete. No worker is set in these services, and the
    // cards are counted straight after loadRound. A wrong count ends the process with 1, which the
    // parent sees as a failure, so no time is reported for a broken deal.
    void deal(const QString &deck)
    {
        settings->setString(SettingsKeys::cardDeck, deck);
        MemoryGameInternals::loadRound(*game, 1);
        if (game->cards().size() != 40) {
            std::fprintf(stderr, "deal from %s failed: %s\n", qPrintable(deck), qPrintable(game->headerText()));
            std::exit(1);
        }
    }

    // The order of the members matters. They are destroyed from the bottom up, so the game goes
    // before the services it was given, and the folder is removed last. The scheduler must also
    // stand above alerts, which takes its address.
    QTemporaryDir dir;
    std::unique_ptr<SettingsStore> settings;
    NotificationCenter notifications;
    QtScheduler scheduler;
    AlertQueue alerts{&scheduler};
    Services services;
    std::unique_ptr<MemoryGame> game;
};

QStringList deckFiles(const QString &deck)
{
    QStringList files;
    for (const QString &name : QDir(deckFolder(deck)).entryList(QDir::Files))
        files.append(deckFolder(deck) + u'/' + name);
    return files;
}

void measureSpeed(Rig &rig, const QString &deck, int rounds)
{
    const QStringList files = deckFiles(deck);
    QList<double> deals;
    QList<double> decodes;
    QList<double> fullDecodes;
    QElapsedTimer clock;
    for (int i = 0; i < rounds + 2; ++i) {
        auto timeDeal = [&] {
            clock.start();
            rig.deal(deck);
            return clock.nsecsElapsed() / 1e6;
        };
        // The same work without the deal around it: 20 of the files, one after the other.
        auto timeDecode = [&] {
            QStringList sample = files;
            std::shuffle(sample.begin(), sample.end(), *QRandomGenerator::global());
            sample.resize(20);
            clock.start();
            for (const QString &file : std::as_const(sample)) {
                if (decodePictureToFill(file, QSize(512, 512)).isNull())
                    std::exit(2);
            }
            return clock.nsecsElapsed() / 1e6;
        };
        // Taking turns at going first evens out what the one leaves the other (caches, clock speed).
        double dealMs = 0;
        double decodeMs = 0;
        if (i % 2) {
            decodeMs = timeDecode();
            dealMs = timeDeal();
        } else {
            dealMs = timeDeal();
            decodeMs = timeDecode();
        }
        QStringList sample = files;
        std::shuffle(sample.begin(), sample.end(), *QRandomGenerator::global());

        clock.start();
        for (int k = 0; k < 5; ++k)
            QImage whole(sample.at(k));
        const double fullMs = clock.nsecsElapsed() / 1e6 * 4; // per 20 pictures

        if (i >= 2) { // the first two warm the caches
            deals.append(dealMs);
            decodes.append(decodeMs);
            fullDecodes.append(fullMs);
        }
    }
    const double deal = median(deals);
    const double decode = median(decodes);
    std::printf("  %-10s deal 20 pairs: %8.1f ms   decode the 20 used one by one: %8.1f ms   ratio %.2f"
                "   (full-size decode of 20: %.0f ms)\n",
                qPrintable(deck), deal, decode, deal / decode, median(fullDecodes));
    std::printf("RESULT deal_%s_vs_serial_decode_%s %.2f ratio\n", qPrintable(deck),
                QThread::idealThreadCount() == 1 ? "one_core" : "every_core", deal / decode);
}

int runSpeed(bool oneCore)
{
    Rig rig;
    std::printf("%s (%d core%s):\n", oneCore ? "one core" : "every core", QThread::idealThreadCount(),
                QThread::idealThreadCount() == 1 ? "" : "s");
    measureSpeed(rig, pngDeck, 31);
    measureSpeed(rig, photoDeck, 15);
    return 0;
}

int runMemory(bool oneCore)
{
    Rig rig;
    const qint64 idle = procStatusKB("VmRSS:");
    if (!resetPeak()) {
        std::printf("  cannot reset the peak (no /proc/self/clear_refs)\n");
        return 1;
    }
    rig.deal(photoDeck);
    const qint64 peak = procStatusKB("VmHWM:");
    const qint64 held = procStatusKB("VmRSS:");
    // Steady state: a later round replaces a board that is already held.
    resetPeak();
    const qint64 before = procStatusKB("VmRSS:");
    rig.deal(photoDeck);
    const qint64 laterPeak = procStatusKB("VmHWM:");
    std::printf("  %s: idle %.1f MB; first deal of 40 cards from photographs: peak %.1f MB above idle, "
                "%.1f MB held after it; a later deal: peak %.1f MB above the memory before it\n",
                oneCore ? "one core" : "every core", idle / 1024.0, (peak - idle) / 1024.0, (held - idle) / 1024.0,
                (laterPeak - before) / 1024.0);
    std::printf("RESULT deal_peak_above_idle_%s_mb %.1f MB\n", oneCore ? "one_core" : "every_core",
                (peak - idle) / 1024.0);
    return 0;
}


int runPhotos(bool oneCore)
{
    Rig rig;
    ThreadPoolWorker worker;
    PicturesFolderLibrary library(rig.settings.get(), picturesFolder());
    rig.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
    rig.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    rig.services.worker = &worker;
    rig.services.photoLibrary = &library;
    MemoryGame game(rig.services);
    const QStringList files = library.imageAssets();
    if (files.size() != picturesFolderCount) {
        std::fprintf(stderr, "the Pictures folder holds %d pictures, not %d\n", int(files.size()), picturesFolderCount);
        return 1;
    }
    // The floor: the same 20 files decoded with every core the process may
    // use (a pool of its own; this thread waits).
    const int threads = std::max(1, QThread::idealThreadCount());
    QThreadPool floorPool;
    floorPool.setMaxThreadCount(threads);
    std::printf("%s (the floor decodes on %d thread%s):\n", oneCore ? "one core" : "every core", threads,
                threads == 1 ? "" : "s");
    StallMeter meter;
    QElapsedTimer clock;
    auto timeDeal = [&](double *stall) {
        QEventLoop loop;
        bool dealt = false;
        const QMetaObject::Connection done = QObject::connect(&game, &MemoryGame::cardsChanged, &loop, [&] {
            dealt = true;
            loop.quit();
        });
        meter.start();
        clock.start();
        MemoryGameInternals::loadRound(game, 1);
        if (!dealt)
            loop.exec();
        const double ms = clock.nsecsElapsed() / 1e6;
        *stall = meter.stop();
        QObject::disconnect(done);
        if (game.cards().size() != 40) {
            std::fprintf(stderr, "photo deal failed: %s\n", qPrintable(game.headerText()));
            std::exit(1);
        }
        return ms;
    };
    auto timeFloor = [&] {
        const auto decode = [](const QString &file) { return decodePictureToFill(file, QSize(512, 512)); };
        clock.start();
        QList<QImage> decoded;
        if (threads == 1) {
            for (const QString &file : files)
                decoded.append(decode(file));
        } else {
            decoded = QtConcurrent::blockingMapped<QList<QImage>>(&floorPool, files, decode);
        }
        const double ms = clock.nsecsElapsed() / 1e6;
        for (const QImage &picture : decoded) {
            if (picture.isNull())
                std::exit(2);
        }
        return ms;
    };

    QList<double> deals;
    QList<double> floors;
    QList<double> ratios;
    QList<double> stalls;
    constexpr int rounds = 15;
    for (int i = 0; i < rounds + 2; ++i) {
        double stall = 0;
        double dealMs = 0;
        double floorMs = 0;
        if (i % 2) {
            floorMs = timeFloor();
            dealMs = timeDeal(&stall);
        } else {
            dealMs = timeDeal(&stall);
            floorMs = timeFloor();
        }
        if (i >= 2) {
            deals.append(dealMs);
            floors.append(floorMs);
            ratios.append(dealMs / floorMs);
            stalls.append(stall);
        }
    }
    const auto [lowRatio, highRatio] = std::minmax_element(ratios.begin(), ratios.end());
    std::printf("  Pictures folder, 20 photographs of 4000 x 3000: deal 20 pairs %7.1f ms   decode the same 20 with every "
                "core %7.1f ms   ratio %.2f (%.2f-%.2f)\n",
                median(deals), median(floors), median(ratios), *lowRatio, *highRatio);
    std::printf("  longest GUI-thread stall during a deal: median %.1f ms, worst %.1f ms (of %d deals)\n",
                median(stalls), *std::max_element(stalls.begin(), stalls.end()), int(stalls.size()));
    const char *cores = oneCore ? "one_core" : "every_core";
    std::printf("RESULT photo_deal_vs_floor_%s %.2f ratio\n", cores, median(ratios));
    std::printf("RESULT photo_deal_ms_%s %.1f ms\n", cores, median(deals));
    return 0;
}

// A progressive JPEG of a few hundred bytes marked as arithmetic-coded
// (SOF10) and claiming size: Qt's own 16 x 16 file without its Huffman tables.
QByteArray arithmeticJpegClaiming(const QSize &size)
{
    QImage small(16, 16, QImage::Format_RGB32);
    small.fill(Qt::darkGray);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(true);
    writer.write(small);
    const auto segment = [&jpeg](quint8 wanted) -> qsizetype {
        for (qsizetype at = 2; at + 4 <= jpeg.size(); at += 2 + ((quint8(jpeg[at + 2]) << 8) | quint8(jpeg[at + 3]))) {
            if (quint8(jpeg[at + 1]) == wanted)
                return at;
        }
        return -1;
    };
    const qsizetype frame = segment(0xc2);
    if (frame < 0)
        return {};
    jpeg[frame + 1] = char(0xca);
    jpeg[frame + 5] = char(size.height() >> 8);
    jpeg[frame + 6] = char(size.height() & 0xff);
    jpeg[frame + 7] = char(size.width() >> 8);
    jpeg[frame + 8] = char(size.width() & 0xff);
    for (qsizetype table = segment(0xc4); table > 0; table = segment(0xc4))
        jpeg.remove(table, 2 + ((quint8(jpeg[table + 2]) << 8) | quint8(jpeg[table + 3])));
    return jpeg;
}

int runArithmeticFolder()
{
    QTemporaryDir folder;
    const QByteArray forged = arithmeticJpegClaiming(QSize(5500, 5500));
    for (int i = 1; i <= 8; ++i) {
        QFile file(folder.filePath(QStringLiteral("forged-%1.jpg").arg(i)));
        if (forged.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(forged) != forged.size())
            return 1;
    }
    Rig rig;
    ThreadPoolWorker worker;
    PicturesFolderLibrary library(rig.settings.get(), folder.path());
    rig.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
    rig.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    rig.settings->setInteger(SettingsKeys::amountCards, 1); // 6 pairs of the 8 files
    rig.services.worker = &worker;
    rig.services.photoLibrary = &library;
    MemoryGame game(rig.services);
    const qint64 idle = procStatusKB("VmHWM:");
    // Dealt, or refused for want of pictures (the game then ends).
    QEventLoop loop;
    bool done = false;
    const auto finish = [&] {
        done = true;
        loop.quit();
    };
    QObject::connect(&game, &MemoryGame::cardsChanged, &loop, finish);
    const QString refused = Localization::format("iphoto_not_enough_images", {QStringLiteral("6")});
    QObject::connect(&game, &MemoryGame::headerTextChanged, &loop, [&] {
        if (game.headerText() == refused)
            finish();
    });
    QElapsedTimer clock;
    clock.start();
    MemoryGameInternals::loadRound(game, 1);
    if (!done)
        loop.exec();
    std::printf("  8 files of %lld bytes claiming 5500 x 5500: peak %.1f MB (%.1f MB before the deal), "
                "deal %.1f ms, %d cards dealt\n",
                qint64(forged.size()), procStatusKB("VmHWM:") / 1024.0, idle / 1024.0, clock.nsecsElapsed() / 1e6,
                int(game.cards().size()));
    std::printf("RESULT forged_jpeg_deal_peak_mb %.1f MB\n", procStatusKB("VmHWM:") / 1024.0);
    return 0;
}

// The Pictures folder's walk at a deal: a folder of 10,000 files in 20
// subfolders, last changed an hour ago; the first deal's walk against a later one's.
int runWalk()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Pictures"));
    for (int f = 0; f < 20; ++f) {
        const QString folder = QStringLiteral("%1/Folder%2").arg(root).arg(f);
        QDir().mkpath(folder);
        for (int i = 0; i < 500; ++i) {
            QFile file(QStringLiteral("%1/photo%2.jpg").arg(folder).arg(i));
            if (!file.open(QIODevice::WriteOnly))
                return 1;
        }
    }
    const qint64 hourAgo = QDateTime::currentSecsSinceEpoch() - 3600;
    const struct timespec times[2] = {{hourAgo, 0}, {hourAgo, 0}};
    ::utimensat(AT_FDCWD, QFile::encodeName(root).constData(), times, 0);
    for (int f = 0; f < 20; ++f)
        ::utimensat(AT_FDCWD, QFile::encodeName(QStringLiteral("%1/Folder%2").arg(root).arg(f)).constData(), times, 0);
    Rig rig;
    PicturesFolderLibrary library(rig.settings.get(), root);
    QElapsedTimer clock;
    clock.start();
    const qsizetype first = library.imageAssets().size();
    const double firstMs = clock.nsecsElapsed() / 1e6;
    QList<double> later;
    for (int i = 0; i < 9; ++i) {
        clock.start();
        if (library.imageAssets().size() != first)
            return 1;
        later.append(clock.nsecsElapsed() / 1e6);
    }
    std::printf("  Pictures folder of %lld files in 20 folders: the first walk %.1f ms, a later deal's %.2f ms (median)\n",
                static_cast<long long>(first), firstMs, median(later));
    std::printf("RESULT pictures_folder_first_walk_ms %.1f ms\n", firstMs);
    std::printf("RESULT pictures_folder_later_walk_ms %.2f ms\n", median(later));
    return 0;
}

void pinToOneCore()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof(allowed), &allowed) != 0)
        return;
    // Takes the lowest core the process may use, not simply core 0, which may be outside the
    // allowed set: with 4 and 5 allowed it pins to 4.
    for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) {
            cpu_set_t one;
            CPU_ZERO(&one);
            CPU_SET(cpu, &one);
            sched_setaffinity(0, sizeof(one), &one);
            return;
        }
    }
}

int runChild(const QString &exe, const QStringList &args)
{
    QProcess child;
    // The child writes straight to this process's output, so the caller has to flush its own text
    // first or the lines can come out in the wrong order.
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(exe, args);
    // Waits without a time limit. A child that can't be started or that crashes counts as 1;
    // otherwise its own exit code is passed on.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit)
        return 1;
    return child.exitCode();
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list.append(QString::fromLocal8Bit(argv[i]));
        return list;
    }();
    const bool oneCore = args.contains(QStringLiteral("--one-core"));
    if (args.contains(QStringLiteral("--rebuild"))) {
        makePictures(picturesFolder(), picturesFolderCount, QSize(4000, 3000), "JPEG", "jpg", 90);
        return runRebuild(argc, argv, args.contains(QStringLiteral("photos")), QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR),
                          picturesFolder());
    }
    if (oneCore)
        pinToOneCore(); // before any thread exists, so that all inherit it
    QCoreApplication app(argc, argv);

    if (args.contains(QStringLiteral("--speed")))
        return runSpeed(oneCore);
    if (args.contains(QStringLiteral("--memory")))
        return runMemory(oneCore);
    if (args.contains(QStringLiteral("--photos")))
        return runPhotos(oneCore);
    if (args.contains(QStringLiteral("--arithmetic-folder")))
        return runArithmeticFolder();
    if (args.contains(QStringLiteral("--walk")))
        return runWalk();

    makeDeck(pngDeck, pngCount, QSize(512, 512), "PNG", "png", -1);
    makeDeck(photoDeck, photoCount, QSize(4000, 3000), "JPEG", "jpg", 90);
    makePictures(picturesFolder(), picturesFolderCount, QSize(4000, 3000), "JPEG", "jpg", 90);
    const QString exe = QCoreApplication::applicationFilePath();
    std::printf("Dealing (median of repeated deals, %d cores here)\n", QThread::idealThreadCount());
    std::fflush(stdout);
    int failures = 0;
    failures += runChild(exe, {QStringLiteral("--speed"), QStringLiteral("--one-core")});
    failures += runChild(exe, {QStringLiteral("--speed")});
    std::printf("Photo library (the game's worker and event loop)\n");
    std::fflush(stdout);
    failures += runChild(exe, {QStringLiteral("--photos"), QStringLiteral("--one-core")});
    failures += runChild(exe, {QStringLiteral("--photos")});
    failures += runChild(exe, {QStringLiteral("--walk")});
    std::printf("The view's rebuild after a deal (a window of the game's content view)\n");
    std::fflush(stdout);
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::printf("  NOT MEASURED: no display (bench/dealing/run gives one)\n");
    } else {
        failures += runChild(exe, {QStringLiteral("--rebuild")});
        failures += runChild(exe, {QStringLiteral("--rebuild"), QStringLiteral("photos")});
    }
    std::printf("Peak memory (each in a fresh process)\n");
    std::fflush(stdout);
    failures += runChild(exe, {QStringLiteral("--memory"), QStringLiteral("--one-core")});
    failures += runChild(exe, {QStringLiteral("--memory")});
    std::printf("Forged pictures in the Pictures folder (a fresh process)\n");
    std::fflush(stdout);
    failures += runChild(exe, {QStringLiteral("--arithmetic-folder")});
    return failures == 0 ? 0 : 1;
}
