/*
 * Forwards static calls to members of MemoryGame, so that a test can run a single step, such as
 * loading one round or playing one sound. It holds no state and adds no checks; MemoryGame has to
 * declare it a friend.
 */
#pragma once

#include "MemoryGame.h"

// Reaches the model's private steps that no public operation isolates.
struct MemoryGameInternals
{
    static QList<QImage> loadImagesFromBundle(MemoryGame &game) { return game.loadImagesFromBundle(); }
    static void loadRound(MemoryGame &game, int round) { game.loadRound(round); }
    static void showLocalizedAlert(MemoryGame &game, const char *message, const char *info)
    {
        game.showLocalizedAlert(message, info);
    }
    static void playCardFlipSound(MemoryGame &game) { game.playCardFlipSound(); }
    static void playCardDoneSound(MemoryGame &game) { game.playCardDoneSound(); }
    static void playCardResetSound(MemoryGame &game) { game.playCardResetSound(); }
    static void playDoneSound(MemoryGame &game) { game.playDoneSound(); }
};
