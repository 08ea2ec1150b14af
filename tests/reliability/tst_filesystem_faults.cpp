// The game with a data folder it cannot write to: read-only, a file in its
// place, a full disk, a highscore file that is a folder. Each time a whole game
// is played and its result stored, the highscores exported and reset, and a new
// game started: the game keeps running, a console line or an alert says what
// failed, and the results already on disk stay as they were.
//
// The read-only folder and the full disk are tried for real where the machine
// allows it: as root with a mount namespace of the test's own, a read-only bind
// mount and a 64 KiB tmpfs; as another user, a folder without write
// permission. They are tried everywhere with an injected write error too: a
// file-size limit of 0 bytes (RLIMIT_FSIZE), under which every write into a
// file fails, as root as well. Each case says which way it went.
#include "ConsoleRecorder.h"
#include "GameDriver.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "Settings.h"
#include "SpecialFiles.h"
#include "TestServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/stat.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

bool canMount = false;

// Undoes a fault when it goes out of scope.
class Fault
{
public:
    Fault() = default;
    Fault(QString how, std::function<void()> undo) : m_how(std::move(how)), m_undo(std::move(undo)) {}
    Fault(Fault &&other) noexcept : m_how(std::move(other.m_how)), m_undo(std::exchange(other.m_undo, {})) {}
    Fault &operator=(Fault &&other) noexcept
    {
        lift();
        m_how = std::move(other.m_how);
        m_undo = std::exchange(other.m_undo, {});
        return *this;
    }
    ~Fault() { lift(); }
    void lift()
    {
        if (m_undo)
            std::exchange(m_undo, {})();
    }
    const QString &how() const { return m_how; }
    // What the fault stops: a real read-only folder or full disk also refuses
    // what the injected write error lets through.
    bool injected() const { return m_how.startsWith(u"injected"); }

private:
    QString m_how;
    std::function<void()> m_undo;
};

// Every write into a file fails with EFBIG; renames and removals still work.
Fault injectWriteError()
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    rlimit none = before;
    none.rlim_cur = 0;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &none);
    return Fault(QStringLiteral("injected write error (file-size limit 0)"), [before, previousHandler] {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    });
}

// A read-only folder for real: a read-only bind mount, or for a user other than
// root the permission bits.
bool canMakeReadOnly()
{
    return canMount || geteuid() != 0;
}

Fault makeReadOnly(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (canMount) {
        if (mount(path.constData(), path.constData(), nullptr, MS_BIND, nullptr) != 0)
            return {};
        if (mount(nullptr, path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) != 0) {
            umount2(path.constData(), MNT_DETACH);
            return {};
        }
        return Fault(QStringLiteral("read-only bind mount"), [path] { umount2(path.constData(), MNT_DETACH); });
    }
    const QFile::Permissions before = QFile::permissions(folder);
    if (!QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner))
        return {};
    return Fault(QStringLiteral("folder without write permission"),
                 [folder, before] { QFile::setPermissions(folder, before); });
}

