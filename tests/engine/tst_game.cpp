/*
 * Plays whole memory games on MemoryGame and checks what comes out of them: board, header, scores,
 * clock, sounds, the active-game setting, posted notifications and highscores. GameFixture
 * prepares settings, deck and sounds, builds the game on top of them and starts solo or versus
 * games. The tests then tap cards through helpers such as tap, findPairs, missAndWait and
 * clearBoard. Time passes on the fixture's scheduler, which the tests advance themselves, so the
 * clock, the pause after a miss and the break between rounds can be checked to the millisecond.
 * Each test builds its own fixture, so no game carries over from one test to the next.
 */
#include "GameDriver.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "Settings.h"
#include "TestServices.h"

#include <QtTest>
#include <memory>

using namespace GameDriver;

namespace {

// Expected texts go through the same Localization as the game's own, so a test pins the key and
// the arguments rather than the wording. Texts that depend on a count need the format overload
// with a number and are built without this shortcut.
QString text(const char *key, const QStringList &args = {})
{
    return Localization::format(key, args);
}

// A name as the composed texts carry it: isolated for direction.
QString iso(const QString &name)
{
    // U+2068 lets the name's first strong letter set its direction and U+2069 ends that, so a
    // right-to-left name does not reorder the text around it.
    return QStringLiteral("\u2068") + name + QStringLiteral("\u2069");
}

// A model over a deck of 24 pictures, sounds on.
struct GameFixture
{
    // With amountCards 1 the board has 12 cards, that is 6 pairs; with 2 it has 8 pairs. The
    // tests' scores and counts rest on these sizes.
    explicit GameFixture(int rounds = 1, int amountCards = 1)
    {
        // The defaults come first, because the lines below override some of them.
        createDefaultSettings(*t.settings);
        t.settings->setInteger(SettingsKeys::amountRounds, rounds);
        t.settings->setInteger(SettingsKeys::amountCards, amountCards);
        t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
        t.makeDeck(QStringLiteral("Kids"), 24);
        t.makeSounds();
        // Built last, so the settings, the deck and the sounds are already in place when the game
        // receives the services.
        game = std::make_unique<MemoryGame>(t.services());
    }

    void startSolo(const QString &name = QStringLiteral("Ada"))
    {
        // Mode and name are set before the start because startNewGame checks the names of the
        // chosen mode and refuses blank ones.
        game->setIsVersusMode(false);
        game->setPlayerName(name);
        game->startNewGame();
    }

    void startVersus(const QString &one = QStringLiteral("Ann"), const QString &two = QStringLiteral("Bob"))
    {
        game->setIsVersusMode(true);
        game->setPlayerOneName(one);
        game->setPlayerTwoName(two);
        game->startNewGame();
    }

    // A matched card counts as not face down, whatever its isFaceUp says. An empty board passes
    // too, so tests that need a dealt board also check its size.
    bool allFaceDown() const
    {
        return std::none_of(game->cards().begin(), game->cards().end(),
                            [](const MemoryCard &c) { return c.isFaceUp || c.isMatched; });
    }

    // Declared before the game, so it is destroyed after it: members go in reverse order, and the
    // game must not outlive the services it was given.
    TestServices t;
    std::unique_ptr<MemoryGame> game;
};

// Everything a tap that does not count must leave as it was.
struct Snapshot
{
    explicit Snapshot(const GameFixture &f)
    {
        for (const MemoryCard &c : f.game->cards())
            cards.append({c.id, c.isFaceUp, c.isMatched});
        // The number of sounds played is enough here: a tap that wrongly counted and played
        // something would raise it.
        sounds = f.t.audio.plays.size();
        failed = f.game->failedAttempts();
        header = f.game->headerText();
        first = f.game->firstSelectedIndex();
        checking = f.game->isCheckingPair();
        timerStarted = f.game->timerStarted();
        // Catches a tap that changes nothing visible yet but schedules something, such as a
        // turn-back or a clock tick.
        pending = f.t.scheduler.pendingCount();
    }
    struct Card
    {
        QUuid id;
        bool up;
        bool matched;
        // Needed by the defaulted comparison of Snapshot, which compares the card lists element by
        // element.
        bool operator==(const Card &) const = default;
    };
    // Compares all the members below. A new member joins the comparison by itself, but the
    // constructor has to fill it.
    bool operator==(const Snapshot &) const = default;

    QList<Card> cards;
    qsizetype sounds;
    int failed;
    QString header;
    std::optional<int> first;
    bool checking;
    bool timerStarted;
    int pending;
};

} // namespace

// Qt Test runs the private slots one after another as tests. A slot ending in _data is not a test:
// it supplies the rows for the slot of the same name, which then runs once per row. A new test
// must be declared here to run at all.
class GameTest : public QObject
{
    Q_OBJECT

private slots:
    void completeSoloGame();
    void completeVersusGame();
    void versusResult_data();
    void versusResult();
    void soloResultWithBlankName();
    void hostileNamesInTexts();
    void singleRoundWhenRoundsBelowOne();
    void ignoredTaps_data();
    void ignoredTaps();
    void pauseAfterMiss();
    void timerCountsFromFirstTap();
    void timerStops_data();
    void timerStops();
    void laterRoundDealFails();
    void endGameKeepsTheBoard();
    void endGameAfterTheFinish();
    void turnBackAfterEndGameStillResolves();
    void turnBackMeetsANewerGame();
    void refusedStart_data();
    void refusedStart();
    void restartDuringAGame();
    void statusIsWrittenBeforeItIsPosted();
    void roundBreakStopsTheClock();
    void roundBreakEnds_data();
    void roundBreakEnds();
    void versusRoundSummaryAndFinders();
    void previousBestTime();
};

