#pragma once

#include "CardListModel.h"
#include "HighscoreEntry.h"
#include "MemoryGame.h"

#include <QtQml/qqml.h>

// The engine's types as the views' QML sees them. The engine is no QML module
// of its own; its metatypes tell the QML tools the types' members.

struct MemoryGameForeign
{
    Q_GADGET
    QML_FOREIGN(MemoryGame)
    QML_NAMED_ELEMENT(MemoryGame)
    QML_UNCREATABLE("The application makes the game.")
};

struct CardListModelForeign
{
    Q_GADGET
    QML_FOREIGN(CardListModel)
    QML_NAMED_ELEMENT(CardListModel)
    QML_UNCREATABLE("The game holds its board.")
};

// The highscore record: a value with typed fields.
struct HighscoreEntryForeign
{
    Q_GADGET
    QML_FOREIGN(HighscoreEntry)
    QML_VALUE_TYPE(highscoreEntry)
};
