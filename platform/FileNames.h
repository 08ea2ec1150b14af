#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// File names on Linux are bytes. Qt reads them as UTF-8 and replaces what is
// not, so a name such as Latin-1 "M\xfcller.jpg" comes back as "M\ufffdller.jpg",
// which names no file. The paths below keep every byte instead: valid UTF-8 is
// decoded as usual, and each byte that is not part of valid UTF-8 becomes the
// lone surrogate U+DC80..U+DCFF, which no decoded text ever holds. A path that
// is valid UTF-8 is thus the same string Qt would give.
namespace FileNames {

QString fromBytes(const QByteArray &bytes);
QByteArray toBytes(const QString &path);

// A file name without its suffix ("giraffe.jpg": "giraffe"); a leading dot
// starts no suffix.
QString withoutSuffix(const QString &fileName);

// For console lines and titles: every kept byte shown as U+FFFD.
QString forDisplay(const QString &path);

struct Entry
{
    QString name; // as fromBytes gives it
    bool isFolder = false; // a folder itself, not a link to one
    bool isRegularFile = false; // a regular file, reached through links or not
    bool isFolderOrLinkToOne = false;
};

// The entries of a folder except "." and "..", hidden ones included, in the
// order the file system gives them; nothing when it cannot be listed.
std::optional<QList<Entry>> list(const QString &folder);

// Whether anything is at path, a link to nothing included.
bool exists(const QString &path);

// Moves whatever is at from (a file, a pipe, a folder, or the link itself,
// never what it points to) to to, never over an item already there; false
// with error saying why.
bool move(const QString &from, const QString &to, QString *error);

// Moves the item at path out of the way of a new file, to
// "<path>.unreadable-<yyyyMMdd-HHmmss>" (with "-2", "-3"... when that name is
// taken), and says so on the console: "Unlesbare <file> verschoben nach: <new
// path>", or "Fehler beim Verschieben der unlesbaren <file> <path>: <error>"
// when it cannot be moved. Whether it was moved.
bool setAsideUnreadable(const QString &path, const QString &file, const QDateTime &now);

} // namespace FileNames
