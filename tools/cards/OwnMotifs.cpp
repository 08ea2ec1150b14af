/*
 * Draws six motifs as vector shapes, each from back to front so that later shapes cover earlier
 * ones. Nearly all measurements are fractions of the box's width, which keeps the proportions the
 * same at any size and assumes a box that is about square. The functions share no state and can be
 * called in any order, but each needs an active painter and leaves its pen and brush changed.
 * renderMotif in Painting.cpp calls such functions on a transparent image and then crops the empty
 * margin.
 */
#include "OwnMotifs.h"

#include <QConicalGradient>
#include <QPainterPath>
#include <QtMath>

namespace cards::own {

namespace {

QPointF centreOf(const QRectF &box) { return box.center(); }

// Switches the pen off so that the radius is exact, with no stroke added outside it. The pen and
// brush stay changed, so a caller that strokes or fills with another colour afterwards must set
// them again.
void disc(QPainter &p, QPointF c, qreal r, const QBrush &brush)
{
    p.setPen(Qt::NoPen);
    p.setBrush(brush);
    p.drawEllipse(c, r, r);
}

} // namespace

void peaceSign(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    const QPointF c = centreOf(box);
    const qreal thickness = 0.12 * s;
    // The stroke straddles its path, so half the thickness comes off the radius. In a box 100 wide
    // the thickness is 12 and r is 41, which puts the ring's outer edge at 47.
    const qreal r = 0.47 * s - thickness / 2;
    QPainterPath lines;
    lines.moveTo(c.x(), c.y() - r);
    lines.lineTo(c.x(), c.y() + r);
    // Angles grow clockwise on screen because y points down: 45 and 135 degrees are the lower
    // right and lower left legs. Each starts again at the centre.
    for (qreal angle : {45.0, 135.0}) {
        const qreal a = qDegreesToRadians(angle);
        lines.moveTo(c);
        lines.lineTo(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
    }
    const QColor cream(0xFF, 0xF1, 0xD0);
    p.setBrush(Qt::NoBrush);
    // Flat caps end the lines in the middle of the ring's stroke, where the ring drawn next covers
    // them.
    p.setPen(QPen(cream, thickness * 0.85, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    p.drawPath(lines);
    // The brush is still off from above, which keeps the spaces between the lines transparent.
    p.setPen(QPen(cream, thickness));
    p.drawEllipse(c, r, r);
}

void vinylRecord(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    const QPointF c = centreOf(box);
    disc(p, c, 0.49 * s, QColor(0x16, 0x14, 0x14));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0x34, 0x30, 0x30), s * 0.004));
    // The grooves run from 0.21 to about 0.45 of the width, clear of both the label at 0.18 and
    // the rim at 0.49.
    for (qreal r = 0.21 * s; r < 0.47 * s; r += 0.022 * s)
        p.drawEllipse(c, r, r);
    // Two highlights lie half a turn apart, at 0.08 and 0.58 of the circle. The gradient is
    // equally transparent at 0.00 and 1.00, so no seam shows where it closes.
    QConicalGradient sheen(c, 30);
    sheen.setColorAt(0.00, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.08, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.16, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.50, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.58, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.66, QColor(255, 255, 255, 0));
    sheen.setColorAt(1.00, QColor(255, 255, 255, 0));
    // Under the path's default odd-even fill the inner circle cuts a hole in the outer one, so the
    // sheen touches only the grooved part.
    QPainterPath ring;
    ring.addEllipse(c, 0.48 * s, 0.48 * s);
    ring.addEllipse(c, 0.19 * s, 0.19 * s);
    p.fillPath(ring, sheen);
    disc(p, c, 0.18 * s, QColor(0xE8, 0x6A, 0x25));
    disc(p, c, 0.12 * s, QColor(0xF4, 0xC1, 0x4B));
    p.save();
    // Clear mode erases instead of painting, so the spindle hole becomes transparent whatever
    // brush colour is given. It must come after the label discs, and the restore returns to normal
    // drawing.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    disc(p, c, 0.025 * s, Qt::black);
    p.restore();
}

void smiley(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    const QPointF c = centreOf(box);
    const QColor ink(0x3B, 0x23, 0x14);
    p.setPen(QPen(ink, 0.035 * s));
    p.setBrush(QColor(0xFF, 0xD2, 0x3F));
    p.drawEllipse(c, 0.46 * s, 0.46 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The sign mirrors one eye to the other side of the centre line.
    for (qreal side : {-1.0, 1.0})
        p.drawEllipse(QPointF(c.x() + side * 0.15 * s, c.y() - 0.12 * s), 0.045 * s, 0.09 * s);
    QPainterPath smile;
    smile.moveTo(c.x() - 0.27 * s, c.y() + 0.06 * s);
    // The control points lie 0.32 below the centre, but the curve only gets three quarters of the
    // way to them from its ends: 0.06 + 0.75 * 0.26 = 0.255.
    smile.cubicTo(c.x() - 0.18 * s, c.y() + 0.32 * s, c.x() + 0.18 * s, c.y() + 0.32 * s,
                  c.x() + 0.27 * s, c.y() + 0.06 * s);
    // Without this the ink brush left from the eyes would fill the mouth.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.055 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(smile);
}

void cassette(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    // The margins of 0.19 above and below the height of 0.62 add up to 1, which centres the body
    // in a square box.
    const QRectF body(box.left() + 0.02 * s, box.top() + 0.19 * s, 0.96 * s, 0.62 * s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x22, 0x20, 0x2E));
    p.drawRoundedRect(body, 0.05 * s, 0.05 * s);
    // The larger inset at the bottom leaves room for the foot, which rises 0.11 from the body's
    // lower edge.
    const QRectF label = body.adjusted(0.06 * s, 0.05 * s, -0.06 * s, -0.17 * s);
    p.setBrush(QColor(0xF6, 0xEC, 0xDC));
    p.drawRoundedRect(label, 0.025 * s, 0.025 * s);
    const QColor stripes[] = {QColor(0xFF, 0x4F, 0xA3), QColor(0xFF, 0xB3, 0x47), QColor(0x3F, 0xC8, 0xF4)};
    const qreal stripeHeight = 0.035 * s;
    for (int i = 0; i < 3; ++i) {
        p.setBrush(stripes[i]);
        // Stripes are placed from the label's bottom edge. The first starts 0.03 + 3 * 0.035 =
        // 0.135 above it and the last ends 0.03 above it, so they stay below the window.
        p.drawRect(QRectF(label.left(), label.bottom() - 0.03 * s - (3 - i) * stripeHeight, label.width(),
                          stripeHeight));
    }
    const QRectF window(body.center().x() - 0.24 * s, label.top() + 0.07 * s, 0.48 * s, 0.15 * s);
    p.setBrush(QColor(0x3A, 0x36, 0x48));
    p.drawRoundedRect(window, 0.07 * s, 0.07 * s);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF hub(window.center().x() + side * 0.15 * s, window.center().y());
        disc(p, hub, 0.058 * s, QColor(0xF6, 0xEC, 0xDC));
        disc(p, hub, 0.03 * s, QColor(0x22, 0x20, 0x2E));
        p.setBrush(QColor(0xF6, 0xEC, 0xDC));
        // Six teeth, 60 degrees apart, sit on the edge of the dark hole in the colour of the
        // surrounding ring, so they look like notches reaching inwards. disc has already switched
        // the pen off.
        for (int tooth = 0; tooth < 6; ++tooth) {
            const qreal a = tooth * M_PI / 3;
            p.drawEllipse(QPointF(hub.x() + 0.03 * s * std::cos(a), hub.y() + 0.03 * s * std::sin(a)),
                          0.009 * s, 0.009 * s);
        }
    }
    QPainterPath foot;
    foot.moveTo(body.left() + 0.2 * s, body.bottom());
    foot.lineTo(body.left() + 0.26 * s, body.bottom() - 0.11 * s);
    foot.lineTo(body.right() - 0.26 * s, body.bottom() - 0.11 * s);
    foot.lineTo(body.right() - 0.2 * s, body.bottom());
    foot.closeSubpath();
    p.fillPath(foot, QColor(0x3A, 0x36, 0x48));
    for (qreal x : {-0.12, -0.04, 0.04, 0.12})
        disc(p, QPointF(body.center().x() + x * s, body.bottom() - 0.05 * s), 0.016 * s, QColor(0x12, 0x10, 0x18));
    // The screws sit far enough in to stay inside the body's rounded corners.
    for (const QPointF corner : {body.topLeft() + QPointF(0.03 * s, 0.03 * s), body.topRight() + QPointF(-0.03 * s, 0.03 * s),
                                 body.bottomLeft() + QPointF(0.03 * s, -0.03 * s), body.bottomRight() + QPointF(-0.03 * s, -0.03 * s)})
        disc(p, corner, 0.012 * s, QColor(0x8A, 0x86, 0x98));
}

