#pragma once

#include "ViewMetrics.h"

#include <QMatrix4x4>
#include <QObject>
#include <QSizeF>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a card view draws for the flags of its card: the rotation of the whole
// card, the opacities of its two faces and of the card, and the front outline.
struct CardFaceValues
{
    Q_GADGET
    QML_VALUE_TYPE(cardFaceValues)
    Q_PROPERTY(double angle MEMBER angle)
    Q_PROPERTY(double back MEMBER back)
    Q_PROPERTY(double front MEMBER front)
    Q_PROPERTY(double opacity MEMBER opacity)
    Q_PROPERTY(double outlineWidth MEMBER outlineWidth)
    Q_PROPERTY(bool matchedOutline MEMBER matchedOutline)

public:
    double angle = 0;   // degrees about the vertical centre line
    double back = 1;    // opacity of the back layer
    double front = 0;   // opacity of the front layer
    double opacity = 1; // opacity of the whole card
    double outlineWidth = ViewMetrics::cardOutlineWidth();
    bool matchedOutline = false;

    friend bool operator==(const CardFaceValues &, const CardFaceValues &) = default;
};

CardFaceValues cardFaceValues(bool faceUp, bool matched, bool removeMatch);

// Rotation by angle degrees about the vertical line through the centre of a
// size.width() × size.height() item, projected back onto the screen with a
// vanishing point at a distance of the item's larger side (perspective factor
// 1): the card narrows to a line at 90° and shows its mirror image beyond.
QMatrix4x4 cardRotationMatrix(double angle, QSizeF size);

// The drawing values above for QML, and the sources of the pictures the
// "cards" and "cardback" image providers draw.
class CardDrawing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    Q_INVOKABLE CardFaceValues faceValues(bool faceUp, bool matched, bool removeMatch) const;
    Q_INVOKABLE QMatrix4x4 rotation(double angle, double width, double height) const;
    // The URL of the card back for a card of side points with margin points around it for the shadow.
    Q_INVOKABLE QString backSource(double side, double margin) const;
    // The picture URL for a card's imageSource, with the corner radius for a picture of this width.
    Q_INVOKABLE QString pictureSource(const QString &imageSource, double pictureWidth, double cornerRadius) const;
};
