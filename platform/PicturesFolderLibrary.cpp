#include "PicturesFolderLibrary.h"

#include "PictureDecoding.h"
#include "SettingsStore.h"

#include <QCollator>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <QStandardPaths>

namespace {
const QString authorizedValue = QStringLiteral("authorized");
const QString deniedValue = QStringLiteral("denied");

// Every file below folder, hidden files and folders left out, symbolic links
// to folders not followed (so a link loop cannot trap the walk).
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    return files;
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
    const QFileInfo folder(m_root);
    if (m_root.isEmpty() || !folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return PhotoAuthorization::Restricted;
    const QString answer = m_settings->string(accessKey).value_or(QString());
    if (answer == authorizedValue)
        return PhotoAuthorization::Authorized;
    if (answer == deniedValue)
        return PhotoAuthorization::Denied;
    return PhotoAuthorization::NotDetermined;
}

PhotoAuthorization PicturesFolderLibrary::requestAuthorization()
{
    const PhotoAuthorization status = authorizationStatus();
    if (status != PhotoAuthorization::NotDetermined)
        return status;
    if (!m_question)
        return PhotoAuthorization::Denied;
    const std::optional<bool> answer = m_question();
    if (!answer)
        return PhotoAuthorization::Denied; // asked again next time
    m_settings->setString(accessKey, *answer ? authorizedValue : deniedValue);
    return *answer ? PhotoAuthorization::Authorized : PhotoAuthorization::Denied;
}

QList<PhotoAlbum> PicturesFolderLibrary::userAlbums()
{
    QFileInfoList folders = QDir(m_root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(folders.begin(), folders.end(), [&collator](const QFileInfo &a, const QFileInfo &b) {
        return collator.compare(a.fileName(), b.fileName()) < 0;
    });
    QList<PhotoAlbum> albums;
    for (const QFileInfo &folder : std::as_const(folders))
        albums.append(PhotoAlbum{folder.absoluteFilePath(), folder.fileName()});
    return albums;
}

QStringList PicturesFolderLibrary::imageAssets()
{
    QStringList images;
    for (const QString &file : filesBelow(m_root)) {
        if (stillImageSuffixes().contains(QFileInfo(file).suffix().toLower()))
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
    return decodePictureToFill(asset, target);
}