// A 64 KiB file system, nearly full: what is left after the list is filled.
Fault mountSmallDisk(const QString &folder)
{
    const QByteArray path = QFile::encodeName(folder);
    if (mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
        return {};
    return Fault(QStringLiteral("64 KiB tmpfs"), [path] { umount2(path.constData(), MNT_DETACH); });
}

void addWays(bool real, const char *realName)
{
    QTest::addColumn<bool>("injected");
    if (real)
        QTest::newRow(realName) << false;
    QTest::newRow("injected write error") << true;
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

HighscoreEntry storedResult(const char *name, qint64 seconds)
{
    HighscoreEntry e;
    e.gameMode = QStringLiteral("solo");
    e.playerName = QString::fromLatin1(name);
    e.elapsedSeconds = seconds;
    e.failedAttempts = 2;
    return e;
}

// Two results stored before the fault; the board of layout 1 over a deck of 8.
struct Fixture
{
    Fixture()
    {
        createDefaultSettings(*t.settings);
        t.settings->setInteger(SettingsKeys::amountCards, 1);
        t.settings->setInteger(SettingsKeys::amountRounds, 1);
        t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Faults"));
        t.makeDeck(QStringLiteral("Faults"), 8);
        t.makeSounds();
        folder = t.supportDir() + QStringLiteral("/Vendralo");
        onDisk = HighscoreJson::encode({storedResult("Anna", 40), storedResult("Ben", 50)});
    }

    void storeResultsOnDisk() { writeFile(t.highscoreFile(), onDisk); }

    // Plays a solo game to its end; false when it did not finish.
    bool playAGame()
    {
        game->setIsVersusMode(false);
        game->setPlayerName(QStringLiteral("Cleo"));
        game->startNewGame();
        if (!game->isGameActive() || game->cards().isEmpty())
            return false;
        t.scheduler.advance(3000);
        GameDriver::clearBoard(*game);
        return game->gameCompleted() && !game->isGameActive();
    }

    QStringList exportAlerts()
    {
        const int before = int(t.alerts.history().size());
        game->openHighscoresHTML();
        t.scheduler.runPosted();
        QStringList alerts;
        for (qsizetype i = before; i < t.alerts.history().size(); ++i)
            alerts.append(t.alerts.history().at(i).message + QStringLiteral(" / ") + t.alerts.history().at(i).informativeText);
        return alerts;
    }

    // A new game deals a full board after the fault.
    bool startsAgain()
    {
        game->startNewGame();
        const bool dealt = game->isGameActive() && game->cards().size() == 2 * game->pairsPerRound();
        game->endGame();
        return dealt;
    }

    TestServices t;
    std::unique_ptr<MemoryGame> game;
    QString folder;
    QByteArray onDisk;
};

QString storeFailedLine(const QString &file)
{
    return QStringLiteral("Fehler beim Speichern der Highscores ") + file + QStringLiteral(": ");
}

// An injected write error hits the settings file of the test too, whose
// store says so in a line of its own: that line is left out of what the
// highscore checks count.
QStringList withoutSettingsLines(const QStringList &lines)
{
    QStringList kept;
    for (const QString &line : lines) {
        if (!line.startsWith(QStringLiteral("Fehler beim Speichern der Einstellungen ")))
            kept.append(line);
    }
    return kept;
}

bool oneLineStartingWith(const QStringList &all, const QString &start)
{
    const QStringList lines = withoutSettingsLines(all);
    return lines.size() == 1 && lines.first().startsWith(start) && lines.first().size() > start.size();
}

const QString exportErrorTitle()
{
    return Localization::text("highscores_export_error_title");
}

} // namespace

class FilesystemFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void readOnlyDataFolder_data() { addWays(canMakeReadOnly(), "read-only folder"); }
    void readOnlyDataFolder();
    void readOnlyDataFolderWithAnUnreadableFile_data() { addWays(canMakeReadOnly(), "read-only folder"); }
    void readOnlyDataFolderWithAnUnreadableFile();
    void dataFolderIsAFile();
    void fullDisk_data() { addWays(canMount, "tmpfs"); }
    void fullDisk();
    void highscoreFileIsAFolder();
    void deckFolderWithSpecialFiles_data();
    void deckFolderWithSpecialFiles();
    void specialFilesStayInTheirFolder_data();
    void specialFilesStayInTheirFolder();
};

