#include "GameProcess.h"
#include "X11Session.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

// The build tree's game on Wayland, in compositors nested in a private X
// server: weston (its X11 back end), where it is played through the real
// pointer and keyboard and goes into full screen and out again, and sway,
// whose xdg-activation shows what the game asks for when a later launch
// hands it its activation token. Neither needs a graphics device.
namespace {

const QSize outputSize(1400, 900);
// weston's background (weston.ini below): whatever is not this is the game.
const QRgb background = qRgb(0x20, 0x40, 0x60);

struct Compositor
{
    QTemporaryDir dir;
    QProcess process;
    QString socket; // absolute path, for WAYLAND_DISPLAY
    QString runtime() const { return dir.path() + QStringLiteral("/runtime"); }
    ~Compositor()
    {
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            if (!process.waitForFinished(5000)) {
                process.kill();
                process.waitForFinished(5000);
            }
        }
    }
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Waits until the compositor's socket is in its runtime folder.
bool waitForSocket(Compositor &c, QString *error)
{
    if (!c.process.waitForStarted(10000)) {
        *error = QStringLiteral("the compositor does not start: ") + c.process.errorString();
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000 && c.process.state() == QProcess::Running) {
        for (const QString &name : QDir(c.runtime()).entryList({QStringLiteral("*")}, QDir::System)) {
            if (!name.endsWith(QLatin1String(".lock")) && name.startsWith(QLatin1String("w"))) {
                c.socket = c.runtime() + u'/' + name;
                return true;
            }
        }
        QThread::msleep(50);
    }
    *error = QStringLiteral("no compositor socket: ") + QString::fromLocal8Bit(c.process.readAll());
    return false;
}

QProcessEnvironment compositorEnvironment(const Compositor &c, const X11Session &x)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"WAYLAND_DISPLAY", "WAYLAND_DEBUG", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("DISPLAY"), x.displayName());
    env.insert(QStringLiteral("HOME"), c.dir.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), c.dir.path());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), c.runtime());
    return env;
}

bool startWeston(Compositor &c, const X11Session &x, QString *error)
{
    QDir().mkpath(c.runtime());
    ::chmod(QFile::encodeName(c.runtime()).constData(), 0700);
    // A plain background, no panel, no on-screen keyboard, no lock.
    const QString ini = c.dir.path() + QStringLiteral("/weston.ini");
    if (!writeFile(ini, "[core]\nidle-time=0\n[shell]\npanel-position=none\nbackground-image=\n"
                        "background-color=0xff204060\nlocking=false\n[input-method]\npath=\n")) {
        *error = QStringLiteral("cannot write weston.ini");
        return false;
    }
    c.process.setProcessEnvironment(compositorEnvironment(c, x));
    c.process.setProcessChannelMode(QProcess::MergedChannels);
    c.process.start(QStringLiteral("weston"),
                    {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--socket=wayland-vendralo"),
                     QStringLiteral("--width=%1").arg(outputSize.width()),
                     QStringLiteral("--height=%1").arg(outputSize.height()), QStringLiteral("--idle-time=0"),
                     QStringLiteral("--config=") + ini});
    return waitForSocket(c, error);
}

// sway refuses to run as root: then it runs as nobody, and the game (root)
// still reaches its socket.
bool startSway(Compositor &c, const X11Session &x, QString *error)
{
    QDir().mkpath(c.runtime());
    const QString config = c.dir.path() + QStringLiteral("/sway.config");
    if (!writeFile(config, "")) {
        *error = QStringLiteral("cannot write the sway configuration");
        return false;
    }
    QProcessEnvironment env = compositorEnvironment(c, x);
    env.insert(QStringLiteral("WLR_BACKENDS"), QStringLiteral("x11"));
    env.insert(QStringLiteral("WLR_RENDERER"), QStringLiteral("pixman"));
    env.insert(QStringLiteral("WLR_LIBINPUT_NO_DEVICES"), QStringLiteral("1"));
    QString program = QStringLiteral("sway");
    QStringList arguments{QStringLiteral("-c"), config};
    if (::geteuid() == 0) {
        const passwd *nobody = ::getpwnam("nobody");
        if (!nobody) {
            *error = QStringLiteral("no user nobody to run sway as");
            return false;
        }
        const QByteArray dir = QFile::encodeName(c.dir.path()), runtime = QFile::encodeName(c.runtime());
        if (::chmod(dir.constData(), 0711) != 0 || ::chmod(QFile::encodeName(config).constData(), 0644) != 0
            || ::chown(runtime.constData(), nobody->pw_uid, nobody->pw_gid) != 0) {
            *error = QStringLiteral("cannot hand the runtime folder to nobody");
            return false;
        }
        arguments = QStringList{QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                                QStringLiteral("--regid=%1").arg(nobody->pw_gid), QStringLiteral("--clear-groups"),
                                program} + arguments;
        program = QStringLiteral("setpriv");
    }
    ::chmod(QFile::encodeName(c.runtime()).constData(), 0700);
    c.process.setProcessEnvironment(env);
    c.process.setProcessChannelMode(QProcess::MergedChannels);
    c.process.start(program, arguments);
    return waitForSocket(c, error);
}

