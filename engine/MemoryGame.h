#pragma once

#include "CardListModel.h"
#include "HighscoreEntry.h"
#include "MemoryCard.h"
#include "Settings.h"
#include "Scheduler.h"
#include "Services.h"
#include "SoundEffects.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>

class HighscoreStore;
class HighscoreWorkQueue;
struct HighscoreLists;
struct PhotoAlbum;
enum class PhotoAuthorization;
class PhotoLibrary;

// The one game model: board, players, scores, rounds, time, texts and the
// highscore lists. Views only read it, write the three names and the versus
// switch, and call its operations. Confined to the main thread.
//
// Its members are spread over files by concern: MemoryGame.cpp (state and
// derived values), MemoryGameTurns.cpp, MemoryGameFlow.cpp,
// MemoryGameDealing.cpp, MemoryGameHighscores.cpp.
class MemoryGame : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString playerName READ playerName WRITE setPlayerName NOTIFY playerNameChanged)
    Q_PROPERTY(QList<HighscoreEntry> bestTimeScores READ bestTimeScores NOTIFY bestTimeScoresChanged)
    Q_PROPERTY(QList<HighscoreEntry> bestFailureScores READ bestFailureScores NOTIFY bestFailureScoresChanged)
    Q_PROPERTY(QList<HighscoreEntry> bestVersusScores READ bestVersusScores NOTIFY bestVersusScoresChanged)
    Q_PROPERTY(CardListModel *cards READ cardModel CONSTANT)
    Q_PROPERTY(int currentRound READ currentRound NOTIFY currentRoundChanged)
    Q_PROPERTY(bool gameCompleted READ gameCompleted NOTIFY gameCompletedChanged)
    Q_PROPERTY(QString headerText READ headerText NOTIFY headerTextChanged)
    Q_PROPERTY(int elapsedSeconds READ elapsedSeconds NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(int failedAttempts READ failedAttempts NOTIFY failedAttemptsChanged)
    Q_PROPERTY(bool isGameActive READ isGameActive NOTIFY isGameActiveChanged)
    Q_PROPERTY(bool isVersusMode READ isVersusMode WRITE setIsVersusMode NOTIFY isVersusModeChanged)
    Q_PROPERTY(QString playerOneName READ playerOneName WRITE setPlayerOneName NOTIFY playerOneNameChanged)
    Q_PROPERTY(QString playerTwoName READ playerTwoName WRITE setPlayerTwoName NOTIFY playerTwoNameChanged)
    Q_PROPERTY(int currentPlayerIndex READ currentPlayerIndex NOTIFY currentPlayerIndexChanged)
    Q_PROPERTY(QList<int> playerScores READ playerScores NOTIFY playerScoresChanged)
    Q_PROPERTY(QString winnerText READ winnerText NOTIFY winnerTextChanged)

    // Derived values.
    Q_PROPERTY(QStringList playerNames READ playerNames NOTIFY playerNamesChanged)
    Q_PROPERTY(QString trimmedPlayerName READ trimmedPlayerName NOTIFY playerNameChanged)
    Q_PROPERTY(QString formattedElapsedTime READ formattedElapsedTime NOTIFY elapsedSecondsChanged)
    Q_PROPERTY(bool canStartGame READ canStartGame NOTIFY playerNameChanged)
    Q_PROPERTY(bool canStartVersusGame READ canStartVersusGame NOTIFY playerNamesChanged)
    Q_PROPERTY(int cardColumns READ cardColumns NOTIFY layoutSettingsChanged)
    Q_PROPERTY(int cardRows READ cardRows NOTIFY layoutSettingsChanged)
    Q_PROPERTY(int pairsPerRound READ pairsPerRound NOTIFY layoutSettingsChanged)

    // The finished game's stored result once the lists that hold it are
    // shown, and what it entered; null and empty when it entered no list.
    Q_PROPERTY(QUuid latestResultId READ latestResultId NOTIFY latestResultChanged)
    Q_PROPERTY(QString recordText READ recordText NOTIFY latestResultChanged)
    Q_PROPERTY(bool canUndoHighscoreReset READ canUndoHighscoreReset NOTIFY canUndoHighscoreResetChanged)

    // A miss is on show: two open cards wait for their turn-back.
    Q_PROPERTY(bool isCheckingPair READ isCheckingPair NOTIFY isCheckingPairChanged)
    // Between two rounds, when the application asks for a break (setRoundBreakMs):
    // the round just cleared and what it took; the clock stands still meanwhile.
    Q_PROPERTY(bool roundBreak READ roundBreak NOTIFY roundBreakChanged)
    Q_PROPERTY(QString roundSummaryTitle READ roundSummaryTitle NOTIFY roundBreakChanged)
    Q_PROPERTY(QString roundSummaryText READ roundSummaryText NOTIFY roundBreakChanged)
    // The best time on this board and number of rounds before the finished solo
    // game was stored, in seconds; -1 when there was none (or no game finished).
    Q_PROPERTY(int previousBestSeconds READ previousBestSeconds NOTIFY previousBestSecondsChanged)

public:
    explicit MemoryGame(const Services &services, QObject *parent = nullptr);
    ~MemoryGame() override;

    // Published properties.
    QString playerName() const { return m_playerName; }
    const QList<HighscoreEntry> &bestTimeScores() const { return m_bestTimeScores; }
    const QList<HighscoreEntry> &bestFailureScores() const { return m_bestFailureScores; }
    const QList<HighscoreEntry> &bestVersusScores() const { return m_bestVersusScores; }
    const QList<MemoryCard> &cards() const { return m_cards.cards(); }
    CardListModel *cardModel() { return &m_cards; }
    int currentRound() const { return m_currentRound; }
    bool gameCompleted() const { return m_gameCompleted; }
    QString headerText() const { return m_headerText; }
    int elapsedSeconds() const { return m_elapsedSeconds; }
    int failedAttempts() const { return m_failedAttempts; }
    bool isGameActive() const { return m_isGameActive; }
    bool isVersusMode() const { return m_isVersusMode; }
    QString playerOneName() const { return m_playerOneName; }
    QString playerTwoName() const { return m_playerTwoName; }
    int currentPlayerIndex() const { return m_currentPlayerIndex; }
    QList<int> playerScores() const { return m_playerScores; }
    QString winnerText() const { return m_winnerText; }

    void setPlayerName(const QString &name);
    void setPlayerOneName(const QString &name);
    void setPlayerTwoName(const QString &name);
    void setIsVersusMode(bool versus);

    // Derived values, computed at each read.
    QStringList playerNames() const;
    QString trimmedPlayerName() const;
    QString formattedElapsedTime() const;
    bool canStartGame() const;
    bool canStartVersusGame() const;
    int cardColumns() const;
    int cardRows() const;
    int pairsPerRound() const;
    QString cardDeck() const;
    std::optional<QString> selectedPhotoAlbumName() const;

    // Move bookkeeping, read-only from outside.
    std::optional<int> firstSelectedIndex() const { return m_firstSelectedIndex; }
    bool isCheckingPair() const { return m_isCheckingPair; }
    bool timerStarted() const { return m_timerStarted; }
    bool isTimerRunning() const { return m_timer && m_timer->isActive(); }

    // Operations.
    Q_INVOKABLE void startNewGame();
    void flipCard(const MemoryCard &card);
    Q_INVOKABLE void flipCardWithId(const QString &cardId);
    Q_INVOKABLE void endGame();
    Q_INVOKABLE void resetHighscores();
    // For a while after a reset that took results away, they can be put back
    // (with any result stored meanwhile).
    static constexpr int highscoreResetUndoMs = 10000;
    bool canUndoHighscoreReset() const { return bool(m_highscoreResetUndo); }
    Q_INVOKABLE void undoHighscoreReset();
    Q_INVOKABLE void openHighscoresHTML();
    Q_INVOKABLE void reloadHighscoresForCurrentSettings();

    // Highscore file places; reading either makes sure the folder exists.
    QUrl highscoreFolderURL() const;
    QUrl highscoreFileURL() const;
    // Every stored record in export order.
    QList<HighscoreEntry> loadAllHighscoreEntries() const;
    QString buildHighscoresHTML(const QList<HighscoreEntry> &entries) const;

    const Services &services() const { return m_services; }
    // The highscore file's queue, for readers that must see the file as the
    // stores and resets asked for before them leave it.
    HighscoreWorkQueue &highscoreWork() const { return *m_highscoreWork; }

    QUuid latestResultId() const { return m_latestResultId; }
    QString recordText() const { return m_recordText; }

    static constexpr int maxHighscoreEntries = 10;

    bool roundBreak() const { return m_roundBreak; }
    QString roundSummaryTitle() const { return m_roundSummaryTitle; }
    QString roundSummaryText() const { return m_roundSummaryText; }
    int previousBestSeconds() const { return m_previousBestSeconds; }
    // How long the board stays between rounds, its summary on show, before the
    // next round is dealt; 0 (the default) deals at once.
    void setRoundBreakMs(int ms) { m_roundBreakMs = std::max(0, ms); }
    int roundBreakMs() const { return m_roundBreakMs; }
    // Ends a round break early (a click or a key on the summary) and deals the next round.
    Q_INVOKABLE void continueToNextRound();

signals:
    void playerNameChanged();
    void bestTimeScoresChanged();
    void bestFailureScoresChanged();
    void bestVersusScoresChanged();
    void cardsChanged();
    void currentRoundChanged();
    void gameCompletedChanged();
    void headerTextChanged();
    void elapsedSecondsChanged();
    void failedAttemptsChanged();
    void isGameActiveChanged();
    void isVersusModeChanged();
    void playerOneNameChanged();
    void playerTwoNameChanged();
    void currentPlayerIndexChanged();
    void playerScoresChanged();
    void winnerTextChanged();
    void playerNamesChanged();
    void layoutSettingsChanged();
    void latestResultChanged();
    void canUndoHighscoreResetChanged();
    void isCheckingPairChanged();
    void roundBreakChanged();
    void previousBestSecondsChanged();

private:
    friend struct MemoryGameInternals; // test access to the private steps

    // Writers of the published properties; each announces its change.
    void setCards(const QList<MemoryCard> &cards);
    void setCardFaceUp(int index, bool faceUp);
    void setCardMatched(int index, bool matched, int foundBy = -1);
    void setCurrentRound(int round);
    void setGameCompleted(bool completed);
    void setHeaderText(const QString &text);
    void setElapsedSeconds(int seconds);
    void setFailedAttempts(int attempts);
    void setIsGameActive(bool active);
    void setCurrentPlayerIndex(int index);
    void setPlayerScores(const QList<int> &scores);
    void setPlayerScore(int player, int score);
    void setWinnerText(const QString &text);
    void setBestTimeScores(const QList<HighscoreEntry> &entries);
    void setBestFailureScores(const QList<HighscoreEntry> &entries);
    void setBestVersusScores(const QList<HighscoreEntry> &entries);
    void setIsCheckingPair(bool checking);
    void setPreviousBestSeconds(int seconds);

    // The current versus player's display name as a line of the header carries it.
    QString currentPlayerInLine() const;
    int totalRounds() const;
    // "AmountCards" as the board's row of the layout table, and limited to 1 to 6.
    CardLayout currentLayout() const;
    int currentLayoutIndex() const;
    // "GameIsActive" written first, then the status notification.
    void announceGameStatus(bool active);

    // Turns (MemoryGameTurns.cpp).
    void turnBack(int first, int second, int playerIndex, quint64 game);

    // Flow (MemoryGameFlow.cpp).
    void advanceToNextRoundIfNeeded();
    void dealNextRound();
    void beginRoundBreak();
    // Drops a break on show without dealing (a new game, the game ended).
    void cancelRoundBreak();
    void finishSoloGame();
    void finishVersusGame();
    void startTimer();
    void stopTimer();
    // The clock stands still while a deal waits for the user; resuming keeps
    // the part of the second that had passed.
    void pauseTimer();
    void resumeTimer();
    void runTimer(qint64 firstTickMs);
    void tickTimer();
    void updateHeaderForCurrentTurn();

    // Dealing (MemoryGameDealing.cpp); the deck folder itself is a DeckFolder.
    // A deal sets the round and its header at once; the pictures are drawn on
    // the worker and the board is published later, in one step, unless the
    // game has moved on meanwhile. afterDeal runs once the outcome is
    // published, whatever it is.
    struct Deal;
    struct DrawnPictures;
    void loadRound(int round, std::function<void()> afterDeal = {});
    void dealFromPhotoLibrary(const std::shared_ptr<const Deal> &deal, PhotoAuthorization status);
    void drawPictures(const std::shared_ptr<const Deal> &deal, std::function<DrawnPictures()> draw);
    void publishDeal(const Deal &deal, QList<QImage> pictures);
    static DrawnPictures loadImagesFromBundle(const Deal &deal);
    static DrawnPictures loadImagesFromPhotoLibrary(const Deal &deal);
    static std::optional<PhotoAlbum> fetchPhotoAlbum(PhotoLibrary *library, const QString &name);
    void showLocalizedAlert(const char *messageKey, const char *informativeTextKey = nullptr);

    // Sounds (MemoryGameTurns.cpp), played by m_sounds.
    void playCardFlipSound();
    void playCardDoneSound();
    void playCardResetSound();
    void playDoneSound();

    // Highscores (MemoryGameHighscores.cpp). The file work and the ranking run
    // on the worker, one job after the other; the lists are published on this
    // thread when a job's result comes back (the order is told there).
    void storeCurrentResult();
    void storeVersusResult();
    void appendHighscoreEntry(const HighscoreEntry &entry);
    // Ranks the records that `records` gives on the worker (no records: empty
    // lists) for the current layout, rounds and mode, and publishes the lists
    // unless a later computation or a reset was asked for meanwhile.
    void updateHighscoreLists(std::function<std::optional<QList<HighscoreEntry>>()> records);
    void publishHighscoreLists(const HighscoreLists &lists, bool versus);
    void clearHighscoreLists();
    HighscoreStore highscoreStore() const;
    // The finished game's result: remembered when it is stored, announced with
    // the lists of its layout, rounds and mode, forgotten by the next game, a
    // reset, or lists for other settings.
    struct PendingResult
    {
        QUuid id;
        QString mode;
        qint64 layout = 0;
        qint64 rounds = 0;
    };
    void announceLatestResult(const HighscoreLists &lists, const QUuid &id, bool versus);
    void forgetLatestResult();
    void closeHighscoreResetUndo();

    Services m_services;

    // Published state.
    QString m_playerName;
    QList<HighscoreEntry> m_bestTimeScores;
    QList<HighscoreEntry> m_bestFailureScores;
    QList<HighscoreEntry> m_bestVersusScores;
    CardListModel m_cards;
    int m_currentRound = 1;
    bool m_gameCompleted = false;
    QString m_headerText;
    int m_elapsedSeconds = 0;
    int m_failedAttempts = 0;
    bool m_isGameActive = false;
    bool m_isVersusMode = false;
    QString m_playerOneName;
    QString m_playerTwoName;
    int m_currentPlayerIndex = 0;
    QList<int> m_playerScores{0, 0};
    QString m_winnerText;

    // Bookkeeping, not published.
    std::optional<int> m_firstSelectedIndex;
    bool m_isCheckingPair = false;
    TaskHandle m_timer;
    bool m_timerStarted = false;
    qint64 m_lastTickMs = 0;      // scheduler time of the last tick, or of the start
    bool m_timerPaused = false;
    qint64 m_pausedUntilTickMs = 0; // what was left of the second at the pause
    SoundEffects m_sounds;
    // Counts started games, so that a turn-back scheduled in one game leaves a later one alone.
    quint64 m_gameNumber = 0;
    // Stores, reloads, resets and exports of the highscore file, in the order asked for.
    std::unique_ptr<HighscoreWorkQueue> m_highscoreWork;
    // Counts computations and resets of the lists; a result of an earlier one is dropped.
    quint64 m_highscoreListsRequest = 0;
    std::optional<PendingResult> m_pendingResult;
    QUuid m_latestResultId;
    QString m_recordText;
    TaskHandle m_highscoreResetUndo; // set while a reset can be undone
    // Counts deals (and games ended), so that a deal finishing after the game
    // moved on is dropped. While one is pending the board takes no taps.
    quint64 m_dealNumber = 0;
    bool m_dealPending = false;

    // Round breaks: the figures at the round's start, for its summary, and a
    // count so that the end of a break already cut short does nothing.
    int m_roundBreakMs = 0;
    bool m_roundBreak = false;
    quint64 m_roundBreakNumber = 0;
    QString m_roundSummaryTitle;
    QString m_roundSummaryText;
    int m_roundStartSeconds = 0;
    int m_roundStartFailures = 0;
    int m_previousBestSeconds = -1;
};
