#include "ConsoleRecorder.h"
#include "EngineInternals.h"
#include "GameDriver.h"
#include "Settings.h"
#include "TestServices.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
using Effect = void (*)(MemoryGame &);

Effect effectNamed(const QString &name)
{
    if (name == QLatin1String("flip"))
        return &MemoryGameInternals::playCardFlipSound;
    if (name == QLatin1String("done"))
        return &MemoryGameInternals::playCardDoneSound;
    if (name == QLatin1String("reset"))
        return &MemoryGameInternals::playCardResetSound;
    return &MemoryGameInternals::playDoneSound;
}

// Sounds on at the default volume, the four files in place.
struct SoundFixture
{
    SoundFixture()
    {
        createDefaultSettings(*t.settings);
        t.makeSounds();
    }
    TestServices t;
};
} // namespace

class SoundsTest : public QObject
{
    Q_OBJECT

private slots:
    void effectFiles_data();
    void effectFiles();
    void playSoundsSetting_data();
    void playSoundsSetting();
    void volume_data();
    void volume();
    void settingsAreReadForEveryEffect();
    void missingFile_data();
    void missingFile();
    void playerCreationFails();
    void newEffectCutsTheLast();
    void gameEffects();
    void turnBackWithoutItsSound();
};

void SoundsTest::effectFiles_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("file");
    QTest::newRow("card turned") << "flip" << "card_flip.mp3";
    QTest::newRow("pair found") << "done" << "card_done.mp3";
    QTest::newRow("cards turned back") << "reset" << "card_reset.mp3";
    QTest::newRow("game finished") << "final" << "done.mp3";
}

void SoundsTest::effectFiles()
{
    QFETCH(QString, effect);
    QFETCH(QString, file);
    SoundFixture f;
    ConsoleRecorder console;
    MemoryGame game(f.t.services());
    effectNamed(effect)(game);
    QCOMPARE(f.t.audio.plays.size(), 1);
    const FakeAudioPlayerFactory::Play &play = f.t.audio.plays.first();
    QCOMPARE(QFileInfo(play.file).canonicalFilePath(),
             QFileInfo(f.t.resourceDirectory + QStringLiteral("/Sounds/") + file).canonicalFilePath());
    QVERIFY(play.prepared);
    QVERIFY(play.played);
    QVERIFY(play.alive); // kept by the model while it plays
    QCOMPARE(play.volume, 0.5f);
    QVERIFY(console.lines.isEmpty());
}

void SoundsTest::playSoundsSetting_data()
{
    QTest::addColumn<QVariant>("value"); // invalid: key absent
    QTest::addColumn<bool>("plays");
    QTest::newRow("1") << QVariant(1) << true;
    QTest::newRow("1 as text") << QVariant(QStringLiteral("1")) << true;
    QTest::newRow("0") << QVariant(0) << false;
    QTest::newRow("2") << QVariant(2) << false;
    QTest::newRow("-1") << QVariant(-1) << false;
    QTest::newRow("text") << QVariant(QStringLiteral("yes")) << false;
    QTest::newRow("absent") << QVariant() << false;
}

void SoundsTest::playSoundsSetting()
{
    QFETCH(QVariant, value);
    QFETCH(bool, plays);
    SoundFixture f;
    f.t.settings->remove(SettingsKeys::playSounds);
    if (value.typeId() == QMetaType::Int)
        f.t.settings->setInteger(SettingsKeys::playSounds, value.toInt());
    else if (value.isValid())
        f.t.settings->setString(SettingsKeys::playSounds, value.toString());
    QFile::remove(f.t.resourceDirectory + QStringLiteral("/Sounds/card_done.mp3"));
    ConsoleRecorder console;
    MemoryGame game(f.t.services());
    MemoryGameInternals::playCardFlipSound(game);
    MemoryGameInternals::playCardDoneSound(game); // its file is missing
    QCOMPARE(f.t.audio.plays.size(), plays ? 1 : 0);
    // Switched off, not even a missing file is reported.
    QCOMPARE(console.lines.size(), plays ? 1 : 0);
}

void SoundsTest::volume_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<float>("volume");
    QTest::newRow("50") << QVariant(50) << 0.5f;
    QTest::newRow("100") << QVariant(100) << 1.0f;
    QTest::newRow("150") << QVariant(150) << 1.0f;
    QTest::newRow("0") << QVariant(0) << 0.0f;
    QTest::newRow("-20") << QVariant(-20) << 0.0f;
    QTest::newRow("12.5") << QVariant(QStringLiteral("12.5")) << 0.125f;
    QTest::newRow("not a number") << QVariant(QStringLiteral("loud")) << 0.0f;
    QTest::newRow("nan") << QVariant(QStringLiteral("nan")) << 0.0f;
    QTest::newRow("absent") << QVariant() << 0.0f;
}

void SoundsTest::volume()
{
    QFETCH(QVariant, value);
    QFETCH(float, volume);
    SoundFixture f;
    f.t.settings->remove(SettingsKeys::volumeSound);
    if (value.typeId() == QMetaType::Int)
        f.t.settings->setInteger(SettingsKeys::volumeSound, value.toInt());
    else if (value.isValid())
        f.t.settings->setString(SettingsKeys::volumeSound, value.toString());
    MemoryGame game(f.t.services());
    MemoryGameInternals::playCardResetSound(game);
    QCOMPARE(f.t.audio.plays.size(), 1);
    QCOMPARE(f.t.audio.plays.first().volume, volume);
}

