#include "MemoryGame.h"

#include "AlertQueue.h"
#include "ConsoleLine.h"
#include "HighscorePage.h"
#include "HighscoreRanking.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

#include <QDir>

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

void MemoryGame::appendHighscoreEntry(const HighscoreEntry &entry)
{
    // Read, set-aside and write happen under the file's lock, so that a
    // second game storing its result at the same moment keeps it too.
    updateHighscoreLists(highscoreStore().append(entry, m_services.now()));
}

void MemoryGame::updateHighscoreLists(const QList<HighscoreEntry> &entries)
{
    const QString mode = m_isVersusMode ? HighscoreModes::versus : HighscoreModes::solo;
    HighscoreLists lists = rankHighscores(entries, currentLayoutIndex(),
                                          totalRounds(), mode, maxHighscoreEntries);
    if (m_isVersusMode) {
        setBestVersusScores(lists.bestVersus);
        setBestTimeScores({});
        setBestFailureScores({});
    } else {
        setBestTimeScores(lists.bestTime);
        setBestFailureScores(lists.bestFailures);
        setBestVersusScores({});
    }
}

void MemoryGame::reloadHighscoresForCurrentSettings()
{
    const std::optional<QList<HighscoreEntry>> stored = highscoreStore().read();
    if (!stored) {
        clearHighscoreLists();
        return;
    }
    updateHighscoreLists(*stored);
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
    clearHighscoreLists();
    highscoreStore().remove();
}

void MemoryGame::openHighscoresHTML()
{
    const QString page = buildHighscoresHTML(loadAllHighscoreEntries());
    const QString path = highscoreStore().exportPath();
    QString error;
    if (!writeFileAtomically(path, page.toUtf8(), &error)) {
        if (m_services.alerts)
            m_services.alerts->enqueue(Alert{Localization::text("highscores_export_error_title"), error,
                                             Localization::text("ok")});
        return;
    }
    // The page stays written either way; without a browser the console says where it is.
    if (!m_services.urlOpener || !m_services.urlOpener->open(QUrl::fromLocalFile(path)))
        consoleLine(QStringLiteral("Highscore-Seite konnte nicht geöffnet werden: ") + QDir::toNativeSeparators(path));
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
