#pragma once

#include "AudioPlayer.h"
#include "PhotoLibrary.h"
#include "UrlOpener.h"

#include <QHash>
#include <QList>
#include <QUrl>

class RecordingUrlOpener final : public UrlOpener
{
public:
    bool open(const QUrl &url) override
    {
        opened.append(url);
        return result;
    }
    QList<QUrl> opened;
    bool result = true;
};

// Records every effect started, with its volume; a file named in failing
// makes player creation fail.
class FakeAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    struct Play
    {
        QString file;
        float volume = -1;
        bool prepared = false;
        bool played = false;
        bool alive = true; // false once the player was destroyed (cut off)
    };

    std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) override;

    QList<Play> plays;
    QStringList failing;
    QString failureText = QStringLiteral("decoder error");
    // Names of the files played, without folder.
    QStringList playedNames() const;
};

// A photo library in memory with a settable authorisation state.
class FakePhotoLibrary final : public PhotoLibrary
{
public:
    struct Asset
    {
        QString id;
        QImage image; // null: the request yields nothing
        bool isStillImage = true;
    };

    PhotoAuthorization authorizationStatus() override { return status; }
    PhotoAuthorization requestAuthorization() override
    {
        ++requests;
        if (status == PhotoAuthorization::NotDetermined)
            status = answer;
        return status;
    }
    QList<PhotoAlbum> userAlbums() override { return albums; }
    QStringList imageAssets() override;
    QStringList assetsInAlbum(const PhotoAlbum &album) override { return albumAssets.value(album.identifier); }
    QImage requestImage(const QString &asset, const QSize &target) override;

    PhotoAuthorization status = PhotoAuthorization::Authorized;
    PhotoAuthorization answer = PhotoAuthorization::Authorized; // given to a request
    int requests = 0;
    QList<Asset> assets;
    QList<PhotoAlbum> albums;
    QHash<QString, QStringList> albumAssets; // album identifier -> asset ids
    QList<QSize> requestedSizes;
};
