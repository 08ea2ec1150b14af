#pragma once

#include "HighscoreEntry.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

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
    explicit HighscoreStore(QString applicationSupportDirectory);

    // Each of these makes sure the folder exists (a failure to create it is
    // left to the read or write that follows). Empty when there is no
    // application-support directory.
    QString folderPath() const;
    QString filePath() const;
    QString exportPath() const; // "highscores.html" beside the file

    // The stored records in file order; no list when the file is missing,
    // cannot be read or does not decode.
    std::optional<QList<HighscoreEntry>> read() const;
    // Replaces the file with the list. A failure leaves the old file as it was
    // and prints one console line naming the file and the error.
    bool write(const QList<HighscoreEntry> &entries) const;
    // Removes the file if there is one; a failure prints the reset error line.
    void remove() const;
    // Before a result replaces a file that exists but did not read, the file is
    // moved to "highscores.json.unreadable-<yyyyMMdd-HHmmss>" (with "-2", "-3"...
    // if that name is taken) and a console line names it. Returns false only if
    // such a file is there and could not be moved; it must then not be replaced.
    bool setAsideUnreadable(const QDateTime &now) const;

private:
    QString m_supportDirectory;
};
