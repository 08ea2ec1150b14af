/*
 * Binds four game events to the effect names that m_sounds.play receives, one fixed name per
 * method.
 */
#include "MemoryGame.h"

void MemoryGame::playCardFlipSound() { m_sounds.play(QStringLiteral("card_flip")); }
void MemoryGame::playCardDoneSound() { m_sounds.play(QStringLiteral("card_done")); }
void MemoryGame::playCardResetSound() { m_sounds.play(QStringLiteral("card_reset")); }
void MemoryGame::playDoneSound() { m_sounds.play(QStringLiteral("done")); }
