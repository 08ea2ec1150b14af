#pragma once

#include "Painting.h"

#include <QList>

namespace cards {

struct CardSpec {
    QString name;   // file name without number and extension
    Motif motif;
    QColor main;    // the colour that should dominate the card at a glance
    QColor second;
    int variant;    // which background pattern of the deck
};

struct Deck {
    QString folder;
    QString extension; // "jpg" for busy pictures, "png" for flat ones
    QImage (*paint)(const CardSpec &card, Rng &rng);
    QList<CardSpec> cards;
};

Deck cyberpunkDeck();
Deck kidsDeck();
Deck seventiesDeck();
Deck eightiesDeck();

} // namespace cards
