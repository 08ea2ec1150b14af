/*
 * Plays the game model without a window, one random operation per step, on a simulated clock that
 * moves only when a step advances it. After each step the state is checked against fixed rules and
 * against a baseline of counters from the last step that left a game running. A valid start resets
 * the baseline, and the check comes before the baseline is renewed, so that a falling counter is
 * noticed. The first broken rule ends the run with the seed, the step and the last operation.
 */
#include "MemoryGame.h"
#include "Settings.h"
#include "TestServices.h"

#include <QHash>
#include <QtTest>
#include <random>

// Drives the model with long random sequences of everything a player (and the
// preferences) can do, and checks after every step what must always hold.
class RandomPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void invariantsHoldUnderRandomPlay();
};

namespace {

// Lower bounds for the counters of the current game. They stay as they are once a game ends, so
// the final values are still compared with those of its last running step.
struct Baseline
{
    int failedAttempts = 0;
    int elapsedSeconds = 0;
    QList<int> scores{0, 0};
};

// Returns an empty string when every rule holds, otherwise a description of the first one broken.
// The order matters: the entry count is checked before the scores are read by index.
QString checkInvariants(const MemoryGame &game, const Baseline &base)
{
    const QList<MemoryCard> &cards = game.cards();
    if (game.playerScores().size() != 2)
        return QStringLiteral("playerScores has %1 entries").arg(game.playerScores().size());
    if (game.currentPlayerIndex() != 0 && game.currentPlayerIndex() != 1)
        return QStringLiteral("currentPlayerIndex is %1").arg(game.currentPlayerIndex());

    // The range is tested first because at() must not be called with an index outside the list.
    if (const auto first = game.firstSelectedIndex()) {
        if (*first < 0 || *first >= cards.size())
            return QStringLiteral("firstSelectedIndex %1 outside the board of %2").arg(*first).arg(cards.size());
        if (!cards.at(*first).isFaceUp || cards.at(*first).isMatched)
            return QStringLiteral("firstSelectedIndex %1 is not a face-up unmatched card").arg(*first);
    }

    // Face-up cards without a match are either the one selected card or the two being compared. So
    // the count must be 2 during a check, and otherwise 1 with a selection and 0 without one while
    // a game runs.
    const auto openUnmatched = std::count_if(cards.begin(), cards.end(),
                                             [](const MemoryCard &c) { return c.isFaceUp && !c.isMatched; });
    if (game.isCheckingPair() && openUnmatched != 2)
        return QStringLiteral("%1 unmatched cards face up while checking a pair").arg(openUnmatched);
    if (game.isGameActive() && !game.isCheckingPair() && openUnmatched != (game.firstSelectedIndex() ? 1 : 0))
        return QStringLiteral("%1 unmatched cards face up outside a check").arg(openUnmatched);

    // A board of 12 cards must give 6 pair ids, each counted twice, and 12 different card ids.
    QHash<QUuid, int> pairs;
    QSet<QUuid> ids;
    for (const MemoryCard &c : cards) {
        ++pairs[c.pairID];
        ids.insert(c.id);
        if (c.isMatched && !c.isFaceUp)
            return QStringLiteral("a matched card is face down");
    }
    for (auto it = pairs.begin(); it != pairs.end(); ++it) {
        if (it.value() != 2)
            return QStringLiteral("a pairID occurs %1 times").arg(it.value());
    }
    if (ids.size() != cards.size())
        return QStringLiteral("card ids are not distinct");
    // Only a running board is measured, since the preferences may change the number of pairs
    // between games.
    if (game.isGameActive() && cards.size() != 2 * game.pairsPerRound())
        return QStringLiteral("a running board of %1 cards for %2 pairs").arg(cards.size()).arg(game.pairsPerRound());

    if (game.failedAttempts() < base.failedAttempts)
        return QStringLiteral("failedAttempts went down from %1 to %2").arg(base.failedAttempts).arg(game.failedAttempts());
    if (game.elapsedSeconds() < base.elapsedSeconds)
        return QStringLiteral("elapsedSeconds went down");
    for (int p = 0; p < 2; ++p) {
        if (game.playerScores().at(p) < base.scores.at(p))
            return QStringLiteral("score of player %1 went down").arg(p + 1);
    }
    if (game.isGameActive() && game.gameCompleted())
        return QStringLiteral("a game is both running and completed");
    return {};
}

} // namespace

