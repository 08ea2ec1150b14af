#include "MemoryGame.h"

#include "AlertQueue.h"
#include "ConsoleLine.h"
#include "HighscorePage.h"
#include "HighscoreRanking.h"
#include "HighscoreStore.h"
#include "HighscoreWorkQueue.h"
#include "Localization.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

#include <QDir>
#include <QPointer>

namespace {

HighscorePageTexts localizedPageTexts(int rounds)
{
    using Localization::text;
    return {
        .title = text("highscores_html_title"),
        .subtitleFormat = text("highscores_html_subtitle", rounds),
        .generatedFormat = text("highscores_html_generated"),
        .playerHeading = text("highscores_html_player"),
        .timeHeading = text("highscores_html_time"),
        .failuresHeading = text("highscores_html_failures"),
        .cardsHeading = text("highscores_html_cards"),
        .roundsHeading = text("highscores_html_rounds"),
        .modeHeading = text("highscores_html_mode"),
        .empty = text("highscores_empty"),
        .modeSolo = text("highscores_mode_solo"),
        .modeVersus = text("highscores_mode_versus"),
        .playerTwo = text("player_two"),
    };
}

} // namespace

void MemoryGame::storeCurrentResult()
{
    QString name = trimmedPlayerName();
    if (name.isEmpty())
        name = Localization::text("unknown_player");
    appendHighscoreEntry(HighscoreEntry{
        .id = QUuid::createUuid(),
        .gameMode = HighscoreModes::solo,
        .playerName = name,
        .secondPlayerName = std::nullopt,
        .winnerName = std::nullopt,
        .elapsedSeconds = m_elapsedSeconds,
        .failedAttempts = m_failedAttempts,
        .firstPlayerScore = std::nullopt,
        .secondPlayerScore = std::nullopt,
        .amountCards = currentLayoutIndex(),
        .amountRounds = totalRounds(),
    });
}

void MemoryGame::storeVersusResult()
{
    const QStringList names = playerNames();
    const int s1 = m_playerScores.at(0);
    const int s2 = m_playerScores.at(1);
    std::optional<QString> winner;
    if (s1 > s2)
        winner = names.at(0);
    else if (s2 > s1)
        winner = names.at(1);
    appendHighscoreEntry(HighscoreEntry{
        .id = QUuid::createUuid(),
        .gameMode = HighscoreModes::versus,
        .playerName = names.at(0),
        .secondPlayerName = names.at(1),
        .winnerName = winner,
        .elapsedSeconds = m_elapsedSeconds,
        .failedAttempts = m_failedAttempts,
        .firstPlayerScore = s1,
        .secondPlayerScore = s2,
        .amountCards = currentLayoutIndex(),
        .amountRounds = totalRounds(),
    });
}

// What the model's observers see. Storing, reloading and exporting return at
// once; their file work runs on the worker, one job after the other in the
// order asked for. When a job's lists come back, they are published on this
// thread in the order the synchronous model had: in solo mode best times,
// fewest failures, then the (empty) versus list; in versus mode the versus
// list, then the two empty solo lists. A game's end therefore announces its
// flags and texts first and its lists a moment later. Lists are published only
// from the latest computation asked for: when a store is followed by the
// flow's reload, or the preferences ask for several reloads in a row, the
// earlier results are dropped, and a reset drops every computation asked for
// before it, so that no older file content comes back into the lists. After
// the lists, the finished game's result says which of them it entered.

void MemoryGame::appendHighscoreEntry(const HighscoreEntry &entry)
{
    // Read, set-aside and write happen under the file's lock, so that a
    // second game storing its result at the same moment keeps it too.
    forgetLatestResult();
    // Only a game played to its end is announced; "End game" stores quietly.
    if (m_gameCompleted)
        m_pendingResult = PendingResult{entry.id, entry.gameMode, entry.amountCards, entry.amountRounds};
    const HighscoreStore store = highscoreStore();
    const QDateTime now = m_services.now();
    updateHighscoreLists([store, entry, now] { return std::optional(store.append(entry, now)); });
}

