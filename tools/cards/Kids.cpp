// Kids: friendly animals and things as white-rimmed stickers on bright patterns.
#include "Decks.h"

#include <QPainterPath>
#include <QtMath>

namespace cards {

namespace {

// Backgrounds for the table in kidsDeck. paintKids fills the card with one of these and gets the
// pattern colour by lightening it, so a new entry needs to be clearly darker than white: otherwise
// both the pattern and the sticker's white rim fade into it.
const QColor sunshine(0xFF, 0xD9, 0x3B), sky(0x4F, 0xC3, 0xF7), grass(0x7E, 0xD9, 0x57);
const QColor pink(0xFF, 0x8F, 0xC8), orange(0xFF, 0x9F, 0x43), purple(0xB3, 0x8C, 0xFF);
const QColor coral(0xFF, 0x6B, 0x6B), turquoise(0x2E, 0xD3, 0xC6), lime(0xC6, 0xF0, 0x4D);
const QColor royal(0x5B, 0x7C, 0xFA), peach(0xFF, 0xB3, 0x8A), mint(0x8F, 0xF0, 0xC4);
const QColor magenta(0xF2, 0x5F, 0xD0);

void paintDots(QPainter &p, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Odd rows shift by half the 72-pixel spacing. They are why the columns start at -1: in row 1
    // that dot sits at x = -72 + 36 + 20 = -16, and its radius of 17 just reaches the left edge.
    for (int row = 0; row < 8; ++row)
        for (int col = -1; col < 8; ++col)
            p.drawEllipse(QPointF(col * 72 + (row % 2) * 36 + 20, row * 68 + 24), 17, 17);
}

void paintStripes(QPainter &p, const QColor &colour)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Each band leans right by kSize on its way down, so the loop starts at -kSize; starting at 0
    // would leave the lower left half bare. Bands are 42 wide in steps of 84, which makes stripe
    // and gap equal.
    for (int x = -kSize; x < kSize; x += 84) {
        QPainterPath band;
        band.moveTo(x, 0);
        band.lineTo(x + 42, 0);
        band.lineTo(x + 42 + kSize, kSize);
        band.lineTo(x + kSize, kSize);
        band.closeSubpath();
        p.drawPath(band);
    }
}

void paintConfetti(QPainter &p, Rng &rng)
{
    static const QColor colours[] = {QColor(0xFF, 0xFF, 0xFF), QColor(0xFF, 0xE1, 0x4D), QColor(0xFF, 0x5C, 0x8A),
                                     QColor(0x4D, 0xB8, 0xFF), QColor(0x6B, 0xE0, 0x6B)};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // The 5 must match the number of colours in the array.
        p.setBrush(withAlpha(colours[rng.below(5)], 200));
        const QPointF c(rng.uniform(0, kSize), rng.uniform(0, kSize));
        // Saving and restoring keeps one piece's shift and turn from adding to the next; the
        // shapes below are all drawn around the origin.
        p.save();
        p.translate(c);
        p.rotate(rng.uniform(0, 360));
        switch (rng.below(3)) {
        case 0: p.drawEllipse(QPointF(0, 0), 8, 8); break;
        case 1: p.drawRect(QRectF(-12, -5, 24, 10)); break;
        default: p.drawPath(regularPolygon(QPointF(0, 0), 11, 3, 0)); break;
        }
        p.restore();
    }
}

void paintStars(QPainter &p, const QColor &colour, Rng &rng)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col) {
            const QPointF c(col * 110 + (row % 2) * 55 + 30 + rng.uniform(-8, 8), row * 110 + 40 + rng.uniform(-8, 8));
            // With y pointing down, -90 degrees turns the first tip upwards; the random part tilts
            // it by up to 20 degrees either way.
            p.drawPath(star(c, 26, 11, 5, -90 + rng.uniform(-20, 20)));
        }
}