void RandomPlayTest::invariantsHoldUnderRandomPlay()
{
    // The conversion's success decides, not its value, so a seed of 0 can be asked for; an unset
    // or unreadable variable gives the default.
    bool seeded = false;
    const quint64 envSeed = qEnvironmentVariable("VENDRALO_RANDOM_PLAY_SEED").toULongLong(&seeded);
    const quint64 seed = seeded ? envSeed : 20261218;
    // Unset, unreadable, zero and negative values all fall back to 100000 steps.
    const int steps = qEnvironmentVariableIntValue("VENDRALO_RANDOM_PLAY_STEPS") > 0
                          ? qEnvironmentVariableIntValue("VENDRALO_RANDOM_PLAY_STEPS")
                          : 100000;
    std::mt19937_64 rng(seed);
    // The draw is 0 to 99, so chance(3) holds for 0, 1 and 2, three times in a hundred. pick(n)
    // gives 0 to n - 1 and needs n to be at least 1.
    auto chance = [&](int percent) { return std::uniform_int_distribution<int>(0, 99)(rng) < percent; };
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };

    TestServices t;
    t.makeDeck(QStringLiteral("Big"), 24);
    t.makeDeck(QStringLiteral("Small"), 7);
    t.makeSounds();
    t.settings->setInteger(SettingsKeys::amountRounds, 2);
    // Big fills three of the six places and is drawn half the time; Missing is never created and
    // the last name is blank, so that starts and later rounds also meet unusable decks.
    const QStringList decks{QStringLiteral("Big"), QStringLiteral("Big"), QStringLiteral("Big"),
                            QStringLiteral("Small"), QStringLiteral("Missing"), QStringLiteral("  ")};
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Big"));

    MemoryGame game(t.services());
    QList<MemoryCard> stale; // cards of earlier boards, tapped now and then
    Baseline base;
    int games = 0;
    int finished = 0;
    QString lastOp;

    for (int step = 0; step < steps; ++step) {
        // One draw weights the operations: 0 to 54 taps, 55 to 74 moves the clock, 84 changes the
        // deck and 85 to 99 plays a pair. Without a board the tap numbers fall through to the
        // clock.
        const int op = pick(100);
        const bool wasActive = game.isGameActive();
        // A copy, so the card picked below does not depend on what the tap does to the game's own
        // list.
        const QList<MemoryCard> board = game.cards();
        if (op < 55 && !board.isEmpty()) {
            // Mostly taps on the board, a few on matched or stale cards.
            const MemoryCard card = (!stale.isEmpty() && chance(3)) ? stale.at(pick(stale.size())) : board.at(pick(board.size()));
            lastOp = QStringLiteral("tap");
            game.flipCard(card);
            if (chance(2))
                stale.append(card);
        } else if (op < 75) {
            lastOp = QStringLiteral("advance");
            // Lengths from 0 to 1600 sometimes stop short of the moment when a missed pair turns
            // back and sometimes pass it, so taps also arrive during a check.
            t.scheduler.advance(std::uniform_int_distribution<int>(0, 1600)(rng));
        } else if (op < 77 && !(game.isGameActive() && chance(80))) {
            // Starting over during a game is allowed, but rarer than a fresh start.
            lastOp = QStringLiteral("start");
            // Invalid names consist of white space only, while the valid " Kim " carries spaces at
            // both ends. In versus mode only the first player's name is ever invalid.
            const bool valid = chance(85);
            if (game.isVersusMode()) {
                game.setPlayerOneName(valid ? QStringLiteral("Anna") : QStringLiteral(" "));
                game.setPlayerTwoName(QStringLiteral("Ben"));
            } else {
                game.setPlayerName(valid ? QStringLiteral(" Kim ") : QStringLiteral("\n"));
            }
            const bool wasCompleted = game.gameCompleted();
            game.startNewGame();
            if (valid) {
                ++games;
                // The counters begin again with a new game; with the old bounds, the restart
                // itself would look like a counter going down.
                base = Baseline{};
                // A valid name does not ensure a running game, because the deck may be unusable.
                if (game.isGameActive())
                    QVERIFY2(!game.gameCompleted(), "a new game starts completed");
            } else {
                QCOMPARE(game.gameCompleted(), wasCompleted); // a refused start changes nothing but the header
            }
        } else if (op < 78) {
            // Draws of 75 and 76 also arrive here when a running game was not restarted, four
            // times in five, so ending a game is more common than starting over.
            lastOp = QStringLiteral("end");
            if (game.isGameActive())
                game.endGame();
        } else if (op < 84) {
            // The preferences: only between games, as the steppers are locked during one.
            lastOp = QStringLiteral("settings");
            if (!game.isGameActive()) {
                // The ranges include 0, so amounts of zero are tried as well: 0 to 7 for the cards
                // and 0 to 2 for the rounds.
                if (chance(50))
                    t.settings->setInteger(SettingsKeys::amountCards, pick(8));
                else
                    t.settings->setInteger(SettingsKeys::amountRounds, pick(3));
                if (chance(30))
                    game.setIsVersusMode(!game.isVersusMode());
            }
        } else if (op < 85) {
            // The deck may change at any time; it counts from the next round.
            lastOp = QStringLiteral("deck");
            t.settings->setString(SettingsKeys::cardDeck, decks.at(pick(decks.size())));
        } else {
            // Play a pair on purpose now and then, so that rounds and games finish.
            lastOp = QStringLiteral("pair");
            if (game.isGameActive() && !game.isCheckingPair()) {
                // Both loops run over a copy, as the two taps change the cards in the game.
                const QList<MemoryCard> cards = game.cards();
                for (int i = 0; i < cards.size(); ++i) {
                    if (cards[i].isMatched || cards[i].isFaceUp)
                        continue;
                    for (int j = i + 1; j < cards.size(); ++j) {
                        // With a card already selected nothing is tapped, since the first tap
                        // would then complete that move instead of opening a new one.
                        if (cards[j].pairID == cards[i].pairID && !game.firstSelectedIndex()) {
                            game.flipCard(cards[i]);
                            game.flipCard(cards[j]);
                            break;
                        }
                    }
                    // Only the first face-down card is considered, so a step plays at most one
                    // pair.
                    break;
                }
            }
        }
        // Counts the change from running to completed, so a game that stays completed over later
        // steps is counted once.
        if (wasActive && game.gameCompleted())
            ++finished;

        const QString broken = checkInvariants(game, base);
        if (!broken.isEmpty())
            QFAIL(qPrintable(QStringLiteral("seed %1, step %2 after %3: %4").arg(seed).arg(step).arg(lastOp, broken)));
        if (game.isGameActive()) {
            base.failedAttempts = game.failedAttempts();
            base.elapsedSeconds = game.elapsedSeconds();
            base.scores = game.playerScores();
        }
        // Keeps the list bounded on long runs: at 201 cards the oldest 100 go and 101 remain.
        if (stale.size() > 200)
            stale.remove(0, 100);
    }
    qInfo("random play: seed %llu, %d steps, %d games started, %d finished", seed, steps, games,
          finished);
    // The boards are shuffled by the system's random source, so the counts vary
    // from run to run even with one seed; these only show the run got somewhere.
    QVERIFY2(games > 100, qPrintable(QStringLiteral("seed %1").arg(seed)));
    QVERIFY2(finished > 0, qPrintable(QStringLiteral("seed %1").arg(seed)));
    QVERIFY(finished > 0);
}

// The model needs no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(RandomPlayTest)
#include "tst_randomplay.moc"