void MemoryGame::updateHighscoreLists(std::function<std::optional<QList<HighscoreEntry>>()> records)
{
    const quint64 request = ++m_highscoreListsRequest;
    const bool versus = m_isVersusMode;
    const QString mode = versus ? HighscoreModes::versus : HighscoreModes::solo;
    const qint64 layout = currentLayoutIndex();
    const qint64 rounds = totalRounds();
    QUuid resultId;
    if (m_pendingResult && m_pendingResult->mode == mode && m_pendingResult->layout == layout
        && m_pendingResult->rounds == rounds)
        resultId = m_pendingResult->id;
    m_highscoreWork->run(
        [records = std::move(records), mode, layout, rounds]() -> std::optional<HighscoreLists> {
            const std::optional<QList<HighscoreEntry>> entries = records();
            if (!entries)
                return std::nullopt;
            return rankHighscores(*entries, layout, rounds, mode, maxHighscoreEntries);
        },
        [this, request, versus, resultId](const std::optional<HighscoreLists> &lists) {
            if (request != m_highscoreListsRequest)
                return; // a later computation or a reset sets the lists
            if (lists) {
                publishHighscoreLists(*lists, versus);
                announceLatestResult(*lists, resultId, versus);
            } else {
                clearHighscoreLists();
                forgetLatestResult();
            }
        });
}

void MemoryGame::publishHighscoreLists(const HighscoreLists &lists, bool versus)
{
    if (versus) {
        setBestVersusScores(lists.bestVersus);
        setBestTimeScores({});
        setBestFailureScores({});
    } else {
        setBestTimeScores(lists.bestTime);
        setBestFailureScores(lists.bestFailures);
        setBestVersusScores({});
    }
}

namespace {

// 1-based place of the entry in the list, 0 when it is not there.
int placeOf(const QList<HighscoreEntry> &list, const QUuid &id)
{
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i).id == id)
            return int(i) + 1;
    return 0;
}

} // namespace

void MemoryGame::announceLatestResult(const HighscoreLists &lists, const QUuid &id, bool versus)
{
    QStringList lines;
    if (!id.isNull()) {
        if (versus) {
            if (placeOf(lists.bestVersus, id) > 0)
                lines.append(Localization::text("record_versus_top_ten"));
        } else {
            const int time = placeOf(lists.bestTime, id);
            const int failures = placeOf(lists.bestFailures, id);
            if (time == 1)
                lines.append(Localization::text("record_best_time"));
            else if (time > 1)
                lines.append(Localization::format("record_time_place", {QString::number(time)}));
            if (failures == 1)
                lines.append(Localization::text("record_fewest_failures"));
            else if (failures > 1)
                lines.append(Localization::format("record_failures_place", {QString::number(failures)}));
        }
    }
    const QUuid shownId = lines.isEmpty() ? QUuid() : id;
    const QString text = lines.join(u'\n');
    if (shownId == m_latestResultId && text == m_recordText)
        return;
    m_latestResultId = shownId;
    m_recordText = text;
    emit latestResultChanged();
}

void MemoryGame::forgetLatestResult()
{
    m_pendingResult.reset();
    if (m_latestResultId.isNull() && m_recordText.isEmpty())
        return;
    m_latestResultId = QUuid();
    m_recordText.clear();
    emit latestResultChanged();
}

void MemoryGame::reloadHighscoresForCurrentSettings()
{
    // Lists for other settings no longer hold the finished game's result.
    if (m_pendingResult
        && (m_pendingResult->mode != (m_isVersusMode ? HighscoreModes::versus : HighscoreModes::solo)
            || m_pendingResult->layout != currentLayoutIndex() || m_pendingResult->rounds != totalRounds()))
        forgetLatestResult();
    const HighscoreStore store = highscoreStore();
    updateHighscoreLists([store] { return store.read(); });
}

void MemoryGame::clearHighscoreLists()
{
    setBestTimeScores({});
    setBestFailureScores({});
    setBestVersusScores({});
}

