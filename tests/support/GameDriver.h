#pragma once

#include "MemoryGame.h"

#include <QList>
#include <QPair>
#include <QUuid>
#include <optional>

class ManualScheduler;

// Plays through the model the way a player taps cards.
namespace GameDriver {
// Taps the card at this board position.
void tap(MemoryGame &game, int position);
// The positions of the two cards of each pair, in the order the pairs first appear on the board.
QList<QPair<int, int>> pairPositions(const MemoryGame &game);
// The positions of the two cards of one pair; empty when no card has the id.
std::optional<QPair<int, int>> positionsOf(const MemoryGame &game, const QUuid &pairID);
// Two face-down cards of different pairs, if the board still has them.
std::optional<QPair<int, int>> missPositions(const MemoryGame &game);
// Taps both cards of the pair.
void findPair(MemoryGame &game, const QUuid &pairID);
// Finds `count` of the pairs still open on the board, in board order.
void findPairs(MemoryGame &game, int count);
// Finds every pair still open on this board (the last one may deal the next round).
void clearBoard(MemoryGame &game);
// Taps two cards of different pairs and lets the one-second pause pass.
void missAndWait(MemoryGame &game, ManualScheduler &scheduler);
}
