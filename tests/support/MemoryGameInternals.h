#pragma once

#include "HighscoreEntry.h"
#include "MemoryGame.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QUuid>

// Reaches the model's private steps and writers that no public operation
// isolates (the model declares this struct its friend). Header-only, so that
// a test program without the support library can use it too.
struct MemoryGameInternals
{
    // Writers.
    // A board of the given number of pairs, each with a picture of its own colour.
    static void deal(MemoryGame &game, int pairs)
    {
        QList<MemoryCard> cards;
        for (int i = 0; i < pairs; ++i) {
            const QUuid pair = QUuid::createUuid();
            QImage picture(4, 4, QImage::Format_RGB32);
            picture.fill(QColor::fromHsv(i * 30, 255, 255));
            cards << MemoryCard(picture, pair) << MemoryCard(picture, pair);
        }
        game.setCards(cards);
    }
    static void setFaceUp(MemoryGame &game, int index, bool up) { game.setCardFaceUp(index, up); }
    static void setElapsed(MemoryGame &game, int seconds) { game.setElapsedSeconds(seconds); }
    static void setResult(MemoryGame &game, int seconds, int failures, const QList<int> &scores = {0, 0})
    {
        game.setElapsedSeconds(seconds);
        game.setFailedAttempts(failures);
        game.setPlayerScores(scores);
    }
    static void setHighscores(MemoryGame &game, const QList<HighscoreEntry> &times,
                              const QList<HighscoreEntry> &failures, const QList<HighscoreEntry> &versus)
    {
        game.setBestTimeScores(times);
        game.setBestFailureScores(failures);
        game.setBestVersusScores(versus);
    }

    // Dealing.
    static void loadRound(MemoryGame &game, int round) { game.loadRound(round); }
    static void showLocalizedAlert(MemoryGame &game, const char *message, const char *info)
    {
        game.showLocalizedAlert(message, info);
    }

    // Sounds.
    static void playCardFlipSound(MemoryGame &game) { game.playCardFlipSound(); }
    static void playCardDoneSound(MemoryGame &game) { game.playCardDoneSound(); }
    static void playCardResetSound(MemoryGame &game) { game.playCardResetSound(); }
    static void playDoneSound(MemoryGame &game) { game.playDoneSound(); }

    // Highscores.
    static void storeSolo(MemoryGame &game) { game.storeCurrentResult(); }
    static void storeVersus(MemoryGame &game) { game.storeVersusResult(); }
    static void append(MemoryGame &game, const HighscoreEntry &entry) { game.appendHighscoreEntry(entry); }
};
