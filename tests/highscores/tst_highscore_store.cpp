/*
 * Tests HighscoreStore on a real file system: reading and replacing the highscore file, resetting
 * it and undoing that, setting an unreadable file aside, and the lock that keeps two running games
 * apart. init() gives each test a fresh temporary folder, and folder() and file() state where the
 * store has to put things. Tests create a ConsoleRecorder just before the step whose printed lines
 * they check. readBytes() and writeBytes() go past the store, to show or plant what is really on
 * disk.
 */
#include "ConsoleRecorder.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

// A file that cannot be opened reads as empty, so a comparison with expected content fails instead
// of stopping here.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The folder must exist already. QVERIFY leaves only this helper: the test is then marked as
// failed but runs on.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The values are given by position and depend on the field order of HighscoreEntry. Each call
// draws a new id, so the tests keep the entries they stored and compare with those.
HighscoreEntry solo(const QString &name, qint64 seconds)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), name, std::nullopt, std::nullopt,
                          seconds, 1, std::nullopt, std::nullopt, 1, 1};
}

// Fixed, so that names made from it can be foretold: the time 10:30:05 becomes 103005 in the name
// of a file set aside.
const QDateTime moment(QDate(2026, 12, 18), QTime(10, 30, 5));

} // namespace

class HighscoreStoreTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this before each test and before each row of a table, so none sees the files of
    // another.
    void init();
    void pathsCreateTheFolderAtEveryAccess();
    void missingFileReadsAsNoList();
    void writeReplacesTheFileWhole();
    void failedWriteKeepsTheOldFileAndSaysSo();
    void removeDeletesTheFile();
    void failedRemovalPrintsTheResetLine();
    void removalCanBeUndone_data();
    void removalCanBeUndone();
    void setAsideKeepsTheBytesUnderANewName();
    void setAsideNeverOverwritesAnEarlierOne();
    void setAsideWithNothingThereIsANoOp();
    void setAsideThatFailsForbidsTheWrite();
    void noSupportDirectory();
    void appendAndRemoveTakeTheLock_data();
    void appendAndRemoveTakeTheLock();
    void heldLockDoesNotCostTheResult_data();
    void heldLockDoesNotCostTheResult();
    void lockOfAGameThatDiedIsTakenAtOnce_data();
    void lockOfAGameThatDiedIsTakenAtOnce();

private:
    // Owns the folder of the running test; the previous one is deleted from disk when init() puts
    // a new one here.
    std::unique_ptr<QTemporaryDir> m_dir;
    // init() does not create this level, so the store has to make it as well.
    QString support() const { return m_dir->path() + QStringLiteral("/support"); }
    QString folder() const { return support() + QStringLiteral("/Vendralo"); }
    QString file() const { return folder() + QStringLiteral("/highscores.json"); }
};

void HighscoreStoreTest::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

void HighscoreStoreTest::pathsCreateTheFolderAtEveryAccess()
{
    const HighscoreStore store(support());
    QCOMPARE(store.folderPath(), folder());
    QVERIFY(QFileInfo(folder()).isDir()); // with the missing support folder too
    // Deleted again before each further accessor; otherwise the first call alone would satisfy the
    // later checks.
    QVERIFY(QDir(folder()).removeRecursively());
    QCOMPARE(store.filePath(), file());
    QVERIFY(QFileInfo(folder()).isDir());
    QVERIFY(QDir(folder()).removeRecursively());
    QCOMPARE(store.exportPath(), folder() + QStringLiteral("/highscores.html"));
    QVERIFY(QFileInfo(folder()).isDir());
}

// No file gives nullopt, which a caller can tell from a stored list that is empty.
void HighscoreStoreTest::missingFileReadsAsNoList()
{
    QVERIFY(!HighscoreStore(support()).read().has_value());
}