void FilesystemFaultsTest::readOnlyDataFolder()
{
    QFETCH(bool, injected);
    Fixture f;
    f.storeResultsOnDisk();
    Fault fault = injected ? injectWriteError() : makeReadOnly(f.folder);
    QVERIFY(!fault.how().isEmpty());
    qInfo("read-only data folder: %s", qPrintable(fault.how()));
    f.game = std::make_unique<MemoryGame>(f.t.services());
    QCOMPARE(f.game->bestTimeScores().size(), 2); // reading still works

    ConsoleRecorder console;
    QVERIFY(f.playAGame());
    QCOMPARE(contentOf(f.t.highscoreFile()), f.onDisk);
    QVERIFY2(oneLineStartingWith(console.lines, storeFailedLine(f.t.highscoreFile())), qPrintable(console.lines.join(u'\n')));
    QCOMPARE(f.game->bestTimeScores().size(), 2); // the flow's reload drops the result that was not stored

    const QStringList alerts = f.exportAlerts();
    QCOMPARE(alerts.size(), 1);
    QVERIFY2(alerts.first().startsWith(exportErrorTitle() + QStringLiteral(" / ")) && alerts.first().size() > exportErrorTitle().size() + 3,
             qPrintable(alerts.first()));
    QVERIFY(f.t.opener.opened.isEmpty());

    if (!fault.injected()) {
        console.lines.clear();
        f.game->resetHighscores();
        QVERIFY(f.game->bestTimeScores().isEmpty());
        QVERIFY2(oneLineStartingWith(console.lines, QStringLiteral("Fehler beim Zurücksetzen der Highscores: ")),
                 qPrintable(console.lines.join(u'\n')));
    }
    QVERIFY(f.startsAgain());
    fault.lift();
    QCOMPARE(contentOf(f.t.highscoreFile()), f.onDisk);
}

