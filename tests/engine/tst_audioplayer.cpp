// The real Qt Multimedia player on MP3 files made by sox. The test machines
// have no sound device, so this is also the check that playing there neither
// crashes nor hangs. Built a second time with VENDRALO_WITH_NULL_SINK, the
// same tests run against a PulseAudio server with a null sink: a real device
// that makes no noise, where effects are really played.
#include "ConsoleRecorder.h"
#include "MemoryGame.h"
#include "QtAudioPlayer.h"
#include "Settings.h"
#include "TestServices.h"
#include "Unprivileged.h"

#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTemporaryDir>
#include <QtTest>
#include <unistd.h>

namespace {
// A limit, not a delay: the QTRY macros go on as soon as their condition holds.
constexpr int mediaTimeoutMs = 20000;

#ifdef VENDRALO_WITH_NULL_SINK
// A constant instead of more #ifdefs in the tests, so that both branches are compiled in either
// build.
constexpr bool withDevice = true;
#else
constexpr bool withDevice = false;
#endif

using State = QtAudioPlayer::State;

// An unchecked cast: pass only players made by a QtAudioPlayerFactory. The pointer is borrowed and
// ends with the unique_ptr.
QtAudioPlayer *qtPlayer(const std::unique_ptr<AudioPlayer> &player)
{
    return static_cast<QtAudioPlayer *>(player.get());
}

// Played to the end where there is a device; decoded and left where there is none.
State endState()
{
    return withDevice ? State::Played : State::Decoded;
}
} // namespace

// Most tests share m_factory, made once in initTestCase(). The preload tests make factories of
// their own, so that what one has preloaded cannot affect another.
class AudioPlayerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void playsToTheEnd();
    void destroyingStopsPlayback();
    void effectsInQuickSuccession();
    void unopenableFiles_data();
    void unopenableFiles();
    void filesThatAreNoSound_data();
    void filesThatAreNoSound();
    void gamePlaysThroughTheRealPlayer();
    void preloadedEffects_data();
    void preloadedEffects();
    void playerMadeDuringThePreloadWaitsForIt();
    void fileChangedSincePreloadIsDecodedAfresh();

private:
    QString makeTone(const QString &name, double seconds);

    QTemporaryDir m_dir;
    std::unique_ptr<QtAudioPlayerFactory> m_factory;
    QProcess m_soundServer;
};

void AudioPlayerTest::initTestCase()
{
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("sox")).isEmpty(),
             "sox makes the test sounds; scripts/install-deps installs it");
#ifdef VENDRALO_WITH_NULL_SINK
    // Started before the first multimedia object, so that Qt finds the device.
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + QStringLiteral("/pulse/native");
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pulseaudio")).isEmpty(), "scripts/install-deps installs it");
    m_soundServer.setStandardOutputFile(QProcess::nullDevice());
    m_soundServer.setStandardErrorFile(QProcess::nullDevice());
    // -n skips the default configuration, so only the two modules named here are loaded. Without
    // daemonizing the server stays a child of this QProcess and can be ended through it, and the
    // idle time of -1 keeps it from quitting between tests.
    m_soundServer.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=nullsink"),
                         QStringLiteral("-L"), QStringLiteral("module-native-protocol-unix")});
    QVERIFY(m_soundServer.waitForStarted(10000));
    // A started process is not yet a listening one; the socket file is what clients connect to.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(socket), 15000);
#endif
    m_factory = std::make_unique<QtAudioPlayerFactory>();
    // Checked once the factory exists: the backend chosen in the environment must be gstreamer.
    QCOMPARE(qgetenv("QT_MEDIA_BACKEND"), QByteArray("gstreamer"));
#ifdef VENDRALO_WITH_NULL_SINK
    // With no output visible to Qt, the tests of this build would wait in vain for State::Played.
    QVERIFY(!QMediaDevices::audioOutputs().isEmpty());
#endif
}