void HighscoreStoreTest::writeReplacesTheFileWhole()
{
    const HighscoreStore store(support());
    const QList<HighscoreEntry> first{solo(QStringLiteral("Anna"), 10), solo(QStringLiteral("Ben"), 20)};
    QVERIFY(store.write(first));
    QVERIFY(store.read() == first);

    // One entry after two: leftovers of the longer content would show in the byte comparison
    // below.
    const QList<HighscoreEntry> second{solo(QStringLiteral("Cem"), 30)};
    QVERIFY(store.write(second));
    QVERIFY(store.read() == second);
    QCOMPARE(readBytes(file()), HighscoreJson::encode(second));
    // Nothing of the temporary file is left behind.
    QCOMPARE(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("highscores.json")});
}

void HighscoreStoreTest::failedWriteKeepsTheOldFileAndSaysSo()
{
    const HighscoreStore store(support());
    QVERIFY(store.write({solo(QStringLiteral("Anna"), 10)}));
    const QByteArray before = readBytes(file());

    // The target is a folder now: the rename over it fails, even as root.
    QVERIFY(QFile::remove(file()));
    QVERIFY(QDir().mkpath(file() + QStringLiteral("/inside")));
    ConsoleRecorder console;
    QVERIFY(!store.write({solo(QStringLiteral("Ben"), 20)}));
    QCOMPARE(console.lines.size(), 1);
    QVERIFY2(console.lines.first().startsWith(QStringLiteral("Fehler beim Speichern der Highscores ") + file() + ": "),
             qPrintable(console.lines.first()));
    // The line must be longer than its fixed text and the path together: a reason has to follow
    // the colon.
    QVERIFY(console.lines.first().size() > QStringLiteral("Fehler beim Speichern der Highscores : ").size() + file().size());
    QVERIFY(QFileInfo(file() + QStringLiteral("/inside")).isDir());

    // And a write into a folder that cannot be made.
    QVERIFY(QDir(folder()).removeRecursively());
    writeBytes(folder(), before); // "Vendralo" is a file
    ConsoleRecorder again;
    // No folder can be made where a file of that name stands. The write fails and leaves that file
    // as it was.
    QVERIFY(!store.write({solo(QStringLiteral("Ben"), 20)}));
    QCOMPARE(again.lines.size(), 1);
    QCOMPARE(readBytes(folder()), before);
}

void HighscoreStoreTest::removeDeletesTheFile()
{
    const HighscoreStore store(support());
    QVERIFY(store.write({solo(QStringLiteral("Anna"), 10)}));
    ConsoleRecorder console;
    store.remove();
    QVERIFY(!QFileInfo::exists(file()));
    store.remove(); // nothing there: nothing happens
    QVERIFY(console.lines.isEmpty());
}

void HighscoreStoreTest::failedRemovalPrintsTheResetLine()
{
    // A non-empty folder in the file's place cannot be removed as a file, even as root.
    QVERIFY(QDir().mkpath(file() + QStringLiteral("/inside")));
    ConsoleRecorder console;
    HighscoreStore(support()).remove();
    QCOMPARE(console.lines.size(), 1);
    QVERIFY2(console.lines.first().startsWith(QStringLiteral("Fehler beim Zurücksetzen der Highscores: ")),
             qPrintable(console.lines.first()));
    QVERIFY(console.lines.first().size() > QStringLiteral("Fehler beim Zurücksetzen der Highscores: ").size());
    // The failed attempt must leave in place what it found.
    QVERIFY(QFileInfo(file()).isDir());
}

// Each row names what happens between the reset and its undo. The test branches on this text, so a
// new kind of event needs its own branch there.
void HighscoreStoreTest::removalCanBeUndone_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::newRow("nothing happens") << "";
    QTest::newRow("a result is stored") << "store";
    QTest::newRow("a second reset finds nothing") << "reset";
    QTest::newRow("an unreadable file appears") << "garble";
    QTest::newRow("the file is the user's link") << "link";
}

