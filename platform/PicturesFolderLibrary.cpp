/*
 * Presents a folder tree as a photo library, with file paths serving as asset and album
 * identifiers. Listing and decoding work straight on the file system and keep no cache, so each
 * query sees the folder as it is at that moment. Access is worked out from two sources, the
 * folder's own permissions and the answer in the settings store; the queries themselves do not
 * check it, so the caller has to.
 */
#include "PicturesFolderLibrary.h"

#include "FileNames.h"
#include "PictureDecoding.h"
#include "SettingsStore.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>

namespace {
const QString authorizedValue = QStringLiteral("authorized");
const QString deniedValue = QStringLiteral("denied");

// Every regular file below folder, hidden files and folders left out,
// symbolic links to folders not followed (so a link loop cannot trap the
// walk). Names are kept byte for byte (see FileNames).
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    // An explicit stack replaces recursion, and its last folder is taken first, so the result is
    // not sorted. The starting folder is not tested for being hidden or a link, which lets an
    // album that is itself a link be walked.
    QStringList folders{folder};
    while (!folders.isEmpty()) {
        const QString current = folders.takeLast();
        const std::optional<QList<FileNames::Entry>> entries = FileNames::list(current);
        // A folder that cannot be listed is skipped; what was found elsewhere still counts.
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
    for (const QString &file : filesBelow(m_root)) {
        // Only the suffix is judged here; a file with a misleading name is listed and may later
        // yield a null image.
        if (stillImageSuffixes().contains(suffixOf(file)))
            images.append(file);
    }
    return images;
}

QStringList PicturesFolderLibrary::assetsInAlbum(const PhotoAlbum &album)
{
    return filesBelow(album.identifier);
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