HighscoreStore MemoryGame::highscoreStore() const
{
    return HighscoreStore(m_services.applicationSupportDirectory);
}

void MemoryGame::resetHighscores()
{
    ++m_highscoreListsRequest;
    clearHighscoreLists();
    forgetLatestResult();
    // After the stores asked for before it, so that their results go too.
    const HighscoreStore store = highscoreStore();
    m_highscoreWork->run([store] { return store.remove(); }, [this](bool setAside) {
        // Offered once the results are set aside. A reset that found nothing
        // (a second click) leaves the offer for the one before it as it is.
        if (!setAside)
            return;
        if (m_highscoreResetUndo)
            m_highscoreResetUndo->stop();
        QPointer<MemoryGame> self(this);
        m_highscoreResetUndo = m_services.scheduler->after(highscoreResetUndoMs, [self] {
            if (self)
                self->closeHighscoreResetUndo();
        });
        emit canUndoHighscoreResetChanged();
    });
}

void MemoryGame::closeHighscoreResetUndo()
{
    if (!m_highscoreResetUndo)
        return;
    m_highscoreResetUndo->stop();
    m_highscoreResetUndo.reset();
    emit canUndoHighscoreResetChanged();
}

void MemoryGame::undoHighscoreReset()
{
    if (!m_highscoreResetUndo)
        return;
    closeHighscoreResetUndo();
    const HighscoreStore store = highscoreStore();
    const QDateTime now = m_services.now();
    updateHighscoreLists([store, now] { return store.undoRemove(now); });
}

namespace {

struct ExportResult
{
    QString path;
    bool written = false;
    QString error;
};

} // namespace

void MemoryGame::openHighscoresHTML()
{
    // Settings, texts and clock are read here; the worker reads, builds and writes.
    const HighscoreStore store = highscoreStore();
    const qint64 layout = currentLayoutIndex();
    const qint64 rounds = totalRounds();
    const QDateTime now = m_services.now();
    const QLocale locale = m_services.locale;
    const HighscorePageTexts texts = localizedPageTexts(totalRounds());
    m_highscoreWork->run(
        [store, layout, rounds, now, locale, texts] {
            const QList<HighscoreEntry> entries = sortedForExport(store.read().value_or(QList<HighscoreEntry>()));
            const QString page = buildHighscoresPage(entries, layout, rounds, now, locale, texts);
            ExportResult result;
            result.path = store.exportPath();
            result.written = writeFileAtomically(result.path, page.toUtf8(), &result.error);
            return result;
        },
        [this](const ExportResult &result) {
            if (!result.written) {
                if (m_services.alerts)
                    m_services.alerts->enqueue(Alert{Localization::text("highscores_export_error_title"),
                                                     result.error, Localization::text("ok")});
                return;
            }
            // The page stays written either way; without a browser the console says where it is.
            if (!m_services.urlOpener || !m_services.urlOpener->open(QUrl::fromLocalFile(result.path)))
                consoleLine(QStringLiteral("Highscore-Seite konnte nicht geöffnet werden: ")
                            + QDir::toNativeSeparators(result.path));
        });
}

QUrl MemoryGame::highscoreFolderURL() const
{
    const QString folder = highscoreStore().folderPath();
    return folder.isEmpty() ? QUrl() : QUrl::fromLocalFile(folder);
}

QUrl MemoryGame::highscoreFileURL() const
{
    const QString file = highscoreStore().filePath();
    return file.isEmpty() ? QUrl() : QUrl::fromLocalFile(file);
}

QList<HighscoreEntry> MemoryGame::loadAllHighscoreEntries() const
{
    return sortedForExport(highscoreStore().read().value_or(QList<HighscoreEntry>()));
}

QString MemoryGame::buildHighscoresHTML(const QList<HighscoreEntry> &entries) const
{
    return buildHighscoresPage(entries, currentLayoutIndex(),
                               totalRounds(), m_services.now(), m_services.locale, localizedPageTexts(totalRounds()));
}
