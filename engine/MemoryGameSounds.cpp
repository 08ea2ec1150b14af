// Placeholder: the sound effects are being written; these keep the build linking.
#include "MemoryGame.h"

#include "AudioPlayer.h"

void MemoryGame::playCardFlipSound() { playSound(QStringLiteral("card_flip")); }
void MemoryGame::playCardDoneSound() { playSound(QStringLiteral("card_done")); }
void MemoryGame::playCardResetSound() { playSound(QStringLiteral("card_reset")); }
void MemoryGame::playDoneSound() { playSound(QStringLiteral("done")); }
void MemoryGame::playSound(const QString &) {}
