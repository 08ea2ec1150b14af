#include "MemoryGame.h"

#include "AlertQueue.h"
#include "DeckFolder.h"
#include "Localization.h"
#include "PhotoLibrary.h"
#include "Settings.h"
#include "Worker.h"

#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>

namespace {

template <typename T>
void shuffle(QList<T> &list, QRandomGenerator &random)
{
    std::shuffle(list.begin(), list.end(), random);
}

// A deal's seed gives each of its two shuffling steps a sequence of its own.
QRandomGenerator seededRandom(quint64 seed, quint32 step)
{
    const quint32 words[] = {quint32(seed), quint32(seed >> 32), step};
    return QRandomGenerator(words);
}

} // namespace

// What one deal read at its start. The deck is read once, so that a deck
// changed while the deal waits (for the access question, for the decoding)
// takes effect from the next deal on and never mixes sources within one.
struct MemoryGame::Deal
{
    quint64 number = 0;
    // Drawn on the GUI thread: the loader and the publisher each seed a
    // generator of their own from it, as no generator is shared across threads.
    quint64 seed = 0;
    int round = 1;
    int pairs = 0;
    QString deck;
    std::optional<QString> album;
    bool fromLibrary = false;
    QString resourceDirectory;
    QLocale locale;
    // Not owned and possibly null. The loader uses it on the worker, so the library has to outlive
    // a deal in progress.
    PhotoLibrary *library = nullptr;
    std::function<void()> afterDeal;
};

// The pictures a loader drew off the GUI thread, and the alert it has to show.
struct MemoryGame::DrawnPictures
{
    QList<QImage> pictures;
    // Localization keys, given as string literals so the pointers stay valid across threads. Null
    // means there is nothing to show; the text is looked up later, in showLocalizedAlert.
    const char *alert = nullptr;
    const char *alertInfo = nullptr;
};

void MemoryGame::loadRound(int round, std::function<void()> afterDeal)
{
    m_firstSelectedIndex.reset();
    setIsCheckingPair(false);
    setCurrentRound(round);
    updateHeaderForCurrentTurn();

    auto deal = std::make_shared<Deal>();
    deal->number = ++m_dealNumber;
    deal->seed = m_services.shuffleSeed ? m_services.shuffleSeed() : QRandomGenerator::system()->generate64();
    deal->round = round;
    deal->pairs = pairsPerRound();
    deal->deck = cardDeck();
    deal->album = selectedPhotoAlbumName();
    deal->fromLibrary = deal->deck == photoLibraryDeck || deal->album.has_value();
    deal->resourceDirectory = m_services.resourceDirectory;
    deal->locale = m_services.locale;
    deal->library = m_services.photoLibrary;
    deal->afterDeal = std::move(afterDeal);
    m_dealPending = true;

    if (!deal->fromLibrary) {
        drawPictures(deal, [deal] { return loadImagesFromBundle(*deal); });
        return;
    }
    PhotoLibrary *library = deal->library;
    const PhotoAuthorization status = library ? library->authorizationStatus() : PhotoAuthorization::Restricted;
    if (status != PhotoAuthorization::NotDetermined) {
        dealFromPhotoLibrary(deal, status);
        return;
    }
    auto answered = std::make_shared<bool>(false);
    QPointer<MemoryGame> self(this);
    library->requestAuthorization([self, deal, answered](PhotoAuthorization answer) {
        *answered = true;
        if (!self || deal->number != self->m_dealNumber)
            return;
        self->resumeTimer();
        self->dealFromPhotoLibrary(deal, answer);
    });
    // The time the user takes to answer is no playing time.
    if (!*answered)
        pauseTimer();
}

void MemoryGame::dealFromPhotoLibrary(const std::shared_ptr<const Deal> &deal, PhotoAuthorization status)
{
    if (status != PhotoAuthorization::Authorized && status != PhotoAuthorization::Limited) {
        showLocalizedAlert("iphoto_access_denied", "iphoto_access_denied_info");
        // Publishing no pictures sends a refusal through the same path as a shortage, so the
        // pending flag is cleared, the board emptied and afterDeal run.
        publishDeal(*deal, {});
        return;
    }
    drawPictures(deal, [deal] { return loadImagesFromPhotoLibrary(*deal); });
}