void colourCube(QPainter &p, const QRectF &box)
{
    const qreal s = box.width();
    const QPointF c = centreOf(box);
    const qreal a = 0.5 * s;
    // The cube is seen corner-on, so its outline is a regular hexagon with corners a from the
    // centre. In a box 100 wide it is 100 high but only 2 * 43.3 = 86.6 wide.
    const qreal k = a * std::cos(M_PI / 6);
    const QPointF top(c.x(), c.y() - a), left(c.x() - k, c.y() - a / 2), right(c.x() + k, c.y() - a / 2);
    const QPointF bottom(c.x(), c.y() + a), bottomLeft(c.x() - k, c.y() + a / 2), bottomRight(c.x() + k, c.y() + a / 2);
    QPainterPath hull;
    hull.moveTo(top);
    for (const QPointF &pt : {right, bottomRight, bottom, bottomLeft, left})
        hull.lineTo(pt);
    hull.closeSubpath();
    // The dark hull goes down first and shows between the stickers as the cube's frame.
    p.fillPath(hull, QColor(0x14, 0x14, 0x18));

    const QColor yellow(0xFF, 0xD5, 0x00), red(0xE8, 0x11, 0x2D), blue(0x00, 0x51, 0xBA);
    const QColor green(0x00, 0x9E, 0x60), orange(0xFF, 0x58, 0x00), white(0xF4, 0xF4, 0xF4);
    // A face is one corner and the two edges leaving it. Colours are indexed i * 3 + j, with i
    // stepping along u and j along v: on the left face entry 3 is i = 1, j = 0, the middle of the
    // upper row.
    struct Face {
        QPointF origin, u, v;
        QColor colours[9];
    };
    const Face faces[] = {
        {top, left - top, right - top, {yellow, yellow, white, yellow, yellow, yellow, green, yellow, yellow}},
        {left, c - left, bottomLeft - left, {red, red, red, blue, red, red, red, orange, red}},
        {c, right - c, bottom - c, {blue, blue, yellow, blue, blue, blue, blue, red, blue}},
    };
    const qreal gap = 0.09;
    for (const Face &face : faces) {
        for (int i = 0; i < 3; ++i) {
            for (int j = 0; j < 3; ++j) {
                // Turns a position within cell (i, j) into a point on the slanted face. A gap of
                // 0.09 on every side leaves 0.18 of a cell between neighbouring stickers.
                auto corner = [&](qreal di, qreal dj) {
                    return face.origin + face.u * ((i + di) / 3.0) + face.v * ((j + dj) / 3.0);
                };
                QPainterPath sticker;
                sticker.moveTo(corner(gap, gap));
                sticker.lineTo(corner(1 - gap, gap));
                sticker.lineTo(corner(1 - gap, 1 - gap));
                sticker.lineTo(corner(gap, 1 - gap));
                sticker.closeSubpath();
                p.fillPath(sticker, face.colours[i * 3 + j]);
            }
        }
    }
}

