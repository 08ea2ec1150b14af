#pragma once

#include "HighscoreStatistics.h"
#include "Scheduler.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <memory>

class MemoryGame;
class QFileSystemWatcher;

// One pair's 1 vs 1 record as the window shows it.
struct HeadToHeadLine
{
    Q_GADGET
    QML_VALUE_TYPE(headToHeadLine)
    Q_PROPERTY(QString names MEMBER names)
    Q_PROPERTY(QString record MEMBER record)
    Q_PROPERTY(QString lastResults MEMBER lastResults)
    Q_PROPERTY(QString spoken READ spoken)

public:
    QString names;
    QString record;
    QString lastResults;

    QString spoken() const { return names + QStringLiteral(". ") + record + QStringLiteral(". ") + lastResults; }
    friend bool operator==(const HeadToHeadLine &, const HeadToHeadLine &) = default;
};

// What the statistics window shows: the solo games of one board and round
// count, and the head-to-head record of every pair of names. The file is read
// and the figures computed on the game's highscore queue, after the stores
// and resets asked for before; only the texts are made here. While active it
// follows the file: a stored game, a reset, another process's write.
class StatisticsModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the statistics.")
    Q_PROPERTY(bool active READ isActive WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(bool ready READ isReady NOTIFY changed)
    Q_PROPERTY(QString windowTitle READ windowTitle CONSTANT)
    Q_PROPERTY(QStringList boardChoices READ boardChoices NOTIFY changed)
    Q_PROPERTY(int boardIndex READ boardIndex WRITE setBoardIndex NOTIFY changed)
    Q_PROPERTY(int gamesPlayed READ gamesPlayed NOTIFY changed)
    Q_PROPERTY(QString gamesPlayedText READ gamesPlayedText NOTIFY changed)
    Q_PROPERTY(QString bestTimeText READ bestTimeText NOTIFY changed)
    Q_PROPERTY(QString medianText READ medianText NOTIFY changed)
    Q_PROPERTY(QString fewestFailuresText READ fewestFailuresText NOTIFY changed)
    Q_PROPERTY(QString soloNote READ soloNote NOTIFY changed)
    Q_PROPERTY(QString timeChartName READ timeChartName NOTIFY changed)
    Q_PROPERTY(QString failuresChartName READ failuresChartName NOTIFY changed)
    // The charts' points, in the order played: x is the game's number.
    Q_PROPERTY(QList<qreal> chartGames READ chartGames NOTIFY changed)
    Q_PROPERTY(QList<qreal> chartSeconds READ chartSeconds NOTIFY changed)
    Q_PROPERTY(QList<qreal> chartBestSeconds READ chartBestSeconds NOTIFY changed)
    Q_PROPERTY(QList<qreal> chartFailures READ chartFailures NOTIFY changed)
    // The newest game itself; a chart's last point may stand for a run of games.
    // The legends, which say so when a point stands for a run of games.
    Q_PROPERTY(QString timeLegend READ timeLegend NOTIFY changed)
    Q_PROPERTY(QString failuresLegend READ failuresLegend NOTIFY changed)
    Q_PROPERTY(qreal latestSeconds READ latestSeconds NOTIFY changed)
    Q_PROPERTY(qreal latestFailedAttempts READ latestFailedAttempts NOTIFY changed)
    Q_PROPERTY(QList<HeadToHeadLine> pairs READ pairs NOTIFY changed)
    Q_PROPERTY(QString versusNote READ versusNote NOTIFY changed)

public:
    StatisticsModel(MemoryGame &game, QObject *parent = nullptr);
    ~StatisticsModel() override;

    bool isActive() const { return m_active; }
    // Active, the figures are read at once and kept up to date; inactive,
    // nothing is read.
    void setActive(bool active);
    bool isReady() const { return m_statistics != nullptr; }
    QString windowTitle() const;
    QStringList boardChoices() const;
    int boardIndex() const;
    void setBoardIndex(int index);
    // The board and rounds set in the preferences.
    Q_INVOKABLE void selectCurrentBoard();
    // Reads the file again now (what the file's changes do after a pause).
    Q_INVOKABLE void refresh();

    int gamesPlayed() const;
    QString gamesPlayedText() const;
    QString bestTimeText() const;
    QString medianText() const;
    QString fewestFailuresText() const;
    QString soloNote() const;
    QString timeChartName() const;
    QString failuresChartName() const;
    QList<qreal> chartGames() const;
    QList<qreal> chartSeconds() const;
    QList<qreal> chartBestSeconds() const;
    QList<qreal> chartFailures() const;
    qreal latestSeconds() const;
    QString timeLegend() const;
    QString failuresLegend() const;
    qreal latestFailedAttempts() const;
    QList<HeadToHeadLine> pairs() const;
    QString versusNote() const;

    Q_INVOKABLE QString formatTime(qreal seconds) const;

    // "4 × 3", and with more than one round "4 × 3, 3 rounds".
    static QString boardName(qint64 amountCards, qint64 amountRounds);

signals:
    void activeChanged();
    void changed();

private:
    struct Board
    {
        qint64 cards = 1;
        qint64 rounds = 1;
        friend bool operator==(const Board &, const Board &) = default;
    };
    QList<Board> boards() const;
    const SoloStatistics *selected() const;
    // Games a chart's point stands for, rounded; 1 when each game is a point.
    int gamesPerPoint() const;
    void scheduleRefresh(int delayMs);
    void finished(HighscoreStatistics statistics);
    void watchFile();
    void makePairLines();

    MemoryGame &m_game;
    Scheduler *m_scheduler;
    bool m_active = false;
    bool m_reading = false;
    bool m_readAgain = false;
    bool m_refreshPosted = false;
    TaskHandle m_delayedRefresh;
    std::shared_ptr<const HighscoreStatistics> m_statistics;
    Board m_board;
    std::unique_ptr<QFileSystemWatcher> m_watcher;
    // Made once per reading and change of names, not at every read of the property.
    QList<HeadToHeadLine> m_pairLines;
};
