#include "RegularFile.h"

#include "FileNames.h"

#include <QScopeGuard>
#include <limits>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

namespace {

Result failed(int error)
{
    Result result;
    result.status = (error == ENOENT || error == ENOTDIR) ? Status::Missing : Status::Failed;
    result.error = QString::fromLocal8Bit(std::strerror(error));
    return result;
}

// The checks on what stat says, before opening and again on the open file.
bool refused(const struct stat &info, qint64 maxBytes, Result *result)
{
    if (!S_ISREG(info.st_mode)) {
        result->status = Status::NotRegular;
        return true;
    }
    result->size = qint64(info.st_size);
    if (result->size > maxBytes) {
        result->status = Status::TooLarge;
        return true;
    }
    return false;
}

// Whether name is a regular file within the bound, before anything opens it:
// a device is never even opened. result says why not.
bool looksReadable(const QByteArray &name, qint64 maxBytes, Result *result)
{
    struct stat info {};
    // An empty name is missing too: stat says ENOENT.
    if (::stat(name.constData(), &info) != 0) {
        *result = failed(errno);
        return false;
    }
    return !refused(info, maxBytes, result);
}

// Opens path for reading when it is a regular file within the bound; the
// descriptor, or -1 with result saying why not.
int openChecked(const QString &path, qint64 maxBytes, Result *result)
{
    const QByteArray name = FileNames::toBytes(path);
    if (!looksReadable(name, maxBytes, result))
        return -1;
    struct stat info {};
    // Non-blocking and checked again on the open file: the item may have been
    // replaced by a pipe in between.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *result = failed(errno);
        return -1;
    }
    if (::fstat(fd, &info) != 0) {
        *result = failed(errno);
        ::close(fd);
        return -1;
    }
    if (refused(info, maxBytes, result)) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

int open(const QString &path)
{
    Result ignored;
    return openChecked(path, std::numeric_limits<qint64>::max(), &ignored);
}

Result check(const QString &path, qint64 maxBytes)
{
    Result result;
    const QByteArray name = FileNames::toBytes(path);
    if (looksReadable(name, maxBytes, &result)) {
        if (::access(name.constData(), R_OK) == 0)
            result.status = Status::Read;
        else
            result = failed(errno);
    }
    return result;
}

Result read(const QString &path, qint64 maxBytes)
{
    Result result;
    const int fd = openChecked(path, maxBytes, &result);
    if (fd < 0)
        return result;
    const auto closeAtEnd = qScopeGuard([fd] { ::close(fd); });

    // The file may still grow while it is read; never past the bound.
    QByteArray bytes;
    bytes.reserve(qsizetype(result.size));
    constexpr qint64 chunk = 1 << 20;
    for (;;) {
        const qint64 room = std::min(chunk, maxBytes + 1 - qint64(bytes.size()));
        const qsizetype before = bytes.size();
        bytes.resize(before + qsizetype(room));
        const ssize_t n = ::read(fd, bytes.data() + before, size_t(room));
        if (n < 0) {
            if (errno == EINTR) {
                bytes.resize(before);
                continue;
            }
            return failed(errno);
        }
        bytes.resize(before + qsizetype(n));
        if (n == 0)
            break;
        if (qint64(bytes.size()) > maxBytes) {
            result.status = Status::TooLarge;
            result.size = qint64(bytes.size());
            return result;
        }
    }
    result.status = Status::Read;
    result.size = qint64(bytes.size());
    result.bytes = std::move(bytes);
    return result;
}

} // namespace RegularFile
