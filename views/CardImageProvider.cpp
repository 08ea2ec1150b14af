/*
 * Draws the card pictures at the pixel size the view asks for. requestImage splits the id at the
 * question mark: "back" goes through backImage to cardBackImage, and any other id is looked up in
 * the card model and cut to shape by roundedPicture. The logo is read from its file on the first
 * request for a back and then kept, while the pictures themselves are drawn anew on each request.
 */
#include "CardImageProvider.h"

#include "CardListModel.h"
#include "ViewMetrics.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <QUrlQuery>

QImage roundedPicture(const QImage &picture, QSize size, qreal radius)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Expanding makes the picture cover the target, and the copy takes its middle. A 400 × 200
    // picture for a 100 × 100 target becomes 200 × 100, cut from x = 50.
    const QImage filled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cropped = filled.copy((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2,
                                       size.width(), size.height());

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The cropped picture has the size of the output, so as a brush starting at the origin it
    // covers the shape once without repeating.
    painter.setBrush(QBrush(cropped));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return out;
}

namespace {

// Three box blurs of the alpha channel come close to a Gaussian of the same width.
QImage blurred(const QImage &mask, int radius)
{
    if (radius < 1)
        return mask;
    // Alpha8 holds one byte per pixel, so the loops can treat a scan line as plain alpha values.
    QImage img = mask.convertToFormat(QImage::Format_Alpha8);
    const int w = img.width();
    const int h = img.height();
    // The box reaches this far to each side: radius 6 gives 3, a window of 7 pixels. The minimum
    // of 1 keeps small radii from blurring nothing.
    const int box = std::max(1, radius / 2);
    QList<int> line(std::max(w, h));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar *row = img.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = row[x];
            // The sums read the copy in line, because row is overwritten as the loop goes.
            // Positions beyond an end repeat the edge pixel, so the divisor is the same
            // everywhere.
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -box; k <= box; ++k)
                    sum += line[std::clamp(x + k, 0, w - 1)];
                row[x] = uchar(sum / (2 * box + 1));
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = img.scanLine(y)[x];
            for (int y = 0; y < h; ++y) {
                int sum = 0;
                for (int k = -box; k <= box; ++k)
                    sum += line[std::clamp(y + k, 0, h - 1)];
                img.scanLine(y)[x] = uchar(sum / (2 * box + 1));
            }
        }
    }
    return img;
}

} // namespace

QImage cardBackImage(qreal side, qreal margin, qreal scale, const QImage &logo)
{
    // Rounded up so that the margin is not cut off: side 100, margin 6 and scale 2 give 224
    // pixels.
    const int pixels = int(std::ceil((side + 2 * margin) * scale));
    if (side <= 0 || scale <= 0 || pixels <= 0)
        return {};
    const QRectF card(margin, margin, side, side);
    const qreal radius = ViewMetrics::cardCornerRadius();

    QImage shadow(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 84)); // 33 %
        p.drawRoundedRect(card, radius, radius);
    }
    // The radius is 3 points turned into pixels, so the shadow looks equally wide at every scale.
    const QImage shadowAlpha = blurred(shadow, int(std::lround(3 * scale)));

    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int y = 0; y < pixels; ++y) {
        const uchar *a = shadowAlpha.constScanLine(y);
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
        // Black stays black when premultiplied, so the blurred alpha can be written directly as a
        // pixel.
        for (int x = 0; x < pixels; ++x)
            row[x] = qRgba(0, 0, 0, a[x]);
    }
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(scale, scale);

    QLinearGradient gradient(card.topLeft(), card.bottomRight());
    gradient.setColorAt(0, QColor::fromRgbF(0.08f, 0.66f, 0.74f));
    gradient.setColorAt(1, QColor::fromRgbF(0.03f, 0.42f, 0.54f));
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    // Source, not over: the card covers its own shadow.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawRoundedRect(card, radius, radius);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 64), ViewMetrics::cardOutlineWidth())); // 25 %, centred on the outline
    p.drawRoundedRect(card, radius, radius);

    if (!logo.isNull()) {
        // A 200 × 100 logo on a side of 100 fits as 35 × 17.5 points, which at scale 2 is 70 × 35
        // pixels. Scaling to device pixels first gives the smooth filter the whole reduction, and
        // the minimum of 1 keeps a very thin logo from vanishing.
        const qreal box = 0.35 * side;
        const QSizeF fitted = QSizeF(logo.size()).scaled(box, box, Qt::KeepAspectRatio);
        const QSize logoPixels(std::max(1, int(std::lround(fitted.width() * scale))),
                               std::max(1, int(std::lround(fitted.height() * scale))));
        const QImage scaled = logo.scaled(logoPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QRectF(card.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), scaled);
    }
    return out;
}

CardImageProvider::CardImageProvider(CardListModel *cards, const QString &logoFile)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cards(cards), m_logoFile(logoFile)
{
}

QImage CardImageProvider::backImage(const QString &query, const QSize &requestedSize)
{
    if (!m_logoRead) {
        // Set before reading, so a file that fails to load is not tried again; the back is then
        // drawn without a logo.
        m_logoRead = true;
        m_logo = QImage(m_logoFile);
    }
    const QUrlQuery q(query);
    const qreal side = q.queryItemValue(QStringLiteral("side")).toDouble();
    const qreal margin = q.queryItemValue(QStringLiteral("margin")).toDouble();
    const qreal points = side + 2 * margin;
    // The view asks for as many pixels as it shows points, times the screen's pixel ratio.
    const qreal scale = requestedSize.width() > 0 && points > 0 ? requestedSize.width() / points : 1.0;
    return cardBackImage(side, margin, scale, m_logo);
}

QImage CardImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    // With no question mark query is -1, and left(-1) returns the whole id. A card whose own id is
    // "back" could not be reached here.
    const QString cardId = id.left(query);
    if (cardId == QLatin1String("back")) {
        const QImage back = backImage(query < 0 ? QString() : id.mid(query + 1), requestedSize);
        if (size)
            *size = back.size();
        return back;
    }
    const double corner = query < 0 ? 0.0 : QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("corner")).toDouble();

    // m_cards turns null when the model is destroyed, so a late request gets a null image.
    const QImage picture = m_cards ? m_cards->imageForCard(cardId) : QImage();
    if (picture.isNull()) {
        if (size)
            *size = QSize();
        return {};
    }
    QSize target = requestedSize;
    // With no size requested the picture keeps its own; with only one side given the target is a
    // square of that side.
    if (target.width() <= 0 && target.height() <= 0)
        target = picture.size();
    else if (target.width() <= 0)
        target.setWidth(target.height());
    else if (target.height() <= 0)
        target.setHeight(target.width());

    const QImage out = roundedPicture(picture, target, corner * std::min(target.width(), target.height()));
    if (size)
        *size = out.size();
    return out;
}
