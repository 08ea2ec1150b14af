#pragma once

#include "PictureNames.h"

#include <QImage>
#include <QString>
#include <QUuid>

// One card of the board. Cards are identified by id; the picture and its name
// are shared between the two cards of a pair (QImage is implicitly shared).
struct MemoryCard
{
    QUuid id = QUuid::createUuid();
    QImage image;
    QUuid pairID;
    bool isFaceUp = false;
    bool isMatched = false;
    // In versus mode, the player (0 or 1) who found the card's pair; -1 otherwise.
    int foundBy = -1;
    // What the picture shows, for screen readers: the name its decoder gave it
    // (PictureNames), empty when it has none.
    QString pictureName;

    MemoryCard() = default;
    MemoryCard(QImage picture, QUuid pair)
        : image(std::move(picture)), pairID(pair), pictureName(image.text(PictureNames::imageTextKey))
    {
    }
};