void AudioPlayerTest::cleanupTestCase()
{
    // Released while the sound server still runs, so that nothing of the factory outlives its
    // device.
    m_factory.reset();
    // In the build without the null sink the server was never started, and there is nothing to
    // end.
    if (m_soundServer.state() != QProcess::NotRunning) {
        m_soundServer.terminate();
        // Ten seconds for an orderly end, then a kill; the last wait collects the process.
        if (!m_soundServer.waitForFinished(10000))
            m_soundServer.kill();
        m_soundServer.waitForFinished(5000);
    }
}

// Makes a tone once per name and hands out the same file afterwards, so the length counts only in
// the first call: use a new name for another length. An empty string means failure, with the
// output of sox in the log.
QString AudioPlayerTest::makeTone(const QString &name, double seconds)
{
    const QString path = m_dir.filePath(name);
    if (QFile::exists(path))
        return path;
    QDir().mkpath(QFileInfo(path).path());
    QProcess sox;
    // No input file: sox synthesizes a 440 Hz sine, mono at 44100 samples per second, and picks
    // the format from the .mp3 ending.
    sox.start(QStringLiteral("sox"), {QStringLiteral("-n"), QStringLiteral("-r"), QStringLiteral("44100"),
                                      QStringLiteral("-c"), QStringLiteral("1"), path, QStringLiteral("synth"),
                                      QString::number(seconds), QStringLiteral("sine"), QStringLiteral("440")});
    if (!sox.waitForFinished(30000) || sox.exitCode() != 0 || !QFile::exists(path)) {
        qWarning() << sox.readAllStandardError();
        return QString();
    }
    return path;
}

void AudioPlayerTest::playsToTheEnd()
{
    const QString tone = makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3);
    QVERIFY(!tone.isEmpty());
    ConsoleRecorder console;
    QString error;
    std::unique_ptr<AudioPlayer> player = m_factory->create(tone, &error);
    QVERIFY(player);
    QVERIFY(error.isEmpty());
    QtAudioPlayer *qt = qtPlayer(player);
    player->setVolume(0.25f);
    QCOMPARE(qt->state(), State::Idle);
    player->prepareToPlay();
    QCOMPARE(qt->state(), State::Decoding);
    player->play();
    QTRY_COMPARE_WITH_TIMEOUT(qt->state(), endState(), mediaTimeoutMs);
    if (withDevice) {
        // Made and started on the sound thread, never on this one.
        QVERIFY(m_factory->preloadThread() != QThread::currentThread());
        QCOMPARE(m_factory->sinkThreads(), QList<QThread *>{m_factory->preloadThread()});
        QCOMPARE(qt->sinkVolume(), 0.25f);
        // The device plays on what it was handed: most of the 0.3 s tone.
        QTRY_VERIFY_WITH_TIMEOUT(qt->processedUSecs() >= 250000, mediaTimeoutMs);
        // A change of volume reaches the sink there too.
        player->setVolume(0.75f);
        QTRY_COMPARE_WITH_TIMEOUT(qt->sinkVolume(), 0.75f, mediaTimeoutMs);
    } else {
        QVERIFY(m_factory->sinkThreads().isEmpty()); // no sink, nowhere to play
    }
    // Decoded there too, the GUI thread only waiting for the samples.
    QCOMPARE(qt->decodedOn(), m_factory->preloadThread());
    QVERIFY(console.lines.isEmpty());
}