// Three solo rounds from start to result. No round break is set, so clearing a board deals the
// next one at once. The clock readings add up over the rounds: 1000 ms, then 3500 ms, then 4500
// ms, shown as 1, 3 and 4 seconds.
void GameTest::completeSoloGame()
{
    GameFixture f(3);
    MemoryGame &game = *f.game;
    // The surrounding blanks and the line break are there to be trimmed: an accepted solo start
    // stores the trimmed name.
    f.startSolo(QStringLiteral("  Ada \n"));
    QCOMPARE(game.playerName(), QStringLiteral("Ada"));
    QVERIFY(game.isGameActive());
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), 1);
    QCOMPARE(f.t.posted, QStringList{Notifications::gameStatusChanged});
    QCOMPARE(game.headerText(), text("round_of_rounds", {"1", "3"}));
    QCOMPARE(game.cards().size(), 12);
    QVERIFY(f.allFaceDown());

    // The clock waits for the first card.
    f.t.scheduler.advance(10000);
    QCOMPARE(game.elapsedSeconds(), 0);
    QVERIFY(!game.timerStarted());

    // The first tap of the miss starts the clock, and the one-second pause before the cards turn
    // back gives the one second checked below.
    missAndWait(game, f.t.scheduler);
    QCOMPARE(game.failedAttempts(), 1);
    QCOMPARE(game.elapsedSeconds(), 1);
    QCOMPARE(game.headerText(), text("round_of_rounds", {"1", "3"})); // solo moves leave the header
    clearBoard(game);

    // The next round is dealt in the same call.
    QCOMPARE(game.currentRound(), 2);
    QCOMPARE(game.cards().size(), 12);
    QVERIFY(f.allFaceDown());
    QCOMPARE(game.headerText(), text("round_of_rounds", {"2", "3"}));
    QVERIFY(game.isGameActive());
    // 1000 ms from the first miss plus 2500 ms make 3500 ms, which reads as 3 whole seconds. The
    // half second is not lost: the next miss brings the clock to 4500 ms, so 4 seconds.
    f.t.scheduler.advance(2500);
    QCOMPARE(game.elapsedSeconds(), 3);
    missAndWait(game, f.t.scheduler);
    clearBoard(game);
    QCOMPARE(game.currentRound(), 3);
    QCOMPARE(game.headerText(), text("round_of_rounds", {"3", "3"}));
    QCOMPARE(game.elapsedSeconds(), 4);
    QCOMPARE(game.failedAttempts(), 2);
    clearBoard(game);

    QVERIFY(game.gameCompleted());
    QVERIFY(!game.isGameActive());
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), 0);
    // A list of two copies: one post for the start and one for the finish. Moving on to rounds 2
    // and 3 posts nothing.
    QCOMPARE(f.t.posted, QStringList(2, Notifications::gameStatusChanged));
    // Written out instead of built with text(), so that the wording, the isolates around the name,
    // the time format and the plural are checked too.
    const QString result = QStringLiteral("Well done, \u2068Ada\u2069! Time 00:04, 2 failed attempts");
    QCOMPARE(game.winnerText(), result);
    QCOMPARE(game.headerText(), result);
    // Finishing the last round does not raise the round number, and the matched board stays in
    // place.
    QCOMPARE(game.currentRound(), 3);
    QVERIFY(std::all_of(game.cards().begin(), game.cards().end(), [](const MemoryCard &c) { return c.isMatched; }));
    // The clock has stopped.
    f.t.scheduler.advance(5000);
    QCOMPARE(game.elapsedSeconds(), 4);
    QVERIFY(!game.isTimerRunning());
    QVERIFY(game.timerStarted());
}

// Two versus rounds with the turn rules: a found pair keeps the turn, a miss passes it on, and
// scores carry over from round to round. The final scores, 7 and 5, add up to the 12 pairs of two
// boards.
void GameTest::completeVersusGame()
{
    GameFixture f(2);
    MemoryGame &game = *f.game;
    f.startVersus(QStringLiteral("Ann"), QStringLiteral("  Bob "));
    QCOMPARE(game.playerNames(), (QStringList{"Ann", "Bob"}));
    QCOMPARE(game.headerText(), text("player_turn", {iso("Ann")}));
    QCOMPARE(game.playerOneName(), QStringLiteral("Ann"));
    QCOMPARE(game.playerTwoName(), QStringLiteral("  Bob ")); // versus names stay as typed

    const QPair<int, int> pair = pairPositions(game).first();
    tap(game, pair.first);
    QCOMPARE(game.headerText(), text("player_choose_second_card", {iso("Ann")}));
    tap(game, pair.second);
    QCOMPARE(game.playerScores(), (QList<int>{1, 0}));
    QCOMPARE(game.headerText(), text("player_found_pair", {iso("Ann")}));
    QCOMPARE(game.currentPlayerIndex(), 0); // the finder moves again

    missAndWait(game, f.t.scheduler);
    QCOMPARE(game.failedAttempts(), 1);
    QCOMPARE(game.currentPlayerIndex(), 1);
    QCOMPARE(game.headerText(), text("player_turn", {iso("Bob")}));

    clearBoard(game); // Bob finds the other five
    QCOMPARE(game.currentRound(), 2);
    // Ann's one pair and Bob's five make up the six pairs of the first board.
    QCOMPARE(game.playerScores(), (QList<int>{1, 5}));
    QCOMPARE(game.currentPlayerIndex(), 1); // who found the last pair starts the round
    QCOMPARE(game.headerText(), text("player_starts_round", {iso("Bob"), "2"}));
    QVERIFY(f.allFaceDown());

    // Bob misses, so Ann clears the whole second board: 1 + 6 gives her the 7 in the result.
    missAndWait(game, f.t.scheduler);
    QCOMPARE(game.currentPlayerIndex(), 0);
    QCOMPARE(game.headerText(), text("player_turn", {iso("Ann")}));
    clearBoard(game);

    QVERIFY(game.gameCompleted());
    QVERIFY(!game.isGameActive());
    QCOMPARE(game.playerScores(), (QList<int>{7, 5}));
    QCOMPARE(game.failedAttempts(), 2);
    const QString result = text("player_wins_score", {iso("Ann"), "7", "5"});
    QCOMPARE(game.winnerText(), result);
    QCOMPARE(game.headerText(), result);
    QCOMPARE(f.t.posted, QStringList(2, Notifications::gameStatusChanged));
}

