/*
 * Starts the built game as a child process and judges it from outside, by exit code, output,
 * settings file and, in the last test, its window on a private X server. The test process itself
 * plays the game that is already running: initTestCase takes the claim on a scratch runtime folder
 * and counts the knocks that reach it. The tests build on their order: the table of answers
 * expects a count of zero, the next test raises it to one, and the last gives up the listener and
 * the claim. Homes and settings lie in temporary folders throughout.
 */
#include "InstanceClaim.h"
#include "X11Session.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The game's command line, given to the real program: the answers that need
// no display, and the full-screen choice of one launch on a private X server.
class TestCommandLine : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Members are destroyed in reverse order of declaration: the spy goes first, then the
    // listener, then the claim the listener was built from, and last the folder they work in. Keep
    // this order when adding members.
    std::unique_ptr<InstanceClaim> m_claim;
    std::unique_ptr<KnockListener> m_knocks;
    // Counts over the whole run, as nothing clears it; the numbers the tests expect are totals.
    std::unique_ptr<QSignalSpy> m_knocked;

    // The claim held here and the launched games must share this folder, which withoutDisplay()
    // passes on as XDG_RUNTIME_DIR. With different folders a launch would never meet the claim,
    // and a count of zero would prove nothing.
    QString runtime() const { return m_home.path() + QStringLiteral("/runtime"); }
    // The path holds only for an environment whose XDG_CONFIG_HOME is the home's config folder, as
    // withoutDisplay() sets it.
    QString settingsFile(const QString &home) const { return home + QStringLiteral("/config/Vendralo/Vendralo.ini"); }

    // A file that cannot be opened reads as empty, so two missing files would compare equal. The
    // last test therefore looks for a known entry before it uses the bytes as a reference.
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // No display of any kind: an answer that tried to open a window would fail.
    QProcessEnvironment withoutDisplay() const
    {
        // Begins with the caller's environment and takes out only what could change an answer.
        // LANGUAGE has to go because it can outrank LC_ALL when a program picks the language of
        // its messages.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_MESSAGES"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_home.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.path() + QStringLiteral("/data"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime());
        // LC_ALL overrides LANG and the single LC_ variables, so a test that wants another
        // language replaces this one entry.
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        return env;
    }

    // The preset exit code of -1 stands for a game that did not start, hung or crashed. The tests
    // expect 0 or 2, so such a launch fails at the comparison of the exit code.
    struct Outcome
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // Runs the game to its end while the event loop answers knocks, so that a
    // launch that went through the single-instance guard would be seen.
    static Outcome run(const QStringList &arguments, const QProcessEnvironment &env)
    {
        QProcess game;
        game.setProcessEnvironment(env);
        game.start(QStringLiteral(VENDRALO_GAME), arguments);
        Outcome outcome;
        if (!game.waitForStarted(20000))
            return outcome;
        // Watchdog only.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(game.state() == QProcess::NotRunning, 60000); }();
        // The macro above returns from the lambda around it, not from run(), which has to return a
        // value. So the state is asked for again here, and a game that hangs is ended before its
        // QProcess goes out of scope.
        if (game.state() != QProcess::NotRunning) {
            game.kill();
            game.waitForFinished(5000);
            return outcome;
        }
        // After a crash exitCode() has no meaning, so it is read for a normal exit only.
        outcome.exitCode = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
        outcome.out = QString::fromUtf8(game.readAllStandardOutput());
        outcome.err = QString::fromUtf8(game.readAllStandardError());
        return outcome;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(QDir().mkpath(runtime()));
        // Only the owner may enter, as the XDG rules ask of a runtime folder; this is settled
        // before the claim is made in it.
        QFile::setPermissions(runtime(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // A game that runs already, so that a knock of an answer is counted.
        m_claim = std::make_unique<InstanceClaim>(runtime());
        QCOMPARE(m_claim->role(), InstanceClaim::Role::First);
        // Needs the claim, so it comes second; windowChoiceForOneLaunch() lets the two go in the
        // opposite order.
        m_knocks = std::make_unique<KnockListener>(*m_claim);
        QVERIFY(m_knocks->isListening());
        m_knocked = std::make_unique<QSignalSpy>(m_knocks.get(), &KnockListener::activationRequested);
    }

    // Qt Test runs the test once for each row. Rows with exit code 0 want text on standard output
    // and silence on standard error; rows with exit code 2 want the reverse.
    void answersWithoutDisplayOrKnock_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("out"); // lines each found in standard output; empty: no output
        QTest::addColumn<QStringList>("err"); // the same for standard error

        // The texts are searched for as parts of the output. "  --windowed " with its blanks
        // checks that the option is listed with something after it, and leaves the wording of its
        // description free.
        const QStringList help{"Usage: vendralo [--fullscreen | --windowed]", "  -h, --help ", "  --help-all ",
                               "  -v, --version ", "  --fullscreen ", "  --windowed ",
                               "--fullscreen and --windowed change nothing."};
        const QStringList hint{"Try 'vendralo --help' for more information."};
        QTest::newRow("--help") << QStringList{"--help"} << "C.UTF-8" << 0 << help << QStringList{};
        QTest::newRow("-h with a launch option") << QStringList{"--fullscreen", "-h"} << "C.UTF-8" << 0 << help
                                                 << QStringList{};
        QTest::newRow("--help-all") << QStringList{"--help-all"} << "C.UTF-8" << 0
                                    << (help + QStringList{"Options every Qt program takes, handed on to Qt:",
                                                           "  -platform <platformName[:options]>", "  -display <display>"})
                                    << QStringList{};
        QTest::newRow("--version") << QStringList{"--version"} << "C.UTF-8" << 0 << QStringList{"Vendralo " VENDRALO_VERSION}
                                   << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << "C.UTF-8" << 0 << QStringList{"Vendralo " VENDRALO_VERSION}
                            << QStringList{};
        // The option and its value are taken as a pair: "xcb" must not be reported as a stray
        // argument, and the platform must not be opened, since there is no display.
        QTest::newRow("Qt's option beside --version") << QStringList{"-platform", "xcb", "--version"} << "C.UTF-8" << 0
                                                      << QStringList{"Vendralo " VENDRALO_VERSION} << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << "C.UTF-8" << 2 << QStringList{}
                                        << (QStringList{"vendralo: unknown option '--bogus'"} + hint);
        QTest::newRow("unknown short option") << QStringList{"-x"} << "C.UTF-8" << 2 << QStringList{}
                                              << (QStringList{"vendralo: unknown option '-x'"} + hint);
        // The error wins although --help comes first: standard output has to stay empty, so no
        // help may be printed before all arguments have been looked at.
        QTest::newRow("unknown option beside --help") << QStringList{"--help", "--bogus"} << "C.UTF-8" << 2
                                                      << QStringList{}
                                                      << (QStringList{"vendralo: unknown option '--bogus'"} + hint);
        QTest::newRow("stray argument") << QStringList{"--fullscreen", "cards.png"} << "C.UTF-8" << 2 << QStringList{}
                                        << (QStringList{"vendralo: unexpected argument 'cards.png'"} + hint);
        // Behind "--" nothing counts as an option, so the same --help that succeeds in the first
        // row is a stray argument here.
        QTest::newRow("after --") << QStringList{"--", "--help"} << "C.UTF-8" << 2 << QStringList{}
                                  << (QStringList{"vendralo: unexpected argument '--help'"} + hint);
        QTest::newRow("a value for a switch") << QStringList{"--fullscreen=yes"} << "C.UTF-8" << 2 << QStringList{}
                                              << (QStringList{"vendralo: the option '--fullscreen=yes' takes no value"} + hint);
        QTest::newRow("Qt's option without its value") << QStringList{"--windowed", "-platform"} << "C.UTF-8" << 2
                                                       << QStringList{}
                                                       << (QStringList{"vendralo: the option '-platform' needs a value"} + hint);
        QTest::newRow("both window choices") << QStringList{"--fullscreen", "--windowed"} << "C.UTF-8" << 2
                                             << QStringList{}
                                             << (QStringList{"vendralo: --fullscreen and --windowed cannot be used together"} + hint);
        // The texts come from the translation tables.
        QTest::newRow("--help in German") << QStringList{"--help"} << "de_DE.UTF-8" << 0
                                          << QStringList{"Aufruf: vendralo [--fullscreen | --windowed]", "Optionen:",
                                                         "  --windowed     Das Hauptfenster als Fenster öffnen"}
                                          << QStringList{};
        // No-break spaces are written as escapes because they look like plain blanks in the
        // source; a plain blank in the translation would fail the row.
        QTest::newRow("an error in French") << QStringList{"--nope"} << "fr_FR.UTF-8" << 2 << QStringList{}
                                            << QStringList{"vendralo\u00a0: option inconnue «\u00a0--nope\u00a0»",
                                                           "Essayez «\u00a0vendralo --help\u00a0» pour en savoir plus."};
    }

    void answersWithoutDisplayOrKnock()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, locale);
        QFETCH(int, exitCode);
        QFETCH(QStringList, out);
        QFETCH(QStringList, err);
        QProcessEnvironment env = withoutDisplay();
        // Takes the place of the C.UTF-8 that withoutDisplay() put in.
        env.insert(QStringLiteral("LC_ALL"), locale);
        const Outcome outcome = run(arguments, env);
        QCOMPARE(outcome.exitCode, exitCode);
        for (const auto &[expected, got] : {std::pair{out, outcome.out}, std::pair{err, outcome.err}}) {
            // An unexpected warning fails the row too, and its text becomes the failure message.
            if (expected.isEmpty())
                QVERIFY2(got.isEmpty(), qPrintable(got));
            for (const QString &line : expected)
                QVERIFY2(got.contains(line), qPrintable(QStringLiteral("missing \"%1\" in:\n%2").arg(line, got)));
        }
        // Nothing was started: no knock on the running game, no settings.
        QCOMPARE(m_knocked->count(), 0);
        QVERIFY(!QFile::exists(settingsFile(m_home.path())));
    }

    // The knock counter sees knocks: a later launch with a window choice hands
    // over to the running game like any later launch, and the choice is passed over.
    void aLaterLaunchWithAChoiceKnocks()
    {
        const Outcome outcome = run({QStringLiteral("--fullscreen")}, withoutDisplay());
        QCOMPARE(outcome.exitCode, 0);
        // One is the total since initTestCase, so it also shows that no row before this test
        // knocked late.
        QCOMPARE(m_knocked->count(), 1);
        QVERIFY(!QFile::exists(settingsFile(m_home.path())));
    }

    // Three launches share one home. The first has no option and writes the settings; the second
    // goes against a stored 0 with --fullscreen, the third against a stored 1 with --windowed. The
    // last two must leave the file the same byte for byte.
    void windowChoiceForOneLaunch()
    {
        // Both pointers are null from here on, so a test that needs the running instance has to
        // stand before this one.
        m_knocks.reset();
        m_claim.reset();
        X11Session x;
        QString error;
        QVERIFY2(x.start(QSize(1920, 1200), true, &error), qPrintable(error));
        QTemporaryDir home;
        const QProcessEnvironment env = x.environmentFor(home.path());
        const QString settings = settingsFile(home.path());

        // Launches the game with the option, checks the window and closes it;
        // the state the window had is returned.
        const auto launch = [&](const QString &option, bool *fullScreen) {
            // Local to the lambda: when a check fails and returns early, the destructor of
            // QProcess kills the game, and it does not linger on the display.
            QProcess game;
            game.setProcessEnvironment(env);
            game.setProcessChannelMode(QProcess::ForwardedChannels);
            // An empty option becomes an empty list. A list holding one empty string would hand
            // the game an empty argument instead of none.
            game.start(QStringLiteral(VENDRALO_GAME), option.isEmpty() ? QStringList() : QStringList{option});
            Window window = 0;
            const auto drawn = [&] {
                const QList<Window> windows = x.viewableWindowsOf(game.processId());
                if (windows.isEmpty() || !X11Session::hasContent(x.grab(windows.first())))
                    return false;
                // Set only once the window shows something, so the checks after the wait have a
                // real window to ask about.
                window = windows.first();
                return true;
            };
            QTRY_VERIFY_WITH_TIMEOUT(drawn(), 60000);
            // State and size must agree. They change separately, so in the middle of a switch
            // neither this nor isWindowed() holds, and the wait below goes on until one of them
            // does.
            const auto isFullScreen = [&] {
                return x.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))
                    && x.windowSize(window) == QSize(1920, 1200);
            };
            const auto isWindowed = [&] {
                return !x.netWmState(window).contains(QStringLiteral("_NET_WM_STATE_FULLSCREEN"))
                    && x.windowSize(window) == QSize(1100, 700);
            };
            QTRY_VERIFY_WITH_TIMEOUT(isFullScreen() || isWindowed(), 20000);
            *fullScreen = isFullScreen();
            // F11 turns the state over: it comes after the launch's own switch,
            // so a windowed launch that went full screen late would end windowed.
            x.pressChord({QStringLiteral("F11")});
            if (*fullScreen)
                QTRY_VERIFY_WITH_TIMEOUT(isWindowed(), 20000);
            else
                QTRY_VERIFY_WITH_TIMEOUT(isFullScreen(), 20000);
            // The window closes in the state F11 gave it, so the callers' comparison of the
            // settings also covers that a switch by key is not stored.
            x.requestClose(window);
            QVERIFY(game.waitForFinished(15000));
            QCOMPARE(game.exitCode(), 0);
        };

        // Starts as the opposite of what the first launch should report. Each later launch also
        // expects the other value than the one before, so a leftover value cannot pass.
        bool fullScreen = true;
        // The stored setting alone: windowed; this launch writes the defaults.
        launch(QString(), &fullScreen);
        // A failed check inside the lambda returns from the lambda only, so the test has to ask
        // before it goes on.
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!fullScreen);
        const QByteArray windowedSettings = bytes(settings);
        QVERIFY(windowedSettings.contains("LaunchInFullscreen=0"));

        launch(QStringLiteral("--fullscreen"), &fullScreen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(fullScreen);
        QCOMPARE(bytes(settings), windowedSettings);

        // The temporary QSettings writes the file when it is destroyed at the end of this
        // statement, so the next line reads the new content. The reference is taken afresh because
        // the rewrite may change more than the one value.
        QSettings(settings, QSettings::IniFormat).setValue(QStringLiteral("LaunchInFullscreen"), 1);
        const QByteArray fullScreenSettings = bytes(settings);
        QVERIFY(fullScreenSettings.contains("LaunchInFullscreen=1"));
        launch(QStringLiteral("--windowed"), &fullScreen);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!fullScreen);
        QCOMPARE(bytes(settings), fullScreenSettings);
    }
};

// Gives the test a QCoreApplication: an event loop for processes and knocks, with no need for a
// display of its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
