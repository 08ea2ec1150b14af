#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>

class CardListModel;

// The picture scaled uniformly to fill size (the overflow cut off evenly on
// both sides, never stretched) with its corners rounded to radius, anti-aliased,
// on a transparent background. A null picture gives a null image.
QImage roundedPicture(const QImage &picture, QSize size, qreal radius);

// "image://cards/<card id>?corner=<fraction>": the card's front picture at the
// requested size, its corner radius the given fraction of the shorter side.
// The corners are drawn here rather than by a shader, which the software
// renderer would skip. Runs on the GUI thread (the card images are not async).
class CardImageProvider final : public QQuickImageProvider
{
public:
    explicit CardImageProvider(CardListModel *cards);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QPointer<CardListModel> m_cards;
};