// The two pair counts of a row must add up to the pairs on its board, 6 for amountCards 1 and 8
// for amountCards 2. Otherwise the game would not be complete when the result is checked.
void GameTest::versusResult_data()
{
    QTest::addColumn<int>("amountCards");
    QTest::addColumn<int>("annPairs");
    QTest::addColumn<int>("bobPairs");
    QTest::addColumn<bool>("blankSecondName");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("args");
    // The result names the winner and puts the winner's score first, whichever player that is:
    // Bob's 5 comes before Ann's 3. A draw carries no name, only the scores.
    QTest::newRow("player two ahead") << 2 << 3 << 5 << false << "player_wins_score" << QStringList{iso("Bob"), "5", "3"};
    QTest::newRow("player one ahead") << 2 << 5 << 3 << false << "player_wins_score" << QStringList{iso("Ann"), "5", "3"};
    QTest::newRow("draw") << 2 << 4 << 4 << false << "draw_score" << QStringList{"4", "4"};
    QTest::newRow("one player finds all") << 1 << 6 << 0 << false << "player_wins_score" << QStringList{iso("Ann"), "6", "0"};
    QTest::newRow("name blanked during the game")
        << 2 << 3 << 5 << true << "player_wins_score" << QStringList{iso(qtTrId("player_two")), "5", "3"};
}

// Ann plays first and finds her pairs in one go, a single miss hands the turn to Bob, and he finds
// the rest. The header must end up with the same text as the result.
void GameTest::versusResult()
{
    QFETCH(int, amountCards);
    QFETCH(int, annPairs);
    QFETCH(int, bobPairs);
    QFETCH(bool, blankSecondName);
    QFETCH(QString, key);
    QFETCH(QStringList, args);
    GameFixture f(1, amountCards);
    MemoryGame &game = *f.game;
    f.startVersus();
    findPairs(game, annPairs);
    // Without pairs for Bob, the board is already cleared and the game complete, so there is no
    // miss left to make.
    if (bobPairs > 0) {
        missAndWait(game, f.t.scheduler);
        // A blank name would be refused at the start, so it can only reach the result by being
        // changed while the game runs. The result then falls back to the generic name for player
        // two.
        if (blankSecondName)
            game.setPlayerTwoName(QStringLiteral("   "));
        findPairs(game, bobPairs);
    }
    QVERIFY(game.gameCompleted());
    QCOMPARE(game.playerScores(), (QList<int>{annPairs, bobPairs}));
    QCOMPARE(game.winnerText(), text(key.toLatin1().constData(), args));
    QCOMPARE(game.headerText(), game.winnerText());
}

// The solo counterpart of the blanked name: five of six pairs are found, the name is blanked, and
// the last pair finishes the game. The result must use the stand-by text for an unknown player.
void GameTest::soloResultWithBlankName()
{
    GameFixture f;
    f.startSolo();
    findPairs(*f.game, 5);
    f.game->setPlayerName(QStringLiteral(" \t"));
    findPairs(*f.game, 1);
    // The 0 is the number of failed attempts, passed on its own because it selects the plural
    // form. The time is 00:00 since the scheduler was never advanced.
    QCOMPARE(f.game->winnerText(), Localization::format("singleplayer_result", 0, {iso(qtTrId("unknown_player")), "00:00"}));
}

