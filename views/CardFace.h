#pragma once

#include <QMatrix4x4>
#include <QSizeF>

// What a card view draws for the flags of its card: the rotation of the whole
// card, the opacities of its two faces and of the card, and the front outline.
struct CardFaceValues
{
    double angle = 0;   // degrees about the vertical centre line
    double back = 1;    // opacity of the back layer
    double front = 0;   // opacity of the front layer
    double opacity = 1; // opacity of the whole card
    double outlineWidth = 2;
    bool matchedOutline = false;

    friend bool operator==(const CardFaceValues &, const CardFaceValues &) = default;
};

CardFaceValues cardFaceValues(bool faceUp, bool matched, bool removeMatch);

// Rotation by angle degrees about the vertical line through the centre of a
// size.width() × size.height() item, projected back onto the screen with a
// vanishing point at a distance of the item's larger side (perspective factor
// 1): the card narrows to a line at 90° and shows its mirror image beyond.
QMatrix4x4 cardRotationMatrix(double angle, QSizeF size);
