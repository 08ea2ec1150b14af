#include "ConsoleRecorder.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {

QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

HighscoreEntry solo(const QString &name, qint64 seconds)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), name, std::nullopt, std::nullopt,
                          seconds, 1, std::nullopt, std::nullopt, 1, 1};
}

const QDateTime moment(QDate(2026, 12, 18), QTime(10, 30, 5));

} // namespace

class HighscoreStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void pathsCreateTheFolderAtEveryAccess();
    void missingFileReadsAsNoList();
    void writeReplacesTheFileWhole();
    void failedWriteKeepsTheOldFileAndSaysSo();
    void removeDeletesTheFile();
    void failedRemovalPrintsTheResetLine();
    void setAsideKeepsTheBytesUnderANewName();
    void setAsideNeverOverwritesAnEarlierOne();
    void setAsideWithNothingThereIsANoOp();
    void setAsideThatFailsForbidsTheWrite();
    void noSupportDirectory();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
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
    QVERIFY(QDir(folder()).removeRecursively());
    QCOMPARE(store.filePath(), file());
    QVERIFY(QFileInfo(folder()).isDir());
    QVERIFY(QDir(folder()).removeRecursively());
    QCOMPARE(store.exportPath(), folder() + QStringLiteral("/highscores.html"));
    QVERIFY(QFileInfo(folder()).isDir());
}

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
    QVERIFY(console.lines.first().size() > QStringLiteral("Fehler beim Speichern der Highscores : ").size() + file().size());
    QVERIFY(QFileInfo(file() + QStringLiteral("/inside")).isDir());

    // And a write into a folder that cannot be made.
    QVERIFY(QDir(folder()).removeRecursively());
    writeBytes(folder(), before); // "Vendralo" is a file
    ConsoleRecorder again;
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
    QVERIFY(QFileInfo(file()).isDir());
}

void HighscoreStoreTest::setAsideKeepsTheBytesUnderANewName()
{
    const HighscoreStore store(support());
    store.folderPath();
    const QByteArray bad("[{\"id\": \x01 \xFF");
    writeBytes(file(), bad);
    ConsoleRecorder console;
    QVERIFY(store.setAsideUnreadable(moment));
    const QString aside = file() + QStringLiteral(".unreadable-20261218-103005");
    QCOMPARE(readBytes(aside), bad);
    QVERIFY(!QFileInfo::exists(file()));
    QCOMPARE(console.lines, QStringList{QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ") + aside});
}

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

void HighscoreStoreTest::setAsideWithNothingThereIsANoOp()
{
    ConsoleRecorder console;
    QVERIFY(HighscoreStore(support()).setAsideUnreadable(moment));
    QVERIFY(console.lines.isEmpty());
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

void HighscoreStoreTest::setAsideThatFailsForbidsTheWrite()
{
    const HighscoreStore store(support());
    store.folderPath();
    writeBytes(file(), "bad");
    QVERIFY(QFile::setPermissions(folder(), QFile::ReadOwner | QFile::ExeOwner));
    ConsoleRecorder console;
    bool moved = true;
    // As root the rename would succeed: folder permissions do not bind root.
    QVERIFY(runAsUnprivilegedUser({m_dir->path()}, [&] { moved = store.setAsideUnreadable(moment); }));
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(!moved);
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().startsWith(QStringLiteral("Fehler beim Verschieben der unlesbaren Highscore-Datei ")));
    QCOMPARE(readBytes(file()), QByteArray("bad"));
}

void HighscoreStoreTest::noSupportDirectory()
{
    const HighscoreStore store{QString()};
    QVERIFY(store.folderPath().isEmpty());
    QVERIFY(!store.read().has_value());
    ConsoleRecorder console;
    QVERIFY(!store.write({solo(QStringLiteral("Anna"), 1)}));
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(QDir::current().entryList({QStringLiteral("Vendralo")}).isEmpty());
}

QTEST_GUILESS_MAIN(HighscoreStoreTest)
#include "tst_highscore_store.moc"
