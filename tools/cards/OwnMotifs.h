#pragma once

#include <QPainter>
#include <QRectF>

// Subjects drawn by our own code where the emoji font has nothing fitting.
namespace cards::own {

void peaceSign(QPainter &p, const QRectF &box);
void vinylRecord(QPainter &p, const QRectF &box);
void smiley(QPainter &p, const QRectF &box);
void cassette(QPainter &p, const QRectF &box);
void colourCube(QPainter &p, const QRectF &box);
void pixelHeart(QPainter &p, const QRectF &box);

} // namespace cards::own