void pixelHeart(QPainter &p, const QRectF &box)
{
    // h = highlight, X = body, d = shade
    static const char *rows[] = {
        ".XXX...XXX.",
        "XhhXX.XXXXX",
        "XhXXXXXXXXd",
        "XXXXXXXXXXd",
        "XXXXXXXXXdd",
        ".XXXXXXXdd.",
        "..XXXXXdd..",
        "...XXXdd...",
        "....Xdd....",
        ".....d.....",
    };
    // The column count and the 10 used for the rows must match the drawing above.
    const int columns = 11;
    const qreal cell = box.width() / columns;
    // Cells are square and sized by the width, so the ten rows are centred in the height: a 330
    // box gives cells of 30 and a top margin of 15.
    const qreal top = box.top() + (box.height() - 10 * cell) / 2;
    // Smoothing would soften the pixel look and blend the cell edges.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < columns; ++x) {
            QColor colour;
            switch (rows[y][x]) {
            case 'X': colour = QColor(0xFF, 0x2E, 0x63); break;
            case 'h': colour = QColor(0xFF, 0xC9, 0xD6); break;
            case 'd': colour = QColor(0xB8, 0x15, 0x4F); break;
            default: continue;
            }
            // The extra half pixel overlaps the next cell, so no gaps open when the cell size
            // isn't whole.
            p.fillRect(QRectF(box.left() + x * cell, top + y * cell, cell + 0.5, cell + 0.5), colour);
        }
    }
    p.setRenderHint(QPainter::Antialiasing, true);
}

} // namespace cards::own
