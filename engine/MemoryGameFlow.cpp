/*
 * Carries a game from its start through its rounds to a stored result, and keeps the game clock. A
 * start resets the state and loads round 1; when a round's last pair is matched, flipCard calls in
 * here, and either the next round is dealt, after an optional break, or the game is finished. A
 * break's scheduled end checks a flag and a number first, so one that outlived its break does
 * nothing. The clock uses one timer slot, holding either a one-shot that completes an interrupted
 * second or a repeating one-second tick.
 */
#include "MemoryGame.h"

#include "Localization.h"
#include "MinutesAndSeconds.h"
#include "NameText.h"
#include "Settings.h"

#include <QPointer>
#include <algorithm>

// The name checks return before anything is reset, so a refused start changes only the header text
// and a game in progress goes on.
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

    // Stopping the clock also drops its paused state, so nothing of the old game's time can be
    // resumed. The raised game number makes a turnBack still waiting from the old game return
    // without touching the new board.
    stopTimer();
    m_timerStarted = false;
    ++m_gameNumber;
    cancelRoundBreak();
    m_roundStartSeconds = 0;
    m_roundStartFailures = 0;
    setPreviousBestSeconds(-1);

    forgetLatestResult();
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
    setIsCheckingPair(false);

    // The layout may have changed in the store since the last game.
    emit layoutSettingsChanged();

    updateHeaderForCurrentTurn();
    loadRound(m_currentRound);
}

void MemoryGame::advanceToNextRoundIfNeeded()
{
    // Rounds count from 1: with 3 rounds, the ends of 1 and 2 lead to another deal and the end of
    // 3 finishes the game.
    if (m_currentRound < totalRounds()) {
        if (m_roundBreakMs > 0)
            beginRoundBreak();
        else
            dealNextRound();
        return;
    }
    playDoneSound();
    if (m_isVersusMode)
        finishVersusGame();
    else
        finishSoloGame();
}

void MemoryGame::beginRoundBreak()
{
    // The break is no playing time: the clock keeps the part of the second
    // that had passed, so a game's time is what it would be without it.
    pauseTimer();
    const int total = totalRounds();
    m_roundSummaryTitle = Localization::format("round_summary_title",
                                               {QString::number(m_currentRound), QString::number(total)});
    if (m_isVersusMode) {
        const QStringList names = playerNames();
        m_roundSummaryText = Localization::format(
            "round_summary_versus", {NameText::isolated(names.at(0)), QString::number(m_playerScores.at(0)),
                                     NameText::isolated(names.at(1)), QString::number(m_playerScores.at(1))});
    } else {
        // Both totals run through the whole game, so the round's share is the difference from the
        // marks dealNextRound took: 7 failures now and 5 then show as 2.
        m_roundSummaryText = Localization::format("round_summary_solo", m_failedAttempts - m_roundStartFailures,
                                                  {minutesAndSeconds(m_elapsedSeconds - m_roundStartSeconds)});
    }
    m_roundBreak = true;
    // The flag alone cannot tell two breaks apart. If this break ends early and another begins,
    // the old callback finds the flag set but a higher number, and leaves the newer break running.
    const quint64 number = ++m_roundBreakNumber;
    emit roundBreakChanged();
    QPointer<MemoryGame> self(this);
    m_services.scheduler->after(m_roundBreakMs, [self, number] {
        if (self && self->m_roundBreak && self->m_roundBreakNumber == number)
            self->continueToNextRound();
    });
}

void MemoryGame::continueToNextRound()
{
    // Whichever call comes first ends the break; a later one, the scheduled one included, stops
    // here, so a round is not dealt twice.
    if (!m_roundBreak)
        return;
    m_roundBreak = false;
    emit roundBreakChanged();
    resumeTimer();
    dealNextRound();
}

void MemoryGame::cancelRoundBreak()
{
    if (!m_roundBreak)
        return;
    m_roundBreak = false;
    ++m_roundBreakNumber;
    emit roundBreakChanged();
}