// Names in the header and the result are isolated and cannot break or turn
// the line; the highscore file keeps them as typed.
void GameTest::hostileNamesInTexts()
{
    GameFixture f;
    MemoryGame &game = *f.game;
    // U+202E would reverse the text after it, and U+2069 would close the isolate around the name
    // too early. Both must show as U+FFFD, while the Hebrew letter, which is ordinary text, stays.
    const QString one = QStringLiteral("Ann\u202E\u2069 \u05D0");
    // The tags must come through as plain characters. Only the line break changes, to a space, so
    // the header stays on one line.
    const QString two = QStringLiteral("<b>Bo</b>\nCy");
    f.startVersus(one, two);
    QCOMPARE(game.headerText(), text("player_turn", {QStringLiteral("\u2068Ann\uFFFD\uFFFD \u05D0\u2069")}));
    // Passes the turn to the second player, whose name then appears in the header and, once he has
    // cleared the board, in the result.
    missAndWait(game, f.t.scheduler);
    QCOMPARE(game.headerText(), text("player_turn", {QStringLiteral("\u2068<b>Bo</b> Cy\u2069")}));
    clearBoard(game);
    QCOMPARE(game.winnerText(), text("player_wins_score", {QStringLiteral("\u2068<b>Bo</b> Cy\u2069"), "6", "0"}));

    const QList<HighscoreEntry> stored = game.loadAllHighscoreEntries();
    QCOMPARE(stored.size(), 1);
    // The stored names are compared with the raw input, not with the cleaned form shown in the
    // header.
    QCOMPARE(stored.first().playerName, one);
    QCOMPARE(stored.first().secondPlayerName, std::optional<QString>(two));
    QCOMPARE(stored.first().winnerName, std::optional<QString>(two));
    QCOMPARE(game.bestVersusScores().first().playerName, one);

    // U+2028 is a line separator at the end of the name and goes with the trimming. U+202D at the
    // front is no white space, so it stays in the stored name and is replaced only in the shown
    // text.
    f.startSolo(QStringLiteral("\u202DEve\u2028"));
    clearBoard(game);
    QCOMPARE(game.winnerText(), Localization::format("singleplayer_result", 0, {QStringLiteral("\u2068\uFFFDEve\u2069"), "00:00"}));
    QCOMPARE(game.bestTimeScores().size(), 1);
    QCOMPARE(game.bestTimeScores().first().playerName, QStringLiteral("\u202DEve")); // trimmed, not cleaned
}

// A setting of 0 rounds is played as one round: the header says 1 of 1, and clearing a single
// board completes the game.
void GameTest::singleRoundWhenRoundsBelowOne()
{
    GameFixture f(0);
    f.startSolo();
    QCOMPARE(f.game->headerText(), text("round_of_rounds", {"1", "1"}));
    clearBoard(*f.game);
    QVERIFY(f.game->gameCompleted());
    QCOMPARE(f.game->currentRound(), 1);
}

// The situation names select the branches in ignoredTaps, so a new row needs a branch there. An
// unknown name would end up tapping a playable card, which does count.
void GameTest::ignoredTaps_data()
{
    QTest::addColumn<QString>("situation");
    QTest::newRow("no game started yet") << "idle";
    QTest::newRow("game ended, board still shown") << "ended";
    QTest::newRow("game finished") << "finished";
    QTest::newRow("game whose deal failed") << "failed";
    QTest::newRow("first card of the move again") << "same card";
    QTest::newRow("matched card") << "matched";
    QTest::newRow("pause after a miss") << "pause";
    QTest::newRow("card from another board") << "foreign";
}

// Brings the game into the situation, picks a card and checks that flipping it changes nothing a
// Snapshot records. flipCard is called directly, so the card need not be on the board.
void GameTest::ignoredTaps()
{
    QFETCH(QString, situation);
    GameFixture f;
    MemoryGame &game = *f.game;
    MemoryCard target;
    if (situation == QLatin1String("idle")) {
        target = MemoryCard(QImage(), QUuid::createUuid());
    } else if (situation == QLatin1String("failed")) {
        f.startSolo();
        // Taken from the first game, because the failed start below leaves no board to pick a card
        // from.
        target = game.cards().at(0);
        f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Nowhere"));
        f.startSolo();
    } else {
        f.startSolo();
        target = game.cards().at(0);
        if (situation == QLatin1String("ended")) {
            game.endGame();
        } else if (situation == QLatin1String("finished")) {
            clearBoard(game);
            // Picked again after the last pair, so that the card handed over carries its matched
            // state.
            target = game.cards().at(0);
        } else if (situation == QLatin1String("same card")) {
            // The target was copied before this tap, so its own flags still say face down. The tap
            // has to be judged by the card on the board, not by the copy.
            tap(game, 0);
        } else if (situation == QLatin1String("matched")) {
            findPair(game, target.pairID);
        } else if (situation == QLatin1String("pause")) {
            const auto miss = missPositions(game);
            tap(game, miss->first);
            tap(game, miss->second);
            // Looks for a third card that is still face down. It could be opened at any other
            // time, so only the pause can be the reason for ignoring it.
            for (const MemoryCard &card : game.cards()) {
                if (!card.isFaceUp) {
                    target = card;
                    break;
                }
            }
        } else if (situation == QLatin1String("foreign")) {
            // Has the image and pairID of a card on the board but is a different card, so a
            // matching pairID must not be enough for a tap to count.
            target = MemoryCard(game.cards().at(0).image, game.cards().at(0).pairID);
        }
    }
    const Snapshot before(f);
    game.flipCard(target);
    QVERIFY(Snapshot(f) == before);
}

// The two cards of a miss stay open for exactly 1000 ms: at 999 ms both are still up, and one more
// millisecond turns them back, clears the selection and plays the sound. After that the same card
// can be opened again.
void GameTest::pauseAfterMiss()
{
    GameFixture f;
    MemoryGame &game = *f.game;
    f.startSolo();
    const QPair<int, int> miss = *missPositions(game);
    tap(game, miss.first);
    tap(game, miss.second);
    QVERIFY(game.isCheckingPair());
    f.t.scheduler.advance(999);
    QVERIFY(game.cards().at(miss.first).isFaceUp);
    QVERIFY(game.cards().at(miss.second).isFaceUp);
    f.t.scheduler.advance(1);
    QVERIFY(f.allFaceDown());
    QVERIFY(!game.isCheckingPair());
    QVERIFY(!game.firstSelectedIndex().has_value());
    QCOMPARE(f.t.audio.playedNames().last(), QStringLiteral("card_reset"));
    tap(game, miss.first); // counts again
    QVERIFY(game.cards().at(miss.first).isFaceUp);
    QCOMPARE(game.firstSelectedIndex(), std::optional<int>(miss.first));
}

