// The model's highscore file work off the GUI thread: what observers see
// while it is pending and when it comes back, stale results, and quitting
// with a write pending.
#include "GameDriver.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "Settings.h"
#include "TestServices.h"
#include "Worker.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <QtTest>

using Internals = MemoryGameInternals;

namespace {

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

std::optional<QList<HighscoreEntry>> storedRecords(const TestServices &t)
{
    QFile f(t.highscoreFile());
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return HighscoreJson::decode(f.readAll());
}

HighscoreEntry solo(const char *name, qint64 seconds, qint64 cards = 1)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), QString::fromLatin1(name), std::nullopt,
                          std::nullopt, seconds, 1, std::nullopt, std::nullopt, cards, 1};
}

HighscoreEntry soloWith(const char *name, qint64 seconds, qint64 failures)
{
    HighscoreEntry e = solo(name, seconds);
    e.failedAttempts = failures;
    return e;
}

HighscoreEntry versusEntry(const char *one, const char *two, qint64 s1, qint64 s2)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("versus"), QString::fromLatin1(one), QString::fromLatin1(two),
                          std::nullopt, 30, 0, s1, s2, 1, 1};
}

QStringList names(const QList<HighscoreEntry> &entries)
{
    QStringList out;
    for (const HighscoreEntry &e : entries)
        out.append(e.playerName);
    return out;
}

// Records every announcement of the model that a game's end makes, in order.
struct Announcements
{
    explicit Announcements(MemoryGame &game)
    {
        const auto note = [this](const char *name) { return [this, name] { seen.append(QLatin1String(name)); }; };
        QObject::connect(&game, &MemoryGame::bestTimeScoresChanged, note("time"));
        QObject::connect(&game, &MemoryGame::bestFailureScoresChanged, note("failures"));
        QObject::connect(&game, &MemoryGame::bestVersusScoresChanged, note("versus"));
        QObject::connect(&game, &MemoryGame::gameCompletedChanged, note("completed"));
        QObject::connect(&game, &MemoryGame::isGameActiveChanged, note("active"));
        QObject::connect(&game, &MemoryGame::winnerTextChanged, note("winner"));
        QObject::connect(&game, &MemoryGame::headerTextChanged, note("header"));
    }
    QStringList seen;
};

// A worker whose jobs the test runs in two steps: the work, and later the
// completion on the GUI thread, as a pool hands it over through the event loop.
class SteppedWorker final : public Worker
{
public:
    int pendingCount() const { return int(m_jobs.size()); }
    void runWork(int index) { m_completions[index] = m_jobs.at(index)(); }
    void deliver(int index) { m_completions.take(index)(); }

protected:
    void submit(Job job) override { m_jobs.append(std::move(job)); }

private:
    QList<Job> m_jobs;
    QHash<int, std::function<void()>> m_completions;
};

} // namespace

class HighscoreWorkTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingIsPublishedBeforeTheWorkerIsDone();
    void staleResultsAreDropped_data();
    void staleResultsAreDropped();
    void gameEndAnnouncesListsAfterItsTexts();
    void quitWithAWritePending_data();
    void quitWithAWritePending();
    void quitRacingAPoolThread();
    void poolResultsArriveOnTheGuiThread();
    void exportWaitsForItsWrite_data();
    void exportWaitsForItsWrite();
    void finishedGameTellsWhatItEntered_data();
    void finishedGameTellsWhatItEntered();
    void recordIsForgotten_data();
    void recordIsForgotten();
};

namespace {

// Plays a one-round game on the Kids deck to its end with the given misses,
// the clock showing `seconds` at the end; the worker is held from the last pair on.
void finishGame(TestServices &t, MemoryGame &game, bool versus, int misses, int seconds)
{
    if (versus) {
        game.setIsVersusMode(true);
        game.setPlayerOneName(QStringLiteral("Anna"));
        game.setPlayerTwoName(QStringLiteral("Ben"));
    } else {
        game.setPlayerName(QStringLiteral("Anna"));
    }
    game.startNewGame();
    for (int i = 0; i < misses; ++i)
        GameDriver::missAndWait(game, t.scheduler);
    Internals::setElapsed(game, seconds);
    t.worker.hold();
    GameDriver::clearBoard(game);
    QVERIFY(game.gameCompleted());
}

const HighscoreEntry *entryOf(const QList<HighscoreEntry> &list, const QString &name)
{
    for (const HighscoreEntry &e : list)
        if (e.playerName == name)
            return &e;
    return nullptr;
}

} // namespace

