/*
 * Turns motifs into images and builds the effects around them. renderMotif yields a tightly
 * cropped picture; shadow, outline and glow each make a coloured silhouette of it with transparent
 * padding, widen or blur that copy, and draw it about a given centre. Because the padding is equal
 * on all sides, passing the same centre keeps layers of different sizes aligned. The pixel loops
 * read and write premultiplied 32-bit ARGB directly, so images reaching them must have that
 * format. Callers decide the stacking by the order of their calls.
 */
#include "Painting.h"

#include <QFont>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace cards {

// The fill is needed because a new QImage starts with undefined pixels. Premultiplied colour lets
// the blur and the resampling average pixels without transparent ones tinting the edges.
QImage canvas(int width, int height)
{
    QImage img(width, height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// The image must outlive the painting, and the painter has to end before the pixels are read or
// changed directly.
void beginPainting(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// Straight blend of all four channels, alpha included: t = 0 gives a, t = 1 gives b, and black
// towards white at 0.35 gives 0.35 in each colour. t isn't clamped, so keep it between 0 and 1.
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

QColor withAlpha(QColor c, int alpha)
{
    c.setAlpha(alpha);
    return c;
}

namespace {

QRect visibleBounds(const QImage &img)
{
    // The limits start inside out so that the first visible pixel sets all four; right stays -1 if
    // there is none.
    int left = img.width(), top = img.height(), right = -1, bottom = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            // Alpha of 8 or less counts as empty, so a barely visible fringe doesn't enlarge the
            // crop.
            if (qAlpha(row[x]) > 8) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // QImage::copy takes a null rectangle to mean the whole image, so a blank picture comes back
    // uncropped.
    if (right < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// Weight of a source pixel at distance x. It is 1 at 0 and 0 at other whole distances, so a sample
// falling on a pixel returns that pixel. Halfway between two pixels the four weights are -0.0625,
// 0.5625, 0.5625 and -0.0625, which sum to 1; the negative ones keep edges crisp.
double catmullRom(double x)
{
    x = std::abs(x);
    if (x < 1.0)
        return 1.5 * x * x * x - 2.5 * x * x + 1.0;
    if (x < 2.0)
        return -0.5 * x * x * x + 2.5 * x * x - 4.0 * x + 2.0;
    return 0.0;
}

// One direction of a separable bicubic resampling. The emoji font holds bitmaps
// of about 128 pixels; bilinear enlargement to card size looks smeared, bicubic
// keeps the outlines crisp.
QImage resampleAxis(const QImage &src, int newLength, bool horizontal)
{
    const int w = src.width(), h = src.height();
    const int oldLength = horizontal ? w : h;
    QImage dst(horizontal ? newLength : w, horizontal ? h : newLength, QImage::Format_ARGB32_Premultiplied);
    const double scale = double(oldLength) / newLength;
    const int lines = horizontal ? h : w;
    for (int i = 0; i < newLength; ++i) {
        // Maps the centre of the new pixel into the old row. Doubling 2 pixels to 4 gives -0.25
        // for i = 0, so base is -1.
        const double centre = (i + 0.5) * scale - 0.5;
        const int base = int(std::floor(centre));
        double weights[4];
        int index[4];
        for (int k = 0; k < 4; ++k) {
            // Only the index is clamped, repeating the border pixel, while the weight keeps the
            // true distance so that the sum remains 1.
            index[k] = std::clamp(base - 1 + k, 0, oldLength - 1);
            weights[k] = catmullRom(centre - (base - 1 + k));
        }
        for (int l = 0; l < lines; ++l) {
            double acc[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k) {
                const QRgb px = horizontal ? reinterpret_cast<const QRgb *>(src.constScanLine(l))[index[k]]
                                           : reinterpret_cast<const QRgb *>(src.constScanLine(index[k]))[l];
                acc[0] += weights[k] * qAlpha(px);
                acc[1] += weights[k] * qRed(px);
                acc[2] += weights[k] * qGreen(px);
                acc[3] += weights[k] * qBlue(px);
            }
            // Negative weights can push a result below 0 or above 255. Alpha is limited first
            // because it is the upper bound for the colours.
            const int a = std::clamp(int(std::lround(acc[0])), 0, 255);
            // Premultiplied colour may never exceed its alpha.
            const int r = std::clamp(int(std::lround(acc[1])), 0, a);
            const int g = std::clamp(int(std::lround(acc[2])), 0, a);
            const int b = std::clamp(int(std::lround(acc[3])), 0, a);
            QRgb &out = horizontal ? reinterpret_cast<QRgb *>(dst.scanLine(l))[i]
                                   : reinterpret_cast<QRgb *>(dst.scanLine(i))[l];
            out = qRgba(r, g, b, a);
        }
    }
    return dst;
}

QImage resizedBicubic(const QImage &src, int width, int height)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The kernel always reads four source pixels and would skip some when shrinking, so a
    // reduction in either direction goes to Qt's smooth scaling.
    if (width < img.width() || height < img.height())
        return img.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return resampleAxis(resampleAxis(img, width, true), height, false);
}

// Averages each pixel with its neighbours along one axis. A running sum makes the cost independent
// of the radius. All channels use the same window and rounding, so colour still can't exceed
// alpha.
void boxPass(QImage &img, int radius, bool horizontal)
{
    const int w = img.width(), h = img.height();
    const int length = horizontal ? w : h;
    const int lines = horizontal ? h : w;
    const int window = 2 * radius + 1;
    // A copy of the line is needed because results overwrite the image while later windows still
    // read the old values.
    std::vector<QRgb> line(length);
    auto at = [&](int i) { return line[std::clamp(i, 0, length - 1)]; };
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < length; ++i)
            line[i] = horizontal ? reinterpret_cast<QRgb *>(img.scanLine(l))[i]
                                 : reinterpret_cast<QRgb *>(img.scanLine(i))[l];
        int sum[4] = {0, 0, 0, 0};
        for (int k = -radius; k <= radius; ++k) {
            const QRgb px = at(k);
            sum[0] += qAlpha(px), sum[1] += qRed(px), sum[2] += qGreen(px), sum[3] += qBlue(px);
        }
        for (int i = 0; i < length; ++i) {
            const QRgb out = qRgba(sum[1] / window, sum[2] / window, sum[3] / window, sum[0] / window);
            if (horizontal)
                reinterpret_cast<QRgb *>(img.scanLine(l))[i] = out;
            else
                reinterpret_cast<QRgb *>(img.scanLine(i))[l] = out;
            // Slides the window by one. With radius 2 it covers -2 to 2 at i = 0, then gains 3 and
            // loses -2. Both go through the same clamping as the first sum, so the total stays
            // exact at the ends.
            const QRgb in = at(i + radius + 1), gone = at(i - radius);
            sum[0] += qAlpha(in) - qAlpha(gone);
            sum[1] += qRed(in) - qRed(gone);
            sum[2] += qGreen(in) - qGreen(gone);
            sum[3] += qBlue(in) - qBlue(gone);
        }
    }
}

// Widens a shape by stamping it in 32 directions. The two inner circles fill the space that thin
// shapes would leave between the outer stamps and the middle. The result is no larger than the
// input, so the caller must supply at least width pixels of transparent padding.
QImage dilated(const QImage &shape, int width)
{
    QImage out = canvas(shape.width(), shape.height());
    QPainter p;
    beginPainting(p, out);
    for (double r : {double(width), width * 0.66, width * 0.33}) {
        for (int step = 0; step < 32; ++step) {
            const double angle = step * M_PI / 16.0;
            p.drawImage(QPointF(r * std::cos(angle), r * std::sin(angle)), shape);
        }
    }
    p.drawImage(0, 0, shape);
    return out;
}

// The glyph lands centred in a canvas with spare room, which renderMotif crops away.
QImage emojiGlyph(const QString &emoji)
{
    // 109 pixels per em is the size the font's bitmaps are drawn for.
    QImage glyph = canvas(256, 256);
    QPainter p;
    beginPainting(p, glyph);
    QFont font(QStringLiteral("Noto Color Emoji"));
    font.setPixelSize(109);
    p.setFont(font);
    p.drawText(glyph.rect(), Qt::AlignCenter, emoji);
    p.end();
    return glyph;
}

} // namespace

// An own motif is drawn at final size and then cropped, so it may end up smaller than box. An
// emoji is cropped first and then scaled until its longer side equals box: a 100 by 80 crop with
// box 330 has factor 3.3 and becomes 330 by 264.
QImage renderMotif(const Motif &motif, int box)
{
    if (motif.own) {
        QImage img = canvas(box, box);
        QPainter p;
        beginPainting(p, img);
        motif.own(p, QRectF(0, 0, box, box));
        p.end();
        return img.copy(visibleBounds(img));
    }
    const QImage glyph = emojiGlyph(motif.emoji);
    const QImage cropped = glyph.copy(visibleBounds(glyph));
    const double factor = double(box) / std::max(cropped.width(), cropped.height());
    return resizedBicubic(cropped, int(std::lround(cropped.width() * factor)),
                          int(std::lround(cropped.height() * factor)));
}

void blur(QImage &img, int radius)
{
    if (radius <= 0)
        return;
    // Three box averages in a row come close to a Gaussian. Radius 10 uses 5 per pass and so
    // spreads 15 pixels in all, within the radius * 2 of padding that the glow and shadow allow.
    const int passRadius = std::max(1, radius / 2);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(img, passRadius, true);
        boxPass(img, passRadius, false);
    }
}

QImage silhouette(const QImage &motif, const QColor &color, int padding)
{
    QImage out = canvas(motif.width() + 2 * padding, motif.height() + 2 * padding);
    QPainter p;
    beginPainting(p, out);
    p.drawImage(padding, padding, motif);
    // SourceIn replaces the motif's colours but scales the new colour by the alpha already there,
    // so soft edges survive.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(out.rect(), color);
    return out;
}

void drawCentred(QPainter &p, const QImage &img, QPointF centre)
{
    p.drawImage(QPointF(centre.x() - img.width() / 2.0, centre.y() - img.height() / 2.0), img);
}

// The glow is blurred once and then added several times. Plus sums the light, so more passes
// brighten it without widening it.
void drawGlow(QPainter &p, const QImage &motif, QPointF centre, const QColor &color, int radius, int passes)
{
    QImage glow = silhouette(motif, color, radius * 2);
    blur(glow, radius);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    for (int i = 0; i < passes; ++i)
        drawCentred(p, glow, centre);
    p.restore();
}

// This paints the whole widened shape, not just a rim, so the motif has to be drawn on top
// afterwards.
void drawOutline(QPainter &p, const QImage &motif, QPointF centre, const QColor &color, int width)
{
    drawCentred(p, dilated(silhouette(motif, color, width + 2), width), centre);
}

void drawShadow(QPainter &p, const QImage &motif, QPointF centre, const QColor &color, QPointF offset,
                int blurRadius, int spread)
{
    // The padding must hold both the widening and the blur: radius 10 and spread 14 give 20 + 14 +
    // 2 = 36 pixels a side. Too little would cut the shadow off in a straight edge.
    QImage shadow = silhouette(motif, color, blurRadius * 2 + spread + 2);
    if (spread > 0)
        shadow = dilated(shadow, spread);
    blur(shadow, blurRadius);
    drawCentred(p, shadow, centre + offset);
}

// Layers three strokes: a wide blurred one added as light, the coloured tube, and a thin core
// mixed 70 percent towards white. Width 10 gives strokes of 22, 10 and 3.5. The painter must be
// active, since its device sets the size of the glow layer, and its pen and brush are left
// changed.
void strokeNeon(QPainter &p, const QPainterPath &path, const QColor &color, qreal width)
{
    QImage glow = canvas(p.device()->width(), p.device()->height());
    {
        // The inner scope ends this painter before blur touches the pixels.
        QPainter g;
        beginPainting(g, glow);
        g.setPen(QPen(color, width * 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPath(path);
    }
    blur(glow, int(width * 2));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_Plus);
    p.drawImage(0, 0, glow);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(mix(color, Qt::white, 0.7), width * 0.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

// At rotation 0 the first corner points right and the rest follow clockwise on screen; -90 puts it
// at the top.
QPainterPath regularPolygon(QPointF centre, qreal radius, int corners, qreal rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < corners; ++i) {
        const qreal a = qDegreesToRadians(rotationDegrees + 360.0 * i / corners);
        const QPointF pt(centre.x() + radius * std::cos(a), centre.y() + radius * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd ones notches. Five points make ten corners, 180 / 5 = 36
        // degrees apart.
        const qreal r = (i % 2 == 0) ? outer : inner;
        const qreal a = qDegreesToRadians(rotationDegrees + 180.0 * i / points);
        const QPointF pt(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        i == 0 ? path.moveTo(pt) : path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

} // namespace cards