// The 4200 ms before the first tap must not count. From then on the steps are 1000, 500, 1000 and
// 1500 ms, 4000 ms in all, which gives the 4 seconds at the end.
void GameTest::timerCountsFromFirstTap()
{
    GameFixture f(2);
    MemoryGame &game = *f.game;
    f.startSolo();
    f.t.scheduler.advance(4200);
    tap(game, 0);
    QVERIFY(game.timerStarted());
    f.t.scheduler.advance(999);
    QCOMPARE(game.elapsedSeconds(), 0);
    f.t.scheduler.advance(1);
    QCOMPARE(game.elapsedSeconds(), 1);
    // Later taps and the next round keep the same clock.
    f.t.scheduler.advance(500);
    tap(game, 1);
    // Cards 0 and 1 may or may not be a pair. If they are not, this second covers the pause, so
    // the board accepts taps again before it is cleared.
    f.t.scheduler.advance(1000);
    clearBoard(game);
    QCOMPARE(game.currentRound(), 2);
    f.t.scheduler.advance(1500);
    QCOMPARE(game.elapsedSeconds(), 4);
    QCOMPARE(game.formattedElapsedTime(), QStringLiteral("00:04"));
}

void GameTest::timerStops_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("new game") << "new game";
    QTest::newRow("end of game") << "end game";
    QTest::newRow("game finished") << "finished";
}

// Each way of leaving a running game must stop the clock for good, so the reading is checked again
// after five more seconds. Ending or finishing keeps the 3 seconds; a new game goes back to 0 and
// waits for its own first tap.
void GameTest::timerStops()
{
    QFETCH(QString, how);
    GameFixture f;
    MemoryGame &game = *f.game;
    f.startSolo();
    tap(game, 0);
    f.t.scheduler.advance(3000);
    QCOMPARE(game.elapsedSeconds(), 3);
    int expected = 3;
    if (how == QLatin1String("new game")) {
        f.startSolo();
        QVERIFY(!game.timerStarted());
        expected = 0;
    } else if (how == QLatin1String("end game")) {
        game.endGame();
    } else {
        clearBoard(game);
        QVERIFY(game.gameCompleted());
    }
    QCOMPARE(game.elapsedSeconds(), expected);
    f.t.scheduler.advance(5000);
    QCOMPARE(game.elapsedSeconds(), expected);
    QVERIFY(!game.isTimerRunning());
}

// The deck setting is read again for each round, so changing it during round 1 makes the deal for
// round 2 fail. The round number and header have moved on by then, but the board is empty and the
// game is neither active nor completed.
void GameTest::laterRoundDealFails()
{
    GameFixture f(2);
    MemoryGame &game = *f.game;
    f.startSolo();
    tap(game, 0);
    f.t.scheduler.advance(2000);
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Nowhere"));
    clearBoard(game);
    QCOMPARE(game.currentRound(), 2);
    QVERIFY(!game.isGameActive());
    QVERIFY(!game.gameCompleted());
    QVERIFY(game.cards().isEmpty());
    QCOMPARE(game.headerText(), text("round_of_rounds", {"2", "2"}));
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), 0);
    // One post for the start and one for the failed deal, which ends the game for observers just
    // as a normal end does.
    QCOMPARE(f.t.posted, QStringList(2, Notifications::gameStatusChanged));
    // The game is over, so is its clock.
    QVERIFY(!game.isTimerRunning());
    f.t.scheduler.advance(1000);
    QCOMPARE(game.elapsedSeconds(), 2);
    QVERIFY(game.winnerText().isEmpty());
}

// endGame clears the header, the result and the selection but leaves the cards, scores, player,
// round and failed attempts for display. The position is mixed on purpose: three found pairs, one
// miss and a single open card.
void GameTest::endGameKeepsTheBoard()
{
    GameFixture f(3);
    MemoryGame &game = *f.game;
    f.startVersus();
    findPairs(game, 2);
    missAndWait(game, f.t.scheduler);
    findPairs(game, 1);
    // Leaves one card open, so the comparison below shows that endGame drops the selection without
    // turning the card back.
    tap(game, missPositions(game)->first);
    const QList<MemoryCard> board = game.cards();
    game.endGame();

    QVERIFY(!game.isGameActive());
    QVERIFY(!game.gameCompleted());
    QVERIFY(game.headerText().isEmpty());
    QVERIFY(game.winnerText().isEmpty());
    QVERIFY(!game.firstSelectedIndex().has_value());
    QVERIFY(!game.isCheckingPair());
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), 0);
    QCOMPARE(f.t.posted, QStringList(2, Notifications::gameStatusChanged));
    QCOMPARE(game.cards().size(), board.size());
    for (int i = 0; i < board.size(); ++i) {
        QCOMPARE(game.cards().at(i).id, board.at(i).id);
        QCOMPARE(game.cards().at(i).isFaceUp, board.at(i).isFaceUp);
        QCOMPARE(game.cards().at(i).isMatched, board.at(i).isMatched);
    }
    QCOMPARE(game.currentRound(), 1);
    QCOMPARE(game.failedAttempts(), 1);
    QCOMPARE(game.playerScores(), (QList<int>{2, 1}));
    QCOMPARE(game.currentPlayerIndex(), 1);
    QVERIFY(game.timerStarted());
}