void HighscoreWorkTest::nothingIsPublishedBeforeTheWorkerIsDone()
{
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({solo("old", 50)}));
    t.worker.hold();
    MemoryGame game(t.services());
    QVERIFY(game.bestTimeScores().isEmpty()); // start-up does not wait for the file
    QCOMPARE(t.worker.pendingCount(), 1);
    t.worker.runAll();
    QCOMPARE(names(game.bestTimeScores()), QStringList{"old"});

    game.setPlayerName(QStringLiteral("new"));
    Internals::setResult(game, 10, 0);
    QSignalSpy times(&game, &MemoryGame::bestTimeScoresChanged);
    Internals::storeSolo(game);
    QCOMPARE(times.size(), 0);
    QCOMPARE(names(storedRecords(t).value()), QStringList{"old"}); // not written yet
    t.worker.runAll();
    QCOMPARE(times.size(), 1);
    QCOMPARE(names(game.bestTimeScores()), (QStringList{"new", "old"}));
    QCOMPARE(names(storedRecords(t).value()), (QStringList{"old", "new"}));
}

void HighscoreWorkTest::staleResultsAreDropped_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<int>("timeAnnouncements");
    // "1"/"2": reload with that layout set; "r": reset; "s": store a result on layout 1.
    QTest::newRow("two reloads: the later one wins") << "1 2" << QStringList{"two"} << 1;
    QTest::newRow("three reloads") << "2 1 2" << QStringList{"two"} << 1;
    QTest::newRow("reload, then reset") << "1 r" << QStringList() << 1;
    QTest::newRow("reset, then reload: it reads after the removal") << "r 1" << QStringList() << 2;
    QTest::newRow("store, then the flow's reload") << "s 1" << (QStringList{"new", "one"}) << 1;
    QTest::newRow("store, reload, reset") << "s 1 r" << QStringList() << 1;
}

// Several computations asked for before the worker comes back: only the last
// one is published, and a reset keeps what was asked for before it out.
void HighscoreWorkTest::staleResultsAreDropped()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, shown);
    QFETCH(int, timeAnnouncements);
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({solo("one", 50, 1), solo("two", 40, 2)}));
    MemoryGame game(t.services());
    QCOMPARE(names(game.bestTimeScores()), QStringList{"one"});
    t.worker.hold();
    game.setPlayerName(QStringLiteral("new"));
    Internals::setResult(game, 10, 0);
    QSignalSpy times(&game, &MemoryGame::bestTimeScoresChanged);
    for (const QString &step : steps.split(u' ')) {
        if (step == u"r") {
            game.resetHighscores();
        } else if (step == u"s") {
            t.settings->setInteger(SettingsKeys::amountCards, 1);
            Internals::storeSolo(game);
        } else {
            t.settings->setInteger(SettingsKeys::amountCards, step.toInt());
            game.reloadHighscoresForCurrentSettings();
        }
    }
    QCOMPARE(times.size(), steps.contains(u'r') ? 1 : 0); // a reset empties the lists at once
    t.worker.runAll();
    QCOMPARE(names(game.bestTimeScores()), shown);
    QCOMPARE(times.size(), timeAnnouncements);
    if (steps.endsWith(u'r'))
        QVERIFY(!QFileInfo::exists(t.highscoreFile())); // the reset ran after the store
}

