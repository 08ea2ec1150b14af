#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// What a later launch hands the running game with its knock: the desktop's
// proof that the user asked for the game, without which a window manager or
// compositor may refuse to bring the window in front of another.
struct ActivationTokens
{
    QByteArray xdgActivationToken; // Wayland's xdg-activation (XDG_ACTIVATION_TOKEN)
    QByteArray startupId;          // X11 startup notification (DESKTOP_STARTUP_ID)

    // This process's tokens; one that is not a valid token is left out.
    static ActivationTokens fromEnvironment();
    // Printable ASCII without spaces, 1 to maximumTokenSize bytes: what the
    // desktops hand out. Anything else is outside input that is dropped.
    static bool isValidToken(QByteArrayView token);
    static constexpr qsizetype maximumTokenSize = 512;
};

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

    // The knock is one line: this, then " name=token" for each token the
    // launch has, then a line feed. The answers: the game has asked the
    // desktop to bring its window to the front, or it had no way to ask.
    static constexpr char knock[] = "vendralo/raise\n";
    static constexpr char answer[] = "ok\n";
    static constexpr char answerWithoutActivation[] = "shown\n";
    // The knock's longest line; a longer one is not a knock.
    static constexpr qsizetype maximumKnockSize = 2048;
    static QByteArray knockWith(const ActivationTokens &tokens);

    // Claims the game for this process in folder, or knocks on the game that
    // holds it with tokens, waiting at most patience for its answer.
    explicit InstanceClaim(const QString &folder = runtimeFolder(),
                           std::chrono::milliseconds patience = std::chrono::seconds(30),
                           const ActivationTokens &tokens = ActivationTokens::fromEnvironment());
    ~InstanceClaim();
    InstanceClaim(const InstanceClaim &) = delete;
    InstanceClaim &operator=(const InstanceClaim &) = delete;

    Role role() const { return m_role; }
    // Knocked: the running game has asked the desktop for its window's activation.
    bool activated() const { return m_activated; }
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
    bool m_activated = false;
    QString m_problem;
    QString m_socketPath;
    int m_lockFd = -1;
    int m_listenFd = -1;
};

// Answers the knocks of later launches for the first game: a peer of the same
// user that sends a knock gets the answer, activationRequested is emitted with
// the knock's valid tokens and the activation runs. Needs the application object.
class KnockListener : public QObject
{
    Q_OBJECT

public:
    explicit KnockListener(const InstanceClaim &claim, QObject *parent = nullptr);
    ~KnockListener() override;

    bool isListening() const;
    // Brings the game to the front with the tokens of a knock; true when it
    // could ask the desktop to. Without one, every knock counts as asked.
    void setActivation(std::function<bool(const ActivationTokens &)> activation)
    {
        m_activation = std::move(activation);
    }
    // The tokens of a knock line (without its line feed); nullopt when the
    // line is not a knock. Invalid tokens and unknown names are left out.
    static std::optional<ActivationTokens> parseKnock(QByteArrayView line);

signals:
    void activationRequested(const ActivationTokens &tokens);

private:
    void take(QLocalSocket *socket);

    QLocalServer *m_server = nullptr;
    std::function<bool(const ActivationTokens &)> m_activation;
    int m_open = 0;
};
