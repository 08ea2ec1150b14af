// Kills a process with SIGKILL at random moments while it stores results
// through the game model, hundreds of times, and reads the highscore file with
// the real reader after every kill: it always holds every result whose append
// had returned, plus at most the one in flight, and an unreadable file that was
// being set aside is never lost. Several processes let go at the same moment
// keep every one of their results.
//
// The moments come from a seeded generator (the seed is printed when a check
// fails); where in an append a kill lands depends on real process timing, so
// each run tries other moments, all of which must pass.
#include "HighscoreJson.h"
#include "HighscoreStore.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

namespace {

constexpr quint32 seed = 20261218;
constexpr int appendKills = 200;
constexpr int setAsideKills = 120;
constexpr int simultaneousProcesses = 6;
constexpr int appendsPerProcess = 5;
constexpr int simultaneousRounds = 5;

struct Stored
{
    QString name;
    QUuid id;
};

struct Child
{
    QList<Stored> returned; // appends that had returned when the kill came
    QString error;          // why the child could not be killed as planned
};

// Starts the appender, waits for its model to stand, lets it append for the
// given number of microseconds and kills it.
Child runAndKill(const QString &support, const QString &tag, int delayMicroseconds)
{
    Child child;
    QProcess process;
    process.start(QStringLiteral(KILL_APPENDER), {support, tag});
    if (!process.waitForStarted(10000)) {
        child.error = QStringLiteral("the appender did not start: ") + process.errorString();
        return child;
    }
    QByteArray output;
    while (!output.contains("ready\n")) {
        if (!process.waitForReadyRead(20000)) {
            child.error = QStringLiteral("the appender never became ready");
            process.kill();
            process.waitForFinished();
            return child;
        }
        output += process.readAllStandardOutput();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds));
    ::kill(pid_t(process.processId()), SIGKILL);
    process.waitForFinished(20000);
    output += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::CrashExit) {
        child.error = QStringLiteral("the appender ended by itself with code %1: %2")
                          .arg(process.exitCode())
                          .arg(QString::fromLocal8Bit(process.readAllStandardError()));
        return child;
    }
    // A line cut off by the kill has no line feed yet and does not count.
    const QList<QByteArray> lines = output.left(output.lastIndexOf('\n') + 1).split('\n');
    for (const QByteArray &line : lines) {
        const QList<QByteArray> words = line.split(' ');
        if (words.size() == 3 && words[0] == "appended")
            child.returned.append({QString::fromUtf8(words[1]), QUuid::fromString(QLatin1StringView(words[2]))});
    }
    return child;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Empty when the file holds exactly `expected`, or `expected` and then the
// record in flight; otherwise what is wrong.
QString checkStored(const HighscoreStore &store, const QList<Stored> &expected, const QString &inFlight,
                    bool *inFlightStored)
{
    *inFlightStored = false;
    const bool exists = QFileInfo::exists(store.filePath());
    const std::optional<QList<HighscoreEntry>> read = store.read();
    if (!read) {
        if (!exists && expected.isEmpty())
            return {};
        return exists ? QStringLiteral("the file does not read: ") + QString::fromUtf8(contentOf(store.filePath()).left(200))
                      : QStringLiteral("the file is gone with %1 results returned").arg(expected.size());
    }
    if (read->size() != expected.size() && read->size() != expected.size() + 1)
        return QStringLiteral("the file holds %1 records, %2 were returned").arg(read->size()).arg(expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        if (read->at(i).id != expected.at(i).id || read->at(i).playerName != expected.at(i).name)
            return QStringLiteral("record %1 is %2, expected %3").arg(i).arg(read->at(i).playerName, expected.at(i).name);
    }
    if (read->size() > expected.size()) {
        if (read->last().playerName != inFlight)
            return QStringLiteral("the extra record is %1, the one in flight was %2").arg(read->last().playerName, inFlight);
        *inFlightStored = true;
    }
    return {};
}

QString failure(int kill, int delay, const QString &what)
{
    return QStringLiteral("seed %1, kill %2 after %3 us: %4").arg(seed).arg(kill).arg(delay).arg(what);
}

} // namespace

class KillTest : public QObject
{
    Q_OBJECT

private slots:
    void appendSurvivesAKillAtAnyMoment();
    void setAsideNeverLosesTheUnreadableFile();
    void simultaneousAppendsKeepEveryResult();
};

