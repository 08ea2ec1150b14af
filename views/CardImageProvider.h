#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QQuickImageProvider>
#include <QThreadPool>
#include <future>
#include <memory>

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
// On a card so small that the logo's word would be too small to read, the
// logo's emblem alone (logoEmblem) fills the middle 45 % instead.
QImage cardBackImage(qreal side, qreal margin, qreal scale, const QImage &logo);

// The part of a logo above its word: the logo cut at the lowest transparent
// band of rows that has drawn rows below it, cropped to what is drawn. A logo
// without such a band (no word under it) comes back cropped as a whole.
QImage logoEmblem(const QImage &logo);
// The height of the word under the emblem, as a fraction of the logo's height (0 without one).
qreal logoWordFraction(const QImage &logo);

// "image://cards/<card id>?corner=<fraction>": the card's front picture at the
// requested size, its corner radius the given fraction of the shorter side.
// Answered on the provider's own threads from its own copy of the board's
// pictures, which it takes on the GUI thread whenever the model's cards change;
// so a new board costs the GUI thread no scaling or conversion. Construct it
// before any view uses the model: its copy must be current before the views
// learn of a change and ask for the new pictures.
class CardPictureProvider final : public QQuickAsyncImageProvider
{
public:
    explicit CardPictureProvider(CardListModel *cards);
    ~CardPictureProvider() override;
    QQuickImageResponse *requestImageResponse(const QString &id, const QSize &requestedSize) override;

private:
    void takePictures();

    QPointer<CardListModel> m_cards;
    QThreadPool m_pool;
    QMutex m_mutex;
    QHash<QString, std::shared_ptr<const QImage>> m_pictures; // by card id, guarded by m_mutex
};

// One answer of CardPictureProvider. A response Qt has cancelled may still be
// kept by Qt 6.4's cache with whatever it delivers, so every response delivers
// the right picture, cancelled or not.
class CardPictureResponse final : public QQuickImageResponse
{
    Q_OBJECT
public:
    QQuickTextureFactory *textureFactory() const override;
    QString errorString() const override { return m_error; }
    // The thread that drew the picture (null until it is drawn).
    QThread *drawnOn() const { return m_drawnOn; }

private:
    friend class CardPictureProvider;
    void deliver(const QImage &image, QThread *drawnOn);

    QImage m_image;
    QString m_error;
    QThread *m_drawnOn = nullptr;
};

// "image://cardback/card?side=<points>&margin=<points>": the card back above at
// the requested size; one picture serves every card of the board. Drawn once per
// size and kept, so that a face-down board is complete in its first frame.
// Corners, gradient and shadow are drawn here rather than by shaders, which the
// software renderer would skip, and a back of one texture costs the renderer
// far less than a stack of items per card.
class CardBackProvider final : public QQuickImageProvider
{
public:
    explicit CardBackProvider(const QString &logoFile);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    struct Drawn
    {
        QString query;
        QSize requestedSize;
        QImage image;
    };

    QMutex m_mutex;
    QString m_logoFile;
    QImage m_logo;
    bool m_logoRead = false;
    QList<Drawn> m_drawn; // the most recent first, guarded by m_mutex
};

// The game's logo for the sidebar ("image://logo/<anything>"), scaled to the
// requested size. The file is read on a thread of its own from the moment the
// provider is made, while the window's QML loads, so that the first frame does
// not wait for the decode.
class LogoProvider final : public QQuickImageProvider
{
public:
    explicit LogoProvider(const QString &logoFile);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    std::shared_future<QImage> m_logo;
};
