#pragma once

#include <QImage>
#include <QPointer>
#include <QQuickImageProvider>

class CardListModel;

// The picture scaled uniformly to fill size (the overflow cut off evenly on
// both sides, never stretched) with its corners rounded to radius, anti-aliased,
// on a transparent background. A null picture gives a null image.
QImage roundedPicture(const QImage &picture, QSize size, qreal radius);

// The whole back of a card of side points, as one picture: the blue-green
// gradient from the top left to the bottom right in the card's rounded
// outline, the outline stroked in the card's outline width in white at 25 %, the logo fitted into
// the middle 35 % and the shadow (black at 33 %, blur radius 3) around it. The
// card sits margin points in from each edge; scale gives pixels per point.
QImage cardBackImage(qreal side, qreal margin, qreal scale, const QImage &logo);

// "image://cards/<card id>?corner=<fraction>": the card's front picture at the
// requested size, its corner radius the given fraction of the shorter side.
// "image://cards/back?side=<points>&margin=<points>": the card back above at the
// requested size; one picture serves every card of the board.
// Corners, gradient and shadow are drawn here rather than by shaders, which the
// software renderer would skip, and a back of one texture costs the renderer
// far less than a stack of items per card. Runs on the GUI thread (the card
// images are not asynchronous).
class CardImageProvider final : public QQuickImageProvider
{
public:
    CardImageProvider(CardListModel *cards, const QString &logoFile);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    QImage backImage(const QString &query, const QSize &requestedSize);

    QPointer<CardListModel> m_cards;
    QString m_logoFile;
    QImage m_logo;
    bool m_logoRead = false;
};
