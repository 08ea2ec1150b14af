// Cyberpunk: neon tubes, circuit traces and digital rain on near-black.
#include "Decks.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

namespace cards {

namespace {

// Supplies a deck in which one paint routine serves all cards, and each row's motif, two colours
// and variant number make the difference. The routine builds a picture in layers from back to
// front: tinted gradient, random or regular pattern, edge bars, dark centre, framed panel, glowing
// motif, scan lines. The order of those steps therefore decides what covers what. Pattern and
// frame are both derived from the variant by remainder. The random steps share one Rng by
// reference, so an extra draw in one of them shifts every later one.
const QColor cyan(0x00, 0xE5, 0xFF), magenta(0xFF, 0x2B, 0xD6), lime(0x7C, 0xFF, 0x3A);
const QColor yellow(0xFF, 0xE6, 0x3A), red(0xFF, 0x33, 0x55), blue(0x3D, 0x7B, 0xFF);
const QColor orange(0xFF, 0x8A, 0x1F), mint(0x2D, 0xFF, 0xB3), violet(0xA8, 0x55, 0xFF);
const QColor pink(0xFF, 0x6A, 0xA8), gold(0xFF, 0xC4, 0x00), ice(0x9F, 0xE8, 0xFF);

void paintGrid(QPainter &p, const QColor &accent)
{
    p.setPen(QPen(withAlpha(accent, 60), 1.5));
    for (int x = 16; x < kSize; x += 32)
        p.drawLine(x, 0, x, kSize);
    for (int y = 16; y < kSize; y += 32)
        p.drawLine(0, y, kSize, y);
}

void paintCircuit(QPainter &p, const QColor &accent, Rng &rng)
{
    QPainterPath traces;
    QList<QPointF> pads;
    for (int t = 0; t < 16; ++t) {
        QPointF pt(32 * (1 + rng.below(15)), 32 * (1 + rng.below(15)));
        traces.moveTo(pt);
        pads << pt;
        const int segments = 2 + rng.below(3);
        for (int s = 0; s < segments; ++s) {
            // Both diagonals have positive y, so they run downwards on screen; the range of the
            // draw must match the number of entries in dirs.
            const int dir = rng.below(6); // straight lines and 45° bends
            // Whole multiples of 32 keep every corner on the lattice of the starting points. A
            // diagonal applies len to both axes: from (64, 64) with direction 4 and len 96 the
            // trace reaches (160, 160).
            const qreal len = 32 * (1 + rng.below(4));
            static const QPointF dirs[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, 1}};
            pt += dirs[dir] * len;
            traces.lineTo(pt);
        }
        pads << pt;
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(withAlpha(accent, 110), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(traces);
    p.setPen(QPen(withAlpha(accent, 160), 3));
    // The near-black fill hides the trace ends under each pad, so pads look like open rings; this
    // works only because they are drawn after the traces.
    p.setBrush(QColor(0x08, 0x06, 0x10));
    for (const QPointF &pad : pads)
        p.drawEllipse(pad, 6, 6);
}

void paintRain(QPainter &p, const QColor &accent, Rng &rng)
{
    p.setPen(Qt::NoPen);
    for (int column = 0; column < kSize / 16; ++column) {
        const int drops = 1 + rng.below(3);
        for (int d = 0; d < drops; ++d) {
            // The head may lie up to 120 below the canvas, which leaves just the tail of such a
            // drop visible at the bottom edge.
            const qreal head = rng.uniform(0, kSize + 120);
            const int length = 4 + rng.below(10);
            for (int k = 0; k < length; ++k) {
                // Cells climb from the bright head at k = 0 and fade upwards. In integer
                // arithmetic a drop of length 10 goes 190, 110, 100 and so on down to 30, so even
                // the last cell stays visible.
                const int alpha = k == 0 ? 190 : 120 - 100 * k / length;
                p.setBrush(withAlpha(k == 0 ? mix(accent, Qt::white, 0.6) : accent, alpha));
                p.drawRect(QRectF(column * 16 + 4, head - k * 14, 8, 10));
            }
        }
    }
}

// Returns only the outline, centred on the card, so that the caller can use the same path for the
// panel fill and the neon edge. Kinds 0 to 3 have their own case and any other value gets the last
// polygon.
QPainterPath frameShape(int kind)
{
    const QPointF c(kSize / 2.0, kSize / 2.0);
    QPainterPath path;
    switch (kind) {
    case 0: path.addEllipse(c, 200, 200); break;
    case 1: path = regularPolygon(c, 212, 6, 0); break;
    case 2: path = regularPolygon(c, 228, 4, -90); break;
    case 3: path.addRoundedRect(QRectF(c.x() - 188, c.y() - 188, 376, 376), 48, 48); break;
    default: path = regularPolygon(c, 210, 8, 22.5); break;
    }
    return path;
}

QImage paintCyberpunk(const CardSpec &card, Rng &rng)
{
    QImage img = canvas();
    QPainter p;
    beginPainting(p, img);
    const QColor &accent = card.main;

    QLinearGradient base(0, 0, 0, kSize);
    base.setColorAt(0, mix(QColor(0x06, 0x04, 0x0C), accent, 0.08));
    base.setColorAt(1, mix(QColor(0x0E, 0x07, 0x1E), accent, 0.22));
    p.fillRect(img.rect(), base);

    // The remainder by 3 here and by 5 for the frame combine into 15 different pairs before
    // repeating. Variant 7, for example, gives the circuit (7 % 3 = 1) and frame kind 2 (7 % 5 =
    // 2).
    switch (card.variant % 3) {
    case 0: paintGrid(p, accent); break;
    case 1: paintCircuit(p, accent, rng); break;
    default: paintRain(p, accent, rng); break;
    }

    // Glitch bars along the edges in the second colour.
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        const qreal y = rng.uniform(20, kSize - 30);
        const qreal w = rng.uniform(40, 150);
        const bool leftSide = rng.below(2) == 0;
        p.setBrush(withAlpha(card.second, 150));
        p.drawRect(QRectF(leftSide ? 0 : kSize - w, y, w, rng.uniform(4, 10)));
    }

    // Darken the centre so the subject stands out from the pattern.
    QRadialGradient hole(kSize / 2.0, kSize / 2.0, 210);
    hole.setColorAt(0, QColor(0, 0, 0, 210));
    hole.setColorAt(0.8, QColor(0, 0, 0, 150));
    // The last stop is fully transparent and extends past the radius of 210, so filling the whole
    // image leaves the corners at full strength.
    hole.setColorAt(1, QColor(0, 0, 0, 0));
    p.fillRect(img.rect(), hole);

    const QPainterPath frame = frameShape(card.variant % 5);
    QRadialGradient inside(kSize / 2.0, kSize / 2.0, 220);
    inside.setColorAt(0, mix(QColor(0x05, 0x03, 0x0A), card.second, 0.40));
    inside.setColorAt(1, mix(QColor(0x05, 0x03, 0x0A), card.second, 0.12));
    p.fillPath(frame, inside);
    strokeNeon(p, frame, accent, 11);

    const QPointF centre(kSize / 2.0, kSize / 2.0);
    const QImage motif = renderMotif(card.motif, 305);
    // The glow has to come before the motif, which would otherwise be tinted by it.
    drawGlow(p, motif, centre, withAlpha(accent, 220), 16, 2);
    drawCentred(p, motif, centre);

    // CRT scan lines over the whole picture.
    for (int y = 0; y < kSize; y += 4)
        p.fillRect(QRectF(0, y, kSize, 1.5), QColor(0, 0, 0, 45));
    return img;
}

} // namespace

Deck cyberpunkDeck()
{
    // Variants count up by row, so the 30 rows go through each pairing of pattern and frame twice.
    // A new row should continue the count to keep neighbouring cards different.
    return Deck{QStringLiteral("Cyberpunk"), QStringLiteral("jpg"), paintCyberpunk,
                {
                    {"robot", emoji("🤖"), cyan, magenta, 0},
                    {"bionic-arm", emoji("🦾"), magenta, cyan, 1},
                    {"saucer", emoji("🛸"), lime, violet, 2},
                    {"dna", emoji("🧬"), yellow, blue, 3},
                    {"battery", emoji("🔋"), red, cyan, 4},
                    {"pill", emoji("💊"), blue, pink, 5},
                    {"headphones", emoji("🎧"), orange, cyan, 6},
                    {"plug", emoji("🔌"), mint, magenta, 7},
                    {"lightning", emoji("⚡"), violet, yellow, 8},
                    {"brain", emoji("🧠"), cyan, pink, 9},
                    {"eye", emoji("👁️"), pink, cyan, 10},
                    {"crystal-ball", emoji("🔮"), gold, violet, 11},
                    {"gem", emoji("💎"), magenta, blue, 12},
                    {"motorbike", emoji("🏍️"), ice, red, 13},
                    {"satellite", emoji("🛰️"), orange, blue, 14},
                    {"dragon", emoji("🐉"), violet, lime, 15},
                    {"scorpion", emoji("🦂"), blue, orange, 16},
                    {"spider", emoji("🕷️"), lime, red, 17},
                    {"ramen", emoji("🍜"), mint, orange, 18},
                    {"ninja", emoji("🥷"), red, ice, 19},
                    {"test-tube", emoji("🧪"), pink, lime, 20},
                    {"skull", emoji("💀"), blue, magenta, 21},
                    {"radiation", emoji("☢️"), magenta, yellow, 22},
                    {"pager", emoji("📟"), yellow, mint, 23},
                    {"laptop", emoji("💻"), pink, cyan, 24},
                    {"globe", emoji("🌐"), orange, violet, 25},
                    {"magnet", emoji("🧲"), cyan, red, 26},
                    {"lantern", emoji("🏮"), ice, pink, 27},
                    {"bat", emoji("🦇"), yellow, violet, 28},
                    {"squid", emoji("🦑"), lime, pink, 29},
                }};
}

} // namespace cards