// The flags and texts of a finished game come at once; the lists, from the
// one computation after the store and its reload, when the worker is done.
void HighscoreWorkTest::gameEndAnnouncesListsAfterItsTexts()
{
    TestServices t;
    t.makeDeck(QStringLiteral("Kids"), 12);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    MemoryGame game(t.services());
    game.setPlayerName(QStringLiteral("Anna"));
    game.startNewGame();
    t.worker.hold();
    Announcements announcements(game);
    GameDriver::clearBoard(game);
    QVERIFY(game.gameCompleted());
    QCOMPARE(announcements.seen, (QStringList{"completed", "active", "winner", "header"}));
    QVERIFY(game.bestTimeScores().isEmpty());
    t.worker.runAll();
    QCOMPARE(announcements.seen,
             (QStringList{"completed", "active", "winner", "header", "time", "failures", "versus"}));
    QCOMPARE(names(game.bestTimeScores()), QStringList{"Anna"});
}

void HighscoreWorkTest::quitWithAWritePending_data()
{
    QTest::addColumn<QString>("moment");
    QTest::newRow("store not started") << "held";
    QTest::newRow("store and reload not started") << "held with reload";
    QTest::newRow("store written, its result on the way") << "worked";
}

// Quitting (the model's destructor) with a store still pending: the result is
// in the file afterwards, exactly once, and a completion that comes after the
// model is gone does nothing.
void HighscoreWorkTest::quitWithAWritePending()
{
    QFETCH(QString, moment);
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({solo("old", 50)}));
    SteppedWorker stepped;
    Services services = t.services();
    if (moment == u"worked")
        services.worker = &stepped;
    else
        t.worker.hold();
    auto game = std::make_unique<MemoryGame>(services);
    game->setPlayerName(QStringLiteral("Anna"));
    Internals::setResult(*game, 75, 2);
    Internals::storeSolo(*game);
    if (moment == u"held with reload")
        game->reloadHighscoresForCurrentSettings();
    if (moment == u"worked") {
        // The queue gives the worker one job at a time: the start-up reload first.
        QCOMPARE(stepped.pendingCount(), 1);
        stepped.runWork(0);
        stepped.deliver(0);
        QCOMPARE(stepped.pendingCount(), 2);
        stepped.runWork(1); // the store; its completion not delivered
    }
    game.reset();
    QCOMPARE(names(storedRecords(t).value()), (QStringList{"old", "Anna"}));
    if (moment == u"worked") {
        stepped.deliver(1);
    } else {
        t.worker.runAll(); // the worker's late turn finds the jobs done
    }
    QCOMPARE(names(storedRecords(t).value()), (QStringList{"old", "Anna"}));
}

// A real pool thread and the quit race for the same store: whichever takes
// it, the result is written once.
void HighscoreWorkTest::quitRacingAPoolThread()
{
    TestServices t;
    ThreadPoolWorker pool(2);
    Services services = t.services();
    services.worker = &pool;
    for (int i = 0; i < 20; ++i) {
        auto game = std::make_unique<MemoryGame>(services);
        QSignalSpy published(game.get(), &MemoryGame::bestTimeScoresChanged);
        QTRY_VERIFY(!published.isEmpty()); // the start-up reload is done: the store goes to the pool at once
        game->setPlayerName(QStringLiteral("P%1").arg(i));
        Internals::storeSolo(*game);
        game.reset();
        QCOMPARE(storedRecords(t).value().size(), i + 1);
        QCOMPARE(storedRecords(t).value().last().playerName, QStringLiteral("P%1").arg(i));
    }
    pool.waitForDone();
    QCoreApplication::processEvents(); // completions for models that are gone
    QCOMPARE(storedRecords(t).value().size(), 20);
}

void HighscoreWorkTest::poolResultsArriveOnTheGuiThread()
{
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({solo("old", 50)}));
    ThreadPoolWorker pool;
    Services services = t.services();
    services.worker = &pool;
    MemoryGame game(services);
    QList<QThread *> threads;
    connect(&game, &MemoryGame::bestTimeScoresChanged, this, [&] { threads.append(QThread::currentThread()); },
            Qt::DirectConnection);
    QVERIFY(game.bestTimeScores().isEmpty()); // however fast the pool, the result waits for the event loop
    QTRY_COMPARE(names(game.bestTimeScores()), QStringList{"old"});

    game.setPlayerName(QStringLiteral("new"));
    Internals::setResult(game, 10, 0);
    Internals::storeSolo(game);
    game.reloadHighscoresForCurrentSettings();
    QCOMPARE(names(game.bestTimeScores()), QStringList{"old"});
    QTRY_COMPARE(names(game.bestTimeScores()), (QStringList{"new", "old"}));
    pool.waitForDone();
    QCoreApplication::processEvents();
    QCOMPARE(threads, (QList<QThread *>{thread(), thread()})); // one per computation published
}

