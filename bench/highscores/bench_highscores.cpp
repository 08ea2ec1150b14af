// Time of the highscore operations with many stored records: one stored
// result (read, append, atomic write, rank), a reload of the lists, and the
// export page. Prints the median of several runs per size.
#include "AlertQueue.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "NotificationCenter.h"
#include "Scheduler.h"
#include "Services.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <algorithm>
#include <functional>

namespace {

class NoOpener final : public UrlOpener
{
public:
    bool open(const QUrl &) override { return true; }
};

// A plausible history: every layout, a few round counts, both modes.
QList<HighscoreEntry> history(int count)
{
    QRandomGenerator random(20261218);
    static const QStringList names{"Anna", "Ben", "Cem", "Dana", "Eve", "Finn", "Gül", "Hannes", "Ida", "Jürgen"};
    QList<HighscoreEntry> entries;
    entries.reserve(count);
    for (int i = 0; i < count; ++i) {
        HighscoreEntry e;
        e.amountCards = random.bounded(1, 7);
        e.amountRounds = random.bounded(1, 4);
        e.elapsedSeconds = random.bounded(20, 900);
        e.failedAttempts = random.bounded(0, 60);
        e.playerName = names.at(random.bounded(names.size())) + QString::number(i % 97);
        if (random.bounded(4) == 0) {
            e.gameMode = QStringLiteral("versus");
            e.secondPlayerName = names.at(random.bounded(names.size()));
            e.firstPlayerScore = random.bounded(0, 21);
            e.secondPlayerScore = random.bounded(0, 21);
            if (*e.firstPlayerScore != *e.secondPlayerScore)
                e.winnerName = *e.firstPlayerScore > *e.secondPlayerScore ? e.playerName : *e.secondPlayerName;
        } else {
            e.gameMode = QStringLiteral("solo");
        }
        entries.append(e);
    }
    return entries;
}

double medianMs(int runs, const std::function<void()> &work)
{
    QList<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times.at(times.size() / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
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
        SettingsStore settings(dir.path() + QStringLiteral("/settings.ini"));
        NotificationCenter notifications;
        QtScheduler scheduler;
        AlertQueue alerts(&scheduler);
        NoOpener opener;
        Services services;
        services.settings = &settings;
        services.notifications = &notifications;
        services.scheduler = &scheduler;
        services.alerts = &alerts;
        services.urlOpener = &opener;
        services.applicationSupportDirectory = support;

        const HighscoreStore store(support);
        if (!store.write(history(count)))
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
           "sorted records; export: read, sort, build, write highscores.html. Medians of 15 runs (5 at 100000).\n";
    return 0;
}
