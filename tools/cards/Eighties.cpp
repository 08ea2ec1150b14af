// 80s: synthwave sunsets over neon grids, starry night grids, Memphis-style
// confetti shapes and arcade screens.
#include "Decks.h"
#include "OwnMotifs.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

namespace cards {

namespace {

// Paints cards in one of four scenes, with the enumerator stored as the plain int variant of a
// card and cast back when painting. paintEighties first lets the scene's own painter fill the
// background, then places the motif with a halo, shadow or outline suited to that scene, and
// finally adds scan lines for Arcade. Sunset and Night share the horizon height and the
// perspective floor, which each of them paints last so that it covers whatever reaches below the
// horizon. The colours of a row change meaning with the scene, so variant and colours must be
// chosen together.
enum Scene { Sunset, Night, Memphis, Arcade };

// The y at which sky meets floor. Sky gradients, sun, mountains and grid all measure from it, so
// they move together when it changes.
constexpr qreal kHorizon = 330;

void paintGridFloor(QPainter &p, const QColor &line)
{
    QLinearGradient floor(0, kHorizon, 0, kSize);
    floor.setColorAt(0, QColor(0x1A, 0x04, 0x33));
    floor.setColorAt(1, QColor(0x07, 0x01, 0x12));
    p.fillRect(QRectF(0, kHorizon, kSize, kSize - kHorizon), floor);
    QPainterPath grid;
    // The lines aim at a point 60 above the horizon, so they are still spread out where the floor
    // begins instead of meeting in one spot.
    const QPointF vanishing(kSize / 2.0, kHorizon - 60);
    for (int i = -12; i <= 12; ++i) {
        const qreal xBottom = kSize / 2.0 + i * 70;
        const qreal t = 60.0 / (kSize - vanishing.y());
        grid.moveTo(vanishing.x() + (xBottom - vanishing.x()) * t, kHorizon);
        grid.lineTo(xBottom, kSize);
    }
    for (int k = 0; k < 9; ++k) {
        // The exponent above 1 crowds the rows towards the horizon, which gives the floor its
        // depth. Of the floor's height, k = 1 lies at about 2 %, k = 4 at about 29 % and k = 8
        // exactly on the bottom edge.
        const qreal y = kHorizon + (kSize - kHorizon) * std::pow(k / 8.0, 1.8);
        grid.moveTo(0, y);
        grid.lineTo(kSize, y);
    }
    strokeNeon(p, grid, line, 2.5);
}

void paintSunset(QPainter &p, const QColor &top, const QColor &horizon)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, top);
    sky.setColorAt(1, mix(top, horizon, 0.75));
    p.fillRect(QRectF(0, 0, kSize, kHorizon), sky);

    const QPointF c(kSize / 2.0, kHorizon - 30);
    QPainterPath sun;
    sun.addEllipse(c, 175, 175);
    QPainterPath cuts;
    for (int k = 0; k < 7; ++k) {
        // The strips begin 20 above the sun's centre and thicken by 2.2 each time: k = 0 starts at
        // y = 280 and is 3 high, k = 1 starts at 306 and is 5.2 high.
        const qreal y = c.y() - 20 + k * 26;
        cuts.addRect(QRectF(0, y, kSize, 3 + k * 2.2));
    }
    QPainterPath clip;
    clip.addRect(QRectF(0, 0, kSize, kHorizon));
    // Cutting the strips out of the path, rather than painting over it, lets the sky gradient show
    // through the slits. The clip then removes the part of the disc below the horizon.
    sun = sun.subtracted(cuts).intersected(clip);
    QLinearGradient sunFill(0, c.y() - 175, 0, kHorizon);
    sunFill.setColorAt(0, QColor(0xFF, 0xF0, 0x7A));
    sunFill.setColorAt(1, horizon);
    p.fillPath(sun, sunFill);
    paintGridFloor(p, horizon);
}

