/*
 * Supplies the card fronts, the card back and the logo as images for Qt Quick. For fronts,
 * takePictures copies the model's pictures into a map guarded by a mutex, requestImageResponse
 * looks one up, and a pool thread rounds its corners and signals the response. Backs are painted
 * while the request waits and a few recent ones are kept. The logo is read on a thread of its own
 * from construction on, and a request for it waits until that read ends.
 */
#include "CardImageProvider.h"

#include "CardListModel.h"
#include "ViewMetrics.h"

#include <QImageReader>
#include <QPainter>
#include <QQuickTextureFactory>
#include <QRunnable>
#include <QThread>
#include <QUrlQuery>
#include <algorithm>
#include <cmath>

QImage roundedPicture(const QImage &picture, QSize size, qreal radius)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    // Expanding covers the whole target, and the surplus is cut evenly from both sides: 400 × 300
    // into 100 × 100 becomes 133 × 100, copied from x = 16.
    const QImage filled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cropped = filled.copy((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2,
                                       size.width(), size.height());

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // Filling the shape with the picture as a brush gives antialiased corners. The brush starts at
    // (0, 0), as the rectangle does, so the picture is not shifted.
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
    QImage img = mask.convertToFormat(QImage::Format_Alpha8);
    const int w = img.width();
    const int h = img.height();
    // The window is 2 * box + 1 pixels wide: radius 6 gives box 3 and averages 7 pixels. Radius 1
    // would give box 0 and no blur, hence the minimum of 1.
    const int box = std::max(1, radius / 2);
    // Holds the unblurred values of the current row or column, since the results overwrite the
    // image in place. The longer side makes it fit both directions.
    QList<int> line(std::max(w, h));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar *row = img.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = row[x];
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                // Positions beyond the ends repeat the edge pixel, so the number of summands stays
                // equal to the divisor and the average stays within 0 to 255.
                for (int k = -box; k <= box; ++k)
                    sum += line[std::clamp(x + k, 0, w - 1)];
                row[x] = uchar(sum / (2 * box + 1));
            }
        }
        // The columns start from the rows just blurred, so the two one-dimensional passes together
        // make a square box blur.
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

namespace {

// Rows of the logo with anything drawn on them.
QList<bool> drawnRows(const QImage &logo)
{
    // A fixed 32-bit format lets the rows be read as QRgb. A picture without alpha turns opaque,
    // so its rows all count as drawn and wordBand finds no word.
    const QImage argb = logo.convertToFormat(QImage::Format_ARGB32);
    QList<bool> rows(argb.height(), false);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 16) {
                rows[y] = true;
                break;
            }
        }
    }
    return rows;
}

// The first row of the band above the word and the word's first row; (-1, -1) without a word.
std::pair<int, int> wordBand(const QList<bool> &rows)
{
    // Scans upwards from the bottom: the word, the gap, then the end of what is drawn above. With
    // 100 rows, an emblem on 10–59 and a word on 70–89, wordBottom is 89, y stops at 69 and
    // bandTop at 59. The gap of 10 rows and the word height of 20 pass the limits of 2 and 40, so
    // the result is (60, 70).
    const int h = int(rows.size());
    int y = h - 1;
    while (y >= 0 && !rows[y])
        --y;
    const int wordBottom = y;
    while (y >= 0 && rows[y])
        --y;
    const int wordTop = y + 1;
    int bandTop = y;
    while (bandTop >= 0 && !rows[bandTop])
        --bandTop;
    // A word is a short line under a clear gap, with something drawn above it.
    if (wordBottom < 0 || y < 0 || bandTop < 0 || (y - bandTop) < std::max(2, h / 50)
        || (wordBottom - wordTop + 1) > h * 2 / 5)
        return {-1, -1};
    return {bandTop + 1, wordTop};
}

QImage croppedToDrawn(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // The bounds start inside out, so the first drawn pixel sets all four.
    int left = argb.width(), right = -1, top = argb.height(), bottom = -1;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) > 16) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // Nothing above the alpha threshold: the image comes back whole, as there is no rectangle to
    // cut.
    if (right < 0)
        return image;
    return image.copy(left, top, right - left + 1, bottom - top + 1);
}

} // namespace