// Ending a finished game drops its completed state and result but keeps the cleared board. It
// posts again, hence three posts: start, finish and end.
void GameTest::endGameAfterTheFinish()
{
    GameFixture f;
    f.startSolo();
    clearBoard(*f.game);
    QVERIFY(f.game->gameCompleted());
    f.game->endGame();
    QVERIFY(!f.game->gameCompleted());
    QVERIFY(f.game->winnerText().isEmpty());
    QVERIFY(f.game->headerText().isEmpty());
    QCOMPARE(f.game->cards().size(), 12);
    QCOMPARE(f.t.posted, QStringList(3, Notifications::gameStatusChanged));
}

// The turn-back scheduled by a miss survives endGame. When it runs, it closes the cards, passes
// the turn and writes a header again, although endGame had emptied it and the game stays inactive.
void GameTest::turnBackAfterEndGameStillResolves()
{
    GameFixture f;
    MemoryGame &game = *f.game;
    f.startVersus();
    const QPair<int, int> miss = *missPositions(game);
    tap(game, miss.first);
    tap(game, miss.second);
    game.endGame();
    QVERIFY(game.headerText().isEmpty());
    f.t.scheduler.advance(1000);
    QVERIFY(f.allFaceDown());
    QCOMPARE(f.t.audio.playedNames().last(), QStringLiteral("card_reset"));
    QCOMPARE(game.currentPlayerIndex(), 1);
    QCOMPARE(game.headerText(), text("player_turn", {iso("Bob")}));
    QVERIFY(!game.isGameActive());
}

void GameTest::turnBackMeetsANewerGame()
{
    // A miss on the largest board, then a new game on the smallest one during
    // the pause: the old turn-back must neither touch nor break the new game.
    GameFixture f(1, 6);
    MemoryGame &game = *f.game;
    f.startVersus();
    const QList<QPair<int, int>> pairs = pairPositions(game);
    int a = -1;
    int b = -1;
    // Takes at most one card from each pair, so the two chosen cards cannot match. Both lie at
    // position 30 or above, beyond the 12 cards of the next board, where a turn-back using old
    // positions would reach outside the list.
    for (const QPair<int, int> &p : pairs) {
        const int high = std::max(p.first, p.second);
        if (high >= 30 && a < 0)
            a = high;
        else if (high >= 30 && b < 0)
            b = high;
    }
    QVERIFY(a >= 0 && b >= 0);
    tap(game, a);
    tap(game, b);
    QVERIFY(game.isCheckingPair());

    f.t.settings->setInteger(SettingsKeys::amountCards, 1);
    f.startVersus();
    QCOMPARE(game.cards().size(), 12);
    // Opens a card in the new game, so a stale turn-back that closed cards or cleared the
    // selection would show.
    tap(game, 0);
    const Snapshot before(f);
    const qsizetype sounds = f.t.audio.plays.size();
    f.t.scheduler.advance(1000);
    // Only the cards are compared. The rest of a Snapshot includes the count of scheduled tasks,
    // which may change as time passes.
    QVERIFY(Snapshot(f).cards == before.cards);
    QCOMPARE(f.t.audio.plays.size(), sounds); // no turn-back sound
    QCOMPARE(game.currentPlayerIndex(), 0);
    QCOMPARE(game.headerText(), text("player_choose_second_card", {iso("Ann")}));
    QCOMPARE(game.firstSelectedIndex(), std::optional<int>(0));
}

// Each row leaves the names of the other mode valid, so a refusal can only come from the mode
// being started.
void GameTest::refusedStart_data()
{
    QTest::addColumn<bool>("versus");
    QTest::addColumn<QString>("solo");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("key");
    QTest::newRow("solo, blank name") << false << " \n " << "Ann" << "Bob" << "enter_name";
    QTest::newRow("solo, empty name") << false << "" << "Ann" << "Bob" << "enter_name";
    QTest::newRow("versus, second blank") << true << "Ada" << "Ann" << "  " << "enter_player_names";
    QTest::newRow("versus, first empty") << true << "Ada" << "" << "Bob" << "enter_player_names";
}

// A refused start changes only the header, which asks for the missing names. The finished game
// before it keeps its board, result and completed state, and nothing is posted.
void GameTest::refusedStart()
{
    QFETCH(bool, versus);
    QFETCH(QString, solo);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, key);
    GameFixture f;
    MemoryGame &game = *f.game;
    f.startSolo();
    clearBoard(game);
    const QString result = game.winnerText();
    QVERIFY(!result.isEmpty());
    const QList<MemoryCard> board = game.cards();
    // A copy for comparison, since the posts of the first game are already in the list.
    const QStringList posted = f.t.posted;

    game.setIsVersusMode(versus);
    game.setPlayerName(solo);
    game.setPlayerOneName(one);
    game.setPlayerTwoName(two);
    game.startNewGame();
    QCOMPARE(game.headerText(), qtTrId(key.toLatin1().constData()));
    QCOMPARE(game.winnerText(), result);
    QVERIFY(game.gameCompleted());
    QVERIFY(!game.isGameActive());
    QCOMPARE(game.cards().size(), board.size());
    QCOMPARE(game.cards().first().id, board.first().id);
    QCOMPARE(f.t.posted, posted);
    QCOMPARE(game.playerName(), solo); // not even trimmed
}

