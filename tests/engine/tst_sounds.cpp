/*
 * Checks that MemoryGame plays the right sound at the right moment. The first tests call the
 * model's internal sound functions directly and look at the file, the volume and the life of the
 * player. The later ones play a real game through GameDriver, with the scheduler of the test
 * services, and compare the sequence of recorded names. Each game is built on the services of a
 * fixture declared before it, so the fixture's records outlast the model.
 */
#include "ConsoleRecorder.h"
#include "GameDriver.h"
#include "MemoryGameInternals.h"
#include "Settings.h"
#include "TestServices.h"

#include <QFile>
#include <QFileInfo>
#include <QtTest>

namespace {
using Effect = void (*)(MemoryGame &);

// Lets the data table carry plain strings instead of function pointers. Here "done" means the
// sound of a found pair (card_done.mp3); the final sound (done.mp3) is what other names fall
// through to, and the table calls it "final".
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
    // Canonical paths compare equal however the two were spelled, for instance through a symbolic
    // link or with "..".
    QCOMPARE(QFileInfo(play.file).canonicalFilePath(),
             QFileInfo(f.t.resourceDirectory + QStringLiteral("/Sounds/") + file).canonicalFilePath());
    QVERIFY(play.prepared);
    QVERIFY(play.played);
    QVERIFY(play.alive); // kept by the model while it plays
    // The default setting of 50 percent.
    QCOMPARE(play.volume, 0.5f);
    QVERIFY(console.lines.isEmpty());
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
    // The block above has destroyed the game, while the fixture still holds the record of its last
    // player.
    QVERIFY(!f.t.audio.plays.at(1).alive); // the model stops its effect when it goes
}

void SoundsTest::gameEffects()
{
    // A one-round game of six pairs: a miss, then every pair.
    SoundFixture f;
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    // Six pairs are what one round of the default layout needs.
    f.t.makeDeck(QStringLiteral("Kids"), 6);
    MemoryGame game(f.t.services());
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
    QVERIFY(f.t.audio.plays.isEmpty()); // dealing is silent

    GameDriver::missAndWait(game, f.t.scheduler);
    // Two cards are turned, don't match, and are turned back together with a single sound.
    QCOMPARE(f.t.audio.playedNames(), (QStringList{"card_flip", "card_flip", "card_reset"}));
    GameDriver::findPairs(game, 1);
    // Skips the three plays of the miss. The pair adds indexes 3 to 5, so index 4 is the flip of
    // its second card.
    QCOMPARE(f.t.audio.playedNames().mid(3), (QStringList{"card_flip", "card_flip", "card_done"}));
    QVERIFY(!f.t.audio.plays.at(4).alive); // the pair sound cuts the second card's flip
    GameDriver::clearBoard(game);
    QVERIFY(game.gameCompleted());
    const QStringList names = f.t.audio.playedNames();
    // The last pair gets its own sound before the final one, so both appear in the record although
    // the first is cut at once.
    QCOMPARE(names.mid(names.size() - 2), (QStringList{"card_done", "done"}));
    QVERIFY(!f.t.audio.plays.at(names.size() - 2).alive); // cut by the final sound
    QVERIFY(f.t.audio.plays.last().alive);
    // Two flips from the miss, and two for each of the six pairs.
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
    // The second round shows that the game can go on after the first failure: a missing sound must
    // neither leave cards face up nor keep the pair check running.
    for (int miss = 0; miss < 2; ++miss) {
        GameDriver::missAndWait(game, f.t.scheduler);
        QVERIFY(std::none_of(game.cards().begin(), game.cards().end(), [](const MemoryCard &c) { return c.isFaceUp; }));
        QVERIFY(!game.isCheckingPair());
    }
    // One line for each miss and nothing else, so the flips found their files.
    QCOMPARE(console.lines, QStringList(2, QStringLiteral("Sounddatei Sounds/card_reset.mp3 nicht gefunden")));
}

QTEST_GUILESS_MAIN(SoundsTest)
#include "tst_sounds.moc"