void SoundsTest::settingsAreReadForEveryEffect()
{
    SoundFixture f;
    MemoryGame game(f.t.services());
    MemoryGameInternals::playCardFlipSound(game);
    f.t.settings->setInteger(SettingsKeys::volumeSound, 20);
    MemoryGameInternals::playCardFlipSound(game);
    f.t.settings->setInteger(SettingsKeys::playSounds, 0);
    MemoryGameInternals::playCardFlipSound(game);
    f.t.settings->setInteger(SettingsKeys::playSounds, 1);
    MemoryGameInternals::playCardFlipSound(game);
    QCOMPARE(f.t.audio.plays.size(), 3);
    QCOMPARE(f.t.audio.plays.at(0).volume, 0.5f);
    QCOMPARE(f.t.audio.plays.at(1).volume, 0.2f);
    QCOMPARE(f.t.audio.plays.at(2).volume, 0.2f);
}

void SoundsTest::missingFile_data()
{
    QTest::addColumn<QString>("effect");
    QTest::addColumn<QString>("line");
    QTest::newRow("card_flip") << "flip" << "Sounddatei Sounds/card_flip.mp3 nicht gefunden";
    QTest::newRow("card_done") << "done" << "Sounddatei Sounds/card_done.mp3 nicht gefunden";
    QTest::newRow("card_reset") << "reset" << "Sounddatei Sounds/card_reset.mp3 nicht gefunden";
    QTest::newRow("done") << "final" << "Sounddatei Sounds/done.mp3 nicht gefunden";
}

void SoundsTest::missingFile()
{
    QFETCH(QString, effect);
    QFETCH(QString, line);
    SoundFixture f;
    QVERIFY(QFile::remove(f.t.resourceDirectory + u'/' + line.section(u' ', 1, 1)));
    ConsoleRecorder console;
    MemoryGame game(f.t.services());
    const QString other = effect == QLatin1String("flip") ? QStringLiteral("final") : QStringLiteral("flip");
    effectNamed(other)(game);
    effectNamed(effect)(game);
    effectNamed(effect)(game);
    QCOMPARE(console.lines, (QStringList{line, line})); // one line per attempt
    QCOMPARE(f.t.audio.plays.size(), 1);
    QVERIFY(f.t.audio.plays.first().alive); // the last effect plays on

    // Without a resource folder every file is missing.
    Services bare = f.t.services();
    bare.resourceDirectory.clear();
    MemoryGame gameWithoutResources(bare);
    console.lines.clear();
    effectNamed(effect)(gameWithoutResources);
    QCOMPARE(console.lines, QStringList{line});
}

void SoundsTest::playerCreationFails()
{
    SoundFixture f;
    f.t.audio.failing = QStringList{QStringLiteral("card_done.mp3")};
    ConsoleRecorder console;
    MemoryGame game(f.t.services());
    MemoryGameInternals::playCardFlipSound(game);
    MemoryGameInternals::playCardDoneSound(game);
    QCOMPARE(console.lines, QStringList{QStringLiteral("Fehler beim Abspielen von Sounds/card_done.mp3: decoder error")});
    QCOMPARE(f.t.audio.plays.size(), 1);
    QVERIFY(f.t.audio.plays.first().alive);
    MemoryGameInternals::playCardDoneSound(game); // the next attempt tries again
    QCOMPARE(console.lines.size(), 2);
}

void SoundsTest::newEffectCutsTheLast()
{
    SoundFixture f;
    {
        MemoryGame game(f.t.services());
        MemoryGameInternals::playCardFlipSound(game);
        MemoryGameInternals::playCardDoneSound(game);
        QVERIFY(!f.t.audio.plays.at(0).alive);
        QVERIFY(f.t.audio.plays.at(1).alive);
    }
    QVERIFY(!f.t.audio.plays.at(1).alive); // the model stops its effect when it goes
}

void SoundsTest::gameEffects()
{
    // A one-round game of six pairs: a miss, then every pair.
    SoundFixture f;
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    f.t.makeDeck(QStringLiteral("Kids"), 6);
    MemoryGame game(f.t.services());
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
    QVERIFY(f.t.audio.plays.isEmpty()); // dealing is silent

    GameDriver::missAndWait(game, f.t.scheduler);
    QCOMPARE(f.t.audio.playedNames(), (QStringList{"card_flip", "card_flip", "card_reset"}));
    GameDriver::findPairs(game, 1);
    QCOMPARE(f.t.audio.playedNames().mid(3), (QStringList{"card_flip", "card_flip", "card_done"}));
    QVERIFY(!f.t.audio.plays.at(4).alive); // the pair sound cuts the second card's flip
    GameDriver::clearBoard(game);
    QVERIFY(game.gameCompleted());
    const QStringList names = f.t.audio.playedNames();
    QCOMPARE(names.mid(names.size() - 2), (QStringList{"card_done", "done"}));
    QVERIFY(!f.t.audio.plays.at(names.size() - 2).alive); // cut by the final sound
    QVERIFY(f.t.audio.plays.last().alive);
    QCOMPARE(names.count(QStringLiteral("card_flip")), 2 + 12);
    QCOMPARE(names.count(QStringLiteral("card_done")), 6);
}

void SoundsTest::turnBackWithoutItsSound()
{
    SoundFixture f;
    QVERIFY(QFile::remove(f.t.resourceDirectory + QStringLiteral("/Sounds/card_reset.mp3")));
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    f.t.makeDeck(QStringLiteral("Kids"), 6);
    ConsoleRecorder console;
    MemoryGame game(f.t.services());
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
    for (int miss = 0; miss < 2; ++miss) {
        GameDriver::missAndWait(game, f.t.scheduler);
        QVERIFY(std::none_of(game.cards().begin(), game.cards().end(), [](const MemoryCard &c) { return c.isFaceUp; }));
        QVERIFY(!game.isCheckingPair());
    }
    QCOMPARE(console.lines, QStringList(2, QStringLiteral("Sounddatei Sounds/card_reset.mp3 nicht gefunden")));
}

QTEST_GUILESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