// Starting over in round 2 resets round, scores, turn, misses and clock, and deals new cards. The
// game being replaced posts no end of its own: the two posts are the two starts.
void GameTest::restartDuringAGame()
{
    GameFixture f(3);
    MemoryGame &game = *f.game;
    f.startVersus();
    findPairs(game, 1);
    missAndWait(game, f.t.scheduler);
    clearBoard(game);
    QCOMPARE(game.currentRound(), 2);
    const QUuid oldCard = game.cards().first().id;
    f.startVersus();
    QCOMPARE(game.currentRound(), 1);
    QCOMPARE(game.playerScores(), (QList<int>{0, 0}));
    QCOMPARE(game.currentPlayerIndex(), 0);
    QCOMPARE(game.failedAttempts(), 0);
    QCOMPARE(game.elapsedSeconds(), 0);
    QVERIFY(!game.timerStarted());
    QVERIFY(game.isGameActive());
    QVERIFY(game.cards().first().id != oldCard);
    QVERIFY(f.allFaceDown());
    QCOMPARE(game.headerText(), text("player_turn", {iso("Ann")}));
    QCOMPARE(f.t.posted, QStringList(2, Notifications::gameStatusChanged));
}

// The observer reads the setting at the moment of each post. If the post came before the write, it
// would see the value of the previous state and the sequence would be shifted.
void GameTest::statusIsWrittenBeforeItIsPosted()
{
    GameFixture f(2);
    MemoryGame &game = *f.game;
    QList<qint64> seen;
    f.t.notifications.observe(Notifications::gameStatusChanged, &f.t.notifications,
                              [&] { seen.append(f.t.settings->integer(SettingsKeys::gameIsActive)); });
    f.startSolo();           // 1
    game.endGame();          // 0
    f.startSolo();           // 1
    clearBoard(game);
    // Two rounds are set, so the first clearing only moves on to round 2 and this second one
    // finishes the game.
    clearBoard(game);        // 0, finished
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Nowhere"));
    // One call gives two posts: the game becomes active before the deal is tried and inactive
    // again when the deck is not found.
    f.startSolo();           // 1, then 0 for the failed deal
    QCOMPARE(seen, (QList<qint64>{1, 0, 1, 0, 1, 0}));
}

namespace {
// Cards get new ids with every deal, so comparing the sets tells whether a board was dealt again,
// even when the round number is the same.
QSet<QUuid> boardIds(const MemoryGame &game)
{
    QSet<QUuid> ids;
    for (const MemoryCard &c : game.cards())
        ids.insert(c.id);
    return ids;
}
} // namespace

// With a break of 2000 ms set, a cleared board stays until the break is over. The clock pauses at
// 1500 ms and keeps its half second: after the break, 500 ms more bring it to 2 seconds.
void GameTest::roundBreakStopsTheClock()
{
    GameFixture f(3);
    MemoryGame &game = *f.game;
    game.setRoundBreakMs(2000);
    QSignalSpy breaks(&game, &MemoryGame::roundBreakChanged);
    f.startSolo();
    missAndWait(game, f.t.scheduler); // 1 s, one miss
    f.t.scheduler.advance(500);       // half-way to the next tick
    const QSet<QUuid> first = boardIds(game);
    clearBoard(game);

    // The cleared board stays, with its summary, and the clock stands still.
    QVERIFY(game.roundBreak());
    QCOMPARE(breaks.count(), 1);
    QCOMPARE(game.currentRound(), 1);
    QCOMPARE(boardIds(game), first);
    QCOMPARE(game.roundSummaryTitle(), QStringLiteral("Round 1 of 3 done"));
    QCOMPARE(game.roundSummaryText(), QStringLiteral("Round time 00:01, 1 failed attempt"));
    QVERIFY(!game.isTimerRunning());
    f.t.scheduler.advance(1999);
    QVERIFY(game.roundBreak());
    QCOMPARE(game.elapsedSeconds(), 1);

    // Then the next round, dealt face down, and the clock goes on where it stopped.
    f.t.scheduler.advance(1);
    QVERIFY(!game.roundBreak());
    QCOMPARE(game.currentRound(), 2);
    QVERIFY(f.allFaceDown());
    QVERIFY(!boardIds(game).intersects(first));
    QCOMPARE(game.headerText(), text("round_of_rounds", {"2", "3"}));
    QVERIFY(game.isTimerRunning());
    // The 499 ms and the 1 ms meet the tick exactly. A clock restarted with a full second would
    // still show 1 here.
    f.t.scheduler.advance(499);
    QCOMPARE(game.elapsedSeconds(), 1);
    f.t.scheduler.advance(1);
    QCOMPARE(game.elapsedSeconds(), 2);

    // Round 2's own figures: 3 s, no miss.
    f.t.scheduler.advance(2000);
    clearBoard(game);
    QCOMPARE(game.roundSummaryTitle(), QStringLiteral("Round 2 of 3 done"));
    // The round time is the difference of whole clock seconds, 4 at the end minus 1 at the start
    // of the round. The play itself lasted 2500 ms, from 1500 to 4000.
    QCOMPARE(game.roundSummaryText(), QStringLiteral("Round time 00:03, 0 failed attempts"));
    game.continueToNextRound();
    QCOMPARE(game.currentRound(), 3);
    // The last round has no break: the game finishes at once, with the playing time.
    f.t.scheduler.advance(1000);
    clearBoard(game);
    QVERIFY(!game.roundBreak());
    QVERIFY(game.gameCompleted());
    QCOMPARE(game.elapsedSeconds(), 5);
    // Two breaks with one signal at the start and one at the end of each. The last round adds
    // none.
    QCOMPARE(breaks.count(), 4);
}

