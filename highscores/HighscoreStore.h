#pragma once

#include "HighscoreEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <chrono>
#include <memory>
#include <optional>

class QLockFile;

// Writes bytes to path atomically (temporary file, then rename), so that the
// file is at every moment wholly old or wholly new. On failure returns false
// and, if error is given, the reason.
bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error = nullptr);

// The highscore file "highscores.json" in the folder "Vendralo" of the
// application-support directory. A small value type: it holds only the path,
// every call goes to the disk.
class HighscoreStore
{
public:
    // A real file stays far below this (a million records are about 240 MB);
    // anything larger is refused unread, with a console line.
    static constexpr qint64 maxFileBytes = qint64(1) << 30;
    // How long a store waits for another game process to finish its append.
    // The holder needs milliseconds for a real file; a lock held longer
    // belongs to a process that hangs, and the store goes ahead without it.
    static constexpr std::chrono::milliseconds defaultLockWait{20000};

    explicit HighscoreStore(QString applicationSupportDirectory);

    // Each of these makes sure the folder exists (a failure to create it is
    // left to the read or write that follows). Empty when there is no
    // application-support directory.
    QString folderPath() const;
    QString filePath() const;
    QString exportPath() const; // "highscores.html" beside the file

    // The stored records in file order; no list when the file is missing,
    // is no regular file, is larger than maxFileBytes (with a console line),
    // cannot be read or does not decode.
    std::optional<QList<HighscoreEntry>> read() const;
    // Replaces the file with the list. A failure leaves the old file as it was
    // and prints one console line naming the file and the error.
    bool write(const QList<HighscoreEntry> &entries) const;
    // Removes the file if there is one, under the lock; a failure prints the
    // reset error line. The file is moved to resetCopyPath() (over an older
    // copy), so that the reset can be undone; true when it was.
    bool remove(std::chrono::milliseconds lockWait = defaultLockWait) const;
    // "highscores.json.before-reset" beside the file: what the last reset took away.
    QString resetCopyPath() const;
    // Under the lock: puts the records of the last reset back, ahead of any
    // stored since (kept too), and removes the copy. Returns the records in
    // file order; no list when there is no copy that reads (it then stays).
    std::optional<QList<HighscoreEntry>> undoRemove(const QDateTime &now,
                                                     std::chrono::milliseconds lockWait = defaultLockWait) const;
    // Under the lock: re-reads the file, sets it aside if it did not read,
    // appends the entry and writes the whole list. Returns the list with the
    // entry, in file order, also when it could not be written.
    QList<HighscoreEntry> append(const HighscoreEntry &entry, const QDateTime &now,
                                 std::chrono::milliseconds lockWait = defaultLockWait) const;
    // Before a result replaces a file that exists but did not read, the file is
    // moved to "highscores.json.unreadable-<yyyyMMdd-HHmmss>" (with "-2", "-3"...
    // if that name is taken) and a console line names it. Returns false only if
    // such a file is there and could not be moved; it must then not be replaced.
    bool setAsideUnreadable(const QDateTime &now) const;

    // "highscores.json.lock" beside the file: held by every game process while
    // it appends or removes, so that two games ending at the same moment keep
    // both results. If the lock file cannot be made at all (a read-only or
    // full folder), nothing can be written there either and the store goes
    // ahead without it; if another process holds it past `wait`, the store
    // goes ahead too and says so on the console rather than lose the result.
    class Lock
    {
    public:
        Lock(const HighscoreStore &store, std::chrono::milliseconds wait);
        ~Lock();
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;
        bool held() const;

    private:
        std::unique_ptr<QLockFile> m_lock;
    };
    QString lockPath() const;

private:
    QString m_supportDirectory;
};
