// The whole launch, from the defaults to the shown main window, with a pipe,
// a link to a device, a socket, a folder or an oversized file at both the
// settings path and the highscore path: the window comes up with the default
// layout and empty lists, and neither item is changed by the launch.
#include "AppDelegate.h"
#include "ConsoleRecorder.h"
#include "HighscoreStore.h"
#include "MemoryGame.h"
#include "SettingsStore.h"
#include "SpecialFiles.h"
#include "TestServices.h"

#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Each data row puts one kind of unusual item at two paths, records how both look, runs
// AppDelegate's launch against them and compares the descriptions afterwards. A watchdog runs
// beside the launch, so a blocked file access ends as a failed check. The custom main picks the
// display platform before Qt starts.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

class OddFilesLaunchTest : public QObject
{
    Q_OBJECT

private slots:
    void windowComesUp_data();
    void windowComesUp();
};

void OddFilesLaunchTest::windowComesUp_data()
{
    QTest::addColumn<int>("kind");
    for (const auto &[name, kind] : SpecialFiles::all())
        QTest::newRow(name) << int(kind);
}

void OddFilesLaunchTest::windowComesUp()
{
    QFETCH(int, kind);
    TestServices t;
    t.makeDeck(QStringLiteral("Cyberpunk"), 24);
    const QString settingsPath = t.dir.filePath(QStringLiteral("config/Vendralo/Vendralo.ini"));
    const QString scoresPath = t.highscoreFile();
    const SpecialFiles::Kind what = SpecialFiles::Kind(kind);
    // One byte past the store's own limit; the scores file below uses its own store's limit in the
    // same way.
    QString made = SpecialFiles::make(what, settingsPath, t.dir.path(), SettingsStore::maxFileBytes + 1);
    // Only the first item can skip the row: once this kind could be made here, failing to make the
    // second is an error.
    if (SpecialFiles::unavailable(made))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    made = SpecialFiles::make(what, scoresPath, t.dir.path(), HighscoreStore::maxFileBytes + 1);
    QVERIFY2(made.isEmpty(), qPrintable(made));
    // Taken before any store exists, so that a change made while opening the files also shows.
    const QString settingsBefore = SpecialFiles::describe(settingsPath);
    const QString scoresBefore = SpecialFiles::describe(scoresPath);
    const auto release = [&] {
        SpecialFiles::releasePipes({settingsPath, scoresPath, t.dir.filePath(QStringLiteral("elsewhere.pipe"))});
    };

    ConsoleRecorder console;
    // The callback captures the paths by reference; they are declared earlier and so outlive the
    // watchdog, even when a check returns early.
    const HangWatchdog watchdog(std::chrono::minutes(2), release);
    SettingsStore settings(settingsPath);
    Services services = t.services();
    services.settings = &settings;
    AppDelegate delegate(services, [] {});
    QVERIFY(delegate.applicationDidFinishLaunching());
    QVERIFY2(!watchdog.fired(), "the launch waited on a file");
    QQuickWindow *window = delegate.window();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    MemoryGame *game = delegate.game();
    QVERIFY(game);
    QCOMPARE(game->pairsPerRound(), 6);
    QVERIFY(game->bestTimeScores().isEmpty());
    QCOMPARE(SpecialFiles::describe(settingsPath), settingsBefore);
    QCOMPARE(SpecialFiles::describe(scoresPath), scoresBefore);
    // The recorder was set up before the SettingsStore, and the settings message has to be the
    // first line it caught.
    QVERIFY2(console.lines.size() >= 1 && console.lines.first().startsWith(QStringLiteral("Einstellungsdatei ")),
             qPrintable(console.lines.join(u'\n')));
}

int main(int argc, char *argv[])
{
    // QGuiApplication reads this variable when constructed, so it is set first; a value from the
    // caller wins.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    OddFilesLaunchTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_odd_files_launch.moc"
