/*
 * Decodes the percent-encoded id of an image request and has the photo library supply the picture
 * for it.
 */
#include "DeckPictureProvider.h"

#include "PhotoLibrary.h"

#include <QUrl>

DeckPictureProvider::DeckPictureProvider(PhotoLibrary *library)
    : QQuickImageProvider(QQuickImageProvider::Image, QQuickImageProvider::ForceAsynchronousImageLoading),
      m_library(library)
{
}

QImage DeckPictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    // Each side is capped on its own, so 1000 x 300 becomes 256 x 256; a missing or empty size
    // becomes 128 x 128.
    const QSize target = requestedSize.isValid() && !requestedSize.isEmpty() ? requestedSize.boundedTo(QSize(256, 256))
                                                                             : QSize(128, 128);
    QImage image;
    if (m_library)
        image = m_library->requestImage(QUrl::fromPercentEncoding(id.toLatin1()), target);
    if (size)
        *size = image.size();
    return image;
}
