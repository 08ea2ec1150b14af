// Placeholder: the highscore store is being written; these keep the build linking.
#include "MemoryGame.h"

void MemoryGame::storeCurrentResult() {}
void MemoryGame::storeVersusResult() {}
void MemoryGame::appendHighscoreEntry(const HighscoreEntry &) {}
void MemoryGame::updateHighscoreLists(const QList<HighscoreEntry> &) {}
void MemoryGame::reloadHighscoresForCurrentSettings() {}
void MemoryGame::resetHighscores() {}
void MemoryGame::openHighscoresHTML() {}
QUrl MemoryGame::highscoreFolderURL() const { return {}; }
QUrl MemoryGame::highscoreFileURL() const { return {}; }
QList<HighscoreEntry> MemoryGame::loadAllHighscoreEntries() const { return {}; }
QString MemoryGame::buildHighscoresHTML(const QList<HighscoreEntry> &) const { return {}; }