void AudioPlayerTest::destroyingStopsPlayback()
{
    const QString tone = makeTone(QStringLiteral("Sounds/long.mp3"), 5);
    QVERIFY(!tone.isEmpty());
    QString error;
    std::unique_ptr<AudioPlayer> player = m_factory->create(tone, &error);
    QVERIFY(player);
    player->prepareToPlay();
    player->play();
    QTRY_COMPARE_WITH_TIMEOUT(qtPlayer(player)->state(), withDevice ? State::Playing : State::Decoded, mediaTimeoutMs);
    if (withDevice)
        QTRY_VERIFY_WITH_TIMEOUT(qtPlayer(player)->processedUSecs() > 0, mediaTimeoutMs);
    player.reset(); // in the middle of the five seconds
    // And one that is still decoding.
    player = m_factory->create(tone, &error);
    player->play();
    player.reset();

    // A player that outlives its factory, while playing, and one whose sink
    // is still being made on the sound thread when both go.
    for (bool waitForTheSink : {true, false}) {
        auto factory = std::make_unique<QtAudioPlayerFactory>();
        factory->preload({tone});
        QTRY_VERIFY_WITH_TIMEOUT(factory->isPreloaded(tone), mediaTimeoutMs);
        player = factory->create(tone, &error);
        QVERIFY(player);
        player->play();
        if (waitForTheSink && withDevice)
            QTRY_VERIFY_WITH_TIMEOUT(qtPlayer(player)->processedUSecs() > 0, mediaTimeoutMs);
        factory.reset();
        player.reset();
    }
    // And a factory that goes while its preload is decoding, with a player waiting for it.
    auto factory = std::make_unique<QtAudioPlayerFactory>();
    factory->preload({tone});
    player = factory->create(tone, &error);
    player->play();
    factory.reset();
    player.reset();
}

void AudioPlayerTest::effectsInQuickSuccession()
{
    // What a fast player does: each effect replaces the one before at once.
    const QString tone = makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3);
    QVERIFY(!tone.isEmpty());
    ConsoleRecorder console;
    std::unique_ptr<AudioPlayer> current;
    for (int i = 0; i < 25; ++i) {
        QString error;
        std::unique_ptr<AudioPlayer> next = m_factory->create(tone, &error);
        QVERIFY(next);
        // The new player is made while the old one still exists; this assignment then destroys the
        // old one.
        current = std::move(next);
        current->setVolume(0.5f);
        current->prepareToPlay();
        current->play();
        // Events are handled only at i = 0, 5, 10, 15 and 20, so the other players up to the last
        // are replaced before their queued events get a turn.
        if (i % 5 == 0)
            QCoreApplication::processEvents();
    }
    // Only the last player can reach its end; the 24 before it are gone.
    QTRY_COMPARE_WITH_TIMEOUT(qtPlayer(current)->state(), endState(), mediaTimeoutMs);
    QVERIFY(console.lines.isEmpty());
}

void AudioPlayerTest::unopenableFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("unreadable") << "unreadable";
}

void AudioPlayerTest::unopenableFiles()
{
    QFETCH(QString, kind);
    // For "missing" nothing is created at this path.
    QString path = m_dir.filePath(QStringLiteral("Sounds/") + kind + QStringLiteral(".mp3"));
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("unreadable")) {
        // A real tone that then loses its read permission, so that the content cannot be the cause
        // of the failure.
        QFile::copy(makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3), path);
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }
    QString error;
    std::unique_ptr<AudioPlayer> player;
    // One lambda for all rows, so that the call is the same with and without the change of user.
    const auto open = [&] { player = m_factory->create(path, &error); };
    if (kind == QLatin1String("unreadable"))
        QVERIFY(runAsUnprivilegedUser({m_dir.path()}, open)); // file permissions do not bind root
    else
        open();
    QVERIFY(!player);
    QVERIFY2(!error.isEmpty(), "a failure comes with its description");
}

void AudioPlayerTest::filesThatAreNoSound_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("text") << QByteArray("this is no sound, only text\n").repeated(50);
    QByteArray noise(4096, '\0');
    // Noise that is the same in every run: byte 0 is 13, byte 1 is (7919 + 13) % 251 = 151. The
    // largest product, 4095 * 7919, still fits an int.
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919 + 13) % 251);
    QTest::newRow("noise") << noise;
}

