#pragma once

#include <QImage>
#include <QUuid>

// One card of the board. Cards are identified by id; the picture is shared
// between the two cards of a pair (QImage is implicitly shared).
struct MemoryCard
{
    QUuid id = QUuid::createUuid();
    QImage image;
    QUuid pairID;
    bool isFaceUp = false;
    bool isMatched = false;

    MemoryCard() = default;
    MemoryCard(QImage picture, QUuid pair) : image(std::move(picture)), pairID(pair) {}
};
