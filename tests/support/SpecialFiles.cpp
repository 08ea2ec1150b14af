/*
 * Makes pipes, sockets, links, device nodes and other unusual items in a scratch folder, and
 * guards steps that may block on them. The makers return an empty text for success and a reason
 * otherwise; unavailable() picks out the one reason that means a missing privilege. make()
 * compares the path as text first, then with its links resolved, both before and after the item is
 * created. HangWatchdog runs a thread that shares two flags with its owner under one mutex.
 */
#include "SpecialFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace SpecialFiles {

namespace {

QString lastError(const char *what)
{
    return QString::fromLatin1(what) + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno));
}

QString makePipe(const QString &path)
{
    struct stat info {};
    // lstat looks at the name itself, so a link to a pipe does not pass for the pipe.
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode))
        return QString(); // a second link may share the pipe
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0 ? QString() : lastError("mkfifo");
}

QString makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name as long as the array is refused too, since the last byte is needed for the
    // terminating zero, which the zeroed structure supplies.
    if (size_t(name.size()) >= sizeof(address.sun_path))
        return QStringLiteral("socket path too long: ") + path;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return lastError("socket");
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    // The error text is built before close(), which may change errno.
    const QString error = bound ? QString() : lastError("bind");
    ::close(fd); // the socket file stays
    return error;
}

// unavailable() compares with this exact text, so it must be returned unaltered.
const QString notRoot = QStringLiteral("a device node of the test's own needs root (mknod); skipped");

// The folder itself, with its links resolved; empty when it does not exist.
QString canonicalFolder(const QString &folder)
{
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    // The root folder counts as no folder: each absolute path lies inside it, so the check would
    // hold nothing back.
    return canonical == QLatin1StringView("/") ? QString() : canonical;
}

bool inside(const QString &canonical, const QString &folder)
{
    // The added slash keeps neighbours out: /tmp/ab starts with /tmp/a, but not with /tmp/a/.
    return !folder.isEmpty() && (canonical == folder || canonical.startsWith(folder + u'/'));
}

} // namespace

bool resolvesInside(const QString &path, const QString &folder)
{
    const QString root = canonicalFolder(folder);
    const QFileInfo item(path);
    // An item not there yet (or a dangling link) resolves through its folder.
    QString resolved = item.exists() ? item.canonicalFilePath() : QString();
    if (resolved.isEmpty()) {
        const QString parent = QFileInfo(item.absolutePath()).canonicalFilePath();
        if (parent.isEmpty())
            return false;
        resolved = parent + u'/' + item.fileName();
        // A dangling link may lie inside while its target points elsewhere, and creating a file
        // through it would land there, so the target's folder is checked as well.
        if (item.isSymLink()) {
            const QString target = item.symLinkTarget();
            const QString targetParent = QFileInfo(QFileInfo(target).absolutePath()).canonicalFilePath();
            if (targetParent.isEmpty() || !inside(targetParent, root))
                return false;
        }
    }
    return inside(resolved, root);
}

bool unavailable(const QString &error)
{
    return error == notRoot;
}

QString deviceIn(const QString &scratch)
{
    return QDir(scratch).filePath(QStringLiteral("zero.device"));
}

QString makeZeroDevice(const QString &path, const QString &scratch)
{
    // Tested here as well as in make(), because this function can be called directly.
    if (!resolvesInside(path, scratch))
        return QStringLiteral("the device would be outside the scratch folder: ") + path;
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISCHR(info.st_mode) && info.st_rdev == makedev(1, 5))
        return QString(); // a second link may share the device
    if (::geteuid() != 0)
        return notRoot;
    // Even root can be refused a device node, for example in a container, and EPERM then counts as
    // unavailable and not as a failure.
    if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0644, makedev(1, 5)) != 0)
        return errno == EPERM ? notRoot : lastError("mknod");
    return QString();
}

QList<std::pair<const char *, Kind>> all()
{
    return {{"pipe", Kind::Pipe},     {"link to a pipe", Kind::LinkToPipe}, {"link to a device", Kind::LinkToDevice},
            {"socket", Kind::Socket}, {"folder", Kind::Folder},             {"oversized", Kind::Oversized}};
}

