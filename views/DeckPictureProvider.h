#pragma once

#include <QQuickImageProvider>

class PhotoLibrary;

// The first picture of a photo album for the start panel's deck tiles; loaded
// on Qt Quick's own image thread, never on the GUI thread.
class DeckPictureProvider final : public QQuickImageProvider
{
public:
    explicit DeckPictureProvider(PhotoLibrary *library);
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    PhotoLibrary *m_library;
};
