/*
 * Turns a card's flags and size into what QML draws: face values, a perspective matrix and picture
 * URLs. The CardDrawing methods keep no state, so a binding gets the same answer for the same
 * arguments.
 */
#include "CardFace.h"

#include "ViewMetrics.h"

#include <QtMath>
#include <algorithm>
#include <cmath>

CardFaceValues cardFaceValues(bool faceUp, bool matched, bool removeMatch)
{
    CardFaceValues v;
    const bool open = faceUp || matched;
    const bool removed = removeMatch && matched;
    // A removed card goes back to 0° with both faces and the card itself at opacity 0.
    v.angle = open && !removed ? 180 : 0;
    v.back = open ? 0 : 1;
    v.front = open && !removed ? 1 : 0;
    v.opacity = removed ? 0 : 1;
    v.outlineWidth = matched ? ViewMetrics::matchedOutlineWidth() : ViewMetrics::cardOutlineWidth();
    v.matchedOutline = matched;
    return v;
}

QMatrix4x4 cardRotationMatrix(double angle, QSizeF size)
{
    const double distance = std::max(size.width(), size.height());
    const float cx = float(size.width() / 2);
    const float cy = float(size.height() / 2);
    const double radians = qDegreesToRadians(angle);
    // Exact zeros at rest and at 90° and 180°, so that a card lying flat keeps an affine matrix.
    const auto snapped = [](double v) { return std::abs(v) < 1e-9 ? 0.0 : v; };
    const float c = float(snapped(std::cos(radians)));
    // A 100 × 100 card at 60° has its right edge at x = 50: x' = 25 and w = 1.433 give 17.4, while
    // the left edge lands at -44.1. A size of zero skips the division.
    const float s = distance > 0 ? float(snapped(std::sin(radians)) / distance) : 0.0f;
    // Relative to the centre: x' = x cos(a), w = 1 + x sin(a) / d, so the edge
    // turning away shrinks and the edge turning towards the viewer grows.
    const QMatrix4x4 projected(c, 0, 0, 0,
                               0, 1, 0, 0,
                               0, 0, 1, 0,
                               s, 0, 0, 1);
    QMatrix4x4 m;
    // Points meet the last factor first: centre to origin, projection, then back.
    m.translate(cx, cy);
    m *= projected;
    m.translate(-cx, -cy);
    return m;
}

CardFaceValues CardDrawing::faceValues(bool faceUp, bool matched, bool removeMatch) const
{
    return cardFaceValues(faceUp, matched, removeMatch);
}

QMatrix4x4 CardDrawing::rotation(double angle, double width, double height) const
{
    return cardRotationMatrix(angle, QSizeF(width, height));
}

QString CardDrawing::backSource(double side, double margin) const
{
    if (side <= 0)
        return {};
    return QStringLiteral("image://cardback/card?side=%1&margin=%2").arg(side, 0, 'g', 8).arg(margin, 0, 'g', 8);
}

QString CardDrawing::pictureSource(const QString &imageSource, double pictureWidth, double cornerRadius) const
{
    if (imageSource.isEmpty() || pictureWidth <= 0)
        return {};
    // The corner travels as a fraction of the width, 12 / 120 = 0.1, so it fits whatever pixel
    // size is drawn later.
    return imageSource + QStringLiteral("?corner=") + QString::number(cornerRadius / pictureWidth, 'g', 6);
}
