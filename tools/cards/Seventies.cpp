// 70s: sunbursts, rainbow arcs, wavy bands and flower power in warm colours,
// subjects with a cream rim and a hard brown offset shadow like old prints.
#include "Decks.h"
#include "OwnMotifs.h"

#include <QPainterPath>
#include <QtMath>

namespace cards {

namespace {

// Paints one deck of cards from a table that gives each subject two colours and a background
// pattern. paintSeventies lets the pattern cover the whole canvas, then lays the shadow and the
// rimmed subject over it, so the order of the calls is the order of the layers. Only the daisies
// use the random generator; the other patterns follow from the two colours alone.
const QColor teal(0x2E, 0x7D, 0x7A), avocado(0x8C, 0x9A, 0x3C), plum(0x7B, 0x3F, 0x61);
const QColor rust(0xB7, 0x41, 0x2E), olive(0x5E, 0x6B, 0x2E), mustard(0xE3, 0xA7, 0x2F);
const QColor dustyPink(0xE3, 0x92, 0x8B), orange(0xE8, 0x76, 0x2B), chocolate(0x4A, 0x2C, 0x1D);
const QColor tangerine(0xF3, 0x9A, 0x3B), cream(0xF2, 0xE2, 0xC0), gold(0xF0, 0xC2, 0x4B);
const QColor ink(0x3B, 0x23, 0x14);

// The table stores one of these as a card's variant. A new pattern also needs a case in
// paintSeventies, or it comes out as daisies.
enum Pattern { Sunburst, Arcs, Waves, Rings, Daisies };

// Of the palette only cream is lighter than 200, at (242 + 192) / 2 = 217, so the telephone's rays
// come from the accent.
void paintSunburst(QPainter &p, const QColor &main, const QColor &accent)
{
    p.fillRect(QRect(0, 0, kSize, kSize), main);
    const QPointF c(kSize / 2.0, kSize / 2.0);
    p.setPen(Qt::NoPen);
    // Pale rays vanish on a pale ground; there the accent gives the rays.
    p.setBrush(main.lightness() > 200 ? mix(main, accent, 0.45) : mix(main, cream, 0.3));
    for (int i = 0; i < 12; ++i) {
        QPainterPath ray;
        ray.moveTo(c);
        // Radius 400 reaches past the corners, about 362 from the centre, so the rays' curved ends
        // stay out of sight.
        ray.arcTo(QRectF(c.x() - 400, c.y() - 400, 800, 800), i * 30.0, 15.0);
        ray.closeSubpath();
        p.drawPath(ray);
    }
}

void paintArcs(QPainter &p, const QColor &main, const QColor &accent)
{
    p.fillRect(QRect(0, 0, kSize, kSize), mix(main, cream, 0.55));
    // The centre lies below the canvas, so only the upper parts of the discs show. The largest
    // rises to 552 - 560 = -8, but the top corners are about 608 away and keep the ground colour.
    const QPointF c(kSize / 2.0, kSize + 40.0);
    const QColor bands[] = {main, accent, mix(main, cream, 0.55), main, mix(main, ink, 0.3)};
    p.setPen(Qt::NoPen);
    qreal r = 560;
    // Largest first: each disc leaves a band 70 wide of the one before.
    for (const QColor &band : bands) {
        p.setBrush(band);
        p.drawEllipse(c, r, r);
        r -= 70;
    }
}

// Needs no ground fill: band -1 starts above the canvas, at -40 or higher, and its shape runs down
// past the bottom edge. Each later band covers all but a strip 58 high of the one before.
void paintWaves(QPainter &p, const QColor &main, const QColor &accent)
{
    const QColor bands[] = {main, mix(main, cream, 0.45), accent, mix(main, cream, 0.45)};
    p.setPen(Qt::NoPen);
    for (int band = -1; band < 10; ++band) {
        QPainterPath wave;
        const qreal top = band * 58;
        wave.moveTo(0, top);
        for (int x = 0; x <= kSize; x += 8)
            wave.lineTo(x, top + 18 * std::sin(x / 512.0 * 2 * M_PI * 1.5));
        wave.lineTo(kSize, kSize + 60);
        wave.lineTo(0, kSize + 60);
        wave.closeSubpath();
        // Adding 4 keeps the index from going negative: band -1 gives 3, where -1 % 4 would be -1.
        p.setBrush(bands[(band + 4) % 4]);
        p.drawPath(wave);
    }
}

// The first disc, of radius 380, covers even the corners and so serves as the ground.
void paintRings(QPainter &p, const QColor &main, const QColor &accent)
{
    const QPointF c(kSize / 2.0, kSize / 2.0);
    p.setPen(Qt::NoPen);
    int i = 0;
    for (qreal r = 380; r > 0; r -= 38, ++i) {
        // Even discs are main; of the odd ones 1, 5 and 9 are pale, 3 and 7 accent.
        p.setBrush(i % 2 == 0 ? main : (i % 4 == 1 ? mix(main, cream, 0.4) : accent));
        p.drawEllipse(c, r, r);
    }
}

// Each flower takes seven numbers from rng, its size and then one turn per petal. One call more or
// fewer changes the flowers after it.
void paintDaisies(QPainter &p, const QColor &main, const QColor &accent, Rng &rng)
{
    p.fillRect(QRect(0, 0, kSize, kSize), main);
    p.setPen(Qt::NoPen);
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            const QPointF c(col * 150 + (row % 2) * 75 + 10, row * 150 + 30);
            const qreal r = rng.uniform(46, 62);
            p.setBrush(row % 2 == col % 2 ? mix(main, cream, 0.5) : accent);
            for (int petal = 0; petal < 6; ++petal) {
                const qreal a = petal * M_PI / 3 + rng.uniform(0, 0.2);
                p.drawEllipse(QPointF(c.x() + r * 0.55 * std::cos(a), c.y() + r * 0.55 * std::sin(a)), r * 0.42,
                              r * 0.42);
            }
            // Painted last to hide the petals' inner ends, which start at 0.55 - 0.42 = 0.13 r.
            p.setBrush(ink);
            p.drawEllipse(c, r * 0.3, r * 0.3);
        }
    }
}