void paintNight(QPainter &p, const QColor &neon, Rng &rng)
{
    QLinearGradient sky(0, 0, 0, kHorizon);
    sky.setColorAt(0, QColor(0x03, 0x02, 0x10));
    sky.setColorAt(1, mix(QColor(0x0B, 0x05, 0x2A), neon, 0.35));
    p.fillRect(QRectF(0, 0, kSize, kHorizon), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        p.setBrush(QColor(255, 255, 255, 80 + rng.below(170)));
        const qreal r = rng.uniform(0.8, 2.4);
        p.drawEllipse(QPointF(rng.uniform(0, kSize), rng.uniform(0, kHorizon - 20)), r, r);
    }
    QPainterPath mountains;
    mountains.moveTo(0, kHorizon);
    qreal x = 0;
    // Each mountain is a peak halfway along a random width, and ends back on the horizon. A width
    // of at least 50 guarantees progress, and the last one reaches or passes the right edge, so no
    // gap remains there.
    while (x < kSize) {
        const qreal w = rng.uniform(50, 110);
        mountains.lineTo(x + w / 2, kHorizon - rng.uniform(40, 120));
        x += w;
        mountains.lineTo(x, kHorizon);
    }
    p.fillPath(mountains, QColor(0x0A, 0x03, 0x1C));
    strokeNeon(p, mountains, neon, 3);
    // Has to follow the mountains, so that the part of their neon line that spills below the
    // horizon is covered by the floor.
    paintGridFloor(p, neon);
}

