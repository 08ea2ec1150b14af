/*
 * Drives a MemoryGame through cards() and flipCard. The helpers read the board afresh to find
 * positions, then flip the cards there. Positions hold only for the current board, while a pair's
 * id also finds its cards after others have been flipped, so findPairs works by id.
 */
#include "GameDriver.h"

#include "ManualScheduler.h"

#include <QHash>
#include <QtTest>

namespace GameDriver {

void tap(MemoryGame &game, int position)
{
    QVERIFY2(position >= 0 && position < game.cards().size(), "no card at this position");
    game.flipCard(game.cards().at(position));
}

QList<QPair<int, int>> pairPositions(const MemoryGame &game)
{
    QList<QPair<int, int>> pairs;
    // Maps a pair's id to its index in pairs. A board A B B A gives (0, 3), (1, 2); second stays
    // -1 until the partner turns up.
    QHash<QUuid, qsizetype> slot;
    const QList<MemoryCard> &cards = game.cards();
    for (int i = 0; i < cards.size(); ++i) {
        const auto found = slot.constFind(cards.at(i).pairID);
        if (found == slot.constEnd()) {
            slot.insert(cards.at(i).pairID, pairs.size());
            pairs.append({i, -1});
        } else {
            pairs[*found].second = i;
        }
    }
    return pairs;
}

std::optional<QPair<int, int>> positionsOf(const MemoryGame &game, const QUuid &pairID)
{
    for (const QPair<int, int> &pair : pairPositions(game)) {
        if (game.cards().at(pair.first).pairID == pairID)
            return pair;
    }
    return std::nullopt;
}

std::optional<QPair<int, int>> missPositions(const MemoryGame &game)
{
    const QList<MemoryCard> &cards = game.cards();
    for (int i = 0; i < cards.size(); ++i) {
        // Face-up cards are passed over as well as matched ones, so both taps turn a hidden card.
        if (cards.at(i).isFaceUp || cards.at(i).isMatched)
            continue;
        for (int j = i + 1; j < cards.size(); ++j) {
            if (!cards.at(j).isFaceUp && !cards.at(j).isMatched && cards.at(j).pairID != cards.at(i).pairID)
                return QPair<int, int>{i, j};
        }
    }
    return std::nullopt;
}

void findPair(MemoryGame &game, const QUuid &pairID)
{
    const auto pair = positionsOf(game, pairID);
    QVERIFY2(pair.has_value(), "no such pair on the board");
    // Tapping the second card may replace the board, so take both cards first.
    const MemoryCard first = game.cards().at(pair->first);
    const MemoryCard second = game.cards().at(pair->second);
    game.flipCard(first);
    game.flipCard(second);
}

void findPairs(MemoryGame &game, int count)
{
    // The ids are gathered before the first flip, because the flips change the matched state and
    // may replace the board.
    QList<QUuid> open;
    for (const QPair<int, int> &pair : pairPositions(game)) {
        if (!game.cards().at(pair.first).isMatched)
            open.append(game.cards().at(pair.first).pairID);
    }
    QVERIFY2(count <= open.size(), "fewer pairs open than asked for");
    for (int i = 0; i < count; ++i)
        findPair(game, open.at(i));
}

void clearBoard(MemoryGame &game)
{
    int open = 0;
    for (const MemoryCard &card : game.cards())
        open += card.isMatched ? 0 : 1;
    // Counting cards gives twice the number of pairs: 12 cards with 4 matched leave 8 open, so 4
    // pairs to find.
    findPairs(game, open / 2);
}

void missAndWait(MemoryGame &game, ManualScheduler &scheduler)
{
    const auto miss = missPositions(game);
    QVERIFY2(miss.has_value(), "no two different cards left to miss with");
    tap(game, miss->first);
    tap(game, miss->second);
    // The clock is manual, so the pause after a miss ends only when it is moved on.
    scheduler.advance(1000);
}

} // namespace GameDriver