void paintRays(QPainter &p, const QColor &colour)
{
    const QPointF c(kSize / 2.0, kSize / 2.0);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Sixteen steps of 22.5 degrees make the full circle, and each wedge covers half its step.
    // arcTo joins the centre to the start of the arc with a line, and closing the path adds the
    // other side. The radius of 400 carries the wedges past the card's edges towards its corners.
    for (int i = 0; i < 16; ++i) {
        QPainterPath ray;
        ray.moveTo(c);
        ray.arcTo(QRectF(c.x() - 400, c.y() - 400, 800, 800), i * 22.5, 11.25);
        ray.closeSubpath();
        p.drawPath(ray);
    }
}

QImage paintKids(const CardSpec &card, Rng &rng)
{
    QImage img = canvas();
    QPainter p;
    beginPainting(p, img);
    p.fillRect(img.rect(), card.main);
    const QColor pattern = mix(card.main, Qt::white, 0.35);
    // The remainder picks the pattern, so variant 7 gives 7 % 5 = 2, confetti. Confetti brings its
    // own colours and ignores the lightened one.
    switch (card.variant % 5) {
    case 0: paintDots(p, pattern); break;
    case 1: paintStripes(p, pattern); break;
    case 2: paintConfetti(p, rng); break;
    case 3: paintStars(p, pattern, rng); break;
    default: paintRays(p, pattern); break;
    }

    const QPointF centre(kSize / 2.0, kSize / 2.0 - 4);
    const QImage motif = renderMotif(card.motif, 330);
    // Shadow, rim and motif share one centre and must be painted in this order, as each covers the
    // middle of the one before. The shadow's spread equals the rim's width of 14, so it falls from
    // the sticker's outer edge and isn't hidden under the rim.
    drawShadow(p, motif, centre, QColor(0, 0, 0, 80), QPointF(0, 10), 10, 14);
    drawOutline(p, motif, centre, Qt::white, 14);
    drawCentred(p, motif, centre);
    return img;
}

} // namespace

// The number closing each entry runs from 0 to 29, so consecutive cards step through the five
// patterns and each pattern serves six cards. Keep the run unbroken when inserting a card, or
// neighbours may share a pattern.
Deck kidsDeck()
{
    return Deck{QStringLiteral("Kids"), QStringLiteral("jpg"), paintKids,
                {
                    {"dog", emoji("🐶"), sky, sky, 0},
                    {"cat", emoji("🐱"), purple, purple, 1},
                    {"panda", emoji("🐼"), grass, grass, 2},
                    {"frog", emoji("🐸"), pink, pink, 3},
                    {"lion", emoji("🦁"), turquoise, turquoise, 4},
                    {"pig", emoji("🐷"), lime, lime, 5},
                    {"penguin", emoji("🐧"), sunshine, sunshine, 6},
                    {"turtle", emoji("🐢"), coral, coral, 7},
                    {"octopus", emoji("🐙"), mint, mint, 8},
                    {"butterfly", emoji("🦋"), royal, royal, 9},
                    {"ladybird", emoji("🐞"), grass, grass, 10},
                    {"bee", emoji("🐝"), sky, sky, 11},
                    {"giraffe", emoji("🦒"), magenta, magenta, 12},
                    {"elephant", emoji("🐘"), orange, orange, 13},
                    {"unicorn", emoji("🦄"), purple, purple, 14},
                    {"whale", emoji("🐳"), sunshine, sunshine, 15},
                    {"crab", emoji("🦀"), turquoise, turquoise, 16},
                    {"fish", emoji("🐠"), coral, coral, 17},
                    {"owl", emoji("🦉"), lime, lime, 18},
                    {"chick", emoji("🐥"), royal, royal, 19},
                    {"dinosaur", emoji("🦕"), orange, orange, 20},
                    {"snail", emoji("🐌"), pink, pink, 21},
                    {"apple", emoji("🍎"), mint, mint, 22},
                    {"banana", emoji("🍌"), magenta, magenta, 23},
                    {"balloon", emoji("🎈"), purple, purple, 24},
                    {"teddy", emoji("🧸"), peach, peach, 25},
                    {"train", emoji("🚂"), sunshine, sunshine, 26},
                    {"car", emoji("🚗"), grass, grass, 27},
                    {"watermelon", emoji("🍉"), royal, royal, 28},
                    {"ice-cream", emoji("🍦"), coral, coral, 29},
                }};
}

} // namespace cards
