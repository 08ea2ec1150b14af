#include "MemoryGame.h"

#include "AlertQueue.h"
#include "ConsoleLine.h"
#include "FileNames.h"
#include "Localization.h"
#include "PhotoLibrary.h"
#include "PictureDecoding.h"
#include "Settings.h"

#include <QCollator>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace {

const QSize pictureSize(512, 512);

template <typename T>
void shuffle(QList<T> &list)
{
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::system());
}

// The deck value names a folder directly below Cards/; anything that would
// reach elsewhere is treated like a folder that cannot be listed.
bool isDeckFolderName(const QString &deck)
{
    return !deck.contains(u'/') && !deck.contains(u'\\') && deck != QLatin1String(".")
           && deck != QLatin1String("..");
}

bool hasDeckSuffix(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    const QString suffix = dot < 0 ? QString() : fileName.mid(dot + 1).toLower();
    return suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

QImage decodeCardPicture(const QString &path)
{
    return decodePictureToFill(path, pictureSize);
}

// Decodes files in the given order until `wanted` pictures are had, skipping
// those that do not decode. Each pass decodes exactly as many files as are
// still missing, side by side, so the result is the first `wanted` decodable
// files of the list, just as decoding them one by one would give.
QList<QImage> decodeFirstPictures(const QStringList &paths, int wanted)
{
    QList<QImage> pictures;
    qsizetype next = 0;
    while (pictures.size() < wanted && next < paths.size()) {
        const qsizetype count = std::min<qsizetype>(wanted - pictures.size(), paths.size() - next);
        const QStringList batch = paths.mid(next, count);
        next += count;
        QList<QImage> decoded;
        if (count == 1 || QThreadPool::globalInstance()->maxThreadCount() <= 1) {
            for (const QString &path : batch)
                decoded.append(decodeCardPicture(path));
        } else {
            decoded = QtConcurrent::blockingMapped(batch, decodeCardPicture);
        }
        for (const QImage &picture : std::as_const(decoded)) {
            if (!picture.isNull())
                pictures.append(picture);
        }
    }
    return pictures;
}

} // namespace

void MemoryGame::loadRound(int round)
{
    m_firstSelectedIndex.reset();
    m_isCheckingPair = false;
    setCurrentRound(round);
    updateHeaderForCurrentTurn();

    const QString deck = cardDeck();
    const std::optional<QString> album = selectedPhotoAlbumName();
    const bool fromLibrary = deck == QLatin1String("iPhoto") || album.has_value();
    const int pairs = pairsPerRound();

    QList<QImage> pictures = fromLibrary ? loadImagesFromPhotoLibrary() : loadImagesFromBundle();
    shuffle(pictures);
    if (pictures.size() > pairs)
        pictures.resize(pairs);

    if (pictures.size() < pairs) {
        QString message;
        if (!fromLibrary)
            message = Localization::format("not_enough_images_for_round", {QString::number(pairs), QString::number(round)});
        else if (album)
            message = Localization::format("iphoto_not_enough_images_in_album", {QString::number(pairs)});
        else
            message = Localization::format("iphoto_not_enough_images", {QString::number(pairs)});
        setHeaderText(message);
        setIsGameActive(false);
        announceGameStatus(false);
        setCards({});
        if (m_services.alerts)
            m_services.alerts->enqueue(Alert{QStringLiteral("Vendralo"), message, QStringLiteral("OK")});
        return;
    }

    QList<MemoryCard> board;
    board.reserve(2 * pictures.size());
    for (const QImage &picture : std::as_const(pictures)) {
        const QUuid pair = QUuid::createUuid();
        board.append(MemoryCard(picture, pair));
        board.append(MemoryCard(picture, pair));
    }
    shuffle(board);
    setCards(board);
}

QList<QImage> MemoryGame::loadImagesFromBundle()
{
    const QString deck = cardDeck();
    if (deck.isEmpty()) {
        consoleLine(QStringLiteral("CardDeck ist leer"));
        return {};
    }
    if (m_services.resourceDirectory.isEmpty()) {
        consoleLine(QStringLiteral("Bundle-Ordner Cards/") + deck + QStringLiteral(" nicht gefunden"));
        return {};
    }
    const QString folder = QDir(m_services.resourceDirectory).filePath(QStringLiteral("Cards/") + deck);
    const QFileInfo folderInfo(folder);
    if (!isDeckFolderName(deck) || !folderInfo.isDir() || !folderInfo.isReadable() || !folderInfo.isExecutable()) {
        consoleLine(QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: ") + folder);
        return {};
    }

    // Listed by the bytes of the names, so that a name that is not UTF-8 still opens.
    const std::optional<QList<FileNames::Entry>> entries = FileNames::list(folder);
    if (!entries) {
        consoleLine(QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: ") + folder);
        return {};
    }
    QStringList names;
    for (const FileNames::Entry &entry : *entries) {
        if (entry.isRegularFile && !entry.name.startsWith(u'.') && hasDeckSuffix(entry.name))
            names.append(entry.name);
    }
    QCollator collator(m_services.locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(names.begin(), names.end(), [&collator](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });

    // Only pairsPerRound pictures survive the round's shuffle. Drawing the files
    // at random and decoding them until that many are had picks the same random
    // set as decoding all of them first, without decoding what is thrown away.
    QStringList paths;
    paths.reserve(names.size());
    for (const QString &name : std::as_const(names))
        paths.append(folder + u'/' + name);
    shuffle(paths);
    return decodeFirstPictures(paths, pairsPerRound());
}

QList<QImage> MemoryGame::loadImagesFromPhotoLibrary()
{
    PhotoLibrary *library = m_services.photoLibrary;
    PhotoAuthorization status = library ? library->authorizationStatus() : PhotoAuthorization::Restricted;
    if (status == PhotoAuthorization::NotDetermined)
        status = library->requestAuthorization();
    if (status != PhotoAuthorization::Authorized && status != PhotoAuthorization::Limited) {
        showLocalizedAlert("iphoto_access_denied", "iphoto_access_denied_info");
        return {};
    }

    QStringList assets;
    if (const std::optional<QString> name = selectedPhotoAlbumName()) {
        const std::optional<PhotoAlbum> album = fetchPhotoAlbum(*name);
        if (!album) {
            showLocalizedAlert("iphoto_album_not_found", "iphoto_album_not_found_info");
            return {};
        }
        assets = library->assetsInAlbum(*album);
    } else {
        assets = library->imageAssets();
    }
    if (assets.isEmpty()) {
        showLocalizedAlert("iphoto_no_images_found", "iphoto_no_images_found_info");
        return {};
    }

    shuffle(assets);
    const int pairs = pairsPerRound();
    if (assets.size() > pairs)
        assets.resize(pairs);
    QList<QImage> pictures;
    for (const QString &asset : std::as_const(assets)) {
        const QImage picture = library->requestImage(asset, pictureSize);
        if (!picture.isNull())
            pictures.append(picture);
    }
    return pictures;
}

std::optional<PhotoAlbum> MemoryGame::fetchPhotoAlbum(const QString &name)
{
    if (!m_services.photoLibrary)
        return std::nullopt;
    for (const PhotoAlbum &album : m_services.photoLibrary->userAlbums()) {
        if (album.title && *album.title == name)
            return album;
    }
    return std::nullopt;
}

void MemoryGame::showLocalizedAlert(const char *messageKey, const char *informativeTextKey)
{
    if (!m_services.alerts)
        return;
    m_services.alerts->enqueue(Alert{Localization::text(messageKey),
                                     informativeTextKey ? Localization::text(informativeTextKey) : QString(),
                                     Localization::text("ok")});
}
