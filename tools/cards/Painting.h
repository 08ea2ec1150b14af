#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QString>

#include <random>

namespace cards {

constexpr int kSize = 512;

// Reproducible random numbers. The raw output of mt19937 is fixed by the C++
// standard, the library's distributions are not, so the mapping is our own.
class Rng {
public:
    explicit Rng(quint32 seed) : engine_(seed) {}
    double uniform(double lo = 0.0, double hi = 1.0)
    {
        return lo + (hi - lo) * (double(engine_()) / 4294967296.0);
    }
    int below(int n) { return int(uniform(0.0, double(n))) % n; }

private:
    std::mt19937 engine_;
};

// A picture's subject: an emoji of the colour font, or a shape of our own.
using OwnMotif = void (*)(QPainter &p, const QRectF &box);
struct Motif {
    QString emoji;
    OwnMotif own = nullptr;
};
inline Motif emoji(const char *utf8) { return Motif{QString::fromUtf8(utf8)}; }
inline Motif drawn(OwnMotif painter) { return Motif{QString(), painter}; }

QImage canvas(int width = kSize, int height = kSize);
void beginPainting(QPainter &p, QImage &img);

// Linear mix of two colours, t = 0 gives a.
QColor mix(const QColor &a, const QColor &b, double t);
QColor withAlpha(QColor c, int alpha);

// The subject cropped to its visible pixels and scaled to fit box × box.
QImage renderMotif(const Motif &motif, int box);

// Blur in place: three box passes, close to a Gaussian of about the radius.
void blur(QImage &img, int radius);

// The subject's shape in one colour, with room around it for blurs and outlines.
QImage silhouette(const QImage &motif, const QColor &color, int padding);

void drawCentred(QPainter &p, const QImage &img, QPointF centre);
// Soft coloured light around the subject's shape, added to what is below.
void drawGlow(QPainter &p, const QImage &motif, QPointF centre, const QColor &color, int radius,
              int passes = 1);
// Solid rim of the given width around the subject's shape (sticker look).
void drawOutline(QPainter &p, const QImage &motif, QPointF centre, const QColor &color, int width);
void drawShadow(QPainter &p, const QImage &motif, QPointF centre, const QColor &color,
                QPointF offset, int blurRadius, int spread = 0);

// Stroke a path as a neon tube: blurred glow, coloured line, pale core.
void strokeNeon(QPainter &p, const QPainterPath &path, const QColor &color, qreal width);

QPainterPath regularPolygon(QPointF centre, qreal radius, int corners, qreal rotationDegrees);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees = -90);

} // namespace cards
