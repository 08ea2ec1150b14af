#include "PicturesFolderLibrary.h"

#include "FileNames.h"
#include "PictureDecoding.h"
#include "SettingsStore.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QDateTime>
#include <QHash>
#include <QMutex>
#include <QStandardPaths>

#include <algorithm>
#include <sys/stat.h>

namespace {
const QString authorizedValue = QStringLiteral("authorized");
const QString deniedValue = QStringLiteral("denied");

// What a folder's listing depends on: a file added, removed or renamed in it
// changes its modification time.
struct FolderStamp
{
    QString path;
    qint64 seconds = -1;
    qint64 nanoseconds = -1;
    quint64 inode = 0;
    bool operator==(const FolderStamp &other) const = default;
};

FolderStamp stampOf(const QString &folder)
{
    FolderStamp stamp{folder};
    struct stat info = {};
    if (::stat(FileNames::toBytes(folder).constData(), &info) == 0) {
        stamp.seconds = info.st_mtim.tv_sec;
        stamp.nanoseconds = info.st_mtim.tv_nsec;
        stamp.inode = info.st_ino;
    }
    return stamp;
}

// Every regular file below folder, hidden files and folders left out,
// symbolic links to folders not followed (so a link loop cannot trap the
// walk). Names are kept byte for byte (see FileNames). stamps gets every
// folder the walk listed.
QStringList filesBelow(const QString &folder, QList<FolderStamp> *stamps = nullptr)
{
    QStringList files;
    QStringList folders{folder};
    while (!folders.isEmpty()) {
        const QString current = folders.takeLast();
        if (stamps)
            stamps->append(stampOf(current));
        const std::optional<QList<FileNames::Entry>> entries = FileNames::list(current);
        if (!entries)
            continue;
        for (const FileNames::Entry &entry : *entries) {
            if (entry.name.startsWith(u'.'))
                continue;
            const QString path = current + u'/' + entry.name;
            if (entry.isFolder)
                folders.append(path);
            else if (entry.isRegularFile)
                files.append(path);
        }
    }
    return files;
}

// The last walk of each folder: a deal after the first one stats the folders
// instead of listing every file again, and walks again only when one changed.
// Shared by every library object; deals run on worker threads.
QStringList cachedFilesBelow(const QString &folder)
{
    struct Walk
    {
        QList<FolderStamp> stamps;
        QStringList files;
    };
    static QMutex mutex;
    static QHash<QString, Walk> walks;
    {
        QMutexLocker lock(&mutex);
        const auto found = walks.constFind(folder);
        if (found != walks.constEnd()
            && std::all_of(found->stamps.begin(), found->stamps.end(),
                           [](const FolderStamp &stamp) { return stampOf(stamp.path) == stamp; }))
            return found->files;
    }
    Walk walk;
    const qint64 started = QDateTime::currentSecsSinceEpoch();
    walk.files = filesBelow(folder, &walk.stamps);
    // A folder changed just before the walk may change again within the same
    // tick of its clock, its time unchanged: such a walk is not kept.
    if (std::any_of(walk.stamps.begin(), walk.stamps.end(),
                    [started](const FolderStamp &stamp) { return stamp.seconds < 0 || stamp.seconds + 2 >= started; }))
        return walk.files;
    QMutexLocker lock(&mutex);
    // Only the latest few folders are kept: the root and an album or two.
    if (walks.size() >= 8)
        walks.clear();
    walks.insert(folder, walk);
    return walk.files;
}

QString suffixOf(const QString &path)
{
    // The last dot must come after the last slash: "/p/M.JPG" gives "jpg", while "/a.b/c" has its
    // dot in a folder name and gives nothing. With neither present both are -1, which also gives
    // nothing.
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    return dot > slash ? path.mid(dot + 1).toLower() : QString();
}

const QSet<QString> &stillImageSuffixes()
{
    static const QSet<QString> suffixes = [] {
        QSet<QString> set;
        for (const QByteArray &format : QImageReader::supportedImageFormats())
            set.insert(QString::fromLatin1(format).toLower());
        // HEIF photos, which libheif decodes (PictureDecoding).
        set.insert(QStringLiteral("heic"));
        set.insert(QStringLiteral("heif"));
        return set;
    }();
    return suffixes;
}
} // namespace

