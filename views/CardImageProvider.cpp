#include "CardImageProvider.h"

#include "CardListModel.h"

#include <QPainter>
#include <QUrlQuery>

QImage roundedPicture(const QImage &picture, QSize size, qreal radius)
{
    if (picture.isNull() || size.isEmpty())
        return {};
    const QImage filled = picture.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    const QImage cropped = filled.copy((filled.width() - size.width()) / 2, (filled.height() - size.height()) / 2,
                                       size.width(), size.height());

    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter painter(&out);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(cropped));
    painter.drawRoundedRect(QRectF(QPointF(0, 0), QSizeF(size)), radius, radius);
    return out;
}

CardImageProvider::CardImageProvider(CardListModel *cards)
    : QQuickImageProvider(QQuickImageProvider::Image), m_cards(cards)
{
}

QImage CardImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    const qsizetype query = id.indexOf(u'?');
    const QString cardId = id.left(query);
    const double corner = query < 0 ? 0.0 : QUrlQuery(id.mid(query + 1)).queryItemValue(QStringLiteral("corner")).toDouble();

    const QImage picture = m_cards ? m_cards->imageForCard(cardId) : QImage();
    if (picture.isNull()) {
        if (size)
            *size = QSize();
        return {};
    }
    QSize target = requestedSize;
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