void HighscoreWorkTest::exportWaitsForItsWrite_data()
{
    QTest::addColumn<bool>("writable");
    QTest::newRow("written: the browser opens") << true;
    QTest::newRow("not written: the alert") << false;
}

void HighscoreWorkTest::exportWaitsForItsWrite()
{
    QFETCH(bool, writable);
    TestServices t;
    const QString page = t.supportDir() + QStringLiteral("/Vendralo/highscores.html");
    if (!writable)
        writeBytes(page + QStringLiteral("/inside"), "x"); // a folder where the page goes
    MemoryGame game(t.services());
    t.worker.hold();
    Internals::storeSolo(game);
    game.openHighscoresHTML();
    t.scheduler.runPosted();
    QVERIFY(t.opener.opened.isEmpty());
    QVERIFY(t.alerts.history().isEmpty());
    QCOMPARE(t.worker.pendingCount(), 1); // the export waits behind the store

    t.worker.runAll();
    t.scheduler.runPosted();
    if (writable) {
        QCOMPARE(t.opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
        QVERIFY(t.alerts.history().isEmpty());
        QFile written(page);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QVERIFY(written.readAll().contains("data-mode=\"solo\"")); // the store came first
    } else {
        QVERIFY(t.opener.opened.isEmpty());
        QCOMPARE(t.alerts.history().size(), 1);
        QCOMPARE(t.alerts.history().first().message, qtTrId("highscores_export_error_title"));
        QVERIFY(!t.alerts.history().first().informativeText.isEmpty());
    }
}


void HighscoreWorkTest::finishedGameTellsWhatItEntered_data()
{
    QTest::addColumn<QList<HighscoreEntry>>("stored");
    QTest::addColumn<bool>("versus");
    QTest::addColumn<int>("misses");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("first in both solo lists") << QList<HighscoreEntry>{soloWith("old", 50, 3)} << false << 1 << 40
                                              << "New best time!\nFewest failed attempts!";
    QTest::newRow("second in times, first in failures")
        << QList<HighscoreEntry>{soloWith("fast", 20, 4), soloWith("slow", 90, 2)} << false << 1 << 40
        << "Place 2 in the best times!\nFewest failed attempts!";
    QTest::newRow("only the times list") << QList<HighscoreEntry>{soloWith("careful", 90, 0)} << false << 1 << 40
                                         << "New best time!\nPlace 2 for fewest failed attempts!";
    QList<HighscoreEntry> full;
    for (int i = 0; i < 10; ++i)
        full.append(soloWith("better", 5 + i, 0));
    QTest::newRow("enters no list") << full << false << 1 << 40 << QString();
    QTest::newRow("other boards only") << QList<HighscoreEntry>{solo("elsewhere", 1, 2)} << false << 0 << 40
                                       << "New best time!\nFewest failed attempts!";
    QTest::newRow("versus, into the list")
        << QList<HighscoreEntry>{versusEntry("Cleo", "Dan", 3, 3)} << true << 0 << 30 << "New top-10 result!";
}

// After the lists of a finished game are shown, the model tells which of them
// its result entered and which entry it is; nothing when it entered none.
void HighscoreWorkTest::finishedGameTellsWhatItEntered()
{
    QFETCH(QList<HighscoreEntry>, stored);
    QFETCH(bool, versus);
    QFETCH(int, misses);
    QFETCH(int, seconds);
    QFETCH(QString, text);
    TestServices t;
    t.makeDeck(QStringLiteral("Kids"), 12);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    writeBytes(t.highscoreFile(), HighscoreJson::encode(stored));
    MemoryGame game(t.services());
    Announcements announcements(game);
    QObject::connect(&game, &MemoryGame::latestResultChanged, [&] { announcements.seen.append(QStringLiteral("record")); });
    finishGame(t, game, versus, misses, seconds);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(game.recordText().isEmpty()); // the lists are not back yet
    QVERIFY(game.latestResultId().isNull());
    announcements.seen.clear();
    t.worker.runAll();

    QCOMPARE(game.recordText(), text);
    const std::optional<QList<HighscoreEntry>> file = storedRecords(t);
    QVERIFY(file.has_value());
    const HighscoreEntry *written = entryOf(*file, QStringLiteral("Anna"));
    QVERIFY(written);
    if (text.isEmpty()) {
        QVERIFY(game.latestResultId().isNull());
        QVERIFY(!announcements.seen.contains(QStringLiteral("record")));
        return;
    }
    QCOMPARE(game.latestResultId(), written->id);
    const QList<HighscoreEntry> &shown = versus ? game.bestVersusScores() : game.bestTimeScores();
    const HighscoreEntry *listed = entryOf(shown, QStringLiteral("Anna"));
    QVERIFY(listed);
    QCOMPARE(listed->id, written->id);
    // Told once, after the lists that hold it.
    QCOMPARE(announcements.seen.count(QStringLiteral("record")), 1);
    QCOMPARE(announcements.seen.last(), QStringLiteral("record"));
    QVERIFY(announcements.seen.contains(versus ? QStringLiteral("versus") : QStringLiteral("time")));
}

void HighscoreWorkTest::recordIsForgotten_data()
{
    QTest::addColumn<QString>("step");
    QTest::addColumn<bool>("kept");
    QTest::newRow("the next game starts") << "start" << false;
    QTest::newRow("reset") << "reset" << false;
    QTest::newRow("lists for another board") << "other board" << false;
    QTest::newRow("lists for the versus mode") << "versus" << false;
    QTest::newRow("a reload for the same settings") << "same" << true;
    QTest::newRow("End game of a versus game stores quietly") << "end versus" << false;
}

// The record belongs to the finished game and to the lists it entered.
void HighscoreWorkTest::recordIsForgotten()
{
    QFETCH(QString, step);
    QFETCH(bool, kept);
    TestServices t;
    t.makeDeck(QStringLiteral("Kids"), 12);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    MemoryGame game(t.services());
    finishGame(t, game, false, 0, 30);
    if (QTest::currentTestFailed())
        return;
    t.worker.runAll();
    t.worker.hold(false);
    QCOMPARE(game.recordText(), QStringLiteral("New best time!\nFewest failed attempts!"));
    const QUuid id = game.latestResultId();
    QVERIFY(!id.isNull());

    QSignalSpy changes(&game, &MemoryGame::latestResultChanged);
    if (step == u"start") {
        game.startNewGame();
    } else if (step == u"reset") {
        game.resetHighscores();
    } else if (step == u"other board") {
        t.settings->setInteger(SettingsKeys::amountCards, 2);
        game.reloadHighscoresForCurrentSettings();
    } else if (step == u"versus") {
        game.setIsVersusMode(true);
        game.reloadHighscoresForCurrentSettings();
    } else if (step == u"same") {
        game.reloadHighscoresForCurrentSettings();
    } else if (step == u"end versus") {
        game.setIsVersusMode(true);
        game.setPlayerOneName(QStringLiteral("Anna"));
        game.setPlayerTwoName(QStringLiteral("Ben"));
        game.startNewGame();
        GameDriver::findPairs(game, 1);
        game.endGame();
    }
    QCOMPARE(game.latestResultId().isNull(), !kept);
    QCOMPARE(game.recordText().isEmpty(), !kept);
    if (kept) {
        QCOMPARE(game.latestResultId(), id);
        QCOMPARE(changes.size(), 0);
        QCOMPARE(game.bestTimeScores().first().id, id);
    } else {
        QCOMPARE(changes.size(), 1);
    }
}

QTEST_MAIN(HighscoreWorkTest)
#include "tst_highscore_work.moc"