PicturesFolderLibrary::PicturesFolderLibrary(SettingsStore *settings, const QString &root)
    : m_settings(settings),
      m_root(root.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::PicturesLocation) : root)
{
}

PhotoAuthorization PicturesFolderLibrary::authorizationStatus()
{
    // The folder is tested before the stored answer, so a missing folder is restricted even when
    // access was once allowed. On a folder, the execute right is what lets the files inside be
    // reached.
    const QFileInfo folder(m_root);
    if (m_root.isEmpty() || !folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return PhotoAuthorization::Restricted;
    // Stored text other than the two known values counts as not answered.
    const QString answer = m_settings->string(accessKey).value_or(QString());
    if (answer == authorizedValue)
        return PhotoAuthorization::Authorized;
    if (answer == deniedValue)
        return PhotoAuthorization::Denied;
    return PhotoAuthorization::NotDetermined;
}

void PicturesFolderLibrary::requestAuthorization(std::function<void(PhotoAuthorization)> answer)
{
    const PhotoAuthorization status = authorizationStatus();
    if (status != PhotoAuthorization::NotDetermined) {
        answer(status);
        return;
    }
    if (!m_question) {
        answer(PhotoAuthorization::Denied);
        return;
    }
    // The lambda captures the store and not the library, because the answer may come late: the
    // store must still exist then, the library need not.
    SettingsStore *settings = m_settings;
    m_question([settings, answer = std::move(answer)](std::optional<bool> allowed) {
        if (!allowed) {
            answer(PhotoAuthorization::Denied); // asked again next time
            return;
        }
        settings->setString(accessKey, *allowed ? authorizedValue : deniedValue);
        answer(*allowed ? PhotoAuthorization::Authorized : PhotoAuthorization::Denied);
    });
}

QList<PhotoAlbum> PicturesFolderLibrary::userAlbums()
{
    QList<PhotoAlbum> albums;
    const QString root = QDir(m_root).absolutePath();
    for (const FileNames::Entry &entry : FileNames::list(root).value_or(QList<FileNames::Entry>())) {
        // A name that is not UTF-8 is shown with replacement characters; the
        // album is found again by that title.
        if (entry.isFolderOrLinkToOne && !entry.name.startsWith(u'.'))
            albums.append(PhotoAlbum{root + u'/' + entry.name, FileNames::forDisplay(entry.name)});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Titles that differ only in case compare equal and keep the order of the listing.
    // Dereferencing title is valid because each album above was given one.
    std::stable_sort(albums.begin(), albums.end(), [&collator](const PhotoAlbum &a, const PhotoAlbum &b) {
        return collator.compare(*a.title, *b.title) < 0;
    });
    return albums;
}

QStringList PicturesFolderLibrary::imageAssets()
{
    QStringList images;
    for (const QString &file : cachedFilesBelow(m_root)) {
        if (stillImageSuffixes().contains(suffixOf(file)))
            images.append(file);
    }
    return images;
}

QStringList PicturesFolderLibrary::assetsInAlbum(const PhotoAlbum &album)
{
    return cachedFilesBelow(album.identifier);
}

QImage PicturesFolderLibrary::requestImage(const QString &asset, const QSize &target)
{
    // Album assets are not filtered by type, so a null picture is an ordinary result here and
    // passes through without a name.
    QImage picture = decodePictureToFill(asset, target);
    // A photo is named by its file name without the suffix, for screen readers.
    if (!picture.isNull())
        picture.setText(pictureNameTextKey,
                        FileNames::forDisplay(FileNames::withoutSuffix(asset.mid(asset.lastIndexOf(u'/') + 1))));
    return picture;
}
