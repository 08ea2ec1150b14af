#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

enum class PhotoAuthorization { NotDetermined, Restricted, Denied, Authorized, Limited };

struct PhotoAlbum
{
    QString identifier;
    std::optional<QString> title; // localised title; may be missing
};

// The user's picture library, read only. Assets are named by opaque identifiers.
// The status and the request belong to the main thread; the album and asset
// queries and requestImage may be called from any thread, side by side.
class PhotoLibrary
{
public:
    virtual ~PhotoLibrary() = default;
    virtual PhotoAuthorization authorizationStatus() = 0;
    // Asks the user when the status is not determined. answer gets the result
    // on the main thread, at once or later: the question may stay open for a
    // while, and the caller goes on meanwhile.
    virtual void requestAuthorization(std::function<void(PhotoAuthorization)> answer) = 0;
    // User albums in the library's own order.
    virtual QList<PhotoAlbum> userAlbums() = 0;
    // Every still image of the library.
    virtual QStringList imageAssets() = 0;
    // Every asset of the album, of any media type.
    virtual QStringList assetsInAlbum(const PhotoAlbum &album) = 0;
    // The asset's picture scaled to fill target (cropping the longer side),
    // or a null image when there is none.
    virtual QImage requestImage(const QString &asset, const QSize &target) = 0;
};
