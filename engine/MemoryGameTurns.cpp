/*
 * Handles a player's move, from the tapped card to the outcome of the pair. The first card is
 * remembered by its index; the second either completes a match at once or schedules turnBack a
 * second later. Until the pair is resolved the checking flag refuses further flips. A match that
 * completes the board hands over to advanceToNextRoundIfNeeded.
 */
#include "MemoryGame.h"

#include "Localization.h"

#include <QPointer>

void MemoryGame::flipCardWithId(const QString &cardId)
{
    const QUuid id = QUuid::fromString(cardId);
    for (const MemoryCard &card : cards()) {
        if (card.id == id) {
            flipCard(card);
            return;
        }
    }
}

void MemoryGame::flipCard(const MemoryCard &card)
{
    // While a deal is pending the board on show is being replaced.
    if (!m_isGameActive || m_isCheckingPair || m_dealPending)
        return;
    // The card passed in serves only to find the index by its id; whether it is face up or matched
    // is read from the current board, since the caller's card may be an older copy.
    const QList<MemoryCard> &board = cards();
    int index = -1;
    for (int i = 0; i < board.size(); ++i) {
        if (board.at(i).id == card.id) {
            index = i;
            break;
        }
    }
    if (index < 0 || board.at(index).isFaceUp || board.at(index).isMatched)
        return;

    // The clock starts with the first accepted flip, not with the deal. The flag stays set for the
    // rest of the game, so later rounds do not restart it.
    if (!m_timerStarted) {
        m_timerStarted = true;
        startTimer();
    }
    playCardFlipSound();
    setCardFaceUp(index, true);

    if (!m_firstSelectedIndex) {
        m_firstSelectedIndex = index;
        if (m_isVersusMode)
            setHeaderText(Localization::format("player_choose_second_card", {currentPlayerInLine()}));
        return;
    }

    setIsCheckingPair(true);
    const int first = *m_firstSelectedIndex;
    if (cards().at(first).pairID != cards().at(index).pairID) {
        setFailedAttempts(m_failedAttempts + 1);
        const int player = m_currentPlayerIndex;
        const quint64 game = m_gameNumber;
        QPointer<MemoryGame> self(this);
        // The first index stays selected during the pause, and the player and game number are
        // captured as they are now, for turnBack to use.
        m_services.scheduler->after(1000, [self, first, index, player, game] {
            if (self)
                self->turnBack(first, index, player, game);
        });
        return;
    }

    playCardDoneSound();
    const int finder = m_isVersusMode ? m_currentPlayerIndex : -1;
    setCardMatched(first, true, finder);
    setCardMatched(index, true, finder);
    if (m_isVersusMode) {
        setPlayerScore(m_currentPlayerIndex, m_playerScores.at(m_currentPlayerIndex) + 1);
        setHeaderText(Localization::format("player_found_pair", {currentPlayerInLine()}));
    }
    // The selection is cleared before the round can advance, so that the next board starts without
    // a first card.
    m_firstSelectedIndex.reset();
    setIsCheckingPair(false);

    const QList<MemoryCard> &now = cards();
    if (std::all_of(now.begin(), now.end(), [](const MemoryCard &c) { return c.isMatched; }))
        advanceToNextRoundIfNeeded();
}

void MemoryGame::turnBack(int first, int second, int playerIndex, quint64 game)
{
    // A new game started during the pause has its own board and move; this
    // turn-back belongs to the old one. One ended by endGame still resolves.
    if (game != m_gameNumber)
        return;
    playCardResetSound();
    setCardFaceUp(first, false);
    setCardFaceUp(second, false);
    m_firstSelectedIndex.reset();
    setIsCheckingPair(false);
    if (m_isVersusMode) {
        // The turn passes only after a mismatch: player 0 gives 1, and player 1 gives 2 % 2 = 0. A
        // found pair keeps the turn.
        setCurrentPlayerIndex((playerIndex + 1) % 2);
        setHeaderText(Localization::format("player_turn", {currentPlayerInLine()}));
    }
}

void MemoryGame::playCardFlipSound() { m_sounds.play(QStringLiteral("card_flip")); }
void MemoryGame::playCardDoneSound() { m_sounds.play(QStringLiteral("card_done")); }
void MemoryGame::playCardResetSound() { m_sounds.play(QStringLiteral("card_reset")); }
void MemoryGame::playDoneSound() { m_sounds.play(QStringLiteral("done")); }
