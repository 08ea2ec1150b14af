/*
 * Collects what can be chosen before a game, the boards with best times and the decks with sample
 * pictures, and writes the choice back to the settings. refresh() starts two independent readings,
 * readBests() and readDecks(), which gather plain values in a job and store them in m_results and
 * m_decks in a second step that also emits the signal. The getters work from these stored lists
 * and from the current settings, so they touch no file. A request counter for each reading and the
 * shared m_alive flag drop answers that are outdated or come after destruction. forEngine() and
 * create() find the instance through a property that the constructor sets on its parent, so the
 * parent has to be the QML engine.
 */
#include "StartChoices.h"

#include "HeapTrim.h"
#include "HighscoreRanking.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MinutesAndSeconds.h"
#include "NotificationCenter.h"
#include "PhotoLibrary.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "Worker.h"

#include <QCollator>
#include <QHash>
#include <QDir>
#include <QQmlEngine>
#include <QUrl>
#include <algorithm>
#include <array>

namespace {

// The constructor stores the instance under this dynamic property and forEngine() looks it up
// there; both have to use the same name.
const char *const instanceProperty = "_vendralo_startChoices";
constexpr int samplesPerDeck = 3;

// Runs job on the worker, or here when there is none.
template<typename Job, typename Done>
void runOff(Worker *worker, Job job, Done done)
{
    // Without a worker both steps run before runOff() returns, so callers must have their state,
    // such as the request number, ready before the call.
    if (worker)
        worker->run(std::move(job), std::move(done));
    else
        done(job());
}

// Exact deck titles are looked up first, then the album prefix is cut off so that only the album's
// own title is shown. A title that matches neither is returned unchanged.
QString deckName(const QString &deck)
{
    static const std::pair<QString, const char *> names[] = {
        {QStringLiteral("Cyberpunk"), "deck_name_cyberpunk"}, {QStringLiteral("Kids"), "deck_name_kids"},
        {QStringLiteral("70s"), "deck_name_70s"},             {QStringLiteral("80s"), "deck_name_80s"},
        {photoLibraryDeck, "deck_name_photo_library"},
    };
    for (const auto &[value, key] : names)
        if (deck == value)
            return Localization::text(key);
    if (deck.startsWith(photoAlbumDeckPrefix))
        return Localization::format("deck_name_photo_album", {deck.mid(photoAlbumDeckPrefix.size())});
    return deck;
}

// The title stays the value that chooseDeck() takes and the settings store; only the name is
// translated.
QVariantMap deckEntry(const QString &title, const QVariantList &samples)
{
    return {{QStringLiteral("title"), title}, {QStringLiteral("name"), deckName(title)},
            {QStringLiteral("samples"), samples}};
}

// The first pictures of a deck folder, spread over the deck.
QVariantList folderSamples(const QString &folder)
{
    const QStringList files = QDir(folder).entryList({QStringLiteral("*.jpg"), QStringLiteral("*.jpeg"),
                                                      QStringLiteral("*.png")},
                                                     QDir::Files | QDir::Readable, QDir::Name);
    QVariantList samples;
    for (int i = 0; i < samplesPerDeck && i < files.size(); ++i) {
        // Steps through the sorted names in thirds: with 10 files the indexes are 0, 3 and 6. The
        // product is formed in 64 bits before the division. A missing or empty folder ends the
        // loop at once and gives no samples.
        const int at = int(qint64(i) * files.size() / samplesPerDeck);
        samples.append(QUrl::fromLocalFile(QDir(folder).filePath(files.at(at))));
    }
    return samples;
}

QUrl albumPictureUrl(const QString &asset)
{
    // The asset name is encoded whole, so that a slash in it is not taken for a path separator:
    // "A/B" becomes "A%2FB".
    return QUrl(QStringLiteral("image://deckpicture/") + QString::fromLatin1(QUrl::toPercentEncoding(asset)));
}

} // namespace

StartChoices::StartChoices(MemoryGame &game, const QString &resourceDirectory, QObject *parent)
    : QObject(parent), m_game(game), m_resourceDirectory(resourceDirectory)
{
    // Stored as a plain QObject pointer, the type that forEngine() asks the property for before it
    // casts back.
    if (parent)
        parent->setProperty(instanceProperty, QVariant::fromValue(static_cast<QObject *>(this)));
    // The times follow every stored result and every change of rounds or board.
    connect(&game, &MemoryGame::bestTimeScoresChanged, this, &StartChoices::readBests);
    // A round that starts or ends reads both lists again, so albums added in the meantime turn up
    // as well.
    connect(&game, &MemoryGame::isGameActiveChanged, this, &StartChoices::refresh);
    // No new reading is needed for another name: m_results holds the times of all players, and
    // boards() filters by name each time it is read.
    connect(&game, &MemoryGame::playerNameChanged, this, &StartChoices::boardsChanged);
    // The notification center is optional; without it only the game's own signals lead to a new
    // reading.
    if (NotificationCenter *center = game.services().notifications)
        center->observe(Notifications::gameLayoutChanged, this, [this] { readBests(); });
    // The decks without albums at once, so the first frame shows them.
    QVariantList decks;
    // These folders are read on the calling thread. readDecks() later builds the same entries
    // again and adds the photo decks.
    for (const QString &deck : builtInCardDecks)
        decks.append(deckEntry(deck, folderSamples(QDir(m_resourceDirectory).filePath(QStringLiteral("Cards/") + deck))));
    m_decks = decks;
    refresh();
}

