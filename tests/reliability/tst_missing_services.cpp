// The game on a machine with no sound device, no Pictures folder and no
// browser, through the desktop services themselves: it deals and plays whole
// games, a photo-library deck fails with its alerts instead of dealing, and the
// export still writes the page and says on the console that it could not be
// opened.
#include "ConsoleRecorder.h"
#include "GameDriver.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "PicturesFolderLibrary.h"
#include "QtAudioPlayer.h"
#include "Settings.h"
#include "TestServices.h"
#include "UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString notOpened = QStringLiteral("Highscore-Seite konnte nicht geöffnet werden: ");

void settle()
{
    // Lets the media players take their events, as the window's event loop would.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

void tapAndSettle(MemoryGame &game, int position)
{
    GameDriver::tap(game, position);
    settle();
}

} // namespace

class MissingServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void gamePlaysWithoutSoundDeviceAndPicturesFolder();
    void photoLibraryDeckWithoutPicturesFolder_data();
    void photoLibraryDeckWithoutPicturesFolder();
    void exportWithoutBrowserWritesThePageAndSaysSo_data();
    void exportWithoutBrowserWritesThePageAndSaysSo();

private:
    Services desktopServices(TestServices &t);

    QTemporaryDir m_emptyPath;
    QTemporaryDir m_config;
    std::unique_ptr<QtAudioPlayerFactory> m_audio;
    std::unique_ptr<SettingsStore> m_librarySettings;
    std::unique_ptr<PicturesFolderLibrary> m_pictures;
    DesktopUrlOpener m_opener;
};

void MissingServicesTest::initTestCase()
{
    // No sound server to reach (a running one is never found), no program on
    // the PATH that could open a page, no desktop that names one.
    qputenv("PULSE_SERVER", "unix:/nonexistent/vendralo-no-sound");
    qputenv("PATH", QFile::encodeName(m_emptyPath.path()));
    for (const char *name : {"BROWSER", "DEFAULT_BROWSER", "XDG_CURRENT_DESKTOP", "DESKTOP_SESSION",
                             "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        qunsetenv(name);
    m_audio = std::make_unique<QtAudioPlayerFactory>();
    // The XDG user directories name a Pictures folder that is not there.
    QFile userDirs(m_config.filePath(QStringLiteral("user-dirs.dirs")));
    QVERIFY(userDirs.open(QIODevice::WriteOnly));
    userDirs.write("XDG_PICTURES_DIR=\"$HOME/Pictures that are not there\"\n");
    userDirs.close();
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_config.path()));

    m_librarySettings = std::make_unique<SettingsStore>(m_config.filePath(QStringLiteral("library.ini")));
    m_pictures = std::make_unique<PicturesFolderLibrary>(m_librarySettings.get());
    QVERIFY2(!QFileInfo::exists(m_pictures->rootPath()),
             qPrintable(QStringLiteral("the test home has a Pictures folder: ") + m_pictures->rootPath()));
    QCOMPARE(m_pictures->authorizationStatus(), PhotoAuthorization::Restricted);
    qInfo("platform %s, Pictures folder %s (missing)", qPrintable(QGuiApplication::platformName()),
          qPrintable(m_pictures->rootPath()));
}

// The test bundle with the desktop's sounds, Pictures folder and opener, and
// the shipped decks and sounds.
Services MissingServicesTest::desktopServices(TestServices &t)
{
    createDefaultSettings(*t.settings);
    t.settings->setInteger(SettingsKeys::amountCards, 1);
    t.settings->setInteger(SettingsKeys::amountRounds, 2);
    t.settings->setInteger(SettingsKeys::playSounds, 1);
    Services s = t.services();
    s.audio = m_audio.get();
    s.photoLibrary = m_pictures.get();
    s.urlOpener = &m_opener;
    s.resourceDirectory = QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR);
    return s;
}