// These files open without trouble and fail only in decoding, so the error comes through the
// console and the state, not from create().
void AudioPlayerTest::filesThatAreNoSound()
{
    QFETCH(QByteArray, content);
    const QString path = m_dir.filePath(QStringLiteral("Sounds/%1.mp3").arg(QTest::currentDataTag()));
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    // Writes the buffered content out before the player opens the file.
    file.close();

    ConsoleRecorder console;
    QString error;
    std::unique_ptr<AudioPlayer> player = m_factory->create(path, &error);
    QVERIFY(player); // readable: the backend finds out later
    player->setVolume(1.0f);
    player->prepareToPlay();
    player->play();
    QTRY_VERIFY_WITH_TIMEOUT(!console.lines.isEmpty(), mediaTimeoutMs);
    // The message names the file with its folder, not with the full path.
    const QString prefix = QStringLiteral("Fehler beim Abspielen von Sounds/%1.mp3: ").arg(QTest::currentDataTag());
    QVERIFY2(console.lines.first().startsWith(prefix), qPrintable(console.lines.first()));
    // Something has to follow the prefix, namely the reason.
    QVERIFY(console.lines.first().size() > prefix.size());
    QCOMPARE(qtPlayer(player)->state(), State::Failed);
    // One line in all, although both prepareToPlay() and play() were called.
    QCOMPARE(console.lines.size(), 1);
    player.reset(); // and it goes quietly
    // Gives events that are still queued the chance to arrive after the player has gone.
    QCoreApplication::processEvents();
}

void AudioPlayerTest::gamePlaysThroughTheRealPlayer()
{
    TestServices t;
    createDefaultSettings(*t.settings);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    t.makeDeck(QStringLiteral("Kids"), 6);
    QDir().mkpath(t.resourceDirectory + QStringLiteral("/Sounds"));
    const QString tone = makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3);
    for (const char *name : {"card_flip", "card_done", "card_reset", "done"})
        QVERIFY(QFile::copy(tone, t.resourceDirectory + QStringLiteral("/Sounds/") + QLatin1String(name) + ".mp3"));
    // A factory of its own with the preload, as the game has one, so that
    // only the game's effects made its sinks.
    QtAudioPlayerFactory factory;
    QStringList files;
    for (const char *name : {"card_flip", "card_done", "card_reset", "done"})
        files.append(t.resourceDirectory + QStringLiteral("/Sounds/") + QLatin1String(name) + ".mp3");
    factory.preload(files);
    for (const QString &file : std::as_const(files))
        QTRY_VERIFY_WITH_TIMEOUT(factory.isPreloaded(file), mediaTimeoutMs);
    Services services = t.services();
    services.audio = &factory;

    ConsoleRecorder console;
    MemoryGame game(services);
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
    const QList<MemoryCard> board = game.cards();
    QHash<QUuid, QList<MemoryCard>> pairs;
    for (const MemoryCard &card : board)
        pairs[card.pairID].append(card);
    for (const QList<MemoryCard> &pair : std::as_const(pairs)) {
        game.flipCard(pair.at(0));
        game.flipCard(pair.at(1));
        QCoreApplication::processEvents();
    }
    QVERIFY(game.gameCompleted());
    QVERIFY2(console.lines.isEmpty(), qPrintable(console.lines.join(u'\n')));
    // No flip made a sink on this thread: every one was made on the sound thread.
    if (withDevice) {
        QTRY_VERIFY_WITH_TIMEOUT(!factory.sinkThreads().isEmpty(), mediaTimeoutMs);
        QCOMPARE(factory.sinkThreads(), QList<QThread *>{factory.preloadThread()});
    } else {
        QVERIFY(factory.sinkThreads().isEmpty()); // nowhere to play
    }
    // The game goes while its final sound may still be playing.
}

void AudioPlayerTest::preloadedEffects_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: a real tone
    QTest::addColumn<bool>("decodes");
    QTest::newRow("tone") << QByteArray() << true;
    QTest::newRow("text") << QByteArray("this is no sound, only text\n").repeated(50) << false;
}