void HighscoreStoreTest::removalCanBeUndone()
{
    QFETCH(QString, meanwhile);
    const HighscoreStore store(support());
    const QList<HighscoreEntry> before{solo(QStringLiteral("Anna"), 10), solo(QStringLiteral("Ben"), 20)};
    const QString dotfile = support() + QStringLiteral("/dotfiles/highscores.json");
    if (meanwhile == u"link") {
        // The store has not made its folder yet in this branch, and the link needs one to stand
        // in.
        QVERIFY(QDir().mkpath(QFileInfo(dotfile).path()) && QDir().mkpath(folder()));
        writeBytes(dotfile, HighscoreJson::encode(before));
        QVERIFY(QFile::link(dotfile, file()));
    } else {
        QVERIFY(store.write(before));
    }
    const QByteArray bytes = readBytes(file());
    QVERIFY(store.undoRemove(moment) == std::nullopt); // no reset yet

    ConsoleRecorder console;
    QVERIFY(store.remove());
    // exists() follows links, and the target is still there in the link row, so this shows that
    // the link itself is gone.
    QVERIFY(!QFileInfo::exists(file()));
    QList<HighscoreEntry> expected = before;
    if (meanwhile == u"store") {
        const HighscoreEntry later = solo(QStringLiteral("Cleo"), 5);
        // Goes into a new file, as the old one is away. The undo has to join both, old entries
        // first: Anna, Ben, Cleo.
        store.append(later, moment);
        expected.append(later);
    } else if (meanwhile == u"reset") {
        // Returns false as there is no file to reset, and must leave the copy from the first reset
        // alone, or the undo would have nothing to bring back.
        QVERIFY(!store.remove());
    } else if (meanwhile == u"garble") {
        // Does not decode as JSON: the undo moves this file aside, prints the one line checked
        // below and still brings the old list back.
        writeBytes(file(), "{not json");
    }

    const std::optional<QList<HighscoreEntry>> back = store.undoRemove(moment);
    QVERIFY(back.has_value());
    QCOMPARE(*back, expected);
    QCOMPARE(store.read(), std::optional(expected));
    // The undo uses up the copy, so the same entries cannot be brought in twice.
    QVERIFY(!QFileInfo::exists(store.resetCopyPath()));
    // With no other content in the way the file returns byte for byte, not only with equal
    // entries.
    if (meanwhile.isEmpty() || meanwhile == u"reset")
        QCOMPARE(readBytes(file()), bytes);
    if (meanwhile == u"link") {
        // The link comes back, and what it points to kept its content.
        QVERIFY(QFileInfo(file()).isSymLink());
        QCOMPARE(readBytes(dotfile), bytes);
    }
    if (meanwhile == u"garble") {
        QCOMPARE(console.lines.size(), 1);
        QVERIFY(console.lines.first().startsWith(QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ")));
    } else {
        QCOMPARE(console.lines, QStringList());
    }
    // Done once: a second undo has nothing to put back.
    QVERIFY(store.undoRemove(moment) == std::nullopt);
    QCOMPARE(store.read(), std::optional(expected));
}

void HighscoreStoreTest::setAsideKeepsTheBytesUnderANewName()
{
    const HighscoreStore store(support());
    // Called for its side effect: it makes the folder that writeBytes() needs.
    store.folderPath();
    // Holds a control character and the byte 0xFF, which is never valid in UTF-8, so a detour
    // through text would change the content.
    const QByteArray bad("[{\"id\": \x01 \xFF");
    writeBytes(file(), bad);
    ConsoleRecorder console;
    QVERIFY(store.setAsideUnreadable(moment));
    const QString aside = file() + QStringLiteral(".unreadable-20261218-103005");
    QCOMPARE(readBytes(aside), bad);
    QVERIFY(!QFileInfo::exists(file()));
    QCOMPARE(console.lines, QStringList{QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ") + aside});
}

// Three files set aside at the same moment want the same name. The first gets it bare, the next
// two get -2 and -3.
void HighscoreStoreTest::setAsideNeverOverwritesAnEarlierOne()
{
    const HighscoreStore store(support());
    store.folderPath();
    for (const QByteArray &bytes : {QByteArray("first"), QByteArray("second"), QByteArray("third")}) {
        writeBytes(file(), bytes);
        QVERIFY(store.setAsideUnreadable(moment));
    }
    const QString base = file() + QStringLiteral(".unreadable-20261218-103005");
    QCOMPARE(readBytes(base), QByteArray("first"));
    QCOMPARE(readBytes(base + QStringLiteral("-2")), QByteArray("second"));
    QCOMPARE(readBytes(base + QStringLiteral("-3")), QByteArray("third"));
}

// True means here that the way is free for a write, not that something was moved. No empty file
// may appear in the folder either.
void HighscoreStoreTest::setAsideWithNothingThereIsANoOp()
{
    ConsoleRecorder console;
    QVERIFY(HighscoreStore(support()).setAsideUnreadable(moment));
    QVERIFY(console.lines.isEmpty());
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A false result tells the caller that the unreadable file is still in place, where a write would
// replace its only copy.
void HighscoreStoreTest::setAsideThatFailsForbidsTheWrite()
{
    const HighscoreStore store(support());
    store.folderPath();
    writeBytes(file(), "bad");
    // Renaming needs write permission on the folder, not on the file, so this alone makes the move
    // fail.
    QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
    ConsoleRecorder console;
    // Starts as true, so only a false from the call itself satisfies the check below.
    bool moved = true;
    // As root the rename would succeed: folder permissions do not bind root.
    QVERIFY(runAsUnprivilegedUser({m_dir->path()}, [&] { moved = store.setAsideUnreadable(moment); }));
    // Given back before the checks, which may leave the test early: without write permission the
    // temporary folder could not be cleared.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!moved);
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().startsWith(QStringLiteral("Fehler beim Verschieben der unlesbaren Highscore-Datei ")));
    QCOMPARE(readBytes(file()), QByteArray("bad"));
}

void HighscoreStoreTest::noSupportDirectory()
{
    // Braces, because store(QString()) would declare a function instead of an object.
    const HighscoreStore store{QString()};
    QVERIFY(store.folderPath().isEmpty());
    QVERIFY(!store.read().has_value());
    ConsoleRecorder console;
    QVERIFY(!store.write({solo(QStringLiteral("Anna"), 1)}));
    QCOMPARE(console.lines.size(), 1);
    // An empty support path must not turn into a relative one, which would make the folder in the
    // working directory.
    QVERIFY(QDir::current().entryList({QStringLiteral("Vendralo")}).isEmpty());
}

// Also fills the table of heldLockDoesNotCostTheResult(), so a changed row or column affects both
// tests.
void HighscoreStoreTest::appendAndRemoveTakeTheLock_data()
{
    QTest::addColumn<bool>("remove");
    QTest::newRow("append") << false;
    QTest::newRow("remove") << true;
}

// While a store appends or removes, the lock file beside the file is held;
// afterwards it is gone.
void HighscoreStoreTest::appendAndRemoveTakeTheLock()
{
    QFETCH(bool, remove);
    const HighscoreStore store(support());
    QVERIFY(store.write({solo(QStringLiteral("Anna"), 10)}));
    QCOMPARE(store.lockPath(), file() + QStringLiteral(".lock"));
    bool heldDuring = false;
    {
        // With a wait of 0 the free lock must be had at once. The block ends its life before
        // append() or remove() below, which take the same lock themselves and would otherwise find
        // it held.
        const HighscoreStore::Lock lock(store, std::chrono::milliseconds(0));
        QVERIFY(lock.held());
        QLockFile other(store.lockPath());
        // QLockFile refuses a second holder within one process too, so the probe needs no second
        // program.
        heldDuring = !other.tryLock(0);
    }
    QVERIFY(heldDuring);
    ConsoleRecorder console;
    if (remove) {
        store.remove();
        QVERIFY(!QFileInfo::exists(file()));
    } else {
        const QList<HighscoreEntry> all = store.append(solo(QStringLiteral("Ben"), 20), moment);
        QCOMPARE(all.size(), 2);
        QVERIFY(store.read() == all);
    }
    QVERIFY(console.lines.isEmpty());
    QVERIFY(!QFileInfo::exists(store.lockPath()));
}

void HighscoreStoreTest::heldLockDoesNotCostTheResult_data()
{
    appendAndRemoveTakeTheLock_data();
}

// A lock held past the wait (a game that hangs while storing): the store says
// so and goes ahead rather than lose the result, and leaves the other's lock alone.
void HighscoreStoreTest::heldLockDoesNotCostTheResult()
{
    QFETCH(bool, remove);
    const HighscoreStore store(support());
    QVERIFY(store.write({solo(QStringLiteral("Anna"), 10)}));
    // Stands for the hanging game and keeps the lock until the test ends.
    QLockFile holder(store.lockPath());
    QVERIFY(holder.tryLock(0));
    // Old enough to count as left behind: the holder's flock() still keeps it.
    {
        QFile lockFile(store.lockPath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        // An hour is far past the 30 seconds after which QLockFile by default counts a lock as
        // stale. setFileTime() needs an open file; the block closes it before the store looks.
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
    ConsoleRecorder console;
    if (remove) {
        // The wait of 0 keeps the test short and is the "0 s" in the printed line.
        store.remove(std::chrono::milliseconds(0));
        QVERIFY(!QFileInfo::exists(file()));
    } else {
        store.append(solo(QStringLiteral("Ben"), 20), moment, std::chrono::milliseconds(0));
        QCOMPARE(store.read().value_or(QList<HighscoreEntry>()).size(), 2);
    }
    QCOMPARE(console.lines.size(), 1);
    QVERIFY2(console.lines.first().startsWith(QStringLiteral("Highscore-Datei ") + file()
                                              + QStringLiteral(" ist seit 0 s von einem anderen Vendralo gesperrt")),
             qPrintable(console.lines.first()));
    QVERIFY(holder.isLocked());
    // isLocked() gives only the holder's own view; the file on disk shows that the store did not
    // delete it.
    QVERIFY(QFileInfo::exists(store.lockPath()));
}

void HighscoreStoreTest::lockOfAGameThatDiedIsTakenAtOnce_data()
{
    QTest::addColumn<bool>("withProcessId");
    QTest::newRow("with the id of a process that is gone") << true;
    QTest::newRow("empty, killed before it wrote its id") << false;
}

// A game killed while storing leaves its lock file behind; the next store
// sees that it is left behind and takes the lock without waiting for it.
void HighscoreStoreTest::lockOfAGameThatDiedIsTakenAtOnce()
{
    QFETCH(bool, withProcessId);
    const HighscoreStore store(support());
    // Also makes the folder, which the lock file written further down needs.
    QVERIFY(store.write({solo(QStringLiteral("Anna"), 10)}));
    QByteArray left;
    if (withProcessId) {
        QProcess gone;
        // A program that ends at once supplies a real process id that is no longer running
        // afterwards.
        gone.start(QStringLiteral("true"), {});
        QVERIFY(gone.waitForStarted(60000));
        // Read before waitForFinished(), because processId() gives 0 once the process has ended.
        const qint64 deadPid = gone.processId();
        QVERIFY(deadPid > 0);
        QVERIFY(gone.waitForFinished(60000));
        // What QLockFile writes: process id, application name, host name.
        QLockFile probe(store.lockPath());
        // The probe supplies the application and host names as QLockFile writes them on this
        // machine. The host must match: a process id tells nothing about a process on another
        // host.
        QVERIFY(probe.tryLock(0));
        qint64 pid = 0;
        QString host, app;
        QVERIFY(probe.getLockInfo(&pid, &host, &app));
        // Unlocking removes the probe's file, so the one written below has no holder.
        probe.unlock();
        left = QByteArray::number(deadPid) + '\n' + app.toUtf8() + '\n' + host.toUtf8() + '\n';
    }
    // Without a process id nothing was added to left, and the lock file is empty.
    writeBytes(store.lockPath(), left);
    if (!withProcessId) {
        // Only its age tells; a few seconds are enough.
        QFile lockFile(store.lockPath());
        QVERIFY(lockFile.open(QIODevice::ReadWrite));
        QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }
    ConsoleRecorder console;
    // With the full wait: a lock taken for a live one would print the line after it.
    store.append(solo(QStringLiteral("Ben"), 20), moment);
    QVERIFY2(console.lines.isEmpty(), qPrintable(console.lines.join(u'\n')));
    QCOMPARE(store.read().value_or(QList<HighscoreEntry>()).size(), 2);
    // The lock taken over is released like any other: its file is gone after the append.
    QVERIFY(!QFileInfo::exists(store.lockPath()));
}

QTEST_GUILESS_MAIN(HighscoreStoreTest)
#include "tst_highscore_store.moc"