// The environment of the game on the compositor, with no way back to X11.
QProcessEnvironment gameEnvironment(const X11Session &x, const Compositor &c, const QString &home)
{
    QProcessEnvironment env = x.environmentFor(home);
    for (const char *name : {"DISPLAY", "XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID", "QT_QUICK_BACKEND",
                             "QSG_RHI_BACKEND", "QT_WAYLAND_DISABLE_WINDOWDECORATION"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), c.socket);
    // The renderer the game picks, in its log.
    env.insert(QStringLiteral("QSG_INFO"), QStringLiteral("1"));
    return env;
}

std::unique_ptr<GameProcess> startGameOn(const X11Session &x, const Compositor &c, bool protocolLog)
{
    auto run = std::make_unique<GameProcess>();
    QProcessEnvironment env = gameEnvironment(x, c, run->home.path());
    if (protocolLog)
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("1"));
    run->process.setProcessEnvironment(env);
    run->process.setStandardOutputFile(run->home.path() + QStringLiteral("/stdout.log"));
    run->process.setStandardErrorFile(run->home.path() + QStringLiteral("/stderr.log"));
    run->process.start(QStringLiteral(VENDRALO_GAME), {});
    return run;
}

QByteArray logOf(const GameProcess &run)
{
    QFile file(run.home.path() + QStringLiteral("/stderr.log"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct LaterLaunch
{
    int exitCode = -1;
    QString output;
};

// A later launch in the running game's account, with the launcher's token.
LaterLaunch launchAgain(const GameProcess &run, const QString &token)
{
    QProcess again;
    QProcessEnvironment env = run.process.processEnvironment();
    env.remove(QStringLiteral("WAYLAND_DEBUG"));
    env.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), token);
    again.setProcessEnvironment(env);
    again.start(QStringLiteral(VENDRALO_GAME), {});
    LaterLaunch outcome;
    // Watchdog only: the later launch hands over and ends without a window.
    if (!again.waitForFinished(60000)) {
        again.kill();
        again.waitForFinished(5000);
        return outcome;
    }
    outcome.exitCode = again.exitStatus() == QProcess::NormalExit ? again.exitCode() : -1;
    outcome.output = QString::fromUtf8(again.readAllStandardOutput()).trimmed();
    return outcome;
}

bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
        && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Where the game's window is on weston's output: all that is not background.
QRect gameArea(const QImage &output)
{
    QRect area;
    for (int y = 0; y < output.height(); y += 2) {
        for (int x = 0; x < output.width(); x += 2) {
            if (!near(output.pixel(x, y), background, 8))
                area |= QRect(x, y, 2, 2);
        }
    }
    return area;
}

// The share of the area that is black: what the window shows where it was not drawn.
double blackShare(const QImage &image, const QRect &area)
{
    qint64 black = 0, all = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            ++all;
            const QRgb p = image.pixel(x, y);
            if (qRed(p) < 24 && qGreen(p) < 24 && qBlue(p) < 24)
                ++black;
        }
    }
    return all ? double(black) / double(all) : 1.0;
}

// The card backs' blue-green: the face-down cards (not the player's name, in a clearer blue).
bool isCardBack(QRgb p)
{
    return qGreen(p) > qRed(p) + 60 && qBlue(p) > qRed(p) + 80 && std::abs(qBlue(p) - qGreen(p)) < 60;
}

