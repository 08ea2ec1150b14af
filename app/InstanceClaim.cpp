#include "InstanceClaim.h"

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The knock line's start, without its line feed.
const QByteArrayView knockStart(InstanceClaim::knock, sizeof(InstanceClaim::knock) - 2);
constexpr char xdgActivationTokenName[] = "xdg-activation-token";
constexpr char startupIdName[] = "desktop-startup-id";
constexpr qsizetype longestAnswer = 16;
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

// Nobody but this user and root can rename or replace what is at path: every
// folder above it belongs to one of them and is closed to others' writes, or
// sticky (as the temporary folder is).
bool onlyThisUserCanMove(const QByteArray &path)
{
    char *real = ::realpath(path.constData(), nullptr);
    if (!real)
        return false;
    QByteArray above(real);
    ::free(real);
    while (above.size() > 1) {
        above.truncate(std::max<qsizetype>(above.lastIndexOf('/'), 1));
        struct stat info;
        if (::stat(above.constData(), &info) != 0 || !S_ISDIR(info.st_mode)
            || (info.st_uid != ::geteuid() && info.st_uid != 0)
            || ((info.st_mode & 0022) != 0 && (info.st_mode & S_ISVTX) == 0))
            return false;
    }
    return true;
}

bool samePeerUser(int fd)
{
    struct ucred peer = {};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer)
        && peer.uid == ::geteuid();
}

// A socket's address. A path too long for one (a deep home folder) is reached
// through an open descriptor of its folder, /proc/self/fd/N/name, which bind
// and connect follow like any path.
class SocketAddress
{
public:
    explicit SocketAddress(const QString &path)
    {
        QByteArray encoded = QFile::encodeName(path);
        m_address.sun_family = AF_UNIX;
        if (encoded.size() >= qsizetype(sizeof(m_address.sun_path))) {
            const qsizetype slash = encoded.lastIndexOf('/');
            if (slash < 0)
                return;
            m_folderFd = ::open(encoded.left(slash).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
            if (m_folderFd < 0)
                return;
            encoded = "/proc/self/fd/" + QByteArray::number(m_folderFd) + encoded.mid(slash);
            if (encoded.size() >= qsizetype(sizeof(m_address.sun_path)))
                return;
        }
        std::memcpy(m_address.sun_path, encoded.constData(), encoded.size());
        m_valid = true;
    }
    ~SocketAddress()
    {
        if (m_folderFd >= 0)
            ::close(m_folderFd);
    }
    SocketAddress(const SocketAddress &) = delete;
    SocketAddress &operator=(const SocketAddress &) = delete;

    bool isValid() const { return m_valid; }
    const sockaddr *get() const { return reinterpret_cast<const sockaddr *>(&m_address); }
    socklen_t size() const { return sizeof(m_address); }

private:
    sockaddr_un m_address = {};
    int m_folderFd = -1;
    bool m_valid = false;
};

int remainingMilliseconds(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? int(left) : 0;
}

enum class KnockResult { Activated, Shown, NoAnswer };

// Knocks on the running game's socket with the knock and waits for its answer until deadline.
KnockResult knockOn(const SocketAddress &address, const QByteArray &knock, Clock::time_point deadline)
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
    if (::connect(fd, address.get(), address.size()) != 0 || !samePeerUser(fd))
        return done(KnockResult::NoAnswer);
    // Far below the socket's buffer: the knock goes in one piece.
    if (::send(fd, knock.constData(), size_t(knock.size()), MSG_NOSIGNAL) != knock.size())
        return done(KnockResult::NoAnswer);

    char reply[longestAnswer];
    qsizetype got = 0;
    while (got == 0 || reply[got - 1] != '\n') {
        if (got == longestAnswer)
            return done(KnockResult::NoAnswer);
        pollfd ready{fd, POLLIN, 0};
        const int waited = ::poll(&ready, 1, remainingMilliseconds(deadline));
        if (waited < 0 && errno == EINTR)
            continue;
        if (waited <= 0)
            return done(KnockResult::NoAnswer);
        const ssize_t n = ::recv(fd, reply + got, size_t(longestAnswer - got), 0);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0)
            return done(KnockResult::NoAnswer); // closed without the answer
        got += n;
    }
    const QByteArrayView line(reply, got);
    if (line == QByteArrayView(InstanceClaim::answer))
        return done(KnockResult::Activated);
    if (line == QByteArrayView(InstanceClaim::answerWithoutActivation))
        return done(KnockResult::Shown);
    return done(KnockResult::NoAnswer);
}

void pause(std::chrono::milliseconds time)
{
    const timespec span{0, long(std::chrono::nanoseconds(time).count())};
    ::nanosleep(&span, nullptr);
}

} // namespace

bool ActivationTokens::isValidToken(QByteArrayView token)
{
    if (token.isEmpty() || token.size() > maximumTokenSize)
        return false;
    return std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 0x7f; });
}

ActivationTokens ActivationTokens::fromEnvironment()
{
    const auto valid = [](const char *name) {
        const QByteArray token = qgetenv(name);
        return isValidToken(token) ? token : QByteArray();
    };
    return {valid("XDG_ACTIVATION_TOKEN"), valid("DESKTOP_STARTUP_ID")};
}