void MemoryGame::dealNextRound()
{
    // Marks the totals at the deal, so that the next break's summary can subtract them.
    m_roundStartSeconds = m_elapsedSeconds;
    m_roundStartFailures = m_failedAttempts;
    setCurrentRound(m_currentRound + 1);
    // The round's header follows the deal's outcome, a failed one included.
    loadRound(m_currentRound, [this] {
        if (m_isVersusMode)
            setHeaderText(Localization::format("player_starts_round",
                                               {currentPlayerInLine(), QString::number(m_currentRound)}));
        else
            setHeaderText(Localization::format("round_of_rounds", {QString::number(m_currentRound),
                                                                   QString::number(totalRounds())}));
    });
}

void MemoryGame::finishSoloGame()
{
    // Taken before the result joins the lists, for the comparison at the end.
    setPreviousBestSeconds(m_bestTimeScores.isEmpty() ? -1 : int(m_bestTimeScores.first().elapsedSeconds));
    // Must be set before the result is stored: appendHighscoreEntry remembers a result for
    // announcement only when the game counts as completed.
    setGameCompleted(true);
    setIsGameActive(false);
    announceGameStatus(false);
    stopTimer();
    // The store's job is queued before the reload's, so the reload reads a file that already had
    // its turn at taking the new entry.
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

    // The winner's points are passed first: scores of 3 and 5 give the second name with 5, then 3.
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
    cancelRoundBreak();
    // A versus game broken off is stored with the scores reached so far; a solo game is not
    // stored.
    if (m_isVersusMode)
        storeVersusResult();
    reloadHighscoresForCurrentSettings();
    setGameCompleted(false);
    setWinnerText(QString());
    setHeaderText(QString());
    m_firstSelectedIndex.reset();
    setIsCheckingPair(false);
    // A deal still on its way is for a game that is over.
    ++m_dealNumber;
    m_dealPending = false;
    setIsGameActive(false);
    announceGameStatus(false);
}

void MemoryGame::startTimer()
{
    stopTimer();
    runTimer(1000);
}

void MemoryGame::runTimer(qint64 firstTickMs)
{
    QPointer<MemoryGame> self(this);
    // Dates the last tick back to where it would have been: with 300 ms to go it lies 700 ms in
    // the past. A second pause 100 ms later then measures 800 ms and keeps the right remainder of
    // 200.
    m_lastTickMs = m_services.scheduler->nowMs() - (1000 - firstTickMs);
    if (firstTickMs >= 1000) {
        m_timer = m_services.scheduler->repeating(1000, [self] {
            if (self)
                self->tickTimer();
        });
        return;
    }
    m_timer = m_services.scheduler->after(static_cast<int>(firstTickMs), [self] {
        if (!self)
            return;
        self->tickTimer();
        // Unless the tick's observers stopped or restarted the clock.
        if (self->m_timer && !self->m_timer->isActive())
            self->runTimer(1000);
    });
}

void MemoryGame::tickTimer()
{
    // Noted before the seconds change, so that an observer pausing the clock in response measures
    // from this tick.
    m_lastTickMs = m_services.scheduler->nowMs();
    setElapsedSeconds(m_elapsedSeconds + 1);
}

void MemoryGame::stopTimer()
{
    if (m_timer)
        m_timer->stop();
    m_timer.reset();
    m_timerPaused = false;
}

void MemoryGame::pauseTimer()
{
    if (!m_timer || !m_timer->isActive())
        return;
    const qint64 sinceTick = m_services.scheduler->nowMs() - m_lastTickMs;
    // A pause 350 ms after a tick leaves 650 ms. A tick that is overdue, say after 1020 ms, would
    // give -20 and becomes 1; a clock set back cannot give more than a full second.
    m_pausedUntilTickMs = std::clamp<qint64>(1000 - sinceTick, 1, 1000);
    // stopTimer clears the paused flag, so the flag has to be set after it.
    stopTimer();
    m_timerPaused = true;
}

void MemoryGame::resumeTimer()
{
    if (!m_timerPaused)
        return;
    m_timerPaused = false;
    runTimer(m_pausedUntilTickMs);
}

void MemoryGame::updateHeaderForCurrentTurn()
{
    if (m_isVersusMode)
        setHeaderText(Localization::format("player_turn", {currentPlayerInLine()}));
    else
        setHeaderText(Localization::format("round_of_rounds", {QString::number(m_currentRound),
                                                               QString::number(totalRounds())}));
}