QImage logoEmblem(const QImage &logo)
{
    if (logo.isNull())
        return {};
    const auto [bandTop, wordTop] = wordBand(drawnRows(logo));
    // bandTop is the first empty row, which is also the number of rows above it, so it serves as
    // the height of the copy. Without a word the whole logo is trimmed.
    return croppedToDrawn(bandTop < 0 ? logo : logo.copy(0, 0, logo.width(), bandTop));
}

qreal logoWordFraction(const QImage &logo)
{
    if (logo.isNull())
        return 0;
    const QList<bool> rows = drawnRows(logo);
    const auto [bandTop, wordTop] = wordBand(rows);
    if (wordTop < 0)
        return 0;
    // wordBand does not return the word's last row, so it is found again here. Rows 70–89 of 100
    // give 20 / 100 = 0.2; empty rows around the drawing count in the height.
    int wordBottom = int(rows.size()) - 1;
    while (wordBottom > wordTop && !rows[wordBottom])
        --wordBottom;
    return qreal(wordBottom - wordTop + 1) / logo.height();
}

QImage cardBackImage(qreal side, qreal margin, qreal scale, const QImage &logo)
{
    // Rounded up so that a fraction of a pixel does not cut the edge: side 100, margin 6 and scale
    // 2 give 224 pixels.
    const int pixels = int(std::ceil((side + 2 * margin) * scale));
    if (side <= 0 || scale <= 0 || pixels <= 0)
        return {};
    const QRectF card(margin, margin, side, side);
    const qreal radius = ViewMetrics::cardCornerRadius();

    QImage shadow(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    shadow.fill(Qt::transparent);
    {
        // The inner block ends this painter before the shadow's pixels are read for the blur.
        QPainter p(&shadow);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 84)); // 33 %
        p.drawRoundedRect(card, radius, radius);
    }
    // The blur works in pixels, so its 3 points are scaled first, and the shadow looks equally
    // soft at different pixel ratios.
    const QImage shadowAlpha = blurred(shadow, int(std::lround(3 * scale)));

    QImage out(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    for (int y = 0; y < pixels; ++y) {
        const uchar *a = shadowAlpha.constScanLine(y);
        // Black has the same colour values premultiplied or not, so the blurred alpha can be
        // written straight into this format.
        QRgb *row = reinterpret_cast<QRgb *>(out.scanLine(y));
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
    // The translucent outline and the logo must blend with the card; in Source mode they would
    // replace its pixels.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 64), ViewMetrics::cardOutlineWidth())); // 25 %, centred on the outline
    p.drawRoundedRect(card, radius, radius);

    if (!logo.isNull()) {
        // Below about 9 points the word is a smudge; the emblem reads at any size.
        constexpr qreal smallestWord = 9;
        const qreal word = logoWordFraction(logo);
        // The word's height is estimated as its share of the logo's box. With a share of 0.2, a
        // side of 100 gives 7 points and shows the emblem alone, in a larger box; a side of 150
        // gives 10.5 and keeps the whole logo.
        const bool emblemOnly = word > 0 && 0.35 * side * word < smallestWord;
        const QImage shown = emblemOnly ? logoEmblem(logo) : logo;
        const qreal box = (emblemOnly ? 0.45 : 0.35) * side;
        const QSizeF fitted = QSizeF(shown.size()).scaled(box, box, Qt::KeepAspectRatio);
        // fitted is in points and logoPixels in device pixels. Scaling smoothly to the final pixel
        // count first leaves the painter almost nothing to resample; the minimum of 1 avoids an
        // empty size for a very flat logo.
        const QSize logoPixels(std::max(1, int(std::lround(fitted.width() * scale))),
                               std::max(1, int(std::lround(fitted.height() * scale))));
        const QImage scaled = shown.scaled(logoPixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        p.drawImage(QRectF(card.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted), scaled);
    }
    return out;
}

namespace {

// The requested size, or the picture's own where the view asks for none.
QSize targetSize(QSize requested, QSize picture)
{
    if (requested.width() <= 0 && requested.height() <= 0)
        return picture;
    // One given side makes a square target: 200 × 0 becomes 200 × 200, whatever the picture's
    // proportions.
    if (requested.width() <= 0)
        requested.setWidth(requested.height());
    else if (requested.height() <= 0)
        requested.setHeight(requested.width());
    return requested;
}

// Draws one front picture on a pool thread and hands it to its response
// through a queued signal, which Qt drops if the response is gone meanwhile.
class FrontDrawing final : public QObject, public QRunnable
{
    Q_OBJECT
public:
    FrontDrawing(std::shared_ptr<const QImage> picture, QSize requestedSize, double corner)
        : m_picture(std::move(picture)), m_requestedSize(requestedSize), m_corner(corner)
    {
    }

    void run() override
    {
        QImage out;
        if (m_picture && !m_picture->isNull()) {
            const QSize target = targetSize(m_requestedSize, m_picture->size());
            // The corner is a fraction, here turned into pixels: 0.1 on a 200 × 200 target is a
            // radius of 20.
            out = roundedPicture(*m_picture, target, m_corner * std::min(target.width(), target.height()));
        }
        // Emitted for a missing picture too, with a null image, because the response finishes only
        // through this signal.
        emit drawn(out, QThread::currentThread());
    }

signals:
    void drawn(const QImage &image, QThread *drawnOn);

private:
    std::shared_ptr<const QImage> m_picture;
    QSize m_requestedSize;
    double m_corner;
};

} // namespace

CardPictureProvider::CardPictureProvider(CardListModel *cards) : m_cards(cards)
{
    m_pool.setObjectName(QStringLiteral("CardPictureProvider"));
    // Leaves one core for other work but keeps between 1 and 4 threads: 8 cores give 4, 2 give 1,
    // and a single core still gives 1.
    m_pool.setMaxThreadCount(std::clamp(QThread::idealThreadCount() - 1, 1, 4));
    if (!cards)
        return;
    takePictures();
    // Connected before any view, so these run before the views ask for the new pictures.
    QObject::connect(cards, &QAbstractItemModel::modelReset, this, &CardPictureProvider::takePictures);
    // A card turned or found keeps its picture: only a change of every role (a
    // new board over the old rows) or of the cards' ids and pictures counts.
    QObject::connect(cards, &QAbstractItemModel::dataChanged, this,
                     [this](const QModelIndex &, const QModelIndex &, const QList<int> &roles) {
                         if (roles.isEmpty() || roles.contains(CardListModel::IdRole)
                             || roles.contains(CardListModel::ImageSourceRole))
                             takePictures();
                     });
    QObject::connect(cards, &QAbstractItemModel::rowsInserted, this, &CardPictureProvider::takePictures);
    QObject::connect(cards, &QAbstractItemModel::rowsRemoved, this, &CardPictureProvider::takePictures);
}

CardPictureProvider::~CardPictureProvider()
{
    // Drawings hold their own reference to the picture and do not touch the provider, so waiting
    // here needs no lock.
    m_pool.waitForDone();
}

void CardPictureProvider::takePictures()
{
    if (!m_cards)
        return;
    // Built afresh from the current cards, so the pictures of cards that have left the board drop
    // out with the old map.
    QHash<QString, std::shared_ptr<const QImage>> pictures;
    const QList<MemoryCard> &cards = m_cards->cards();
    pictures.reserve(cards.size());
    // The two cards of a pair share one copy; a picture already taken is kept.
    QHash<qint64, std::shared_ptr<const QImage>> byPicture;
    {
        QMutexLocker lock(&m_mutex);
        for (const MemoryCard &card : cards) {
            const QString id = card.id.toString(QUuid::WithoutBraces);
            std::shared_ptr<const QImage> picture = m_pictures.value(id);
            // Equal cache keys mean the same image contents, so the copy already held can stay. A
            // card whose picture changed under the same id fails this test and gets a new one.
            if (!picture || picture->cacheKey() != card.image.cacheKey()) {
                picture = byPicture.value(card.image.cacheKey());
                if (!picture)
                    picture = std::make_shared<const QImage>(card.image);
            }
            byPicture.insert(card.image.cacheKey(), picture);
            pictures.insert(id, picture);
        }
        // Requests see either the old map or the complete new one. A drawing already under way
        // keeps its picture through the shared pointer.
        m_pictures.swap(pictures);
    }
    // The old copies go outside the lock.
}

QQuickImageResponse *CardPictureProvider::requestImageResponse(const QString &id, const QSize &requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    // Without a query the index is -1, for which left() returns the whole string, and the corner
    // becomes 0.
    const QString cardId = id.left(query);
    const double corner = query < 0 ? 0.0 : QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("corner")).toDouble();
    std::shared_ptr<const QImage> picture;
    {
        QMutexLocker lock(&m_mutex);
        // Copying the pointer under the lock is enough: the picture outlives a later swap of the
        // map while it is being drawn.
        picture = m_pictures.value(cardId);
    }
    auto *response = new CardPictureResponse;
    // The drawing is started even so; its null image ends the response, which carries this error
    // text.
    if (!picture)
        response->m_error = QStringLiteral("No card %1 on the board").arg(cardId);
    auto *drawing = new FrontDrawing(std::move(picture), requestedSize, corner);
    // Connect before starting, or a quick drawing could emit with nobody listening and the
    // response would never finish.
    QObject::connect(drawing, &FrontDrawing::drawn, response, &CardPictureResponse::deliver);
    // The pool deletes the drawing after run(), the default for a QRunnable; the queued signal
    // carries its own copy of the image.
    m_pool.start(drawing);
    return response;
}

QQuickTextureFactory *CardPictureResponse::textureFactory() const
{
    return m_image.isNull() ? nullptr : QQuickTextureFactory::textureFactoryForImage(m_image);
}

void CardPictureResponse::deliver(const QImage &image, QThread *drawnOn)
{
    // Stored before finished() is emitted, since that signal tells Qt Quick to ask for the
    // texture.
    m_image = image;
    m_drawnOn = drawnOn;
    emit finished();
}

CardBackProvider::CardBackProvider(const QString &logoFile)
    : QQuickImageProvider(QQuickImageProvider::Image), m_logoFile(logoFile)
{
}

QImage CardBackProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype queryStart = id.indexOf(u'?');
    const QString query = queryStart < 0 ? QString() : id.mid(queryStart + 1);
    // Held while drawing as well, so a second request for the same back waits and then finds it in
    // the list.
    QMutexLocker lock(&m_mutex);
    for (qsizetype i = 0; i < m_drawn.size(); ++i) {
        if (m_drawn.at(i).query == query && m_drawn.at(i).requestedSize == requestedSize) {
            // The list is ordered by last use: a hit moves to the front, and the entry dropped
            // from the end is the one unused for longest.
            m_drawn.move(i, 0);
            if (size)
                *size = m_drawn.first().image.size();
            return m_drawn.first().image;
        }
    }
    if (!m_logoRead) {
        // Set before the read, so a file that cannot be read is not tried again; the backs are
        // then drawn without a logo.
        m_logoRead = true;
        m_logo = QImage(m_logoFile);
    }
    const QUrlQuery q(query);
    const qreal side = q.queryItemValue(QStringLiteral("side")).toDouble();
    const qreal margin = q.queryItemValue(QStringLiteral("margin")).toDouble();
    // Side 100 and margin 6 make 112 points; a requested width of 224 pixels then gives scale 2.
    // The width alone decides, as the image is square.
    const qreal points = side + 2 * margin;
    // The view asks for as many pixels as it shows points, times the screen's pixel ratio.
    const qreal scale = requestedSize.width() > 0 && points > 0 ? requestedSize.width() / points : 1.0;
    // A missing or unreadable side parses as 0, which yields a null image; that result is kept in
    // the list like the others.
    const QImage back = cardBackImage(side, margin, scale, m_logo);
    // A few sizes: the window's size changes one at a time.
    m_drawn.prepend({query, requestedSize, back});
    if (m_drawn.size() > 4)
        m_drawn.removeLast();
    if (size)
        *size = back.size();
    return back;
}

#include "CardImageProvider.moc"

// The file name is captured by value because the read runs on another thread. share() makes the
// result readable more than once, as a plain future gives it up at the first get().
LogoProvider::LogoProvider(const QString &logoFile)
    : QQuickImageProvider(QQuickImageProvider::Image),
      m_logo(std::async(std::launch::async, [logoFile] {
                 // Told the format and not to guess: a reader that may guess
                 // opens every image plugin first, even for a PNG.
                 QImageReader reader(logoFile, "png");
                 reader.setAutoDetectImageFormat(false);
                 return reader.read();
             }).share())
{
}

QImage LogoProvider::requestImage(const QString &, QSize *size, const QSize &requestedSize)
{
    // Blocks until the background read ends; later calls return at once.
    QImage logo = m_logo.get();
    // Fits the logo inside the requested size: 400 × 200 asked for as 100 × 100 becomes 100 × 50.
    // If either side is missing, the logo keeps its own size.
    if (!logo.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != logo.size())
        logo = logo.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = logo.size();
    return logo;
}
