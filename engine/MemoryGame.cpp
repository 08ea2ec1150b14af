/*
 * Holds the game model's state and the values derived from it. Writers store a member and then
 * emit its signal, so a slot that reads the model back finds the new value. Derived values are
 * kept nowhere: each read works them out from the names or the stored settings, and a view learns
 * of a change only through the signal its property names. The dealing code goes through these
 * private writers too, so a new board, round or header reaches the views the same way.
 */
#include "MemoryGame.h"

#include "HighscoreWorkQueue.h"
#include "Localization.h"
#include "MinutesAndSeconds.h"
#include "NameText.h"
#include "NotificationCenter.h"
#include "PhotoLibrary.h"
#include "Settings.h"
#include "SettingsStore.h"

MemoryGame::MemoryGame(const Services &services, QObject *parent)
    : QObject(parent), m_services(services),
      m_sounds(services.settings, services.audio, services.resourceDirectory),
      m_highscoreWork(std::make_unique<HighscoreWorkQueue>(services.worker))
{
    m_headerText = Localization::text("enter_name");
    if (m_services.notifications) {
        // The preferences change the layout between games; the board's grid follows.
        m_services.notifications->observe(Notifications::gameLayoutChanged, this,
                                          [this] { emit layoutSettingsChanged(); });
    }
    // On the worker like every reload: the window draws its first frame while
    // a large file is read, and the lists fill in when it has been ranked.
    reloadHighscoresForCurrentSettings();
}

// Defined here because the header only forward-declares HighscoreWorkQueue, and the unique_ptr
// needs the complete type to delete it.
MemoryGame::~MemoryGame()
{
    stopTimer();
    // Quitting waits for a result still being written, and writes those not started yet.
    m_highscoreWork->finishAll();
}

void MemoryGame::setPlayerName(const QString &name)
{
    // Writing the name already held emits nothing, so a view that writes back what it has just
    // read sets off no loop.
    if (name == m_playerName)
        return;
    m_playerName = name;
    emit playerNameChanged();
}

void MemoryGame::setPlayerOneName(const QString &name)
{
    if (name == m_playerOneName)
        return;
    m_playerOneName = name;
    emit playerOneNameChanged();
    // playerNames and canStartVersusGame are notified by this signal, not by the one above;
    // without it they would go stale in the views.
    emit playerNamesChanged();
}

void MemoryGame::setPlayerTwoName(const QString &name)
{
    if (name == m_playerTwoName)
        return;
    m_playerTwoName = name;
    emit playerTwoNameChanged();
    emit playerNamesChanged();
}

void MemoryGame::setIsVersusMode(bool versus)
{
    if (versus == m_isVersusMode)
        return;
    m_isVersusMode = versus;
    emit isVersusModeChanged();
}

// Gives exactly two entries, in player order, so an index of 0 or 1 can be used on the result
// unchecked. Names of "  " and " Ann " give the localized "player_one" text and "Ann".
QStringList MemoryGame::playerNames() const
{
    const QString one = m_playerOneName.trimmed();
    const QString two = m_playerTwoName.trimmed();
    return {one.isEmpty() ? Localization::text("player_one") : one,
            two.isEmpty() ? Localization::text("player_two") : two};
}

QString MemoryGame::currentPlayerInLine() const
{
    return NameText::isolated(playerNames().at(m_currentPlayerIndex));
}

QString MemoryGame::trimmedPlayerName() const
{
    return m_playerName.trimmed();
}

QString MemoryGame::formattedElapsedTime() const
{
    return minutesAndSeconds(m_elapsedSeconds);
}

bool MemoryGame::canStartGame() const
{
    return !m_playerName.trimmed().isEmpty();
}

bool MemoryGame::canStartVersusGame() const
{
    return !m_playerOneName.trimmed().isEmpty() && !m_playerTwoName.trimmed().isEmpty();
}

int MemoryGame::cardColumns() const
{
    return currentLayout().columns;
}

int MemoryGame::cardRows() const
{
    return currentLayout().rows;
}

int MemoryGame::pairsPerRound() const
{
    return currentLayout().pairsPerRound;
}

QString MemoryGame::cardDeck() const
{
    // The default stands in only when the settings give no value. Trimming comes after that
    // choice, so a value of blanks ends up as an empty deck name, not as the default.
    return m_services.settings->string(SettingsKeys::cardDeck).value_or(defaultCardDeck).trimmed();
}