void KillTest::appendSurvivesAKillAtAnyMoment()
{
    QTemporaryDir dir;
    const HighscoreStore store(dir.path());
    std::mt19937 random(seed);
    // Appends take longer as the file grows; the range spans several of them.
    std::uniform_int_distribution<int> delay(0, 15000);
    QList<Stored> stored;
    int withInFlight = 0, withNoneReturned = 0;
    for (int kill = 0; kill < appendKills; ++kill) {
        const int wait = delay(random);
        const QString tag = QStringLiteral("run%1").arg(kill);
        const Child child = runAndKill(dir.path(), tag, wait);
        QVERIFY2(child.error.isEmpty(), qPrintable(failure(kill, wait, child.error)));
        for (qsizetype i = 0; i < child.returned.size(); ++i)
            QCOMPARE(child.returned.at(i).name, tag + u'-' + QString::number(i));
        const QList<Stored> expected = stored + child.returned;
        const QString inFlight = tag + u'-' + QString::number(child.returned.size());
        bool inFlightStored = false;
        const QString problem = checkStored(store, expected, inFlight, &inFlightStored);
        QVERIFY2(problem.isEmpty(), qPrintable(failure(kill, wait, problem)));
        stored = expected;
        if (inFlightStored) {
            ++withInFlight;
            stored.append({inFlight, store.read()->last().id});
        }
        withNoneReturned += child.returned.isEmpty() ? 1 : 0;
    }
    const QStringList left = QDir(QFileInfo(store.filePath()).path()).entryList(QDir::Files | QDir::Hidden);
    qInfo("files left: %s", qPrintable(left.join(u' ')));
    qInfo("%d kills, %lld results stored, %d kills after the file was replaced and before the append "
          "returned, %d before any append of the run returned",
          appendKills, qlonglong(stored.size()), withInFlight, withNoneReturned);
}

void KillTest::setAsideNeverLosesTheUnreadableFile()
{
    QTemporaryDir dir;
    const HighscoreStore store(dir.path());
    const QString file = store.filePath();
    const QString asidePrefix = QFileInfo(file).fileName() + QStringLiteral(".unreadable-");
    std::mt19937 random(seed);
    // The set-aside is the first thing the first append does once it holds the lock.
    std::uniform_int_distribution<int> delay(0, 12000);
    QList<QByteArray> unreadable; // every bad file written so far, all distinct
    bool lastStillThere = false;  // a run killed before the move leaves the file to the next one
    int notYetMoved = 0, movedOnly = 0, movedAndReplaced = 0;
    for (int kill = 0; kill < setAsideKills; ++kill) {
        if (!lastStillThere) {
            const QByteArray bad = "[{\"broken\": " + QByteArray::number(kill) + ", \"padding\": \""
                                   + QByteArray(int(random() % 4096), 'x');
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(out.write(bad), bad.size());
            unreadable.append(bad);
        }
        const int wait = delay(random);
        const QString tag = QStringLiteral("run%1").arg(kill);
        const Child child = runAndKill(dir.path(), tag, wait);
        QVERIFY2(child.error.isEmpty(), qPrintable(failure(kill, wait, child.error)));

        // Every bad file written so far is in exactly one place: set aside, or
        // (only the last one) still where it was.
        QHash<QByteArray, QStringList> places;
        qsizetype asideFiles = 0;
        for (const QString &name : QDir(QFileInfo(file).path()).entryList(QDir::Files | QDir::Hidden)) {
            if (name.startsWith(asidePrefix)) {
                ++asideFiles;
                places[contentOf(QFileInfo(file).dir().filePath(name))].append(name);
            }
        }
        const bool stillThere = QFileInfo::exists(file) && contentOf(file) == unreadable.last();
        for (qsizetype i = 0; i < unreadable.size(); ++i) {
            const qsizetype copies =
                places.value(unreadable.at(i)).size() + (i == unreadable.size() - 1 && stillThere ? 1 : 0);
            QVERIFY2(copies == 1, qPrintable(failure(kill, wait, QStringLiteral("bad file %1 is in %2 places").arg(i).arg(copies))));
        }
        QVERIFY2(asideFiles == unreadable.size() - (stillThere ? 1 : 0),
                 qPrintable(failure(kill, wait, QStringLiteral("%1 set-aside files for %2 bad files")
                                                    .arg(asideFiles).arg(unreadable.size()))));
        lastStillThere = stillThere;

        if (stillThere) {
            ++notYetMoved;
            QVERIFY2(child.returned.isEmpty(), qPrintable(failure(kill, wait, QStringLiteral("an append returned over an unmoved bad file"))));
            continue;
        }
        bool inFlightStored = false;
        const QString problem = checkStored(store, child.returned, tag + QStringLiteral("-")
                                                + QString::number(child.returned.size()), &inFlightStored);
        QVERIFY2(problem.isEmpty(), qPrintable(failure(kill, wait, problem)));
        (QFileInfo::exists(file) ? movedAndReplaced : movedOnly) += 1;
    }
    qInfo("%d kills: %d before the bad file was moved, %d after it was moved and before the new file was written, "
          "%d after the new file was written",
          setAsideKills, notYetMoved, movedOnly, movedAndReplaced);
}

