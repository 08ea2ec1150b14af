#pragma once

#include "AudioPlayer.h"
#include "PhotoLibrary.h"
#include "UrlOpener.h"

#include <QHash>
#include <QList>
#include <QMutex>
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
    void preload(const QStringList &filePaths) override { preloads.append(filePaths); }

    QList<Play> plays;
    QList<QStringList> preloads; // one entry per preload call
    QStringList failing;
    QString failureText = QStringLiteral("decoder error");
    // Names of the files played, without folder.
    QStringList playedNames() const;
};

// A photo library in memory with a settable authorisation state. A request
// is answered at once, or, while holdRequests is set, when the test calls
// answerHeldRequests(). Pictures may be requested from several threads.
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
    void requestAuthorization(std::function<void(PhotoAuthorization)> done) override;
    // Answers the requests held so far, oldest first, as an immediate request would be answered.
    void answerHeldRequests();
    int heldRequests() const { return static_cast<int>(m_held.size()); }
    QList<PhotoAlbum> userAlbums() override { return albums; }
    QStringList imageAssets() override;
    QStringList assetsInAlbum(const PhotoAlbum &album) override { return albumAssets.value(album.identifier); }
    QImage requestImage(const QString &asset, const QSize &target) override;

    PhotoAuthorization status = PhotoAuthorization::Authorized;
    PhotoAuthorization answer = PhotoAuthorization::Authorized; // given to a request
    bool holdRequests = false;
    int requests = 0;
    QList<Asset> assets;
    QList<PhotoAlbum> albums;
    QHash<QString, QStringList> albumAssets; // album identifier -> asset ids
    QList<QSize> requestedSizes;

private:
    QList<std::function<void(PhotoAuthorization)>> m_held;
    QMutex m_requestMutex;
};