void paintMemphis(QPainter &p, const QColor &base, const QColor &accent, Rng &rng)
{
    p.fillRect(QRect(0, 0, kSize, kSize), base);
    const QColor ink(0x14, 0x10, 0x1E);
    for (int i = 0; i < 16; ++i) {
        // Keep shapes near the edges; the middle belongs to the subject.
        QPointF c;
        // Draws new positions until one is at least 150 from the centre, so the number of random
        // values used varies from shape to shape.
        do {
            c = QPointF(rng.uniform(10, kSize - 10), rng.uniform(10, kSize - 10));
        } while (QLineF(c, QPointF(kSize / 2.0, kSize / 2.0)).length() < 150);
        // Each shape is drawn around the origin and moved into place by the painter. Without the
        // matching restore, the shifts and rotations would pile up from one shape to the next.
        p.save();
        p.translate(c);
        p.rotate(rng.uniform(0, 360));
        switch (i % 5) {
        case 0: { // squiggle
            QPainterPath s;
            s.moveTo(-50, 0);
            // k / 50 runs from -1 to 1, which makes two full waves, each built from ten short
            // segments. The sine is zero at both ends, so the first point coincides with the
            // moveTo.
            for (int k = -50; k <= 50; k += 5)
                s.lineTo(k, 12 * std::sin(k / 50.0 * 2 * M_PI));
            p.setPen(QPen(ink, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(s);
            break;
        }
        case 1: // triangle
            p.setPen(QPen(ink, 5, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(accent);
            p.drawPath(regularPolygon(QPointF(0, 0), 34, 3, -90));
            break;
        case 2: // dot cluster
            p.setPen(Qt::NoPen);
            p.setBrush(ink);
            for (int a = 0; a < 4; ++a)
                for (int b = 0; b < 4; ++b)
                    p.drawEllipse(QPointF(a * 16 - 24, b * 16 - 24), 4, 4);
            break;
        case 3: { // zigzag
            QPainterPath z;
            z.moveTo(-48, 0);
            for (int k = 0; k < 6; ++k)
                z.lineTo(-48 + (k + 1) * 16, k % 2 == 0 ? -14 : 0);
            p.setPen(QPen(accent, 9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.setBrush(Qt::NoBrush);
            p.drawPath(z);
            break;
        }
        default: // ring
            p.setPen(QPen(Qt::white, 8));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(0, 0), 24, 24);
            break;
        }
        p.restore();
    }
}

void paintArcade(QPainter &p, const QColor &neon, Rng &rng)
{
    p.fillRect(QRect(0, 0, kSize, kSize), QColor(0x05, 0x04, 0x0C));
    // A faint maze behind everything.
    QPainterPath maze;
    for (int gy = 1; gy < 8; ++gy)
        for (int gx = 1; gx < 8; ++gx) {
            const QPointF a(gx * 64, gy * 64);
            // Each inner grid point sends out one wall, either to the right or downwards, so a
            // single coin toss per point is enough for a maze-like pattern.
            if (rng.below(2) == 0)
                maze.moveTo(a), maze.lineTo(a + QPointF(64, 0));
            else
                maze.moveTo(a), maze.lineTo(a + QPointF(0, 64));
        }
    p.setPen(QPen(withAlpha(neon, 70), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(maze);
    // Pellets on the grid.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xFF, 0xE8, 0xC8, 150));
    for (int gy = 0; gy < 8; ++gy)
        for (int gx = 0; gx < 8; ++gx)
            if (rng.below(3) == 0)
                p.drawRect(QRectF(gx * 64 + 28, gy * 64 + 28, 8, 8));
    // Chunky pixel frame.
    QPainterPath frame;
    frame.addRect(QRectF(20, 20, kSize - 40, kSize - 40));
    frame.addRect(QRectF(36, 36, kSize - 72, kSize - 72));
    // With the odd-even rule the inner rectangle becomes a hole and a band 16 wide remains. Both
    // rectangles run the same way round, so a winding fill would paint the middle as well.
    frame.setFillRule(Qt::OddEvenFill);
    p.fillPath(frame, neon);
    p.setBrush(QColor(0x05, 0x04, 0x0C));
    for (int k = 0; k < 4; ++k) {
        const qreal at = 20 + k * (kSize - 56) / 3.0;
        // k = 0 and k = 3 fall on the corners of the frame and are skipped. The other two cut gaps
        // into the top and left bars by painting them in the background colour, which relies on
        // the pen still being off.
        for (const QRectF &notch : {QRectF(at, 20, 16, 16), QRectF(20, at, 16, 16)})
            if (k % 3 != 0)
                p.drawRect(notch);
    }
}

QImage paintEighties(const CardSpec &card, Rng &rng)
{
    QImage img = canvas();
    QPainter p;
    beginPainting(p, img);
    // The variant must be one of the Scene values; with anything else no background case would
    // match.
    const Scene scene = Scene(card.variant);
    switch (scene) {
    case Sunset: paintSunset(p, card.main, card.second); break;
    case Night: paintNight(p, card.main, rng); break;
    case Memphis: paintMemphis(p, card.main, card.second, rng); break;
    case Arcade: paintArcade(p, card.main, rng); break;
    }

    const bool onGround = scene == Sunset || scene == Night;
    // Scenes with a floor place the motif higher and slightly smaller, so that more of the grid
    // stays visible beneath it.
    const QPointF centre(kSize / 2.0, onGround ? 236 : kSize / 2.0);
    const QImage motif = renderMotif(card.motif, onGround ? 290 : 300);
    switch (scene) {
    case Memphis:
        // The dark copy, shifted 12 right and down, is a hard-edged shadow. Like the other effects
        // in this switch it goes below the motif, which is drawn once after the switch for all
        // scenes.
        drawCentred(p, silhouette(motif, QColor(0x14, 0x10, 0x1E), 10), centre + QPointF(12, 12));
        drawOutline(p, motif, centre, QColor(0x14, 0x10, 0x1E), 7);
        break;
    case Arcade:
        drawGlow(p, motif, centre, card.main, 18, 2);
        drawOutline(p, motif, centre, mix(card.main, Qt::white, 0.3), 4);
        break;
    default:
        drawGlow(p, motif, centre, card.second, 16, 2);
        drawOutline(p, motif, centre, QColor(255, 255, 255, 230), 5);
        break;
    }
    drawCentred(p, motif, centre);

    if (scene == Arcade) {
        for (int y = 0; y < kSize; y += 4)
            p.fillRect(QRectF(0, y, kSize, 1.5), QColor(0, 0, 0, 60));
    }
    return img;
}

// QColor::fromRgb ignores the alpha byte and yields an opaque colour, so the table can use plain
// six-digit values such as 0x39FF14.
QColor rgb(quint32 value) { return QColor::fromRgb(value); }

} // namespace

Deck eightiesDeck()
{
    // For Sunset the two colours are the top of the sky and the horizon, for Memphis the
    // background and the shape accent. Night and Arcade rows repeat one colour: Night takes its
    // neon from the first and the motif's glow from the second, so equal values make them match,
    // while Arcade reads only the first.
    return Deck{QStringLiteral("80s"), QStringLiteral("jpg"), paintEighties,
                {
                    {"invader", emoji("👾"), rgb(0x39FF14), rgb(0x39FF14), Arcade},
                    {"joystick", emoji("🕹️"), rgb(0x98F5E1), rgb(0xFF2E97), Memphis},
                    {"gamepad", emoji("🎮"), rgb(0x2B0A57), rgb(0xFF2E97), Sunset},
                    {"video-tape", emoji("📼"), rgb(0xFFF275), rgb(0x00C8F0), Memphis},
                    {"floppy-disk", emoji("💾"), rgb(0x00E1FF), rgb(0x00E1FF), Night},
                    {"palm-tree", emoji("🌴"), rgb(0x3A0CA3), rgb(0xFF7A18), Sunset},
                    {"race-car", emoji("🏎️"), rgb(0x39FF14), rgb(0x39FF14), Night},
                    {"rocket", emoji("🚀"), rgb(0xE100FF), rgb(0xE100FF), Night},
                    {"compact-disc", emoji("💿"), rgb(0xC9B6FF), rgb(0xFFD400), Memphis},
                    {"keyboard", emoji("🎹"), rgb(0x03045E), rgb(0x00E1FF), Sunset},
                    {"microphone", emoji("🎤"), rgb(0xFF2E97), rgb(0xFF2E97), Arcade},
                    {"t-rex", emoji("🦖"), rgb(0x6A0572), rgb(0xFFE400), Sunset},
                    {"sneaker", emoji("👟"), rgb(0xFFC3A0), rgb(0x00A896), Memphis},
                    {"pizza", emoji("🍕"), rgb(0x4D7CFF), rgb(0x4D7CFF), Night},
                    {"ghost", emoji("👻"), rgb(0x1F51FF), rgb(0x1F51FF), Arcade},
                    {"trophy", emoji("🏆"), rgb(0x10002B), rgb(0xE100FF), Sunset},
                    {"planet", emoji("🪐"), rgb(0xA64DFF), rgb(0xA64DFF), Night},
                    {"flamingo", emoji("🦩"), rgb(0x00C9A7), rgb(0xFFE400), Memphis},
                    {"sunglasses", emoji("🕶️"), rgb(0x004E64), rgb(0x7CFFCB), Sunset},
                    {"wristwatch", emoji("⌚"), rgb(0xFF2E97), rgb(0xFFE400), Memphis},
                    {"guitar", emoji("🎸"), rgb(0xFFE400), rgb(0xFFE400), Night},
                    {"juice-box", emoji("🧃"), rgb(0xFFE400), rgb(0xFFE400), Arcade},
                    {"dolphin", emoji("🐬"), rgb(0x7A0019), rgb(0xFF4D6D), Sunset},
                    {"unicorn", emoji("🦄"), rgb(0xFF2E97), rgb(0xFF2E97), Night},
                    {"slot-machine", emoji("🎰"), rgb(0x00FFA3), rgb(0x00FFA3), Arcade},
                    {"fries", emoji("🍟"), rgb(0x4D7CFF), rgb(0xFF8FD8), Memphis},
                    {"donut", emoji("🍩"), rgb(0x052F1C), rgb(0x39FF14), Sunset},
                    {"cassette", drawn(own::cassette), rgb(0xFF7A18), rgb(0x00E1FF), Memphis},
                    {"colour-cube", drawn(own::colourCube), rgb(0xFF7A18), rgb(0xFF7A18), Night},
                    {"pixel-heart", drawn(own::pixelHeart), rgb(0xB026FF), rgb(0xB026FF), Arcade},
                }};
}

} // namespace cards