// Callbacks still under way hold their own reference to this flag, so they can read it after the
// object is gone and return before touching a member.
StartChoices::~StartChoices()
{
    *m_alive = false;
}

StartChoices *StartChoices::forEngine(QQmlEngine *engine)
{
    // An engine without the property yields an empty variant, which ends as a null pointer here,
    // just as a null engine does.
    return engine ? qobject_cast<StartChoices *>(engine->property(instanceProperty).value<QObject *>()) : nullptr;
}

StartChoices *StartChoices::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    StartChoices *instance = forEngine(qmlEngine);
    if (!instance) {
        qWarning("StartChoices: installViews() was not called for this QML engine");
        return nullptr;
    }
    // The instance already belongs to its C++ parent. Without this call the engine would treat the
    // singleton it gets from create() as its own to delete.
    QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
    return instance;
}

// Results may come in any order, since only the minimum per layout counts. An empty player name
// lets the results of all names compete; a given one is expected to be trimmed already, as only
// the stored names are trimmed here.
QList<std::optional<qint64>> StartChoices::bestTimes(const QList<Result> &results, const QString &player)
{
    QList<std::optional<qint64>> best(6);
    for (const Result &r : results) {
        // Layouts outside 1 to 6 have no place in the list. This also discards the slots 0 and 7,
        // in which readBests() collects out-of-range values.
        if (r.layout < 1 || r.layout > 6)
            continue;
        if (!player.isEmpty() && r.player.trimmed().compare(player, Qt::CaseInsensitive) != 0)
            continue;
        std::optional<qint64> &b = best[r.layout - 1];
        // An empty optional means no time yet, which keeps a real time of 0 seconds distinct from
        // no result.
        if (!b || r.seconds < *b)
            b = r.seconds;
    }
    return best;
}

// Built anew at each read, so a changed player name takes effect without touching m_results. A
// board without a time gets an empty "best" and its own wording for the visible and the spoken
// text.
QVariantList StartChoices::boards() const
{
    const QList<std::optional<qint64>> best = bestTimes(m_results, m_game.trimmedPlayerName());
    QVariantList list;
    for (int layout = 1; layout <= 6; ++layout) {
        const CardLayout board = cardLayoutFor(layout);
        const QString shape = Localization::format("board_shape", {QString::number(board.columns), QString::number(board.rows)});
        const std::optional<qint64> seconds = best.at(layout - 1);
        const QString time = seconds ? minutesAndSeconds(*seconds) : QString();
        list.append(QVariantMap{
            {QStringLiteral("layout"), layout},
            {QStringLiteral("shape"), shape},
            {QStringLiteral("best"), time},
            {QStringLiteral("bestText"), seconds ? Localization::format("board_tile_best_time", {time})
                                                 : Localization::text("board_tile_no_time")},
            {QStringLiteral("accessibleName"), seconds ? Localization::format("board_tile_best", {shape, time})
                                                       : Localization::format("board_tile_no_best", {shape})},
        });
    }
    return list;
}

int StartChoices::currentBoard() const
{
    // The stored number goes through layoutIndexFor(), so that the value matches the "layout"
    // entries of boards().
    return layoutIndexFor(m_game.services().settings->integer(SettingsKeys::amountCards));
}

QString StartChoices::currentDeck() const
{
    return m_game.services().settings->string(SettingsKeys::cardDeck).value_or(defaultCardDeck);
}

void StartChoices::chooseBoard(int layout)
{
    // A number from QML may be out of range: 0 becomes 1 and 9 becomes 6, for the chooser as well
    // as for the setting.
    layout = std::clamp(layout, 1, 6);
    if (m_boardChooser)
        m_boardChooser(layout);
    else
        m_game.services().settings->setInteger(SettingsKeys::amountCards, layout);
    // currentBoard shares this signal, so the selection follows at once, while the times follow
    // when the reading is done.
    emit boardsChanged();
    readBests();
}

void StartChoices::chooseDeck(const QString &title)
{
    if (m_deckChooser)
        m_deckChooser(title);
    else
        m_game.services().settings->setString(SettingsKeys::cardDeck, title);
    // Only currentDeck has changed here; the list of decks itself is not read again.
    emit decksChanged();
}

void StartChoices::refresh()
{
    readBests();
    readDecks();
}