QImage paintSeventies(const CardSpec &card, Rng &rng)
{
    QImage img = canvas();
    QPainter p;
    beginPainting(p, img);
    switch (card.variant) {
    case Sunburst: paintSunburst(p, card.main, card.second); break;
    case Arcs: paintArcs(p, card.main, card.second); break;
    case Waves: paintWaves(p, card.main, card.second); break;
    case Rings: paintRings(p, card.main, card.second); break;
    default: paintDaisies(p, card.main, card.second, rng); break;
    }
    // Moved up and left by 6 to balance the shadow, which lies 13 down and right.
    const QPointF centre(kSize / 2.0 - 6, kSize / 2.0 - 6);
    const QImage motif = renderMotif(card.motif, 310);
    // Leaves 12 on each side for the rim of 9.
    QImage rimmed = canvas(motif.width() + 24, motif.height() + 24);
    {
        QPainter r;
        beginPainting(r, rimmed);
        const QPointF mid(rimmed.width() / 2.0, rimmed.height() / 2.0);
        drawOutline(r, motif, mid, cream, 9);
        drawCentred(r, motif, mid);
    }
    // Made from the rimmed picture so that the shadow includes the rim, and drawn first so that it
    // stays underneath.
    drawCentred(p, silhouette(rimmed, withAlpha(ink, 230), 0), centre + QPointF(13, 13));
    drawCentred(p, rimmed, centre);
    return img;
}

} // namespace

Deck seventiesDeck()
{
    // The order counts: writeDeck numbers and seeds the cards by position, so an entry added in
    // the middle renames the later files and changes their daisies.
    return Deck{QStringLiteral("70s"), QStringLiteral("jpg"), paintSeventies,
                {
                    {"sunflower", emoji("🌻"), teal, mustard, Sunburst},
                    {"hibiscus", emoji("🌺"), avocado, cream, Arcs},
                    {"disco-dancer", emoji("🕺"), plum, gold, Waves},
                    {"mirror-ball", emoji("🪩"), rust, orange, Rings},
                    {"radio", emoji("📻"), olive, gold, Daisies},
                    {"roller-skate", emoji("🛼"), mustard, rust, Sunburst},
                    {"vinyl", drawn(own::vinylRecord), cream, orange, Rings},
                    {"cactus", emoji("🌵"), dustyPink, orange, Arcs},
                    {"camper-van", emoji("🚐"), orange, chocolate, Waves},
                    {"saxophone", emoji("🎷"), chocolate, rust, Sunburst},
                    {"television", emoji("📺"), tangerine, chocolate, Daisies},
                    {"mushroom", emoji("🍄"), teal, cream, Rings},
                    {"camera", emoji("📷"), gold, rust, Arcs},
                    {"pineapple", emoji("🍍"), plum, dustyPink, Sunburst},
                    {"peace", drawn(own::peaceSign), olive, orange, Waves},
                    {"cherries", emoji("🍒"), mustard, cream, Daisies},
                    {"house-plant", emoji("🪴"), rust, mustard, Sunburst},
                    {"cocktail", emoji("🍸"), dustyPink, teal, Rings},
                    {"microphone", emoji("🎙️"), avocado, gold, Waves},
                    {"telephone", emoji("☎️"), cream, mustard, Sunburst},
                    {"banjo", emoji("🪕"), plum, orange, Arcs},
                    {"drum", emoji("🥁"), olive, mustard, Rings},
                    {"peach", emoji("🍑"), teal, orange, Daisies},
                    {"bowling", emoji("🎳"), rust, cream, Arcs},
                    {"smiley", drawn(own::smiley), chocolate, orange, Rings},
                    {"yarn", emoji("🧶"), avocado, mustard, Daisies},
                    {"owl", emoji("🦉"), orange, cream, Sunburst},
                    {"boot", emoji("👢"), tangerine, teal, Arcs},
                    {"skateboard", emoji("🛹"), gold, teal, Waves},
                    {"avocado", emoji("🥑"), chocolate, mustard, Daisies},
                }};
}

} // namespace cards