void AudioPlayerTest::preloadedEffects()
{
    // Each row with a factory of its own, as the game has one: the preload starts the backends.
    QFETCH(QByteArray, content);
    QFETCH(bool, decodes);
    const QString path = m_dir.filePath(QStringLiteral("Preload/Sounds/%1.mp3").arg(QTest::currentDataTag()));
    QDir().mkpath(QFileInfo(path).path());
    if (decodes) {
        QVERIFY(QFile::copy(makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3), path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QtAudioPlayerFactory factory;
    ConsoleRecorder console;
    factory.preload({path, m_dir.filePath(QStringLiteral("Preload/Sounds/absent.mp3"))});
    QVERIFY(factory.preloadThread());
    QVERIFY(factory.preloadThread() != QThread::currentThread());
    QTRY_VERIFY_WITH_TIMEOUT(factory.isPreloaded(path), mediaTimeoutMs);
    QVERIFY2(console.lines.isEmpty(), "a preload reports nothing; the effect does");

    // Two effects in a row, as a flip and its pair: neither decodes on this thread.
    const QString prefix = QStringLiteral("Fehler beim Abspielen von Sounds/%1.mp3: ").arg(QTest::currentDataTag());
    for (int attempt = 1; attempt <= 2; ++attempt) {
        QString error;
        std::unique_ptr<AudioPlayer> player = factory.create(path, &error);
        QVERIFY(player);
        player->setVolume(0.5f);
        player->prepareToPlay();
        player->play();
        if (decodes) {
            QTRY_COMPARE_WITH_TIMEOUT(qtPlayer(player)->state(), endState(), mediaTimeoutMs);
            QCOMPARE(qtPlayer(player)->decodedOn(), factory.preloadThread());
            QVERIFY(console.lines.isEmpty());
        } else {
            QCOMPARE(qtPlayer(player)->state(), State::Failed);
            // One line per attempt, as without the preload.
            QCOMPARE(console.lines.size(), attempt);
            QVERIFY2(console.lines.last().startsWith(prefix), qPrintable(console.lines.last()));
            QVERIFY(console.lines.last().size() > prefix.size());
        }
    }
    // A file that was not there is opened as before, and fails as before.
    QString error;
    QVERIFY(!factory.create(m_dir.filePath(QStringLiteral("Preload/Sounds/absent.mp3")), &error));
    QVERIFY(!error.isEmpty());
}

void AudioPlayerTest::playerMadeDuringThePreloadWaitsForIt()
{
    const QString path = makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3);
    QtAudioPlayerFactory factory;
    factory.preload({path});
    QString error;
    std::unique_ptr<AudioPlayer> player = factory.create(path, &error);
    std::unique_ptr<AudioPlayer> dropped = factory.create(path, &error); // goes before the preload is done
    player->play();
    dropped->play();
    dropped.reset();
    QTRY_COMPARE_WITH_TIMEOUT(qtPlayer(player)->state(), endState(), mediaTimeoutMs);
    QCOMPARE(qtPlayer(player)->decodedOn(), factory.preloadThread());
    // Gone while decoding: the factory's end waits for nothing.
    QtAudioPlayerFactory leftEarly;
    leftEarly.preload({makeTone(QStringLiteral("Sounds/long.mp3"), 5)});
}

void AudioPlayerTest::fileChangedSincePreloadIsDecodedAfresh()
{
    const QString path = m_dir.filePath(QStringLiteral("Changed/Sounds/effect.mp3"));
    QDir().mkpath(QFileInfo(path).path());
    QVERIFY(QFile::copy(makeTone(QStringLiteral("Sounds/tone.mp3"), 0.3), path));
    QtAudioPlayerFactory factory;
    factory.preload({path});
    QTRY_VERIFY_WITH_TIMEOUT(factory.isPreloaded(path), mediaTimeoutMs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("now it is text");
    file.close();
    ConsoleRecorder console;
    QString error;
    std::unique_ptr<AudioPlayer> player = factory.create(path, &error);
    QVERIFY(!factory.isPreloaded(path)); // the new content is being decoded
    player->play();
    QTRY_COMPARE_WITH_TIMEOUT(qtPlayer(player)->state(), State::Failed, mediaTimeoutMs);
    QCOMPARE(console.lines.size(), 1);
}

QTEST_MAIN(AudioPlayerTest)
#include "tst_audioplayer.moc"
