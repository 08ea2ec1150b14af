// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameProcess.h"
#include "X11Session.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

// The game built for Debian's games layout (program in games/, data in share/games/),
// installed into a scratch prefix and started with its source and build trees gone:
// it finds its decks and logo through the install layout alone.
// With VENDRALO_INSTALLED_GAME set (e.g. /usr/games/vendralo from the package) that
// game is started instead of one built here.
class TestGamesLayout : public QObject
{
    Q_OBJECT

    QTemporaryDir m_scratch;
    X11Session m_x;
    // The program the second test starts. It comes from the environment or, failing that, from the
    // last line of the install test; while it is empty, the second test skips.
    QString m_game;

    QString scratch(const QString &name) const { return m_scratch.filePath(name); }

    // Runs a program to its end; its output on failure.
    static QString run(const QString &program, const QStringList &arguments, int timeoutMs = 900000)
    {
        // An empty string means success, so callers test for that and show anything else as the
        // reason.
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(program, arguments);
        // False on a timeout and also when the program could not be started, so both are reported
        // as not finishing.
        if (!p.waitForFinished(timeoutMs)) {
            p.kill();
            p.waitForFinished(5000);
            return QStringLiteral("%1 did not finish").arg(program);
        }
        // Keeps the last 4000 bytes of the output, since a failed build usually tells its reason
        // near the end.
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            return QStringLiteral("%1 %2 failed:\n%3")
                .arg(program, arguments.join(u' '), QString::fromLocal8Bit(p.readAll().right(4000)));
        return QString();
    }