void KillTest::simultaneousAppendsKeepEveryResult()
{
    QTemporaryDir dir;
    const HighscoreStore store(dir.path());
    // Some results already there, so that every append reads and rewrites a list.
    QList<HighscoreEntry> before;
    for (int i = 0; i < 200; ++i) {
        HighscoreEntry entry;
        entry.gameMode = QStringLiteral("solo");
        entry.playerName = QStringLiteral("earlier-%1").arg(i);
        before.append(entry);
    }
    QVERIFY(store.write(before));
    QHash<QUuid, QString> expected;
    for (const HighscoreEntry &entry : before)
        expected.insert(entry.id, entry.playerName);

    for (int round = 0; round < simultaneousRounds; ++round) {
        std::vector<std::unique_ptr<QProcess>> processes;
        for (int p = 0; p < simultaneousProcesses; ++p) {
            auto process = std::make_unique<QProcess>();
            process->start(QStringLiteral(KILL_APPENDER),
                           {dir.path(), QStringLiteral("r%1p%2").arg(round).arg(p), QString::number(appendsPerProcess)});
            QVERIFY2(process->waitForStarted(60000), qPrintable(process->errorString()));
            processes.push_back(std::move(process));
        }
        for (const auto &process : processes) {
            QByteArray output;
            while (!output.contains("ready\n")) {
                QVERIFY2(process->waitForReadyRead(60000), "an appender never became ready");
                output += process->peek(process->bytesAvailable());
            }
        }
        for (const auto &process : processes)
            process->write("go\n");
        for (const auto &process : processes)
            process->waitForBytesWritten(60000);
        for (const auto &process : processes) {
            QVERIFY2(process->waitForFinished(120000), "an appender did not end");
            QCOMPARE(process->exitStatus(), QProcess::NormalExit);
            QCOMPARE(process->exitCode(), 0);
            const QList<QByteArray> lines = process->readAllStandardOutput().split('\n');
            int appended = 0;
            for (const QByteArray &line : lines) {
                const QList<QByteArray> words = line.split(' ');
                if (words.size() == 3 && words[0] == "appended") {
                    expected.insert(QUuid::fromString(QLatin1StringView(words[2])), QString::fromUtf8(words[1]));
                    ++appended;
                }
            }
            QCOMPARE(appended, appendsPerProcess);
        }
        const std::optional<QList<HighscoreEntry>> stored = store.read();
        QVERIFY2(stored.has_value(), "the file does not read");
        QHash<QUuid, QString> found;
        for (const HighscoreEntry &entry : *stored)
            found.insert(entry.id, entry.playerName);
        QStringList missing;
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            if (found.value(it.key()) != it.value())
                missing.append(it.value());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("round %1: %2 of %3 results lost: %4")
                                                   .arg(round).arg(missing.size()).arg(expected.size())
                                                   .arg(missing.join(u' '))));
        QCOMPARE(stored->size(), expected.size());
        QVERIFY(!QFileInfo::exists(store.lockPath()));
    }
    qInfo("%d rounds of %d processes with %d appends each: all %lld results stored",
          simultaneousRounds, simultaneousProcesses, appendsPerProcess, qlonglong(expected.size()));
}

QTEST_GUILESS_MAIN(KillTest)
#include "tst_kill_highscores.moc"
