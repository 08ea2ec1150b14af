#include "MemoryGame.h"

#include "AlertQueue.h"
#include "DeckFolder.h"
#include "Localization.h"
#include "PhotoLibrary.h"
#include "Settings.h"

#include <QRandomGenerator>
#include <algorithm>

namespace {

template <typename T>
void shuffle(QList<T> &list)
{
    std::shuffle(list.begin(), list.end(), *QRandomGenerator::system());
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
    const bool fromLibrary = deck == photoLibraryDeck || album.has_value();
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
    QStringList paths = DeckFolder(m_services.resourceDirectory, cardDeck(), m_services.locale).picturePaths();
    // Only pairsPerRound pictures survive the round's shuffle. Drawing the files
    // at random and decoding them until that many are had picks the same random
    // set as decoding all of them first, without decoding what is thrown away.
    shuffle(paths);
    return DeckFolder::decodeFirstPictures(paths, pairsPerRound());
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
        const QImage picture = library->requestImage(asset, cardPictureSize);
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
