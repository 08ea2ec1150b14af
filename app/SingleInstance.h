#pragma once

#include <QObject>
#include <QString>
#include <chrono>

class QLocalServer;
class QLocalSocket;

// One game per user. The first launch holds a lock in the user's private
// runtime folder and listens on a socket beside it; a later launch knocks on
// that socket, the running game brings its window to the front, and the later
// launch ends. Made before the application object, so that a later launch
// never opens a window, reads the settings or writes them.
class InstanceClaim
{
public:
    enum class Role {
        First,       // this process is the game; KnockListener answers the knocks
        Knocked,     // another game runs and has answered the knock
        Unanswered,  // another game holds the lock but did not answer in time
        Unprotected, // the folder cannot be used: the game runs without the guard
    };

    // The fixed knock and its answer on the socket.
    static constexpr char knock[] = "vendralo/raise\n";
    static constexpr char answer[] = "ok\n";

    // Claims the game for this process in folder, or knocks on the game that
    // holds it, waiting at most patience for its answer.
    explicit InstanceClaim(const QString &folder = runtimeFolder(),
                           std::chrono::milliseconds patience = std::chrono::seconds(30));
    ~InstanceClaim();
    InstanceClaim(const InstanceClaim &) = delete;
    InstanceClaim &operator=(const InstanceClaim &) = delete;

    Role role() const { return m_role; }
    // Why the claim is Unanswered or Unprotected: one line for the console.
    QString problem() const { return m_problem; }
    QString socketPath() const { return m_socketPath; }
    // The listening socket of the first game, -1 otherwise; the claim keeps it.
    int listeningSocket() const { return m_listenFd; }

    // $XDG_RUNTIME_DIR when it is the user's own private folder, otherwise the
    // user's private Vendralo folder in $XDG_STATE_HOME (~/.local/state), made
    // here; empty when neither is usable.
    static QString runtimeFolder();
    static QString lockFileName() { return QStringLiteral("io.github.vendralo.Vendralo.lock"); }
    static QString socketFileName() { return QStringLiteral("io.github.vendralo.Vendralo.socket"); }

private:
    bool listen();
    void release();

    Role m_role = Role::Unprotected;
    QString m_problem;
    QString m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
};

// Answers the knocks of later launches for the first game: a peer of the same
// user that sends exactly the knock gets the answer, and activationRequested
// is emitted. Needs the application object.
class KnockListener : public QObject
{
    Q_OBJECT

public:
    explicit KnockListener(const InstanceClaim &claim, QObject *parent = nullptr);
    ~KnockListener() override;

    bool isListening() const;

signals:
    void activationRequested();

private:
    void take(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    int m_open = 0;
};
