#include "HighscoreStore.h"

#include "ConsoleLine.h"
#include "FileNames.h"
#include "HighscoreJson.h"
#include "RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <algorithm>
#include <cstdio>

namespace {

const QString folderName = QStringLiteral("Vendralo");
const QString fileName = QStringLiteral("highscores.json");
const QString exportName = QStringLiteral("highscores.html");
const QString lockSuffix = QStringLiteral(".lock");

// A lock file older than this may be removed as left behind: QLockFile then
// removes it only if it can take the flock() that a live holder keeps on it
// from its first microseconds to its unlock, so a long append never loses its
// lock. A dead holder on this machine is recognised at once by the process id
// in the file; the age is for one killed before it wrote its id, which would
// otherwise block every later store.
constexpr int staleLockMilliseconds = 500;

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("No application-support folder");
        return false;
    }
    // Unbuffered: QSaveFile misses a write error that only shows when its
    // buffer is flushed in commit() (a full disk), and would then put an empty
    // file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size()
        || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

HighscoreStore::HighscoreStore(QString applicationSupportDirectory)
    : m_supportDirectory(std::move(applicationSupportDirectory))
{
}

QString HighscoreStore::folderPath() const
{
    if (m_supportDirectory.isEmpty())
        return {};
    const QString folder = QDir(m_supportDirectory).filePath(folderName);
    if (!FileNames::exists(folder))
        QDir().mkpath(folder);
    return folder;
}

QString HighscoreStore::filePath() const
{
    const QString folder = folderPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(fileName);
}

QString HighscoreStore::exportPath() const
{
    const QString folder = folderPath();
    return folder.isEmpty() ? QString() : QDir(folder).filePath(exportName);
}

std::optional<QList<HighscoreEntry>> HighscoreStore::read() const
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    const RegularFile::Result file = RegularFile::read(path, maxFileBytes);
    if (file.status == RegularFile::Status::TooLarge) {
        consoleLine(QStringLiteral("Highscore-Datei %1 wird nicht gelesen: %2 Bytes, erlaubt sind höchstens %3")
                        .arg(QDir::toNativeSeparators(path))
                        .arg(file.size)
                        .arg(maxFileBytes));
        return std::nullopt;
    }
    if (file.status != RegularFile::Status::Read)
        return std::nullopt;
    return HighscoreJson::decode(file.bytes);
}

bool HighscoreStore::write(const QList<HighscoreEntry> &entries) const
{
    const QString path = filePath();
    QString error;
    if (writeFileAtomically(path, HighscoreJson::encode(entries), &error))
        return true;
    consoleLine(QStringLiteral("Fehler beim Speichern der Highscores %1: %2")
                      .arg(QDir::toNativeSeparators(path), error));
    return false;
}

bool HighscoreStore::remove(std::chrono::milliseconds lockWait) const
{
    const QString path = filePath();
    if (path.isEmpty())
        return false;
    const Lock lock(*this, lockWait);
    if (!FileNames::exists(path))
        return false;
    // Moved, not deleted: one click takes every result of every board. A
    // plain rename replaces the copy of an earlier reset; only the latest is kept.
    const QFileInfo info(path);
    if ((info.isFile() || info.isSymLink())
        && ::rename(QFile::encodeName(path).constData(), QFile::encodeName(resetCopyPath()).constData()) == 0)
        return true;
    QFile file(path);
    if (!file.remove())
        consoleLine(QStringLiteral("Fehler beim Zurücksetzen der Highscores: ") + file.errorString());
    return false;
}

QString HighscoreStore::resetCopyPath() const
{
    const QString path = filePath();
    return path.isEmpty() ? QString() : path + QStringLiteral(".before-reset");
}

std::optional<QList<HighscoreEntry>> HighscoreStore::undoRemove(const QDateTime &now,
                                                               std::chrono::milliseconds lockWait) const
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    const Lock lock(*this, lockWait);
    const QString copy = resetCopyPath();
    const RegularFile::Result copied = RegularFile::read(copy, maxFileBytes);
    std::optional<QList<HighscoreEntry>> restored;
    if (copied.status == RegularFile::Status::Read)
        restored = HighscoreJson::decode(copied.bytes);
    if (!restored) {
        if (copied.status != RegularFile::Status::Missing)
            consoleLine(QStringLiteral("Highscores vor dem Zurücksetzen nicht lesbar, nicht wiederhergestellt: ")
                        + QDir::toNativeSeparators(copy));
        return std::nullopt;
    }
    // Nothing stored since: the file (or the link the user keeps) goes back as it was.
    QString error;
    if (!FileNames::exists(path) && FileNames::move(copy, path, &error))
        return restored;

    // Results stored since the reset stay, after the ones that come back.
    const std::optional<QList<HighscoreEntry>> since = read();
    if (!since && !setAsideUnreadable(now))
        return std::nullopt;
    QList<HighscoreEntry> entries = *restored;
    for (const HighscoreEntry &entry : since.value_or(QList<HighscoreEntry>())) {
        const bool known = std::any_of(restored->cbegin(), restored->cend(),
                                       [&entry](const HighscoreEntry &old) { return old.id == entry.id; });
        if (!known)
            entries.append(entry);
    }
    if (!write(entries))
        return since;
    QFile::remove(copy);
    return entries;
}

bool HighscoreStore::setAsideUnreadable(const QDateTime &now) const
{
    const QString path = filePath();
    if (path.isEmpty() || !FileNames::exists(path))
        return true;
    return FileNames::setAsideUnreadable(path, QStringLiteral("Highscore-Datei"), now);
}

QList<HighscoreEntry> HighscoreStore::append(const HighscoreEntry &entry, const QDateTime &now,
                                             std::chrono::milliseconds lockWait) const
{
    const Lock lock(*this, lockWait);
    const std::optional<QList<HighscoreEntry>> stored = read();
    QList<HighscoreEntry> entries = stored.value_or(QList<HighscoreEntry>());
    entries.append(entry);
    // A file that did not read is kept under another name rather than
    // overwritten; if it cannot be moved, it stays and this result is not written.
    if (stored || setAsideUnreadable(now))
        write(entries);
    return entries;
}

QString HighscoreStore::lockPath() const
{
    const QString path = filePath();
    return path.isEmpty() ? QString() : path + lockSuffix;
}

HighscoreStore::Lock::Lock(const HighscoreStore &store, std::chrono::milliseconds wait)
{
    const QString path = store.lockPath();
    if (path.isEmpty())
        return;
    m_lock = std::make_unique<QLockFile>(path);
    m_lock->setStaleLockTime(staleLockMilliseconds);
    if (m_lock->tryLock(wait))
        return;
    if (m_lock->error() == QLockFile::LockFailedError) {
        consoleLine(QStringLiteral("Highscore-Datei %1 ist seit %2 s von einem anderen Vendralo gesperrt; "
                                   "es wird ohne Sperre weitergemacht")
                        .arg(QDir::toNativeSeparators(store.filePath()))
                        .arg(wait.count() / 1000.0));
    }
    // Otherwise the folder takes no lock file, so it takes no highscore file
    // either: the write or removal that follows fails and says so.
}

HighscoreStore::Lock::~Lock() = default; // QLockFile removes the lock file it holds

bool HighscoreStore::Lock::held() const
{
    return m_lock && m_lock->isLocked();
}