std::optional<QString> MemoryGame::selectedPhotoAlbumName() const
{
    const QString deck = cardDeck();
    if (!deck.startsWith(photoAlbumDeckPrefix))
        return std::nullopt;
    // The deck is already trimmed at its ends; this second trim removes blanks between the prefix
    // and the name. A prefix with nothing after it counts as no album.
    const QString name = deck.mid(photoAlbumDeckPrefix.size()).trimmed();
    if (name.isEmpty())
        return std::nullopt;
    return name;
}

CardLayout MemoryGame::currentLayout() const
{
    // Read afresh at each call, so a changed setting shows in cardColumns and cardRows at once,
    // while a deal under way keeps the pair count it copied at its start.
    return cardLayoutFor(m_services.settings->integer(SettingsKeys::amountCards));
}

int MemoryGame::currentLayoutIndex() const
{
    return layoutIndexFor(m_services.settings->integer(SettingsKeys::amountCards));
}

int MemoryGame::totalRounds() const
{
    return roundCountFor(m_services.settings->integer(SettingsKeys::amountRounds));
}

void MemoryGame::announceGameStatus(bool active)
{
    // Observers of the notification may read this setting, so it has to hold the new value before
    // the post.
    m_services.settings->setInteger(SettingsKeys::gameIsActive, active ? 1 : 0);
    if (m_services.notifications)
        m_services.notifications->post(Notifications::gameStatusChanged);
}

void MemoryGame::setCards(const QList<MemoryCard> &cards)
{
    m_cards.setCards(cards);
    // The cards property is constant, as the model object stays the same; this signal tells other
    // listeners that its contents changed.
    emit cardsChanged();
}

void MemoryGame::setCardFaceUp(int index, bool faceUp)
{
    m_cards.setFaceUp(index, faceUp);
    emit cardsChanged();
}

void MemoryGame::setCardMatched(int index, bool matched, int foundBy)
{
    m_cards.setMatched(index, matched, foundBy);
    emit cardsChanged();
}

void MemoryGame::setCurrentRound(int round)
{
    // Has no equality check: dealing round 1 on a fresh model, where the round is already 1, is
    // still announced.
    m_currentRound = round;
    emit currentRoundChanged();
}

void MemoryGame::setGameCompleted(bool completed)
{
    m_gameCompleted = completed;
    emit gameCompletedChanged();
}

void MemoryGame::setHeaderText(const QString &text)
{
    m_headerText = text;
    emit headerTextChanged();
}

void MemoryGame::setElapsedSeconds(int seconds)
{
    m_elapsedSeconds = seconds;
    emit elapsedSecondsChanged();
}

void MemoryGame::setFailedAttempts(int attempts)
{
    m_failedAttempts = attempts;
    emit failedAttemptsChanged();
}

void MemoryGame::setIsGameActive(bool active)
{
    m_isGameActive = active;
    emit isGameActiveChanged();
}

void MemoryGame::setCurrentPlayerIndex(int index)
{
    m_currentPlayerIndex = index;
    emit currentPlayerIndexChanged();
}

void MemoryGame::setPlayerScores(const QList<int> &scores)
{
    m_playerScores = scores;
    emit playerScoresChanged();
}

void MemoryGame::setPlayerScore(int player, int score)
{
    // The index must be within the list, which starts as two zeros. A list handed out earlier by
    // playerScores() is a copy and keeps its old figures.
    m_playerScores[player] = score;
    emit playerScoresChanged();
}

void MemoryGame::setWinnerText(const QString &text)
{
    m_winnerText = text;
    emit winnerTextChanged();
}

void MemoryGame::setBestTimeScores(const QList<HighscoreEntry> &entries)
{
    m_bestTimeScores = entries;
    emit bestTimeScoresChanged();
}

void MemoryGame::setBestFailureScores(const QList<HighscoreEntry> &entries)
{
    m_bestFailureScores = entries;
    emit bestFailureScoresChanged();
}

void MemoryGame::setBestVersusScores(const QList<HighscoreEntry> &entries)
{
    m_bestVersusScores = entries;
    emit bestVersusScoresChanged();
}

void MemoryGame::setIsCheckingPair(bool checking)
{
    // loadRound clears this flag at every deal, so the check keeps deals with no miss on show from
    // announcing a change.
    if (checking == m_isCheckingPair)
        return;
    m_isCheckingPair = checking;
    emit isCheckingPairChanged();
}

void MemoryGame::setPreviousBestSeconds(int seconds)
{
    if (seconds == m_previousBestSeconds)
        return;
    m_previousBestSeconds = seconds;
    emit previousBestSecondsChanged();
}