// The rounds and the folder are taken here and captured by value, so the job does not touch this
// object. Names that differ only in letter case stay separate in the job and are brought together
// by bestTimes().
void StartChoices::readBests()
{
    const Services &services = m_game.services();
    const qint64 rounds = roundCountFor(services.settings->integer(SettingsKeys::amountRounds));
    const HighscoreStore store(services.applicationSupportDirectory);
    // Each reading gets the next number. If readings 4 and 5 overlap, the answer of 4 no longer
    // matches and is dropped, whichever finishes first.
    const quint64 request = ++m_bestsRequest;
    const std::shared_ptr<bool> alive = m_alive;
    runOff(services.worker,
           [store, rounds] {
               // Only the best time of each name on each board is kept, not one
               // result per record: those would hold on to the strings of a
               // large file, spread over the whole heap it was read into.
               QHash<QString, std::array<std::optional<qint64>, 8>> best;
               for (const HighscoreEntry &e : store.read().value_or(QList<HighscoreEntry>{})) {
                   if (e.gameMode != HighscoreModes::solo || e.amountRounds != rounds)
                       continue;
                   // Values beyond the boards are clamped to slot 0 or 7 rather than to a real
                   // board: a stored 9 goes to slot 7, so it cannot pass for a time on board 6.
                   std::optional<qint64> &b = best[e.playerName.trimmed()][std::clamp<qint64>(e.amountCards, 0, 7)];
                   if (!b || e.elapsedSeconds < *b)
                       b = e.elapsedSeconds;
               }
               QList<Result> results;
               for (auto it = best.cbegin(); it != best.cend(); ++it) {
                   // A copy of its own, made once the records are gone.
                   const QString player(it.key().constData(), it.key().size());
                   for (int layout = 0; layout < 8; ++layout)
                       if (const std::optional<qint64> &seconds = it.value().at(layout))
                           results.append(Result{player, layout, *seconds});
               }
               best = {};
               // This thread's heap grew by the whole file; give it back here.
               giveHeapBack();
               return results;
           },
           [this, alive, request](QList<Result> results) {
               // The flag has to be tested first, because m_bestsRequest is a member and must not
               // be read once the object is destroyed.
               if (!*alive || request != m_bestsRequest)
                   return;
               m_results = std::move(results);
               emit boardsChanged();
           });
}

// Without a photo library the decks from the constructor stay as they are. The job uses the
// library pointer directly, so the library has to outlive a running job.
void StartChoices::readDecks()
{
    PhotoLibrary *library = m_game.services().photoLibrary;
    if (!library)
        return;
    const PhotoAuthorization status = library->authorizationStatus();
    const bool granted = status == PhotoAuthorization::Authorized || status == PhotoAuthorization::Limited;
    const QString resources = m_resourceDirectory;
    const quint64 request = ++m_decksRequest;
    const std::shared_ptr<bool> alive = m_alive;
    runOff(m_game.services().worker,
           [library, granted, resources] {
               QList<std::pair<QString, QVariantList>> decks;
               for (const QString &deck : builtInCardDecks)
                   decks.append({deck, folderSamples(QDir(resources).filePath(QStringLiteral("Cards/") + deck))});
               if (!granted) {
                   // Without access the library is still offered as a deck, but with no samples
                   // and no albums, and its pictures are not asked for.
                   decks.append({photoLibraryDeck, {}});
                   return decks;
               }
               const QStringList all = library->imageAssets();
               QVariantList librarySamples;
               for (int i = 0; i < samplesPerDeck && i < all.size(); ++i)
                   librarySamples.append(albumPictureUrl(all.at(i)));
               decks.append({photoLibraryDeck, librarySamples});
               // Albums as the preferences list them: titled, not empty, sorted.
               QList<std::pair<QString, QString>> albums;
               for (const PhotoAlbum &album : library->userAlbums()) {
                   const QString title = album.title ? album.title->trimmed() : QString();
                   if (title.isEmpty())
                       continue;
                   const QStringList assets = library->assetsInAlbum(album);
                   // Decks are identified by title, so of several albums with the same title the
                   // first one that has pictures is kept. An empty album does not block a later
                   // one of the same name.
                   if (!assets.isEmpty() && std::none_of(albums.cbegin(), albums.cend(), [&](const auto &a) { return a.first == title; }))
                       albums.append({title, assets.constFirst()});
               }
               QCollator collator;
               collator.setCaseSensitivity(Qt::CaseInsensitive);
               // The stable sort keeps the library's order for titles that compare equal, such as
               // "Sea" and "sea".
               std::stable_sort(albums.begin(), albums.end(),
                                [&](const auto &a, const auto &b) { return collator.compare(a.first, b.first) < 0; });
               for (const auto &[title, first] : albums)
                   decks.append({photoAlbumDeckPrefix + title, QVariantList{albumPictureUrl(first)}});
               return decks;
           },
           [this, alive, request](const QList<std::pair<QString, QVariantList>> &found) {
               if (!*alive || request != m_decksRequest)
                   return;
               QVariantList decks;
               // The entries with their translated names are made here and not in the job, which
               // hands over only titles and pictures.
               for (const auto &[title, samples] : found)
                   decks.append(deckEntry(title, samples));
               // An unchanged list emits nothing, so views bound to the decks are not rebuilt
               // after each refresh.
               if (decks == m_decks)
                   return;
               m_decks = std::move(decks);
               emit decksChanged();
           });
}