namespace {

QString makeItem(Kind kind, const QString &path, const QString &scratch, qint64 size)
{
    switch (kind) {
    case Kind::Pipe:
        return makePipe(path);
    case Kind::LinkToPipe: {
        // The name is fixed, so further links made in the same scratch folder share this pipe.
        const QString pipe = QDir(scratch).filePath(QStringLiteral("elsewhere.pipe"));
        if (const QString error = makePipe(pipe); !error.isEmpty())
            return error;
        return QFile::link(pipe, path) ? QString() : QStringLiteral("cannot link to the pipe");
    }
    case Kind::LinkToDevice: {
        const QString device = deviceIn(scratch);
        if (const QString error = makeZeroDevice(device, scratch); !error.isEmpty())
            return error;
        return QFile::link(device, path) ? QString() : QStringLiteral("cannot link to the device");
    }
    case Kind::Socket:
        return makeSocket(path);
    case Kind::Folder: {
        if (!QDir().mkpath(path))
            return QStringLiteral("cannot make the folder");
        QFile inside(QDir(path).filePath(QStringLiteral("inside.txt")));
        return inside.open(QIODevice::WriteOnly) && inside.write("kept") == 4 ? QString()
                                                                             : QStringLiteral("cannot write into the folder");
    }
    case Kind::Oversized: {
        QFile file(path);
        // resize() makes a sparse file: no blocks are written.
        return file.open(QIODevice::WriteOnly) && file.resize(size) ? QString() : file.errorString();
    }
    }
    return QStringLiteral("unknown kind");
}

} // namespace

QString make(Kind kind, const QString &path, const QString &scratch, qint64 size)
{
    if (canonicalFolder(scratch).isEmpty())
        return QStringLiteral("no scratch folder: ") + scratch;
    // Cleaning resolves ".." in the text: with a scratch folder /tmp/s, the path /tmp/s/../x
    // becomes /tmp/x and is refused before mkpath() makes any folder.
    const QString folder = QDir::cleanPath(QFileInfo(scratch).absoluteFilePath());
    if (!inside(QDir::cleanPath(QFileInfo(path).absoluteFilePath()), folder))
        return QStringLiteral("%1 is outside the scratch folder %2").arg(path, scratch);
    QDir().mkpath(QFileInfo(path).path());
    // With the parent folders in place the links can be resolved, which catches a linked folder on
    // the way that leads out.
    if (!resolvesInside(path, scratch))
        return QStringLiteral("%1 is outside the scratch folder %2").arg(path, scratch);
    if (const QString error = makeItem(kind, path, scratch, size); !error.isEmpty())
        return error;
    // Whatever was made, followed to its end, is the test's own.
    if (!resolvesInside(path, scratch))
        return QStringLiteral("%1 leads outside the scratch folder %2").arg(path, scratch);
    return QString();
}

QString describe(const QString &path)
{
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return QStringLiteral("nothing");
    if (S_ISLNK(info.st_mode))
        return QStringLiteral("link to ") + QFileInfo(path).symLinkTarget();
    if (S_ISFIFO(info.st_mode))
        return QStringLiteral("pipe");
    if (S_ISSOCK(info.st_mode))
        return QStringLiteral("socket");
    if (S_ISDIR(info.st_mode))
        return QStringLiteral("folder");
    if (S_ISCHR(info.st_mode))
        return QStringLiteral("character device");
    if (S_ISREG(info.st_mode))
        return QStringLiteral("file of %1 bytes").arg(qint64(info.st_size));
    return QStringLiteral("other");
}

void releasePipes(const QStringList &paths)
{
    for (const QString &path : paths) {
        struct stat info {};
        // stat follows links, so a link to a pipe is released like the pipe itself.
        if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISFIFO(info.st_mode))
            continue;
        // Without O_NONBLOCK this open would wait for a reader; with it, the call fails at once
        // when there is none. If one is waiting, the open lets it go on, and the close leaves it
        // at end of file unless another writer remains.
        const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
}

} // namespace SpecialFiles

HangWatchdog::HangWatchdog(std::chrono::milliseconds limit, std::function<void()> release)
{
    m_thread = std::thread([this, limit, release = std::move(release)] {
        std::unique_lock lock(m_mutex);
        // The wait yields true when the watchdog was stopped within the limit, and m_fired then
        // stays false. Testing the flag also covers a stop that came before the wait, and spurious
        // wake-ups.
        if (m_done.wait_for(lock, limit, [this] { return m_stopped; }))
            return;
        m_fired = true;
        while (!m_done.wait_for(lock, std::chrono::milliseconds(100), [this] { return m_stopped; })) {
            // The lock is dropped around the callback, so that fired() need not wait for it and
            // the destructor can set its flag meanwhile.
            lock.unlock();
            if (release)
                release();
            lock.lock();
        }
    });
}

HangWatchdog::~HangWatchdog()
{
    {
        // Setting the flag under the mutex keeps the thread from missing the notification between
        // its test of the flag and its sleep.
        std::lock_guard lock(m_mutex);
        m_stopped = true;
    }
    m_done.notify_all();
    // A release() in progress finishes before the join returns, so whatever it uses must outlive
    // the watchdog.
    m_thread.join();
}

bool HangWatchdog::fired() const
{
    std::lock_guard lock(m_mutex);
    return m_fired;
}
