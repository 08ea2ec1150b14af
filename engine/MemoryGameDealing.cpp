// Placeholder: the dealing of rounds is being written; these keep the build linking.
#include "MemoryGame.h"

#include "PhotoLibrary.h"

void MemoryGame::loadRound(int round)
{
    m_firstSelectedIndex.reset();
    m_isCheckingPair = false;
    setCurrentRound(round);
    updateHeaderForCurrentTurn();
}

QList<QImage> MemoryGame::loadImagesFromBundle()
{
    return {};
}

QList<QImage> MemoryGame::loadImagesFromPhotoLibrary()
{
    return {};
}

std::optional<PhotoAlbum> MemoryGame::fetchPhotoAlbum(const QString &)
{
    return std::nullopt;
}

void MemoryGame::showLocalizedAlert(const char *, const char *)
{
}
