#pragma once

#include <QByteArray>
#include <QString>

// Reads a file only when it is a regular file (reached through links or not)
// and no larger than a bound. A pipe, device, socket or folder is never read:
// opening a pipe for reading would wait for a writer for ever, and a device
// such as /dev/zero never ends.
namespace RegularFile {

enum class Status {
    Read,       // bytes hold the whole file
    Missing,    // nothing there, or a link to nothing
    NotRegular, // a pipe, device, socket or folder
    TooLarge,   // larger than the bound; size says how large
    Failed,     // there, but it could not be read; error says why
};

struct Result
{
    Status status = Status::Failed;
    QByteArray bytes;
    qint64 size = 0;
    QString error;
};

Result read(const QString &path, qint64 maxBytes);

// What read would find, without opening the file: Read stands for a regular
// file within the bound that this user may read.
Result check(const QString &path, qint64 maxBytes);

// A descriptor open for reading on the regular file at path, or -1 for
// anything else. The caller closes it.
int open(const QString &path);

} // namespace RegularFile