// Runs draw on the worker and hands its result to publish. Without a worker both run at once, and
// the deal is finished when this returns.
void MemoryGame::drawPictures(const std::shared_ptr<const Deal> &deal, std::function<DrawnPictures()> draw)
{
    QPointer<MemoryGame> self(this);
    auto publish = [self, deal](DrawnPictures drawn) {
        // Ended, restarted or dealt again meanwhile: this board belongs to no one.
        if (!self || deal->number != self->m_dealNumber)
            return;
        if (drawn.alert)
            self->showLocalizedAlert(drawn.alert, drawn.alertInfo);
        self->publishDeal(*deal, std::move(drawn.pictures));
    };
    if (m_services.worker)
        m_services.worker->run(std::move(draw), std::move(publish));
    else
        publish(draw());
}

void MemoryGame::publishDeal(const Deal &deal, QList<QImage> pictures)
{
    m_dealPending = false;
    QRandomGenerator random = seededRandom(deal.seed, 2);
    shuffle(pictures, random);
    if (pictures.size() > deal.pairs)
        pictures.resize(deal.pairs);

    if (pictures.size() < deal.pairs) {
        QString message;
        if (!deal.fromLibrary)
            message = Localization::format("not_enough_images_for_round",
                                           {QString::number(deal.pairs), QString::number(deal.round)});
        else if (deal.album)
            message = Localization::format("iphoto_not_enough_images_in_album", {QString::number(deal.pairs)});
        else
            message = Localization::format("iphoto_not_enough_images", {QString::number(deal.pairs)});
        setHeaderText(message);
        // The game ends here, so its clock does too.
        stopTimer();
        setIsGameActive(false);
        announceGameStatus(false);
        setCards({});
        if (m_services.alerts)
            m_services.alerts->enqueue(Alert{QStringLiteral("Vendralo"), message, QStringLiteral("OK")});
    } else {
        QList<MemoryCard> board;
        board.reserve(2 * pictures.size());
        for (const QImage &picture : std::as_const(pictures)) {
            const QUuid pair = QUuid::createUuid();
            board.append(MemoryCard(picture, pair));
            board.append(MemoryCard(picture, pair));
        }
        shuffle(board, random);
        setCards(board);
    }
    if (deal.afterDeal)
        deal.afterDeal();
}

MemoryGame::DrawnPictures MemoryGame::loadImagesFromBundle(const Deal &deal)
{
    QStringList paths = DeckFolder(deal.resourceDirectory, deal.deck, deal.locale).picturePaths();
    // Only `pairs` pictures survive the round's shuffle. Drawing the files at
    // random and decoding them until that many are had picks the same random
    // set as decoding all of them first, without decoding what is thrown away.
    QRandomGenerator random = seededRandom(deal.seed, 1);
    shuffle(paths, random);
    return {DeckFolder::decodeFirstPictures(paths, deal.pairs)};
}

MemoryGame::DrawnPictures MemoryGame::loadImagesFromPhotoLibrary(const Deal &deal)
{
    PhotoLibrary *library = deal.library;
    QStringList assets;
    if (deal.album) {
        const std::optional<PhotoAlbum> album = fetchPhotoAlbum(library, *deal.album);
        if (!album)
            return {{}, "iphoto_album_not_found", "iphoto_album_not_found_info"};
        assets = library->assetsInAlbum(*album);
    } else {
        assets = library->imageAssets();
    }
    if (assets.isEmpty())
        return {{}, "iphoto_no_images_found", "iphoto_no_images_found_info"};

    // Shuffled before anything is decoded, so only the pictures dealt are.
    QRandomGenerator random = seededRandom(deal.seed, 1);
    shuffle(assets, random);
    if (assets.size() > deal.pairs)
        assets.resize(deal.pairs);
    const auto request = [library](const QString &asset) { return library->requestImage(asset, cardPictureSize); };
    const QList<QImage> decoded = mapSideBySide<QImage>(assets, request);
    DrawnPictures drawn;
    for (const QImage &picture : std::as_const(decoded)) {
        if (!picture.isNull())
            drawn.pictures.append(picture);
    }
    return drawn;
}

// Titles are compared exactly, including case, and the first match wins when two albums share a
// title. Albums without a title are passed over.
std::optional<PhotoAlbum> MemoryGame::fetchPhotoAlbum(PhotoLibrary *library, const QString &name)
{
    if (!library)
        return std::nullopt;
    for (const PhotoAlbum &album : library->userAlbums()) {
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