// The board: where the rows and columns hold many card-back pixels (the logo
// and the sidebar hold a few of that colour too).
QRect cardBacks(const QImage &image, qint64 *count = nullptr)
{
    QList<int> columns(image.width()), rows(image.height());
    qint64 n = 0;
    for (int y = 0; y < image.height(); y += 2) {
        for (int x = 0; x < image.width(); x += 2) {
            if (isCardBack(image.pixel(x, y))) {
                ++columns[x];
                ++rows[y];
                ++n;
            }
        }
    }
    if (count)
        *count = n;
    const auto span = [](const QList<int> &counts) {
        const int most = counts.isEmpty() ? 0 : *std::max_element(counts.cbegin(), counts.cend());
        int first = -1, last = -1;
        for (int i = 0; i < counts.size(); ++i) {
            if (most > 0 && counts[i] > most / 4) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::make_pair(first, last);
    };
    const auto [left, right] = span(columns);
    const auto [top, bottom] = span(rows);
    return left < 0 || top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

QString screenshotPath(const QString &name)
{
    QDir().mkpath(QStringLiteral(E2E_SCREENSHOT_DIR));
    return QStringLiteral(E2E_SCREENSHOT_DIR "/") + name;
}

} // namespace

class TestWayland : public QObject
{
    Q_OBJECT

    X11Session m_x;

    // weston's X11 back end at times leaves X's input events unread until the
    // next one comes: input goes in one event at a time with a pause, and every
    // look at the output moves the pointer by a pixel (on the background, in
    // weston's window), so what was sent arrives.
    void typeSlowly(const QString &text)
    {
        for (const QChar c : text) {
            m_x.type(QString(c));
            QTest::qWait(150);
        }
    }

    QImage still() { return m_x.grab(m_x.rootWindow()).copy(QRect(QPoint(0, 0), outputSize)); }
    QImage output()
    {
        m_nudge = !m_nudge;
        m_x.movePointer(m_x.rootWindow(), QPoint(outputSize.width() - 8 + (m_nudge ? 1 : 0), outputSize.height() - 8));
        return m_x.grab(m_x.rootWindow()).copy(QRect(QPoint(0, 0), outputSize));
    }
    bool m_nudge = false;

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_x.start(QSize(1600, 1000), false, &error), qPrintable(error));
    }

    void playsEntersAndLeavesFullScreenUnderWeston()
    {
        Compositor weston;
        QString error;
        QVERIFY2(startWeston(weston, m_x, &error), qPrintable(error));
        auto run = startGameOn(m_x, weston, false);

        // Drawn: the window's light surface is on the output.
        QRect window;
        const auto drawn = [&] {
            const QImage shot = output();
            window = gameArea(shot);
            return window.width() > 600 && window.height() > 400 && blackShare(shot, window) < 0.05;
        };
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), 60000);
        // Without a graphics device the game draws with OpenGL on Wayland, not with the software renderer.
        QTRY_VERIFY_WITH_TIMEOUT(logOf(*run).contains("Using QRhi with backend OpenGL"), 20000);

        // Keys: weston gives the new window its keyboard, where the name field
        // has the focus; the name and Return start the game and deal the board.
        // (Lower case: weston's X11 back end drops a key pressed with Shift at
        // the same moment. Typed again when a key went missing on the way.)
        const auto playing = [&] {
            // Long enough for a loaded machine: typing again into a started
            // game would turn a card with Return.
            for (int look = 0; look < 60; ++look) {
                if (run->setting(QStringLiteral("GameIsActive")).toInt() == 1)
                    return true;
                output();
                QTest::qWait(250);
            }
            return false;
        };
        const auto saveOnFailure = qScopeGuard([&] { still().save(screenshotPath(QStringLiteral("wayland-last.png"))); });
        bool started = false;
        for (int attempt = 0; attempt < 4 && !started; ++attempt) {
            typeSlowly(QStringLiteral("ada\n"));
            started = playing();
        }
        QVERIFY2(started, "the name and Return did not start the game");

        // The board once it is dealt: face-down cards over most of it, the
        // same in two looks apart (a loaded game may not have drawn a new frame
        // between two quick looks while it deals). Each try looks afresh, as
        // QTRY_VERIFY asks again after the loop.
        qint64 backsBefore = -1;
        QRect board;
        const auto dealt = [&] {
            qint64 first = 0, second = 0;
            const QRect before = cardBacks(output(), &first);
            QTest::qWait(700);
            board = cardBacks(output(), &second);
            backsBefore = second;
            const qint64 samples = qint64(board.width() / 2) * (board.height() / 2);
            return board.width() > 200 && board.height() > 200 && board == before && first == second
                && second * 2 > samples;
        };
        QTRY_VERIFY_WITH_TIMEOUT(dealt(), 30000);

        // Space turns the focused card, the board's first. (Clicks sent
        // through XTest reach the game under weston's X11 back end only now and
        // then, and once lost they stay lost; the pointer is covered under X11
        // by the other end-to-end tests.)
        const auto turned = [&] {
            for (int look = 0; look < 20; ++look) {
                qint64 backs = 0;
                cardBacks(output(), &backs);
                if (backs < backsBefore * 95 / 100)
                    return true;
                QTest::qWait(250);
            }
            return false;
        };
        m_x.pressChord({QStringLiteral("space")});
        QVERIFY2(turned(), qPrintable(QStringLiteral("Space did not turn a card (board %1,%2 %3x%4, %5 card-back pixels)")
                                          .arg(board.x()).arg(board.y()).arg(board.width()).arg(board.height())
                                          .arg(backsBefore)));

        // Full screen: the game covers the whole output, drawn everywhere.
        m_x.pressChord({QStringLiteral("F11")});
        const auto fullScreen = [&] {
            const QImage shot = output();
            return gameArea(shot) == QRect(QPoint(0, 0), outputSize) && blackShare(shot, shot.rect()) < 0.05;
        };
        QTRY_VERIFY_WITH_TIMEOUT(fullScreen(), 20000);
        QVERIFY(output().save(screenshotPath(QStringLiteral("wayland-fullscreen.png"))));

        // Out of it: a window again, drawn whole, not only the parts that change.
        m_x.pressChord({QStringLiteral("F11")});
        QRect again;
        const auto windowed = [&] {
            const QImage shot = output();
            again = gameArea(shot);
            return again.width() < outputSize.width() - 50 && again.width() > 600 && blackShare(shot, again) < 0.05;
        };
        QTRY_VERIFY_WITH_TIMEOUT(windowed(), 20000);
        // Stays so: the black shows once the compositor has the next buffer.
        QTest::qWait(1500);
        const QImage after = output();
        QVERIFY(after.save(screenshotPath(QStringLiteral("wayland-after-fullscreen.png"))));
        QVERIFY2(blackShare(after, gameArea(after)) < 0.05, qPrintable(QString::number(blackShare(after, again))));

        // weston offers no xdg-activation: a later launch says the game is
        // running, and not that its window comes forward.
        const LaterLaunch later = launchAgain(*run, QStringLiteral("weston-token-1"));
        QCOMPARE(later.exitCode, 0);
        QVERIFY2(later.output.startsWith(QStringLiteral("Vendralo läuft bereits")), qPrintable(later.output));
        QVERIFY2(!later.output.contains(QStringLiteral("kommt nach vorne")), qPrintable(later.output));
        QCOMPARE(run->process.state(), QProcess::Running);
    }

    void aLaterLaunchHandsItsTokenToTheCompositor()
    {
        Compositor sway;
        QString error;
        QVERIFY2(startSway(sway, m_x, &error), qPrintable(error));
        auto run = startGameOn(m_x, sway, true);
        // The window is up once its first buffer is committed after the compositor's configure.
        const auto shown = [&] {
            const QByteArray log = logOf(*run);
            const qsizetype configured = log.indexOf("xdg_surface@");
            return log.contains("xdg_activation_v1") && configured >= 0 && log.indexOf(".attach(", configured) >= 0;
        };
        QTRY_VERIFY_WITH_TIMEOUT(shown(), 60000);
        QVERIFY2(logOf(*run).contains("\"xdg_activation_v1\""), "sway offers no xdg-activation");

        const QString token = QStringLiteral("vendralo-e2e-%1").arg(QRandomGenerator::global()->generate(), 8, 16,
                                                                    QLatin1Char('0'));
        const LaterLaunch later = launchAgain(*run, token);
        QCOMPARE(later.exitCode, 0);
        QCOMPARE(later.output, QStringLiteral("Vendralo läuft bereits; sein Fenster kommt nach vorne"));
        const QRegularExpression activate(QStringLiteral("xdg_activation_v1@\\d+\\.activate\\(\"%1\", wl_surface@\\d+\\)")
                                              .arg(QRegularExpression::escape(token)));
        QTRY_VERIFY_WITH_TIMEOUT(activate.match(QString::fromUtf8(logOf(*run))).hasMatch(), 20000);

        // A token that is not one (a space in it) is not handed on: no request with it.
        const LaterLaunch odd = launchAgain(*run, QStringLiteral("two words"));
        QCOMPARE(odd.exitCode, 0);
        QVERIFY2(!odd.output.contains(QStringLiteral("kommt nach vorne")), qPrintable(odd.output));
        QVERIFY(!logOf(*run).contains("activate(\"two"));
        QCOMPARE(run->process.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