void FilesystemFaultsTest::readOnlyDataFolderWithAnUnreadableFile()
{
    Fixture f;
    const QByteArray unreadable = f.onDisk.left(f.onDisk.size() / 2);
    writeFile(f.t.highscoreFile(), unreadable);
    QFETCH(bool, injected);
    Fault fault = injected ? injectWriteError() : makeReadOnly(f.folder);
    QVERIFY(!fault.how().isEmpty());
    qInfo("read-only data folder: %s", qPrintable(fault.how()));
    f.game = std::make_unique<MemoryGame>(f.t.services());

    ConsoleRecorder console;
    QVERIFY(f.playAGame());
    if (fault.injected()) {
        // The set-aside (a rename) works; writing the new file does not.
        const QStringList lines = withoutSettingsLines(console.lines);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines.at(0).startsWith(QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ")));
        QVERIFY(lines.at(1).startsWith(storeFailedLine(f.t.highscoreFile())));
        fault.lift();
        const QString aside = lines.at(0).mid(QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ").size());
        QCOMPARE(contentOf(aside), unreadable);
        return;
    }
    // The unreadable file cannot be moved, so nothing is written over it.
    QVERIFY2(oneLineStartingWith(console.lines, QStringLiteral("Fehler beim Verschieben der unlesbaren Highscore-Datei ")
                                                    + f.t.highscoreFile() + QStringLiteral(": ")),
             qPrintable(console.lines.join(u'\n')));
    QVERIFY(f.startsAgain());
    fault.lift();
    QCOMPARE(contentOf(f.t.highscoreFile()), unreadable);
    QCOMPARE(QDir(f.folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("highscores.json")});
}

void FilesystemFaultsTest::dataFolderIsAFile()
{
    Fixture f;
    writeFile(f.folder, f.onDisk); // "Vendralo" is a file holding what was the list
    f.game = std::make_unique<MemoryGame>(f.t.services());
    QVERIFY(f.game->bestTimeScores().isEmpty());

    ConsoleRecorder console;
    QVERIFY(f.playAGame());
    QVERIFY2(oneLineStartingWith(console.lines, storeFailedLine(f.t.highscoreFile())), qPrintable(console.lines.join(u'\n')));
    QCOMPARE(f.exportAlerts().size(), 1);
    console.lines.clear();
    f.game->resetHighscores(); // there is no file to remove
    QVERIFY(console.lines.isEmpty());
    QVERIFY(f.startsAgain());
    QCOMPARE(contentOf(f.folder), f.onDisk);
}

void FilesystemFaultsTest::fullDisk()
{
    QFETCH(bool, injected);
    Fixture f;
    Fault fault;
    if (!injected) {
        fault = mountSmallDisk(f.t.supportDir());
        QVERIFY(!fault.how().isEmpty());
    }
    f.storeResultsOnDisk();
    const QString page = f.folder + QStringLiteral("/highscores.html");
    const QByteArray earlierExport = "<!DOCTYPE html>\n<title>an earlier export</title>\n";
    writeFile(page, earlierExport);
    if (injected) {
        fault = injectWriteError();
    } else {
        QFile filler(f.t.supportDir() + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        QVERIFY2(filler.size() > 40 * 1024 && filler.size() < 64 * 1024, qPrintable(QString::number(filler.size())));
    }
    qInfo("full disk: %s", qPrintable(fault.how()));
    f.game = std::make_unique<MemoryGame>(f.t.services());
    QCOMPARE(f.game->bestTimeScores().size(), 2);

    ConsoleRecorder console;
    QVERIFY(f.playAGame());
    QCOMPARE(contentOf(f.t.highscoreFile()), f.onDisk);
    QVERIFY2(oneLineStartingWith(console.lines, storeFailedLine(f.t.highscoreFile())), qPrintable(console.lines.join(u'\n')));
    QVERIFY(f.t.alerts.history().isEmpty());
    const QStringList alerts = f.exportAlerts();
    QCOMPARE(alerts.size(), 1);
    QVERIFY(alerts.first().startsWith(exportErrorTitle()));
    QCOMPARE(contentOf(page), earlierExport);
    QVERIFY(f.startsAgain());
    QCOMPARE(contentOf(f.t.highscoreFile()), f.onDisk);
    // Nothing half-written is left in the folder.
    QCOMPARE(QDir(f.folder).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{QStringLiteral("highscores.html"), QStringLiteral("highscores.json")}));
}

void FilesystemFaultsTest::highscoreFileIsAFolder()
{
    Fixture f;
    QVERIFY(QDir().mkpath(f.t.highscoreFile()));
    writeFile(f.t.highscoreFile() + QStringLiteral("/inside.json"), f.onDisk);
    f.game = std::make_unique<MemoryGame>(f.t.services());
    QVERIFY(f.game->bestTimeScores().isEmpty());

    // The folder does not read, so it is set aside like an unreadable file,
    // whole, and the result is stored in a new file.
    ConsoleRecorder console;
    QVERIFY(f.playAGame());
    const QString movedTo = QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ");
    QVERIFY2(oneLineStartingWith(console.lines, movedTo), qPrintable(console.lines.join(u'\n')));
    const QString aside = console.lines.first().mid(movedTo.size());
    QCOMPARE(contentOf(aside + QStringLiteral("/inside.json")), f.onDisk);
    QCOMPARE(f.game->bestTimeScores().size(), 1);
    QCOMPARE(HighscoreStore(f.t.supportDir()).read().value_or(QList<HighscoreEntry>()).size(), 1);
    QVERIFY(f.startsAgain());
}

void FilesystemFaultsTest::deckFolderWithSpecialFiles_data()
{
    QTest::addColumn<QString>("kind");
    for (const char *kind : {"pipe", "link to a pipe", "link to a device", "folder", "link to a folder",
                             "link to nowhere", "link to itself"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void FilesystemFaultsTest::deckFolderWithSpecialFiles()
{
    QFETCH(QString, kind);
    Fixture f;
    // Six pictures, exactly what a round of layout 1 needs, so that every entry is tried.
    const QString deck = f.t.makeDeck(QStringLiteral("Special"), 6);
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Special"));
    const QString odd = deck + QStringLiteral("/odd.png");
    const QString pipe = f.t.dir.filePath(QStringLiteral("pipe.png"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0644) == 0);
    if (kind == u"pipe")
        QVERIFY(mkfifo(QFile::encodeName(odd).constData(), 0644) == 0);
    else if (kind == u"link to a pipe")
        QVERIFY(QFile::link(pipe, odd));
    else if (kind == u"link to a device") {
        const QString made = SpecialFiles::make(SpecialFiles::Kind::LinkToDevice, odd, f.t.dir.path());
        if (SpecialFiles::unavailable(made))
            QSKIP(qPrintable(made));
        QVERIFY2(made.isEmpty(), qPrintable(made));
    }
    else if (kind == u"folder")
        QVERIFY(QDir().mkpath(odd));
    else if (kind == u"link to a folder")
        QVERIFY(QFile::link(f.t.dir.path(), odd));
    else if (kind == u"link to nowhere")
        QVERIFY(QFile::link(f.t.dir.filePath(QStringLiteral("nothing.png")), odd));
    else
        QVERIFY(QFile::link(odd, odd));

    // Each round draws the entries in another order; a few rounds try all orders that matter.
    f.game = std::make_unique<MemoryGame>(f.t.services());
    f.game->setPlayerName(QStringLiteral("Cleo"));
    for (int round = 0; round < 5; ++round) {
        f.game->startNewGame();
        QVERIFY(f.game->isGameActive());
        QCOMPARE(f.game->cards().size(), 12);
    }
}

void FilesystemFaultsTest::specialFilesStayInTheirFolder_data()
{
    QTest::addColumn<QString>("where"); // in the scratch folder; OUT: another folder
    QTest::addColumn<bool>("made");
    QTest::newRow("inside") << "odd.png" << true;
    QTest::newRow("in a subfolder") << "a/b/odd.png" << true;
    QTest::newRow("up and out") << "../odd.png" << false;
    QTest::newRow("absolute path elsewhere") << "OUT/odd.png" << false;
    QTest::newRow("through a link to a folder elsewhere") << "escape/odd.png" << false;
}

// The support makes a special item only inside the test's own folder, also
// when the path leads out through a link, and makes nothing outside it.
void FilesystemFaultsTest::specialFilesStayInTheirFolder()
{
    QFETCH(QString, where);
    QFETCH(bool, made);
    QTemporaryDir top;
    QVERIFY(top.isValid());
    const QString scratch = top.filePath(QStringLiteral("scratch"));
    const QString outside = top.filePath(QStringLiteral("outside"));
    QVERIFY(QDir().mkpath(scratch) && QDir().mkpath(outside));
    QVERIFY(QFile::link(outside, scratch + QStringLiteral("/escape")));
    const QString path = QString(where).startsWith(QLatin1StringView("OUT/"))
        ? outside + where.mid(3)
        : scratch + u'/' + where;
    for (const auto &[name, kind] : SpecialFiles::all()) {
        const QString error = SpecialFiles::make(kind, path, scratch, 64);
        if (SpecialFiles::unavailable(error))
            continue;
        QVERIFY2(error.isEmpty() == made, qPrintable(QStringLiteral("%1: %2").arg(QLatin1StringView(name), error)));
        QVERIFY2(QDir(outside).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System), name);
        QVERIFY(!QFileInfo::exists(top.filePath(QStringLiteral("odd.png"))));
        if (made) {
            QVERIFY2(SpecialFiles::resolvesInside(path, scratch), name);
            const QFileInfo item(path);
            QVERIFY(item.isDir() && !item.isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path));
        }
    }
}

namespace {
// Whether this machine lets the test mount a tmpfs and a read-only bind mount:
// tried once on a folder of its own.
bool mountsWork()
{
    char folder[] = "/tmp/vendralo-mount-probe-XXXXXX";
    if (!mkdtemp(folder))
        return false;
    bool works = mount("tmpfs", folder, "tmpfs", 0, "size=64k") == 0;
    if (works) {
        works = mount(folder, folder, nullptr, MS_BIND, nullptr) == 0
                && mount(nullptr, folder, nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
        umount2(folder, MNT_DETACH);
        umount2(folder, MNT_DETACH);
    }
    rmdir(folder);
    return works;
}
} // namespace

int main(int argc, char **argv)
{
    // A mount namespace of its own, made before any thread starts, lets the
    // test mount what it needs; the mounts vanish with the process.
    canMount = geteuid() == 0 && unshare(CLONE_NEWNS) == 0
               && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 && mountsWork();
    // A read that waits for ever fails the test function after a minute, not the whole run later.
    if (qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", "60000");
    QGuiApplication app(argc, argv);
    FilesystemFaultsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filesystem_faults.moc"