QByteArray InstanceClaim::knockWith(const ActivationTokens &tokens)
{
    QByteArray line = knockStart.toByteArray();
    const auto add = [&line](const char *name, const QByteArray &token) {
        if (ActivationTokens::isValidToken(token))
            line += ' ' + QByteArray(name) + '=' + token;
    };
    add(xdgActivationTokenName, tokens.xdgActivationToken);
    add(startupIdName, tokens.startupId);
    return line + '\n';
}

QString InstanceClaim::runtimeFolder()
{
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime))
        return QFile::decodeName(runtime);

    // Without a usable runtime folder: a private one in the user's own state
    // folder. Not the temporary folder: there another user can take the name
    // first and so switch the guard off.
    QByteArray base = qgetenv("XDG_STATE_HOME");
    if (!base.startsWith('/')) {
        QByteArray home = qgetenv("HOME");
        if (!home.startsWith('/')) {
            const passwd *user = ::getpwuid(::geteuid());
            home = user && user->pw_dir ? QByteArray(user->pw_dir) : QByteArray();
        }
        if (!home.startsWith('/'))
            return QString();
        base = home + "/.local/state";
    }
    QDir().mkpath(QFile::decodeName(base));
    const QByteArray folder = QFile::encodeName(QDir::cleanPath(QFile::decodeName(base) + QStringLiteral("/Vendralo")));
    if (::mkdir(folder.constData(), 0700) != 0 && errno != EEXIST)
        return QString();
    struct stat info;
    if (::lstat(folder.constData(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::geteuid()
        && (info.st_mode & 0077) != 0)
        ::chmod(folder.constData(), 0700);
    return isPrivateFolder(folder) && onlyThisUserCanMove(folder) ? QFile::decodeName(folder) : QString();
}

InstanceClaim::InstanceClaim(const QString &folder, std::chrono::milliseconds patience,
                             const ActivationTokens &tokens)
{
    const auto deadline = Clock::now() + patience;
    if (folder.isEmpty() || !isPrivateFolder(QFile::encodeName(folder))) {
        m_problem = QStringLiteral("Kein privater Ordner für die Sperre der Einzelinstanz: ") + folder;
        return;
    }
    m_socketPath = folder + QLatin1Char('/') + socketFileName();
    const SocketAddress address(m_socketPath);
    if (!address.isValid()) {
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
        const KnockResult knocked = knockOn(address, knockWith(tokens), deadline);
        if (knocked != KnockResult::NoAnswer) {
            m_role = Role::Knocked;
            m_activated = knocked == KnockResult::Activated;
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
    const SocketAddress address(m_socketPath);
    if (!address.isValid())
        return false;
    m_listenFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (m_listenFd < 0)
        return false;
    // The socket file for its owner only, like the folder around it.
    const mode_t mask = ::umask(0077);
    const bool bound = ::bind(m_listenFd, address.get(), address.size()) == 0;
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
    socket->setReadBufferSize(InstanceClaim::maximumKnockSize);
    QTimer::singleShot(idleMilliseconds, socket, [socket] {
        socket->abort();
        socket->deleteLater();
    });

    // One bounded line, dropped as soon as it cannot be a knock.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        if (received->endsWith('\n'))
            return; // answered; whatever follows is not read
        const qsizetype before = received->size();
        received->append(socket->read(InstanceClaim::maximumKnockSize - before));
        const qsizetype end = received->indexOf('\n', before);
        const QByteArrayView start = QByteArrayView(*received).first(std::min(received->size(), knockStart.size()));
        if (!knockStart.startsWith(start) || (end < 0 && received->size() >= InstanceClaim::maximumKnockSize)) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        if (end < 0)
            return;
        received->truncate(end + 1);
        const std::optional<ActivationTokens> tokens = parseKnock(QByteArrayView(*received).chopped(1));
        if (!tokens) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        emit activationRequested(*tokens);
        const bool asked = m_activation ? m_activation(*tokens) : true;
        socket->write(asked ? InstanceClaim::answer : InstanceClaim::answerWithoutActivation);
        socket->disconnectFromServer();
    });
}

std::optional<ActivationTokens> KnockListener::parseKnock(QByteArrayView line)
{
    if (!line.startsWith(knockStart))
        return std::nullopt;
    line = line.sliced(knockStart.size());
    if (!line.isEmpty() && !line.startsWith(' '))
        return std::nullopt; // another word that begins like the knock
    ActivationTokens tokens;
    for (const QByteArrayView field : QByteArray::fromRawData(line.data(), line.size()).split(' ')) {
        const qsizetype equals = field.indexOf('=');
        if (equals <= 0)
            continue;
        const QByteArrayView name = field.first(equals), token = field.sliced(equals + 1);
        if (!ActivationTokens::isValidToken(token))
            continue;
        if (name == QByteArrayView(xdgActivationTokenName) && tokens.xdgActivationToken.isEmpty())
            tokens.xdgActivationToken = token.toByteArray();
        else if (name == QByteArrayView(startupIdName) && tokens.startupId.isEmpty())
            tokens.startupId = token.toByteArray();
    }
    return tokens;
}
