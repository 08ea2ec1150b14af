/*
 * Checks that launches sharing a folder become one game: the first InstanceClaim gets the role
 * First and a listening socket, and later ones knock there and report whether they were answered.
 * A KnockListener built on the first claim answers from the test thread's event loop. Launches
 * that need an answer therefore run in other threads or a child process while the test polls,
 * since blocking on them would hold back the very answer they wait for. Each test works in
 * temporary folders, and those for a claim have mode 0700, because a claim refuses a folder open
 * to others.
 */
#include "InstanceClaim.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <future>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <sys/time.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using Role = InstanceClaim::Role;

Q_DECLARE_METATYPE(InstanceClaim::Role)

namespace {

// Watchdog for work in other threads; never a measure of speed.
constexpr int watchdog = 30000;

// The bytes live as long as the returned array. path(x).constData() can go straight into a system
// call, but a pointer used later needs the array kept in a variable.
QByteArray path(const QString &name)
{
    return QFile::encodeName(name);
}

// A private folder such as the user's runtime folder.
struct Folder
{
    QTemporaryDir dir;
    // Sets the mode explicitly, as any right for group or others makes InstanceClaim report
    // Unprotected. The folder and its contents are removed when dir is destroyed.
    Folder() { ::chmod(path(dir.path()).constData(), 0700); }
    QString file(const QString &name) const { return dir.path() + QLatin1Char('/') + name; }
    QString socket() const { return file(InstanceClaim::socketFileName()); }
};

// What a game that crashed leaves behind: a socket file nobody listens on.
void leaveStaleSocket(const QString &file)
{
    // Closing a bound Unix socket does not remove its file, and that is the state wanted here: a
    // socket at the path, but a connection to it is refused.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path(file);
    // The address was zeroed, so the copied name is terminated as long as it is shorter than
    // sun_path, 108 bytes on Linux.
    std::memcpy(address.sun_path, name.constData(), name.size());
    QVERIFY(::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0);
    QVERIFY(::listen(fd, 1) == 0);
    ::close(fd);
}

bool isSocket(const QString &file)
{
    struct stat info;
    // lstat() does not follow links, so a link that points to a socket does not count as one.
    return ::lstat(path(file).constData(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Connects to the socket, sends bytes (as far as the game takes them) and
// returns what comes back before the game closes the line. Blocking, for
// another thread; the socket's time-outs are the watchdog.
QByteArray talk(const QString &file, const QByteArray &bytes, bool closeAfterSending)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // The watchdog is in milliseconds and timeval starts with seconds: 30000 / 1000 = 30.
    const timeval limit{watchdog / 1000, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path(file);
    std::memcpy(address.sun_path, name.constData(), name.size());
    if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0) {
        ::close(fd);
        // A text the game does not send, so a failed connection cannot be mistaken for a game that
        // closed without an answer. "(no end)" below does the same for a time-out.
        return "(no connection)";
    }
    // The game may stop reading and close: the rest is then not sent.
    for (qsizetype sent = 0; sent < bytes.size();) {
        // send() may take less than it was given, hence the loop. MSG_NOSIGNAL turns a closed line
        // into an error; otherwise SIGPIPE would end the whole test program.
        const ssize_t n = ::send(fd, bytes.constData() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            break;
        sent += n;
    }
    // Closes the sending direction alone: the game sees the end of the data, while its reply can
    // still be received.
    if (closeAfterSending)
        ::shutdown(fd, SHUT_WR);
    QByteArray reply;
    for (;;) {
        char buffer[64];
        const ssize_t n = ::recv(fd, buffer, sizeof(buffer), 0);
        // 0 is a proper close by the game. An error other than the time-out, such as a reset
        // because the game left data unread, also ends the reply without a mark.
        if (n <= 0) {
            if (n < 0 && errno == EAGAIN)
                reply += "(no end)";
            break;
        }
        reply.append(buffer, n);
    }
    ::close(fd);
    return reply;
}

// A later launch in another thread, so that this thread's event loop can answer it.
std::future<Role> launchLater(const QString &folder, std::chrono::milliseconds patience = 20s)
{
    // The folder and the patience are copied, since the thread goes on after this function has
    // returned. The claim is a temporary, gone by the time the future is ready. The default
    // patience of 20 seconds is shorter than the watchdog, so an unanswered launch returns its
    // role before the wait for it fails.
    return std::async(std::launch::async, [folder, patience] { return InstanceClaim(folder, patience).role(); });
}

bool isReady(const std::future<Role> &future)
{
    // Waiting for zero seconds just asks for the state, so the event loop is not held up.
    return future.wait_for(0s) == std::future_status::ready;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void firstLaunchListensAndALaterOneKnocks_data();
    void firstLaunchListensAndALaterOneKnocks();
    void launchesAtTheSameMomentMakeOneGame();
    void anUnansweredGameEndsTheWaitingLaunch();
    void whatArrivesIsAKnockLineOrNothing_data();
    void whatArrivesIsAKnockLineOrNothing();
    void aLaterLaunchHandsOverItsTokens_data();
    void aLaterLaunchHandsOverItsTokens();
    void tokensFromTheEnvironment();
    void anotherUserIsNotAnswered();
    void unsafeFoldersAreNotUsed_data();
    void unsafeFoldersAreNotUsed();
    void aFolderTooDeepForASocketPathStillGuards();
    void runtimeFolderChoice();
    void anotherUserInTheTemporaryFolderChangesNothing_data();
    void anotherUserInTheTemporaryFolderChangesNothing();
};

void TestSingleInstance::firstLaunchListensAndALaterOneKnocks_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::newRow("empty folder") << QString();
    QTest::newRow("socket of a crashed game") << QStringLiteral("socket");
    QTest::newRow("socket and lock of a crashed game") << QStringLiteral("socket+lock");
    QTest::newRow("a plain file at the socket's place") << QStringLiteral("file");
}

void TestSingleInstance::firstLaunchListensAndALaterOneKnocks()
{
    QFETCH(QString, leftover);
    Folder folder;
    // The row's text is tested by its start and its end: "socket+lock" leaves both files, "socket"
    // the first one alone.
    if (leftover.startsWith(QStringLiteral("socket")))
        leaveStaleSocket(folder.socket());
    if (leftover.endsWith(QStringLiteral("lock"))) {
        QFile lock(folder.file(InstanceClaim::lockFileName()));
        // The file exists but nobody holds a lock on it. Its mere presence must not be taken for a
        // running game.
        QVERIFY(lock.open(QIODevice::WriteOnly));
    }
    if (leftover == QStringLiteral("file")) {
        QFile file(folder.socket());
        QVERIFY(file.open(QIODevice::WriteOnly));
    }

    {
        InstanceClaim first(folder.dir.path(), 2s);
        QCOMPARE(first.role(), Role::First);
        QVERIFY(first.listeningSocket() >= 0);
        // In the row with a plain file, this shows that the file was replaced by a socket.
        QVERIFY(isSocket(folder.socket()));
        struct stat info;
        QVERIFY(::lstat(path(folder.socket()).constData(), &info) == 0);
        // 0077 picks out the rights of group and others; none of them may be set on the socket.
        QCOMPARE(info.st_mode & 0077, mode_t(0));

        // Declared after the claim it uses, so it is destroyed first. Both end with this block,
        // which is how the test lets the game quit.
        KnockListener listener(first);
        QVERIFY(listener.isListening());
        QSignalSpy raised(&listener, &KnockListener::activationRequested);
        // The second knock shows that the listener keeps listening after it has served one.
        for (int knock = 1; knock <= 2; ++knock) {
            auto later = launchLater(folder.dir.path());
            QTRY_VERIFY_WITH_TIMEOUT(isReady(later), watchdog);
            QCOMPARE(later.get(), Role::Knocked);
            QCOMPARE(raised.count(), knock);
        }
    }

    // The game has ended: its socket is gone and the next launch is the game.
    QVERIFY(!QFile::exists(folder.socket()));
    // Not run in a thread, because with the first game gone no answer is needed.
    InstanceClaim next(folder.dir.path(), 2s);
    QCOMPARE(next.role(), Role::First);
}

void TestSingleInstance::launchesAtTheSameMomentMakeOneGame()
{
    Folder folder;
    constexpr int launches = 6;
    std::promise<void> go;
    // Each thread holds its own copy and waits on it, so set_value() lets all six go together.
    // Which of them wins is left open.
    std::shared_future<void> start = go.get_future().share();
    // The threads hand over the claims themselves and not just their roles. The winner has to stay
    // alive, or its place would be free again and a second launch could become First.
    std::vector<std::future<std::unique_ptr<InstanceClaim>>> claims;
    for (int i = 0; i < launches; ++i) {
        claims.push_back(std::async(std::launch::async, [&folder, start] {
            start.wait();
            return std::make_unique<InstanceClaim>(folder.dir.path(), 20s);
        }));
    }
    go.set_value();

    // The one that became the game returns at once; it answers the others.
    std::vector<std::unique_ptr<InstanceClaim>> done(launches);
    std::unique_ptr<KnockListener> listener;
    int raised = 0;
    // Runs again and again while the test waits, and takes what is ready on each pass. A future
    // can be read once, so entries already collected are skipped. It is finished when every place
    // in done is filled.
    const auto collect = [&] {
        for (int i = 0; i < launches; ++i) {
            if (!done[i] && claims[i].wait_for(0s) == std::future_status::ready) {
                done[i] = claims[i].get();
                // The listener is made as soon as the winner turns up. Collecting all claims first
                // would not work: the others are waiting for this listener and would run out of
                // patience.
                if (done[i]->role() == Role::First && !listener) {
                    listener = std::make_unique<KnockListener>(*done[i]);
                    connect(listener.get(), &KnockListener::activationRequested, this, [&raised] { ++raised; });
                }
            }
        }
        return std::all_of(done.cbegin(), done.cend(), [](const auto &claim) { return bool(claim); });
    };
    QTRY_VERIFY_WITH_TIMEOUT(collect(), watchdog);

    const auto count = [&](Role role) {
        return std::count_if(done.cbegin(), done.cend(), [role](const auto &claim) { return claim->role() == role; });
    };
    // With six launches this means one First, five Knocked and five requests to come forward, so
    // no knock was lost or counted twice.
    QCOMPARE(count(Role::First), 1);
    QCOMPARE(count(Role::Knocked), launches - 1);
    QCOMPARE(raised, launches - 1);
    // The listener goes before the claims, one of which it was built on.
    listener.reset();
}

void TestSingleInstance::anUnansweredGameEndsTheWaitingLaunch()
{
    Folder folder;
    InstanceClaim first(folder.dir.path());
    QCOMPARE(first.role(), Role::First);
    // No listener: the game holds the lock but is stuck and never answers.
    InstanceClaim later(folder.dir.path(), 300ms);
    // The second claim can run in this thread, since no one is meant to answer it. It gives up
    // after its 300 ms and reports Unanswered, not First: a stuck game keeps its place.
    QCOMPARE(later.role(), Role::Unanswered);
    QVERIFY(!later.problem().isEmpty());
    // The waiting launch has left the game's socket alone.
    QVERIFY(isSocket(folder.socket()));
}

void TestSingleInstance::whatArrivesIsAKnockLineOrNothing_data()
{
    const QByteArray knock(InstanceClaim::knock);
    // The knock ends in a line feed. Without it, tokens can be added to the line before the line
    // feed is put back.
    const QByteArray start = knock.chopped(1);
    const QByteArray longest(ActivationTokens::maximumTokenSize, 'k');
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closeAfterSending");
    QTest::addColumn<bool>("raises");
    QTest::addColumn<QByteArray>("xdgToken");
    QTest::addColumn<QByteArray>("startupId");
    QTest::newRow("the knock") << knock << false << true << QByteArray() << QByteArray();
    // The game can answer at the line feed; the 100000 bytes after it must neither delay nor spoil
    // the answer.
    QTest::newRow("the knock, then more") << knock + QByteArray(100000, 'x') << false << true << QByteArray()
                                          << QByteArray();
    // The line is split at spaces, so the second token ends at "kde-12" and "_TIME99" is a word of
    // its own, which is ignored. A name ends at its first equals sign, which is why the value
    // "a1_b:c=d" keeps its own.
    QTest::newRow("both tokens") << start + " xdg-activation-token=a1_b:c=d desktop-startup-id=kde-12 _TIME99\n"
                                 << false << true << QByteArray("a1_b:c=d") << QByteArray("kde-12");
    // The first token has exactly the maximum length and is kept. The second is one byte longer
    // and is dropped, while the knock itself still counts.
    QTest::newRow("the longest token, one too long")
        << start + " xdg-activation-token=" + longest + " desktop-startup-id=" + longest + "k\n" << false << true
        << longest << QByteArray();
    QTest::newRow("control, non-ASCII and empty tokens are dropped")
        << start + " xdg-activation-token=a\x01b desktop-startup-id=\xc3\xa9 xdg-activation-token=\n" << false
        << true << QByteArray() << QByteArray();
    // When a name comes twice, the first value holds: "one" and not "two".
    QTest::newRow("the first of two, unknown names ignored")
        << start + " colour=red desktop-startup-id=one desktop-startup-id=two\n" << false << true << QByteArray()
        << QByteArray("one");
    // What follows the knock's word must be a space or the line feed; a longer word is a different
    // one.
    QTest::newRow("a word that begins like the knock") << start + "x\n" << false << false << QByteArray()
                                                       << QByteArray();
    QTest::newRow("as long as the knock, but other") << QByteArray(knock.size(), 'x') << false << false
                                                     << QByteArray() << QByteArray();
    QTest::newRow("junk before the knock") << "x" + knock << false << false << QByteArray() << QByteArray();
    // Sending is closed in this row because half a line could still be completed. The end of the
    // data is what makes it final.
    QTest::newRow("half the knock, then the end") << knock.left(5) << true << false << QByteArray() << QByteArray();
    QTest::newRow("a knock without its line feed, then the end")
        << start + " desktop-startup-id=one" << true << false << QByteArray() << QByteArray();
    // The filling alone has the maximum size, so with the start and the space the line is over it.
    // The line feed at the end does not help.
    QTest::newRow("a line longer than a knock may be")
        << start + " " + QByteArray(InstanceClaim::maximumKnockSize, 'a') + "\n" << false << false << QByteArray()
        << QByteArray();
    QTest::newRow("nothing, then the end") << QByteArray() << true << false << QByteArray() << QByteArray();
    // 1 << 20 bytes without a line feed. The game has to give up by itself, as this sender does
    // not close its side.
    QTest::newRow("a megabyte of junk") << QByteArray(1 << 20, '\0') << false << false << QByteArray()
                                        << QByteArray();
}

void TestSingleInstance::whatArrivesIsAKnockLineOrNothing()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closeAfterSending);
    QFETCH(bool, raises);
    QFETCH(QByteArray, xdgToken);
    QFETCH(QByteArray, startupId);
    Folder folder;
    InstanceClaim first(folder.dir.path());
    KnockListener listener(first);
    QList<ActivationTokens> activations;
    // Stands in for bringing the window forward. It records the tokens and reports success.
    listener.setActivation([&activations](const ActivationTokens &tokens) {
        activations.append(tokens);
        return true;
    });
    QSignalSpy raised(&listener, &KnockListener::activationRequested);

    // A megabyte does not fit the socket's buffer: it is sent from another thread.
    auto reply = std::async(std::launch::async, [&] { return talk(folder.socket(), bytes, closeAfterSending); });
    QTRY_VERIFY_WITH_TIMEOUT(reply.wait_for(0s) == std::future_status::ready, watchdog);
    // Compared in full, so the marks "(no connection)" and "(no end)" from talk() fail as well.
    // Refused input must lead to a plain close without a byte.
    QCOMPARE(reply.get(), raises ? QByteArray(InstanceClaim::answer) : QByteArray());
    QCOMPARE(raised.count(), raises ? 1 : 0);
    QCOMPARE(activations.size(), raises ? 1 : 0);
    if (raises) {
        QCOMPARE(activations.first().xdgActivationToken, xdgToken);
        QCOMPARE(activations.first().startupId, startupId);
    }

    // The game still answers a proper knock afterwards.
    auto later = launchLater(folder.dir.path());
    QTRY_VERIFY_WITH_TIMEOUT(isReady(later), watchdog);
    QCOMPARE(later.get(), Role::Knocked);
    // The last knock adds one to what the row caused: 1 + 1 = 2 after a valid line, and 0 + 1 = 1
    // after a refused one.
    QCOMPARE(raised.count(), raises ? 2 : 1);
}

void TestSingleInstance::aLaterLaunchHandsOverItsTokens_data()
{
    QTest::addColumn<QByteArray>("xdgToken");
    QTest::addColumn<QByteArray>("startupId");
    QTest::addColumn<bool>("gameCanAsk");
    QTest::addColumn<QByteArray>("xdgTokenSent");
    QTest::addColumn<QByteArray>("startupIdSent");
    QTest::newRow("Wayland, asked") << QByteArray("4f2c-9a") << QByteArray() << true << QByteArray("4f2c-9a")
                                    << QByteArray();
    QTest::newRow("X11, asked") << QByteArray() << QByteArray("launcher-7_TIME1234") << true << QByteArray()
                                << QByteArray("launcher-7_TIME1234");
    QTest::newRow("a compositor without activation") << QByteArray("tok") << QByteArray() << false
                                                     << QByteArray("tok") << QByteArray();
    // A space is not allowed inside a token, and the other one is a byte too long. Both arrive
    // empty, yet the launch still knocks and is answered.
    QTest::newRow("tokens that are no tokens are kept back")
        << QByteArray("two words") << QByteArray(ActivationTokens::maximumTokenSize + 1, 'x') << true << QByteArray()
        << QByteArray();
}

void TestSingleInstance::aLaterLaunchHandsOverItsTokens()
{
    QFETCH(QByteArray, xdgToken);
    QFETCH(QByteArray, startupId);
    QFETCH(bool, gameCanAsk);
    QFETCH(QByteArray, xdgTokenSent);
    QFETCH(QByteArray, startupIdSent);
    Folder folder;
    InstanceClaim first(folder.dir.path());
    KnockListener listener(first);
    QList<ActivationTokens> activations;
    // What this returns travels back with the answer and comes out as activated() in the later
    // launch.
    listener.setActivation([&](const ActivationTokens &tokens) {
        activations.append(tokens);
        return gameCanAsk;
    });

    const QString path = folder.dir.path();
    // The claim exists only inside the thread, so both results are read there and returned as a
    // pair. The values are captured by copy.
    auto later = std::async(std::launch::async, [path, xdgToken, startupId] {
        const InstanceClaim claim(path, 20s, ActivationTokens{xdgToken, startupId});
        return std::make_pair(claim.role(), claim.activated());
    });
    QTRY_VERIFY_WITH_TIMEOUT(later.wait_for(0s) == std::future_status::ready, watchdog);
    const auto [role, activated] = later.get();
    QCOMPARE(role, Role::Knocked);
    QCOMPARE(activated, gameCanAsk);
    QCOMPARE(activations.size(), 1);
    QCOMPARE(activations.first().xdgActivationToken, xdgTokenSent);
    QCOMPARE(activations.first().startupId, startupIdSent);
}

void TestSingleInstance::tokensFromTheEnvironment()
{
    const QByteArray savedXdg = qgetenv("XDG_ACTIVATION_TOKEN"), savedStartup = qgetenv("DESKTOP_STARTUP_ID");
    const auto restore = qScopeGuard([&] {
        qputenv("XDG_ACTIVATION_TOKEN", savedXdg);
        qputenv("DESKTOP_STARTUP_ID", savedStartup);
    });
    qputenv("XDG_ACTIVATION_TOKEN", "wl-token");
    // A tab is a control character, so the whole token is dropped and not shortened to "id".
    qputenv("DESKTOP_STARTUP_ID", "id\twith a tab");
    ActivationTokens tokens = ActivationTokens::fromEnvironment();
    QCOMPARE(tokens.xdgActivationToken, QByteArray("wl-token"));
    QCOMPARE(tokens.startupId, QByteArray());
    // A variable that is not set gives an empty token, and the other one is read all the same.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    qputenv("DESKTOP_STARTUP_ID", "x11-id_TIME5");
    tokens = ActivationTokens::fromEnvironment();
    QCOMPARE(tokens.xdgActivationToken, QByteArray());
    QCOMPARE(tokens.startupId, QByteArray("x11-id_TIME5"));
}

void TestSingleInstance::anotherUserIsNotAnswered()
{
    const passwd *nobody = ::getpwnam("nobody");
    if (::geteuid() != 0 || !nobody)
        QSKIP("needs root to knock as another user");
    Folder folder;
    InstanceClaim first(folder.dir.path());
    KnockListener listener(first);
    QSignalSpy raised(&listener, &KnockListener::activationRequested);
    // Opened on purpose, so that only the peer check stands in the way.
    QVERIFY(::chmod(path(folder.dir.path()).constData(), 0711) == 0);
    QVERIFY(::chmod(path(folder.socket()).constData(), 0777) == 0);

    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = path(folder.socket());
    std::memcpy(address.sun_path, name.constData(), name.size());
    // The numbers are copied, and the address filled in, before the fork, so that the child needs
    // no library lookups of its own.
    const uid_t uid = nobody->pw_uid;
    const gid_t gid = nobody->pw_gid;
    // The child only makes system calls and reports through a pipe (its exit
    // status may be reaped by whoever ignores SIGCHLD): 'a' answered, 'r'
    // refused, 'c' no connection, 'u' could not become the other user.
    int report[2];
    QVERIFY(::pipe(report) == 0);
    const pid_t child = ::fork();
    if (child == 0) {
        // Writes its letter and ends the child at once. _exit() skips destructors and exit
        // handlers, which belong to the parent's test run. As it does not return, the lines after
        // each call run only when that case did not occur.
        const auto tell = [&](char what) {
            [[maybe_unused]] const auto written = ::write(report[1], &what, 1);
            ::_exit(0);
        };
        // The group is changed first: once the process has given up root, it may no longer change
        // it.
        if (::setgid(gid) != 0 || ::setuid(uid) != 0)
            tell('u');
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const timeval limit{watchdog / 1000, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
        if (::connect(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            tell('c');
        ::send(fd, InstanceClaim::knock, sizeof(InstanceClaim::knock) - 1, MSG_NOSIGNAL);
        char reply[8];
        // Both a closed line and a time-out count as refused.
        tell(::recv(fd, reply, sizeof(reply), 0) > 0 ? 'a' : 'r');
    }
    QVERIFY(child > 0);
    ::close(report[1]);
    ::fcntl(report[0], F_SETFL, O_NONBLOCK);
    char outcome = 0;
    // Called again and again by the wait below. The pipe does not block, so the event loop keeps
    // running and the listener can deal with the knock. Once a letter has been read, the first
    // condition holds and nothing more is read.
    const auto reported = [&] { return outcome != 0 || ::read(report[0], &outcome, 1) == 1; };
    QTRY_VERIFY_WITH_TIMEOUT(reported(), watchdog);
    ::close(report[0]);
    ::waitpid(child, nullptr, 0);
    QCOMPARE(outcome, 'r');
    QCOMPARE(raised.count(), 0);
}

void TestSingleInstance::unsafeFoldersAreNotUsed_data()
{
    // Values that begin with 0 are modes for chmod(); the others name a case handled in the test.
    QTest::addColumn<QString>("kind");
    QTest::newRow("no folder") << QStringLiteral("empty");
    QTest::newRow("open to everybody") << QStringLiteral("0777");
    QTest::newRow("readable by the group") << QStringLiteral("0750");
    QTest::newRow("somebody else's") << QStringLiteral("other");
    QTest::newRow("a link to a private folder") << QStringLiteral("link");
    QTest::newRow("a folder at the lock's place") << QStringLiteral("lockfolder");
}

void TestSingleInstance::unsafeFoldersAreNotUsed()
{
    QFETCH(QString, kind);
    Folder folder;
    QString used = folder.dir.path();
    if (kind == QStringLiteral("empty")) {
        used.clear();
    } else if (kind.startsWith(QLatin1Char('0'))) {
        // Read in base 8: "0750" gives the group the right to read and enter, which is already too
        // much.
        QVERIFY(::chmod(path(used).constData(), kind.toUInt(nullptr, 8)) == 0);
    } else if (kind == QStringLiteral("other")) {
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody || nobody->pw_uid == ::geteuid())
            QSKIP("needs a user other than this one");
        if (::chown(path(used).constData(), nobody->pw_uid, nobody->pw_gid) != 0)
            QSKIP("only root can give a folder away");
    } else if (kind == QStringLiteral("link")) {
        // The link points to the folder it lies in, which is private and would be accepted. The
        // refusal can therefore come only from the link itself.
        used = folder.file(QStringLiteral("link"));
        QVERIFY(QFile::link(folder.dir.path(), used));
    } else if (kind == QStringLiteral("lockfolder")) {
        // A folder cannot be opened for writing as a lock file, so the claim fails although the
        // folder around it is acceptable.
        QVERIFY(QDir().mkdir(folder.file(InstanceClaim::lockFileName())));
    }

    InstanceClaim claim(used, 300ms);
    QCOMPARE(claim.role(), Role::Unprotected);
    QVERIFY(!claim.problem().isEmpty());
    QCOMPARE(claim.listeningSocket(), -1);
    // A refused folder must be left as it was, without a socket. The lock file is checked next,
    // except in the row where the test itself put a folder under that name.
    QVERIFY(!QFile::exists(folder.socket()));
    if (kind != QStringLiteral("lockfolder"))
        QVERIFY(!QFile::exists(folder.file(InstanceClaim::lockFileName())));
    // Unprotected, the game listens for nobody.
    KnockListener listener(claim);
    QVERIFY(!listener.isListening());
}

void TestSingleInstance::aFolderTooDeepForASocketPathStillGuards()
{
    Folder folder;
    // A home deep enough that the socket's path has no room in an address.
    const QString deep = folder.file(QString(120, QLatin1Char('d')));
    QVERIFY(QDir().mkdir(deep));
    QVERIFY(::chmod(path(deep).constData(), 0700) == 0);
    // The folder's name alone has 120 letters, more than the 108 bytes of a socket address on
    // Linux, so the full path cannot be used for binding. The launch further down has to reach the
    // same socket under the same limit.
    InstanceClaim first(deep, 2s);
    QCOMPARE(first.role(), Role::First);
    QVERIFY(isSocket(deep + QLatin1Char('/') + InstanceClaim::socketFileName()));
    KnockListener listener(first);
    QSignalSpy raised(&listener, &KnockListener::activationRequested);
    auto later = launchLater(deep);
    QTRY_VERIFY_WITH_TIMEOUT(isReady(later), watchdog);
    QCOMPARE(later.get(), Role::Knocked);
    QCOMPARE(raised.count(), 1);
}

namespace {

struct Environment
{
    // An empty optional means that the variable was not set, which differs from being set to an
    // empty value.
    QMap<QByteArray, std::optional<QByteArray>> saved;
    void set(const char *name, const std::optional<QByteArray> &value)
    {
        // Saves the value on the first change only. A test may set the same variable several
        // times, and the destructor still brings back the one from before the test.
        if (!saved.contains(name))
            saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~Environment()
    {
        for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
            // The first star reaches the map's value, the second the bytes inside the optional.
            if (*it)
                qputenv(it.key().constData(), **it);
            else
                qunsetenv(it.key().constData());
        }
    }
};

} // namespace

void TestSingleInstance::runtimeFolderChoice()
{
    // Declared first and so destroyed last: the old variables return after the temporary folders
    // are gone. HOME is redirected too, so the user's own folders are not used.
    Environment env;
    Folder runtime;
    QTemporaryDir home;
    QTemporaryDir state;
    env.set("HOME", path(home.path()));
    env.set("XDG_STATE_HOME", path(state.path()));
    const QString fallback = state.path() + QStringLiteral("/Vendralo");

    env.set("XDG_RUNTIME_DIR", path(runtime.dir.path()));
    QCOMPARE(InstanceClaim::runtimeFolder(), runtime.dir.path());
    // While the runtime folder is usable, the fallback must not even be created.
    QVERIFY(!QFile::exists(fallback));

    struct Case
    {
        const char *what;
        std::function<void()> prepare;
    };
    // The cases run in this order on shared state. The last one leaves the runtime folder open to
    // everybody, which does not matter afterwards, as the variable is then unset.
    const Case cases[] = {
        {"unset", [&] { env.set("XDG_RUNTIME_DIR", std::nullopt); }},
        {"relative", [&] { env.set("XDG_RUNTIME_DIR", "runtime"); }},
        {"open to everybody", [&] {
             env.set("XDG_RUNTIME_DIR", path(runtime.dir.path()));
             ::chmod(path(runtime.dir.path()).constData(), 0777);
         }},
    };
    for (const Case &c : cases) {
        c.prepare();
        QCOMPARE(InstanceClaim::runtimeFolder(), fallback);
        struct stat info;
        QVERIFY2(::lstat(path(fallback).constData(), &info) == 0 && S_ISDIR(info.st_mode), c.what);
        // The first round checks the mode of a new folder. Each round ends by loosening it to
        // 0755, so the second and third check that it is tightened again.
        QCOMPARE(info.st_mode & 0777, mode_t(0700));
        // A fallback folder that lost its permissions gets them back.
        ::chmod(path(fallback).constData(), 0755);
    }

    // A relative state folder is no state folder: the one in the home is used.
    env.set("XDG_RUNTIME_DIR", std::nullopt);
    env.set("XDG_STATE_HOME", "state");
    QCOMPARE(InstanceClaim::runtimeFolder(), home.path() + QStringLiteral("/.local/state/Vendralo"));
    // A relative path would have been resolved against the current directory; nothing may have
    // been made there.
    QVERIFY(!QFile::exists(QStringLiteral("state")));

    // A link at the fallback's place is not followed.
    env.set("XDG_STATE_HOME", path(state.path()));
    QVERIFY(QDir(fallback).removeRecursively());
    QVERIFY(QFile::link(runtime.dir.path(), fallback));
    // An empty result means that there is no usable folder. A claim given an empty path reports
    // Unprotected, as the row "no folder" shows.
    QCOMPARE(InstanceClaim::runtimeFolder(), QString());
    QVERIFY(QFile::remove(fallback));

    // Nor a state folder another user could move away.
    QVERIFY(::chmod(path(state.path()).constData(), 0777) == 0);
    // Mode 0777 without the sticky bit lets any user rename or remove entries, so a private folder
    // inside would not stay in its place.
    QCOMPARE(InstanceClaim::runtimeFolder(), QString());
}

void TestSingleInstance::anotherUserInTheTemporaryFolderChangesNothing_data()
{
    QTest::addColumn<bool>("asLink");
    QTest::newRow("their folder, open to everybody") << false;
    QTest::newRow("their link to a folder of theirs") << true;
}

// Without a runtime folder, another user who makes the name the game once used
// in the temporary folder first does not switch the guard off.
void TestSingleInstance::anotherUserInTheTemporaryFolderChangesNothing()
{
    QFETCH(bool, asLink);
    if (::geteuid() != 0)
        QSKIP("needs root to act as another user");
    Environment env;
    QTemporaryDir temp;
    QTemporaryDir state;
    // The mode usual for /tmp: everybody may create entries, but the sticky bit keeps users from
    // removing those of others.
    QVERIFY(::chmod(path(temp.path()).constData(), 01777) == 0);
    env.set("TMPDIR", path(temp.path()));
    env.set("XDG_RUNTIME_DIR", std::nullopt);
    env.set("XDG_STATE_HOME", path(state.path()));
    // The number is that of the effective user, so for root the name taken is "vendralo-0".
    const QString taken = temp.path() + QStringLiteral("/vendralo-") + QString::number(::geteuid());
    const QString theirs = temp.path() + QStringLiteral("/theirs");
    QVERIFY(runAsUnprivilegedUser({}, [&] {
        // With the mask at 0 the folders really get the mode 0777. The old mask is put back before
        // the function ends.
        const mode_t mask = ::umask(0);
        if (asLink) {
            QVERIFY(::mkdir(path(theirs).constData(), 0777) == 0);
            QVERIFY(::symlink(path(theirs).constData(), path(taken).constData()) == 0);
        } else {
            QVERIFY(::mkdir(path(taken).constData(), 0777) == 0);
        }
        ::umask(mask);
    }));
    struct stat before;
    // Makes sure that the setup worked: had the entry belonged to this user, the rest of the test
    // would prove nothing.
    QVERIFY(::lstat(path(taken).constData(), &before) == 0 && before.st_uid != ::geteuid());

    const QString folder = InstanceClaim::runtimeFolder();
    QVERIFY(!folder.isEmpty());
    QVERIFY2(!folder.startsWith(temp.path()), qPrintable(folder));
    InstanceClaim first(folder, 2s);
    QCOMPARE(first.role(), Role::First);
    KnockListener listener(first);
    QSignalSpy raised(&listener, &KnockListener::activationRequested);
    // The folder is asked for a second time, as a separate launch would do. A different answer
    // would lead to a second game and not to a knock.
    auto later = launchLater(InstanceClaim::runtimeFolder());
    QTRY_VERIFY_WITH_TIMEOUT(isReady(later), watchdog);
    QCOMPARE(later.get(), Role::Knocked);
    QCOMPARE(raised.count(), 1);

    // What the other user made stays theirs, as it was, and empty.
    struct stat after;
    QVERIFY(::lstat(path(taken).constData(), &after) == 0);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_mode, before.st_mode);
    // In the link case the folder behind the link is examined. Hidden and system entries are
    // included, so that a socket or a lock file would be noticed.
    QVERIFY(QDir(asLink ? theirs : taken).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// Needs no display: this main() creates a QCoreApplication, which is enough for the event loop the
// listener works in.
QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_single_instance.moc"