void MissingServicesTest::gamePlaysWithoutSoundDeviceAndPicturesFolder()
{
    TestServices t;
    MemoryGame game(desktopServices(t));
    ConsoleRecorder console;
    for (const bool versus : {false, true}) {
        game.setIsVersusMode(versus);
        game.setPlayerName(QStringLiteral("Ada"));
        game.setPlayerOneName(QStringLiteral("Ann"));
        game.setPlayerTwoName(QStringLiteral("Bob"));
        game.startNewGame();
        QVERIFY(game.isGameActive());
        for (int round = 1; round <= 2; ++round) {
            QCOMPARE(game.currentRound(), round);
            QCOMPARE(game.cards().size(), 2 * game.pairsPerRound());
            const auto miss = GameDriver::missPositions(game);
            QVERIFY(miss);
            tapAndSettle(game, miss->first);
            tapAndSettle(game, miss->second);
            t.scheduler.advance(1000);
            settle();
            for (const auto &[first, second] : GameDriver::pairPositions(game)) {
                tapAndSettle(game, first);
                tapAndSettle(game, second);
            }
        }
        QVERIFY(game.gameCompleted());
        QVERIFY(!game.isGameActive());
        QCOMPARE(game.failedAttempts(), 2);
    }
    QCOMPARE(HighscoreStore(t.supportDir()).read().value_or(QList<HighscoreEntry>()).size(), 2);
    QVERIFY(t.alerts.history().isEmpty());
    // Whatever the players report about the missing device goes to the console and stops nothing.
    qInfo("console while playing: %s", console.lines.isEmpty() ? "nothing" : qPrintable(console.lines.join(u" | ")));
}

void MissingServicesTest::photoLibraryDeckWithoutPicturesFolder_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<QString>("roundMessage");
    QTest::newRow("whole library") << QStringLiteral("iPhoto") << QStringLiteral("iphoto_not_enough_images");
    QTest::newRow("album") << QStringLiteral("iPhoto: Urlaub") << QStringLiteral("iphoto_not_enough_images_in_album");
}

void MissingServicesTest::photoLibraryDeckWithoutPicturesFolder()
{
    QFETCH(QString, deck);
    QFETCH(QString, roundMessage);
    TestServices t;
    MemoryGame game(desktopServices(t));
    t.settings->setString(SettingsKeys::cardDeck, deck);
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
    QVERIFY(!game.isGameActive());
    QVERIFY(game.cards().isEmpty());
    const QString message = Localization::format(roundMessage.toLatin1().constData(), {QString::number(game.pairsPerRound())});
    QCOMPARE(game.headerText(), message);
    t.scheduler.runPosted();
    QCOMPARE(t.alerts.history().size(), 2);
    QCOMPARE(t.alerts.history().at(0).message, Localization::text("iphoto_access_denied"));
    QCOMPARE(t.alerts.history().at(1).informativeText, message);

    // A built-in deck plays on.
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    game.startNewGame();
    QVERIFY(game.isGameActive());
    QCOMPARE(game.cards().size(), 2 * game.pairsPerRound());
}

void MissingServicesTest::exportWithoutBrowserWritesThePageAndSaysSo_data()
{
    QTest::addColumn<bool>("desktopOpener");
    QTest::newRow("desktop opener without a browser") << true;
    QTest::newRow("opener that fails") << false;
}

void MissingServicesTest::exportWithoutBrowserWritesThePageAndSaysSo()
{
    QFETCH(bool, desktopOpener);
    TestServices t;
    Services services = desktopServices(t);
    t.opener.result = false;
    if (!desktopOpener)
        services.urlOpener = &t.opener;
    MemoryGame game(services);
    ConsoleRecorder console;
    game.openHighscoresHTML();
    t.scheduler.runPosted();

    const QString page = HighscoreStore(t.supportDir()).exportPath();
    QFile file(page);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().startsWith("<!DOCTYPE html>"));
    QCOMPARE(console.lines, QStringList{notOpened + page});
    QVERIFY(t.alerts.history().isEmpty());
    if (!desktopOpener)
        QCOMPARE(t.opener.opened, QList<QUrl>{QUrl::fromLocalFile(page)});
}

QTEST_MAIN(MissingServicesTest)
#include "tst_missing_services.moc"