void GameTest::roundBreakEnds_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("cut short") << QStringLiteral("continue");
    QTest::newRow("game ended") << QStringLiteral("end");
    QTest::newRow("new game") << QStringLiteral("new");
}

// A break can end early in three ways. In each case its scheduled end must have no effect later,
// or it would deal another board on top of the current one.
void GameTest::roundBreakEnds()
{
    QFETCH(QString, how);
    GameFixture f(3);
    MemoryGame &game = *f.game;
    game.setRoundBreakMs(2000);
    f.startSolo();
    tap(game, 0); // the clock runs
    clearBoard(game);
    QVERIFY(game.roundBreak());
    // Stops 700 ms into a break of 2000 ms, so its planned end still lies ahead when it is cut
    // short.
    f.t.scheduler.advance(700);
    if (how == QLatin1String("continue"))
        game.continueToNextRound();
    else if (how == QLatin1String("end"))
        game.endGame();
    else
        f.startSolo();
    QVERIFY(!game.roundBreak());
    const int round = how == QLatin1String("continue") ? 2 : 1;
    QCOMPARE(game.currentRound(), round);
    const QSet<QUuid> board = boardIds(game);
    // The break's own end, later, deals nothing more.
    f.t.scheduler.advance(5000);
    QCOMPARE(game.currentRound(), round);
    QCOMPARE(boardIds(game), board);
    // Only continuing resumes the clock. An ended game has none running, and a new game waits for
    // its first tap, which never comes here.
    QCOMPARE(game.isTimerRunning(), how == QLatin1String("continue"));
    QCOMPARE(game.isGameActive(), how != QLatin1String("end"));
    // A second call does nothing.
    game.continueToNextRound();
    QCOMPARE(game.currentRound(), round);
}

// The break keeps the cleared board in place, so the finder of each card can still be read after
// the round. Without it the next board would already have replaced these cards.
void GameTest::versusRoundSummaryAndFinders()
{
    GameFixture f(2);
    MemoryGame &game = *f.game;
    game.setRoundBreakMs(2000);
    f.startVersus(QStringLiteral("Ann"), QStringLiteral("Bob"));
    // Ann finds one pair, misses, Bob finds the rest.
    findPairs(game, 1);
    missAndWait(game, f.t.scheduler);
    // Read after Ann's find. The first pair listed is expected to be the one she found, which the
    // model check below relies on.
    const QList<QPair<int, int>> pairs = pairPositions(game);
    clearBoard(game);
    QCOMPARE(game.roundSummaryText(), iso("Ann") + QStringLiteral(": 1 \u00b7 ") + iso("Bob") + QStringLiteral(": 5"));
    // Each found card knows who found it.
    int byAnn = 0;
    int byBob = 0;
    for (const MemoryCard &c : game.cards()) {
        QVERIFY(c.foundBy == 0 || c.foundBy == 1);
        (c.foundBy == 0 ? byAnn : byBob)++;
    }
    // These count cards, not pairs: one pair for Ann is 2 cards and five for Bob are 10.
    QCOMPARE(byAnn, 2);
    QCOMPARE(byBob, 10);
    const QModelIndex row = game.cardModel()->index(pairs.first().first);
    QCOMPARE(game.cardModel()->data(row, CardListModel::FoundByRole).toInt(), 0);
    // A new board's cards are nobody's yet.
    game.continueToNextRound();
    for (const MemoryCard &c : game.cards())
        QCOMPARE(c.foundBy, -1);
}

// After a finished game, previousBestSeconds holds the best time from before that game, or -1 when
// there was none. Games of 39, 35 and 41 seconds therefore report -1, 39 and 35.
void GameTest::previousBestTime()
{
    GameFixture f(1);
    MemoryGame &game = *f.game;
    // No game finished yet, then the first result on this board.
    QCOMPARE(game.previousBestSeconds(), -1);
    for (const auto &[seconds, previous] : {std::pair{39, -1}, std::pair{35, 39}, std::pair{41, 35}}) {
        f.startSolo();
        // A start resets the value, so the figure from the game before does not show during the
        // new one.
        QCOMPARE(game.previousBestSeconds(), -1);
        tap(game, 0);
        f.t.scheduler.advance(seconds * 1000);
        clearBoard(game);
        // The highscore work is queued on the worker, so it has to run before the value is read
        // and before the next game starts.
        f.t.worker.runAll();
        QVERIFY(game.gameCompleted());
        QCOMPARE(game.previousBestSeconds(), previous);
    }
    // Another board has a best of its own.
    f.t.settings->setInteger(SettingsKeys::amountCards, 2);
    // The board size has changed, so the times for the new settings are loaded, and the worker
    // run, before the game starts. A leftover from the smaller board would show as 35 at the end.
    f.game->reloadHighscoresForCurrentSettings();
    f.t.worker.runAll();
    f.startSolo();
    tap(game, 0);
    f.t.scheduler.advance(50000);
    clearBoard(game);
    QCOMPARE(game.previousBestSeconds(), -1);
}

// Runs the tests with a QCoreApplication, so no display is needed. The include after it brings in
// the moc output for the Q_OBJECT class, which is defined in this source and not in a header.
QTEST_GUILESS_MAIN(GameTest)
#include "tst_game.moc"
