#include "GameProcess.h"
#include "Unprivileged.h"
#include "X11Session.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

// The installed game, started as a user starts it, watched and closed from outside.
class TestInstalledGame : public QObject
{
    Q_OBJECT

    using Run = GameProcess;

    // The install tree that game() and XDG_DATA_DIRS point into. It has to outlive every launch.
    QTemporaryDir m_prefix;
    X11Session m_x;
    // Changed only for the length of aSmallScreenShowsTheWholeLargestBoard(), which puts it back
    // through a scope guard.
    X11Session *m_session = &m_x; // where launch() starts the game

    std::unique_ptr<Run> launch(const QMap<QString, QVariant> &settings)
    {
        return startGame(*m_session, game(), settings, [this](GameProcess &, QProcessEnvironment &env) {
            env.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix.path() + QStringLiteral("/share:/usr/share"));
        });
    }

    QString game() const { return m_prefix.path() + QStringLiteral("/bin/vendralo"); }

    // The exit code of a later launch in the same account, -1 when it did not end.
    int launchAgain(const Run &run, const QString &startupId = QString())
    {
        QProcess again;
        QProcessEnvironment env = run.process.processEnvironment();
        if (!startupId.isEmpty())
            env.insert(QStringLiteral("DESKTOP_STARTUP_ID"), startupId);
        again.setProcessEnvironment(env);
        again.setProcessChannelMode(QProcess::ForwardedChannels);
        again.start(game(), {});
        // Watchdog only: the later launch hands over and ends without a window.
        if (!again.waitForFinished(60000)) {
            again.kill();
            again.waitForFinished(5000);
            return -1;
        }
        return again.exitStatus() == QProcess::NormalExit ? again.exitCode() : -1;
    }

    // Raw bytes instead of parsed values, so that even a rewrite with equal values but another
    // layout shows up. A file that cannot be opened gives an empty array.
    QByteArray settingsBytes(const Run &run) const
    {
        QFile file(run.settingsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The main window once it is on screen and drawn.
    Window mainWindow(Run &run) { return drawnMainWindow(*m_session, run); }

    // A failed check returns from this helper only, and the test goes on with whatever follows the
    // call.
    void closeAndCheck(Run &run, Window window)
    {
        m_session->requestClose(window);
        // The settings are read after the process has ended, so its last writes are included.
        QVERIFY2(run.process.waitForFinished(15000), "the game did not end after its window was closed");
        QCOMPARE(run.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(run.process.exitCode(), 0);
        QCOMPARE(run.setting(QStringLiteral("GameIsActive")).toInt(), 0);
        // A missing key would also have passed as 0 above; this tells a stored 0 from none.
        QVERIFY(run.setting(QStringLiteral("GameIsActive")).isValid());
    }

    // Makes the directory on demand, because QImage::save() does not create one.
    static QString screenshotPath(const QString &name)
    {
        QDir().mkpath(QStringLiteral(E2E_SCREENSHOT_DIR));
        return QStringLiteral(E2E_SCREENSHOT_DIR "/") + name;
    }

private slots:
    // When a check fails here, Qt Test runs none of the test functions.
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        QProcess install;
        // Both output streams in one, so that the failure message below holds the errors too.
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--install"), QStringLiteral(VENDRALO_BINARY_DIR),
                                                     QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        QString error;
        // Larger than the largest board's 1580 x 900, so that no board has to shrink here. The
        // full-screen tests expect exactly this size.
        QVERIFY2(m_x.start(QSize(1920, 1200), true, &error), qPrintable(error));
    }

    void installsWhatTheDesktopNeeds()
    {
        const QString share = m_prefix.path() + QStringLiteral("/share/");
        for (const char *file : {"applications/io.github.vendralo.Vendralo.desktop",
                                 "metainfo/io.github.vendralo.Vendralo.metainfo.xml",
                                 "icons/hicolor/48x48/apps/io.github.vendralo.Vendralo.png",
                                 "icons/hicolor/256x256/apps/io.github.vendralo.Vendralo.png",
                                 "icons/hicolor/scalable/apps/io.github.vendralo.Vendralo.svg",
                                 "vendralo/Vendralo.png", "vendralo/Sounds/done.mp3"}) {
            QVERIFY2(QFile::exists(share + QLatin1String(file)), file);
        }
        QVERIFY(!QDir(share + QStringLiteral("vendralo/Cards/Cyberpunk")).isEmpty());
        QVERIFY(QFileInfo(m_prefix.path() + QStringLiteral("/bin/vendralo")).isExecutable());
        // The sound stack comes with the audio module, loaded at the first effect.
        bool audioModule = false;
        QDirIterator libraries(m_prefix.path(), {QStringLiteral("libvendralo_audio.so")}, QDir::Files,
                               QDirIterator::Subdirectories);
        while (libraries.hasNext())
            audioModule = audioModule || libraries.next().contains(QStringLiteral("/vendralo/"));
        QVERIFY(audioModule);
    }

    void firstLaunchOpensTheSmallBoardAndThePreferences()
    {
        auto run = launch({});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        QCOMPARE(m_x.windowSize(window), QSize(1100, 700));
        QCOMPARE(m_x.minimumSize(window), QSize(1100, 700));
        QCOMPARE(m_x.maximumSize(window), QSize(1100, 700));
        QCOMPARE(run->setting(QStringLiteral("AmountCards")).toInt(), 1);
        const QImage idle = m_x.grab(window);
        QVERIFY(idle.save(screenshotPath(QStringLiteral("main-window.png"))));

        // The menu drops from the button in the top-left corner, over the logo
        // (the name field's blinking cursor elsewhere does not count).
        const QRect menuArea(0, 32, 236, 130);
        m_x.pressChord({QStringLiteral("F10")});
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(menuArea) != idle.copy(menuArea), 20000);
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("menu.png"))));
        m_x.pressChord({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(menuArea) == idle.copy(menuArea), 20000);

        m_x.pressChord({QStringLiteral("Control_L"), QStringLiteral("comma")});
        const Window panel = drawnOtherWindow(m_x, *run, window);
        QVERIFY(panel);
        QVERIFY(m_x.grab(panel).save(screenshotPath(QStringLiteral("preferences.png"))));
        // Loading the panel wrote the steppers' values back.
        QCOMPARE(run->setting(QStringLiteral("AmountRounds")).toInt(), 1);

        closeAndCheck(*run, window);
    }

    void largestBoardAfterAnAbandonedGame()
    {
        // A flag left at 1 by a run that was stopped during a game.
        auto run = launch({{QStringLiteral("AmountCards"), 6}, {QStringLiteral("GameIsActive"), 1}});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        QCOMPARE(m_x.windowSize(window), QSize(1580, 900));
        QCOMPARE(m_x.maximumSize(window), QSize(1580, 900));
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("largest-board.png"))));
        // GameIsActive went in as 1, so the 0 that this expects must have been stored by the game.
        closeAndCheck(*run, window);
    }

    void closingDuringAGameStoresNothing()
    {
        auto run = launch({});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        // The name field has the focus at start: a name and Return start a game.
        m_x.type(QStringLiteral("Ada\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run->setting(QStringLiteral("GameIsActive")).toInt(), 1, 20000);
        // The board may be drawn before the first look or long after: wait until
        // it shows, not for a change.
        const QRect board(240, 60, 1100 - 240, 700 - 60);
        QTRY_VERIFY_WITH_TIMEOUT(cardBacksCover(m_x.grab(window).copy(board)), 20000);
        // Turn the first card with the keyboard and wait for the turn to end.
        const QImage dealt = m_x.grab(window).copy(board);
        m_x.pressChord({QStringLiteral("space")});
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(board) != dealt, 20000);
        // Settled: the board has not changed for a second (the flip takes 0.45 s;
        // the sidebar's clock runs on).
        QImage shown = m_x.grab(window).copy(board);
        QElapsedTimer unchanged;
        unchanged.start();
        const auto settled = [&] {
            const QImage now = m_x.grab(window).copy(board);
            if (now != shown) {
                shown = now;
                unchanged.restart();
            }
            return unchanged.elapsed() >= 1000;
        };
        QTRY_VERIFY_WITH_TIMEOUT(settled(), 20000);
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("game.png"))));
        closeAndCheck(*run, window);
        QVERIFY(!QFile::exists(run->home.path() + QStringLiteral("/data/Vendralo/highscores.json")));
    }

    void aLaterLaunchBringsTheRunningGameForward()
    {
        auto run = launch({});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        // A game runs, so the preferences are locked by "GameIsActive" 1.
        m_x.type(QStringLiteral("Ada\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run->setting(QStringLiteral("GameIsActive")).toInt(), 1, 20000);
        const QByteArray settings = settingsBytes(*run);

        // Minimised: it comes back and gets the focus.
        m_x.iconify(window);
        QTRY_VERIFY_WITH_TIMEOUT(!m_x.isViewable(window), 20000);
        QCOMPARE(launchAgain(*run), 0);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.isViewable(window), 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), window, 20000);

        // Under another window that has the focus: it comes on top and gets the focus.
        const Window other = m_x.openWindow(QRect(0, 0, 1920, 1200));
        const auto removeOther = qScopeGuard([&] { m_x.destroyWindow(other); });
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), other, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.topmostWindow(), other, 20000);
        // The user was just busy in the other window. The launcher's startup
        // notification ends: the game's window answers the later launch's id.
        m_x.type(QStringLiteral("abc"));
        m_x.click(other, QPoint(960, 600));
        m_x.watchStartupMessages();
        const QString startupId = QStringLiteral("launcher-4242-test-vendralo-1_TIME0");
        QCOMPARE(launchAgain(*run, startupId), 0);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), window, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.topmostWindow(), window, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.startupMessages().contains(QStringLiteral("remove: ID=\"%1\"").arg(startupId)),
                                 20000);

        // The later launches wrote nothing and the game goes on.
        QCOMPARE(settingsBytes(*run), settings);
        QCOMPARE(run->setting(QStringLiteral("GameIsActive")).toInt(), 1);
        QCOMPARE(run->process.state(), QProcess::Running);
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("brought-forward.png"))));
        closeAndCheck(*run, window);
    }

    void aLaunchAfterACrashIsTheGame()
    {
        auto run = launch({});
        QVERIFY(mainWindow(*run));
        // A kill cannot be caught on Unix, so none of the game's own tidying up runs.
        run->process.kill();
        // The same QProcess can only be started again once it has ended.
        QVERIFY(run->process.waitForFinished(15000));
        // What the crash left: the socket file with nobody behind it.
        const QString socket = run->home.path() + QStringLiteral("/runtime/io.github.vendralo.Vendralo.socket");
        // The precondition of this test: without a leftover file the second start would be an
        // ordinary one.
        QVERIFY(QFileInfo(socket).exists());

        // The QProcess keeps the environment that launch() set, so this start meets the same home
        // and the same socket path.
        run->process.start(game(), {});
        // A drawn window shows that the new process became the game instead of trying to hand over
        // to nobody.
        const Window window = mainWindow(*run);
        QVERIFY(window);
        closeAndCheck(*run, window);
        // An orderly end removes the socket file, unlike the kill above.
        QVERIFY(!QFileInfo(socket).exists());
    }

    // XDG base folders given as relative paths are invalid: the game keeps its
    // files in the home's own folders, not below the folder it started in.
    void relativeBaseFoldersAreIgnored()
    {
        QTemporaryDir startedIn;
        auto run = startGame(*m_session, game(), {}, [&](GameProcess &process, QProcessEnvironment &env) {
            env.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix.path() + QStringLiteral("/share:/usr/share"));
            env.insert(QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("rel/config"));
            env.insert(QStringLiteral("XDG_DATA_HOME"), QStringLiteral("rel/data"));
            env.insert(QStringLiteral("XDG_CACHE_HOME"), QStringLiteral("rel/cache"));
            process.process.setWorkingDirectory(startedIn.path());
        });
        const Window window = mainWindow(*run);
        QVERIFY(window);
        const QString settings = run->home.path() + QStringLiteral("/.config/Vendralo/Vendralo.ini");
        m_x.type(QStringLiteral("Ada\n"));
        QTRY_COMPARE_WITH_TIMEOUT(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("GameIsActive")).toInt(),
                                  1, 20000);
        m_session->requestClose(window);
        QVERIFY(run->process.waitForFinished(15000));
        QCOMPARE(QSettings(settings, QSettings::IniFormat).value(QStringLiteral("GameIsActive")).toInt(), 0);
        QVERIFY2(QDir(startedIn.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 qPrintable(QDir(startedIn.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).join(u' ')));
    }

    // Without a runtime folder, another user who made the game's old place in
    // the temporary folder first (their open folder, or their link) does not
    // get a second game started beside the first.
    void aLaterLaunchKnocksWhateverAnotherUserMadeInTheTemporaryFolder_data()
    {
        QTest::addColumn<bool>("asLink");
        QTest::newRow("their folder, open to everybody") << false;
        QTest::newRow("their link") << true;
    }

    void aLaterLaunchKnocksWhateverAnotherUserMadeInTheTemporaryFolder()
    {
        QFETCH(bool, asLink);
        if (::geteuid() != 0)
            QSKIP("needs root to act as another user");
        QTemporaryDir temp;
        QVERIFY(::chmod(QFile::encodeName(temp.path()).constData(), 01777) == 0);
        const QByteArray taken = QFile::encodeName(temp.path() + QStringLiteral("/vendralo-") + QString::number(::geteuid()));
        const QByteArray theirs = QFile::encodeName(temp.path() + QStringLiteral("/theirs"));
        QVERIFY(runAsUnprivilegedUser({}, [&] {
            const mode_t mask = ::umask(0);
            if (asLink)
                QVERIFY(::mkdir(theirs.constData(), 0777) == 0 && ::symlink(theirs.constData(), taken.constData()) == 0);
            else
                QVERIFY(::mkdir(taken.constData(), 0777) == 0);
            ::umask(mask);
        }));
        auto run = startGame(*m_session, game(), {}, [&](GameProcess &, QProcessEnvironment &env) {
            env.insert(QStringLiteral("XDG_DATA_DIRS"), m_prefix.path() + QStringLiteral("/share:/usr/share"));
            env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
            env.insert(QStringLiteral("TMPDIR"), temp.path());
        });
        const Window window = mainWindow(*run);
        QVERIFY(window);
        QCOMPARE(launchAgain(*run), 0);
        QCOMPARE(m_x.viewableWindowsOf(run->process.processId()).size(), 1);
        QVERIFY(QFileInfo::exists(run->home.path() + QStringLiteral("/.local/state/Vendralo/io.github.vendralo.Vendralo.socket")));
        closeAndCheck(*run, window);
    }

    void aSmallScreenShowsTheWholeLargestBoard()
    {
        // A laptop's screen, smaller than the largest board's window.
        X11Session laptop;
        QString error;
        QVERIFY2(laptop.start(QSize(1366, 768), true, &error), qPrintable(error));
        // From here launch(), mainWindow() and closeAndCheck() work on the small screen.
        m_session = &laptop;
        // Locals go in reverse order: first the run, then this guard, then the session. So the
        // game ends while its screen exists, and m_session never points to a destroyed session.
        const auto back = qScopeGuard([this] { m_session = &m_x; });
        auto run = launch({{QStringLiteral("AmountCards"), 6}});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        const QRect screen(0, 0, 1366, 768);
        // Once framed, the frame with its title bar fits on the screen.
        QTRY_VERIFY_WITH_TIMEOUT(screen.contains(laptop.frameGeometry(window)), 20000);
        const QRect frame = laptop.frameGeometry(window);
        // A frame taller than the window inside it means that the manager has added a title bar,
        // so the fit above was tested with one.
        QVERIFY2(frame.height() > laptop.windowSize(window).height(), "the window has no title bar");
        const QSize size = laptop.windowSize(window);
        QVERIFY(size.width() < 1580 && size.height() < 900);
        // Fixed like any board, but at the reduced size.
        QCOMPARE(laptop.minimumSize(window), size);
        QCOMPARE(laptop.maximumSize(window), size);
        QVERIFY(laptop.grab(window).save(screenshotPath(QStringLiteral("small-screen-largest-board.png"))));
        qInfo("1366 x 768 screen, layout 6: window %dx%d, frame %d,%d %dx%d", size.width(), size.height(), frame.x(),
              frame.y(), frame.width(), frame.height());
        closeAndCheck(*run, window);
    }

    void fullScreenFollowsTheWindowManager()
    {
        auto run = launch({{QStringLiteral("AmountCards"), 2}});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.frameGeometry(window).height() > 760, 20000); // framed
        const QRect before = m_x.frameGeometry(window);
        const QString fullScreen = QStringLiteral("_NET_WM_STATE_FULLSCREEN");

        // In and out as a pager or wmctrl asks, then with the game's own key.
        for (const bool byManager : {true, false}) {
            const char *how = byManager ? "manager" : "F11";
            if (byManager)
                m_x.setFullScreen(window, true);
            else
                m_x.pressChord({QStringLiteral("F11")});
            QTRY_COMPARE_WITH_TIMEOUT(m_x.windowSize(window), QSize(1920, 1200), 20000);
            QVERIFY(m_x.netWmState(window).contains(fullScreen));
            QVERIFY2(m_x.maximumSize(window) != QSize(1150, 760), how);
            QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("full-screen-by-%1.png").arg(how))));

            if (byManager)
                m_x.setFullScreen(window, false);
            else
                m_x.pressChord({QStringLiteral("F11")});
            QTRY_COMPARE_WITH_TIMEOUT(m_x.windowSize(window), QSize(1150, 760), 20000);
            QTRY_VERIFY_WITH_TIMEOUT(!m_x.netWmState(window).contains(fullScreen), 20000);
            // Fixed again, and where it was, title bar and all.
            QTRY_COMPARE_WITH_TIMEOUT(m_x.minimumSize(window), QSize(1150, 760), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(m_x.maximumSize(window), QSize(1150, 760), 20000);
            // (The manager draws the title bar of an inactive window a little differently.)
            QTRY_VERIFY2_WITH_TIMEOUT(m_x.frameGeometry(window).topLeft() == before.topLeft(),
                                      qPrintable(QStringLiteral("left by %1: frame at %2,%3, was at %4,%5")
                                                     .arg(QLatin1String(how))
                                                     .arg(m_x.frameGeometry(window).x())
                                                     .arg(m_x.frameGeometry(window).y())
                                                     .arg(before.x())
                                                     .arg(before.y())),
                                      20000);
            QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("left-full-screen-by-%1.png").arg(how))));
        }
        closeAndCheck(*run, window);
    }

    void preferencesDuringAGameHoldEveryControl()
    {
        auto run = launch({});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        m_x.pressChord({QStringLiteral("Control_L"), QStringLiteral("comma")});
        const Window panel = drawnOtherWindow(m_x, *run, window);
        QVERIFY(panel);
        const QSize idle = m_x.windowSize(panel);

        // A game starts while the panel is open: its note takes a row more.
        m_x.activate(window);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), window, 20000);
        m_x.type(QStringLiteral("Ada\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run->setting(QStringLiteral("GameIsActive")).toInt(), 1, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.windowSize(panel).height() > idle.height(), 20000);
        const QSize during = m_x.windowSize(panel);
        QCOMPARE(during.width(), idle.width());
        QCOMPARE(m_x.minimumSize(panel), during);
        QCOMPARE(m_x.maximumSize(panel), during);
        QVERIFY(m_x.grab(panel).save(screenshotPath(QStringLiteral("preferences-during-game.png"))));
        qInfo("preferences: %dx%d idle, %dx%d during a game", idle.width(), idle.height(), during.width(),
              during.height());
        closeAndCheck(*run, window);
    }

    void launchesInFullScreen()
    {
        auto run = launch({{QStringLiteral("LaunchInFullscreen"), 1}});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        // Polled, since the window manager may apply the full-screen size only after the window
        // has appeared.
        QTRY_COMPARE_WITH_TIMEOUT(m_x.windowSize(window), QSize(1920, 1200), 20000);
        QVERIFY(m_x.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN")));
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("full-screen.png"))));
        closeAndCheck(*run, window);
    }
};

// Without a GUI application object, which would need a display at start-up, before initTestCase()
// has started one. The images used here work without it.
QTEST_GUILESS_MAIN(TestInstalledGame)
#include "tst_installed.moc"