    // The source tree without its build trees and installed node modules.
    static bool copySources(const QString &from, const QString &to)
    {
        const QDir source(from);
        QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = source.relativeFilePath(path);
            // Only the first part of the path is tested for "build" and ".git": "build-debug/a.o"
            // is left out, while "tests/build/a.txt" is copied. A file at the top whose name
            // starts with "build" is left out too.
            const QString top = relative.section(u'/', 0, 0);
            if (top.startsWith(QLatin1String("build")) || top == QLatin1String(".git") ||
                relative.contains(QLatin1String("node_modules/")) || it.fileInfo().isSymLink())
                continue;
            const QString target = to + u'/' + relative;
            // QFile::copy neither creates folders nor overwrites a file, so the parent folder is
            // made first and the target tree has to be new.
            if (!QDir().mkpath(QFileInfo(target).path()) || !QFile::copy(path, target))
                return false;
            QFile::setPermissions(target, QFileInfo(path).permissions());
        }
        return true;
    }

    // Files (not folders) below dir, relative to it.
    static QStringList filesBelow(const QString &dir)
    {
        QStringList files;
        QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext())
            files << QDir(dir).relativeFilePath(it.next());
        // The order in which a folder is read is not fixed; sorting lets two listings be compared
        // directly. A folder that does not exist gives an empty list, so the check after the
        // uninstall holds whether or not the prefix itself is left.
        files.sort();
        return files;
    }

    std::unique_ptr<GameProcess> launch(const QString &program)
    {
        // The variable is taken out so that a value set by the caller cannot lead either game to
        // its data.
        return startGame(m_x, program, {}, [](GameProcess &, QProcessEnvironment &env) {
            env.remove(QStringLiteral("VENDRALO_DATA_DIR"));
        });
    }

    // The sidebar's top with the logo, once the window is drawn.
    QImage logoArea(Window window) const
    {
        // A fixed piece of the window, 236 by 130 pixels. It leaves out what changes by itself,
        // such as the cursor in the name field, so that grabs of two games can be compared pixel
        // by pixel.
        return m_x.grab(window).copy(QRect(0, 32, 236, 130));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QString error;
        QVERIFY2(m_x.start(QSize(1920, 1200), true, &error), qPrintable(error));
        m_game = qEnvironmentVariable("VENDRALO_INSTALLED_GAME");
    }

    // The order is fixed by what each step needs: uninstalling and installing again both work from
    // the build tree, so the trees are deleted only at the end.
    void installsInTheGamesLayoutAndUninstalls()
    {
        if (!m_game.isEmpty())
            QSKIP("VENDRALO_INSTALLED_GAME names a game installed elsewhere");
        const QString src = scratch(QStringLiteral("src"));
        const QString build = scratch(QStringLiteral("build"));
        const QString prefix = scratch(QStringLiteral("prefix"));
        QVERIFY(copySources(QStringLiteral(VENDRALO_SOURCE_DIR), src));
        // The two folders are relative, so CMake puts them below the prefix: "games" becomes
        // prefix/games, where the program is looked for later.
        QStringList configure{QStringLiteral("-S"), src, QStringLiteral("-B"), build,
                              QStringLiteral("-DVENDRALO_BUILD_TESTS=OFF"),
                              QStringLiteral("-DCMAKE_INSTALL_PREFIX=") + prefix,
                              QStringLiteral("-DCMAKE_INSTALL_BINDIR=games"),
                              QStringLiteral("-DCMAKE_INSTALL_DATADIR=share/games")};
        // Without Ninja, CMake picks its default generator.
        if (!QStandardPaths::findExecutable(QStringLiteral("ninja")).isEmpty())
            configure << QStringLiteral("-G") << QStringLiteral("Ninja");
        QString failure = run(QStringLiteral(CMAKE_COMMAND), configure);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        failure = run(QStringLiteral(CMAKE_COMMAND),
                      {QStringLiteral("--build"), build, QStringLiteral("--target"), QStringLiteral("vendralo"),
                       QStringLiteral("vendralo_resources"), QStringLiteral("-j"), QString::number(QThread::idealThreadCount())});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        // Stripping removes debug information, which can name source files by their full path and
        // would trip the search for the trees' paths below.
        const QStringList install{QStringLiteral("--install"), build, QStringLiteral("--strip")};
        failure = run(QStringLiteral(CMAKE_COMMAND), install);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Kept as the reference for the second install, which must bring back exactly these files.
        const QStringList installed = filesBelow(prefix);
        for (const char *file :
             {"games/vendralo", "share/games/vendralo/Vendralo.png", "share/games/vendralo/Sounds/done.mp3",
              "share/applications/io.github.vendralo.Vendralo.desktop",
              "share/metainfo/io.github.vendralo.Vendralo.metainfo.xml", "share/man/man6/vendralo.6",
              "share/icons/hicolor/16x16/apps/io.github.vendralo.Vendralo.png",
              "share/icons/hicolor/22x22/apps/io.github.vendralo.Vendralo.png",
              "share/icons/hicolor/24x24/apps/io.github.vendralo.Vendralo.png",
              "share/icons/hicolor/32x32/apps/io.github.vendralo.Vendralo.png",
              "share/icons/hicolor/256x256/apps/io.github.vendralo.Vendralo.png",
              "share/icons/hicolor/scalable/apps/io.github.vendralo.Vendralo.svg"}) {
            QVERIFY2(installed.contains(QLatin1String(file)), file);
        }
        QVERIFY(!QDir(prefix + QStringLiteral("/share/games/vendralo/Cards/Kids")).isEmpty());
        QVERIFY2(!QFileInfo::exists(prefix + QStringLiteral("/share/vendralo")), "data outside share/games");

        // No trace of the trees it was built from, which are about to go.
        QFile binary(prefix + QStringLiteral("/games/vendralo"));
        QVERIFY(binary.open(QIODevice::ReadOnly));
        const QByteArray bytes = binary.readAll();
        // The tree the sources were copied from is searched for as well, in case a path to it came
        // along in a copied file.
        for (const QString &tree : {src, build, QStringLiteral(VENDRALO_SOURCE_DIR)})
            QVERIFY2(!bytes.contains(QFile::encodeName(tree)), qPrintable(tree));

        // The uninstall target takes back every file, then the prefix is filled again.
        failure = run(QStringLiteral(CMAKE_COMMAND), {QStringLiteral("--build"), build, QStringLiteral("--target"),
                                                      QStringLiteral("uninstall")});
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(filesBelow(prefix), QStringList());
        // The listing above counts files only and would miss an empty folder left behind, so the
        // data folder is checked by itself.
        QVERIFY(!QFileInfo::exists(prefix + QStringLiteral("/share/games/vendralo")));
        failure = run(QStringLiteral(CMAKE_COMMAND), install);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        QCOMPARE(filesBelow(prefix), installed);

        QVERIFY(QDir(src).removeRecursively());
        QVERIFY(QDir(build).removeRecursively());
        // Set last on purpose: a failed check above leaves the test early, m_game stays empty, and
        // the next test skips instead of starting a half-installed game.
        m_game = prefix + QStringLiteral("/games/vendralo");
    }

    void theInstalledGameFindsItsDecksAndLogo()
    {
        if (m_game.isEmpty())
            QSKIP("no game was installed");
        // The build tree's game shows the logo as it should look.
        auto reference = launch(QStringLiteral(VENDRALO_GAME));
        const Window referenceWindow = drawnMainWindow(m_x, *reference);
        QVERIFY(referenceWindow);
        const QImage logo = logoArea(referenceWindow);
        // Only its picture was needed. It has to be gone before the next launch, so that the typed
        // name reaches the installed game and no second window covers it.
        reference->process.kill();
        QVERIFY(reference->process.waitForFinished(15000));

        auto game = launch(m_game);
        const Window window = drawnMainWindow(m_x, *game);
        QVERIFY(window);
        // Compared repeatedly, because a window counts as drawn as soon as it shows anything,
        // which may be before the logo is there.
        QTRY_COMPARE_WITH_TIMEOUT(logoArea(window), logo, 20000);
        // A deal needs the deck's pictures: without them an alert says "Not enough pictures".
        m_x.type(QStringLiteral("Ada\n"));
        // The name and Return start a game, and the settings file tells when it has begun. The
        // cards may appear later, so they get a wait of their own.
        QTRY_COMPARE_WITH_TIMEOUT(game->setting(QStringLiteral("GameIsActive")).toInt(), 1, 20000);
        // The board is what lies right of the sidebar and below the top: 860 by 640 pixels of the
        // 1100 by 700 window.
        const QRect board(240, 60, 1100 - 240, 700 - 60);
        QTRY_VERIFY_WITH_TIMEOUT(cardBacksCover(m_x.grab(window).copy(board)), 20000);
        QDir().mkpath(QStringLiteral(E2E_SCREENSHOT_DIR));
        QVERIFY(m_x.grab(window).save(QStringLiteral(E2E_SCREENSHOT_DIR "/games-layout-game.png")));
        QCOMPARE(m_x.viewableWindowsOf(game->process.processId()).size(), 1); // no alert
        m_x.requestClose(window);
        QVERIFY(game->process.waitForFinished(15000));
        QCOMPARE(game->process.exitCode(), 0);
    }
};

QTEST_GUILESS_MAIN(TestGamesLayout)
#include "tst_games_layout.moc"
