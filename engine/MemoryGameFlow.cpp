#include "MemoryGame.h"

#include "Localization.h"
#include "NameText.h"
#include "Settings.h"

#include <QPointer>

void MemoryGame::startNewGame()
{
    if (m_isVersusMode) {
        if (!canStartVersusGame()) {
            setHeaderText(Localization::text("enter_player_names"));
            return;
        }
    } else {
        if (!canStartGame()) {
            setHeaderText(Localization::text("enter_name"));
            return;
        }
        setPlayerName(trimmedPlayerName());
    }

    stopTimer();
    m_timerStarted = false;
    ++m_gameNumber;

    setElapsedSeconds(0);
    setFailedAttempts(0);
    setCurrentRound(1);
    setGameCompleted(false);
    setWinnerText(QString());
    setPlayerScores({0, 0});
    setCurrentPlayerIndex(0);
    setIsGameActive(true);

    announceGameStatus(true);

    m_firstSelectedIndex.reset();
    m_isCheckingPair = false;

    // The layout may have changed in the store since the last game.
    emit layoutSettingsChanged();

    updateHeaderForCurrentTurn();
    loadRound(m_currentRound);
}

void MemoryGame::advanceToNextRoundIfNeeded()
{
    if (m_currentRound < totalRounds()) {
        setCurrentRound(m_currentRound + 1);
        loadRound(m_currentRound);
        if (m_isVersusMode)
            setHeaderText(Localization::format("player_starts_round",
                                               {currentPlayerInLine(), QString::number(m_currentRound)}));
        else
            setHeaderText(Localization::format("round_of_rounds", {QString::number(m_currentRound),
                                                                   QString::number(totalRounds())}));
        return;
    }
    playDoneSound();
    if (m_isVersusMode)
        finishVersusGame();
    else
        finishSoloGame();
}

void MemoryGame::finishSoloGame()
{
    setGameCompleted(true);
    setIsGameActive(false);
    announceGameStatus(false);
    stopTimer();
    storeCurrentResult();
    reloadHighscoresForCurrentSettings();

    QString name = trimmedPlayerName();
    if (name.isEmpty())
        name = Localization::text("unknown_player");
    const QString result = Localization::format("singleplayer_result", m_failedAttempts,
                                                {NameText::isolated(name), formattedElapsedTime()});
    setWinnerText(result);
    setHeaderText(result);
}

void MemoryGame::finishVersusGame()
{
    setGameCompleted(true);
    setIsGameActive(false);
    announceGameStatus(false);
    stopTimer();
    storeVersusResult();
    reloadHighscoresForCurrentSettings();

    const int s1 = m_playerScores.at(0);
    const int s2 = m_playerScores.at(1);
    const QStringList names = playerNames();
    QString result;
    if (s1 > s2)
        result = Localization::format("player_wins_score",
                                      {NameText::isolated(names.at(0)), QString::number(s1), QString::number(s2)});
    else if (s1 == s2)
        result = Localization::format("draw_score", {QString::number(s1), QString::number(s2)});
    else
        result = Localization::format("player_wins_score",
                                      {NameText::isolated(names.at(1)), QString::number(s2), QString::number(s1)});
    setWinnerText(result);
    setHeaderText(result);
}

void MemoryGame::endGame()
{
    stopTimer();
    if (m_isVersusMode)
        storeVersusResult();
    reloadHighscoresForCurrentSettings();
    setGameCompleted(false);
    setWinnerText(QString());
    setHeaderText(QString());
    m_firstSelectedIndex.reset();
    m_isCheckingPair = false;
    setIsGameActive(false);
    announceGameStatus(false);
}

void MemoryGame::startTimer()
{
    stopTimer();
    QPointer<MemoryGame> self(this);
    m_timer = m_services.scheduler->repeating(1000, [self] {
        if (self)
            self->setElapsedSeconds(self->m_elapsedSeconds + 1);
    });
}

void MemoryGame::stopTimer()
{
    if (m_timer)
        m_timer->stop();
    m_timer.reset();
}

void MemoryGame::updateHeaderForCurrentTurn()
{
    if (m_isVersusMode)
        setHeaderText(Localization::format("player_turn", {currentPlayerInLine()}));
    else
        setHeaderText(Localization::format("round_of_rounds", {QString::number(m_currentRound),
                                                               QString::number(totalRounds())}));
}
