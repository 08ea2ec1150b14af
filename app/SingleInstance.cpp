#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr qsizetype knockSize = sizeof(InstanceClaim::knock) - 1;
constexpr qsizetype answerSize = sizeof(InstanceClaim::answer) - 1;
// A peer that connects and says nothing is dropped after this long.
constexpr int idleMilliseconds = 5000;
// Knocks answered at the same time; more are refused.
constexpr int maximumOpenKnocks = 8;

// A folder only this user can enter: neither a link nor anybody else's.
bool isPrivateFolder(const QByteArray &path)
{
    struct stat info;
    return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0077) == 0;
}

bool samePeerUser(int fd)
{
    struct ucred peer = {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == ::geteuid();
}

bool socketAddress(const QString &path, sockaddr_un *address)
{
    const QByteArray encoded = QFile::encodeName(path);
    std::memset(address, 0, sizeof(*address));
    address->sun_family = AF_UNIX;
    if (encoded.size() >= qsizetype(sizeof(address->sun_path)))
        return false;
    std::memcpy(address->sun_path, encoded.constData(), encoded.size());
    return true;
}

int remainingMilliseconds(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

enum class KnockResult { Answered, NoAnswer };

// Knocks on the running game's socket and waits for its answer until deadline.
KnockResult knockOn(const sockaddr_un &address, Clock::time_point deadline)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return KnockResult::NoAnswer;
    const auto done = [fd](KnockResult result) {
        ::close(fd);
        return result;
    };
    // Refused or missing: the game is between its lock and its socket, or on
    // its way out. A full backlog (EAGAIN) is tried again as well.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) != 0 || !samePeerUser(fd))
        return done(KnockResult::NoAnswer);
    if (::send(fd, InstanceClaim::knock, knockSize, MSG_NOSIGNAL) != knockSize)
        return done(KnockResult::NoAnswer);

    char reply[answerSize];
    qsizetype got = 0;
    while (got < answerSize) {
        pollfd ready{fd, POLLIN, 0};
        const int waited = ::poll(&ready, 1, remainingMilliseconds(deadline));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            return done(KnockResult::NoAnswer);
        const ssize_t n = ::recv(fd, reply + got, answerSize - got, 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return done(KnockResult::NoAnswer); // closed without the answer
        got += n;
    }
    return done(std::memcmp(reply, InstanceClaim::answer, answerSize) == 0 ? KnockResult::Answered
                                                                            : KnockResult::NoAnswer);
}

void pause(std::chrono::milliseconds time)
{
    const timespec span{0, long(std::chrono::nanoseconds(time).count())};
    ::nanosleep(&span, nullptr);
}

} // namespace

QString InstanceClaim::runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    // Without a usable runtime folder: a private one of this user's in the
    // temporary folder. The temporary folder is sticky, so nobody else can
    // move or replace what this user made there.
    const QByteArray fallback = QFile::encodeName(QDir::tempPath() + QStringLiteral("/vendralo-")
                                                  + QString::number(::geteuid()));
    if (::mkdir(fallback.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    if (::lstat(fallback.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0077) != 0)
        ::chmod(fallback.constData(), 0700);
    return isPrivateFolder(fallback) ? QFile::decodeName(fallback) : QString();
}

InstanceClaim::InstanceClaim(const QString &folder, std::chrono::milliseconds patience)
{
    const auto deadline = Clock::now() + patience;
    if (folder.isEmpty() || !isPrivateFolder(QFile::encodeName(folder))) {
        m_problem = QStringLiteral("Kein privater Ordner für die Sperre der Einzelinstanz: ") + folder;
        return;
    }
    m_socketPath = folder + QLatin1Char('/') + socketFileName();
    sockaddr_un address;
    if (!socketAddress(m_socketPath, &address)) {
        m_problem = QStringLiteral("Pfad des Sockets der Einzelinstanz zu lang: ") + m_socketPath;
        return;
    }
    const QByteArray lockPath = QFile::encodeName(folder + QLatin1Char('/') + lockFileName());
    // Close-on-exec: a browser started by the game must not keep the lock.
    m_lockFd = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    struct stat info;
    if (m_lockFd < 0 || ::fstat(m_lockFd, &info) != 0 || !S_ISREG(info.st_mode)) {
        m_problem = QStringLiteral("Sperrdatei der Einzelinstanz nicht nutzbar: ") + QFile::decodeName(lockPath);
        release();
        return;
    }

    // The kernel drops the lock when its holder ends, however it ends, so a
    // crashed game never blocks the next launch.
    for (;;) {
        if (::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0) {
            if (listen()) {
                m_role = Role::First;
            } else {
                m_problem = QStringLiteral("Socket der Einzelinstanz nicht nutzbar: ") + m_socketPath;
                release();
            }
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            m_problem = QStringLiteral("Sperrdatei der Einzelinstanz nicht nutzbar: ") + QFile::decodeName(lockPath);
            release();
            return;
        }
        if (knockOn(address, deadline) == KnockResult::Answered) {
            m_role = Role::Knocked;
            release();
            return;
        }
        if (Clock::now() >= deadline) {
            m_role = Role::Unanswered;
            m_problem = QStringLiteral("Vendralo läuft bereits, antwortet aber nicht");
            release();
            return;
        }
        pause(std::chrono::milliseconds(20));
    }
}

InstanceClaim::~InstanceClaim()
{
    if (m_listenFd >= 0)
        ::unlink(QFile::encodeName(m_socketPath).constData()); // while the lock is still held
    release();
}

bool InstanceClaim::listen()
{
    // Only the holder of the lock listens, so whatever is at the path is left
    // over by a game that ended without removing it.
    const QByteArray path = QFile::encodeName(m_socketPath);
    ::unlink(path.constData());
    sockaddr_un address;
    socketAddress(m_socketPath, &address);
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    // The socket file for its owner only, like the folder around it.
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(m_listenFd, reinterpret_cast<const sockaddr *>(&address), sizeof(address)) == 0;
    ::umask(mask);
    if (!bound || ::listen(m_listenFd, maximumOpenKnocks) != 0) {
        ::close(m_listenFd);
        m_listenFd = -1;
        return false;
    }
    return true;
}

void InstanceClaim::release()
{
    if (m_listenFd >= 0)
        ::close(m_listenFd);
    m_listenFd = -1;
    if (m_lockFd >= 0)
        ::close(m_lockFd);
    m_lockFd = -1;
}

KnockListener::KnockListener(const InstanceClaim &claim, QObject *parent) : QObject(parent)
{
    if (claim.role() != InstanceClaim::Role::First || claim.listeningSocket() < 0)
        return;
    // A copy of the claim's socket: the server closes its own, the claim keeps
    // the original until the lock goes.
    const int fd = ::fcntl(claim.listeningSocket(), F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return;
    m_server = new QLocalServer(this);
    if (!m_server->listen(qintptr(fd))) {
        ::close(fd);
        delete m_server;
        m_server = nullptr;
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            take(socket);
    });
}

KnockListener::~KnockListener() = default;

bool KnockListener::isListening() const
{
    return m_server && m_server->isListening();
}

void KnockListener::take(QLocalSocket *socket)
{
    // The folder admits only this user; the peer's credentials say so once more.
    if (m_open >= maximumOpenKnocks || !samePeerUser(int(socket->socketDescriptor()))) {
        socket->abort();
        socket->deleteLater();
        return;
    }
    ++m_open;
    connect(socket, &QObject::destroyed, this, [this] { --m_open; });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    socket->setReadBufferSize(knockSize);
    QTimer::singleShot(idleMilliseconds, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });

    // What arrives is read as a fixed number of bytes and compared, nothing more.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        if (received->size() >= knockSize)
            return;
        received->append(socket->read(knockSize - received->size()));
        if (received->size() < knockSize)
            return;
        if (*received != QByteArrayView(InstanceClaim::knock, knockSize)) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        emit activationRequested();
        socket->write(InstanceClaim::answer, answerSize);
        socket->disconnectFromServer();
    });
}
