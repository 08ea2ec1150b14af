/*
 * Turns the stored highscores into the texts and chart values of the statistics window. The game's
 * signals, changes on disk and activation all lead to refresh(), which reads and computes on the
 * game's highscore queue and hands the figures to finished(). That replaces m_statistics, rebuilds
 * the pair lines and emits changed(), after which QML reads the getters again. The getters for
 * solo games go through selected(), which combines m_statistics with the chosen m_board, so
 * another board needs no new reading. Until the first reading is done m_statistics is null, and no
 * reading starts while the model is inactive.
 */
#include "StatisticsModel.h"

#include "HighscoreStore.h"
#include "HighscoreWorkQueue.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MinutesAndSeconds.h"
#include "NameText.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A pause after a change of the file, so that a burst of changes (a write's
// temporary file and its rename) is read once.
constexpr int fileChangePauseMs = 150;

// The localization calls take an int, so 64-bit counts are limited instead of wrapping: -3 becomes
// 0 and 3000000000 becomes 2147483647.
int counted(qint64 n)
{
    return int(std::clamp<qint64>(n, 0, std::numeric_limits<int>::max()));
}

// Rounds halves up for times that are not whole, such as a median or a position on a chart axis:
// 89.5 seconds are shown as 90.
QString timeText(double seconds)
{
    return minutesAndSeconds(std::llround(seconds));
}

QString trendText(const TimeTrend &trend)
{
    using Localization::format;
    using Localization::text;
    switch (trend.direction) {
    case TimeTrend::Direction::TooFewGames:
        return text("statistics_trend_too_few");
    case TimeTrend::Direction::Improving:
        return format("statistics_trend_improving", trend.games, {QString::number(trend.seconds)});
    case TimeTrend::Direction::Slower:
        return format("statistics_trend_slower", trend.games, {QString::number(trend.seconds)});
    case TimeTrend::Direction::Steady:
        return text("statistics_trend_steady", trend.games);
    }
    // Reached only by a value outside the enumeration. The switch has no default, so that a
    // compiler can warn when a direction is added and not handled.
    return {};
}

// "4 × 3"
QString columnsByRows(qint64 amountCards)
{
    const CardLayout layout = cardLayoutFor(amountCards);
    return Localization::format("statistics_board", {QString::number(layout.columns), QString::number(layout.rows)});
}

// The record and the scores are given from the first name's side, so "5 : 3" means that the first
// player had 5. Wins, losses and draws are each translated with their own count before they are
// put into the sentence.
HeadToHeadLine lineOf(const HeadToHead &pair)
{
    using Localization::format;
    using Localization::text;
    const QString first = NameText::isolated(pair.firstName);
    HeadToHeadLine line;
    line.names = format("statistics_pair_names", {first, NameText::isolated(pair.secondName)});
    line.record = format("statistics_pair_record",
                         {first, text("statistics_wins", counted(pair.wins)),
                          text("statistics_losses", counted(pair.losses)),
                          text("statistics_draws", counted(pair.draws))});
    QStringList results;
    for (const PairResult &r : pair.lastResults)
        results.append(QStringLiteral("%1 : %2").arg(r.ownScore).arg(r.otherScore));
    line.lastResults = format("statistics_last_results", {results.join(QStringLiteral(", "))});
    return line;
}

} // namespace

StatisticsModel::StatisticsModel(MemoryGame &game, QObject *parent)
    : QObject(parent), m_game(game), m_scheduler(game.services().scheduler)
{
    // Every store, reload and reset publishes the lists; the statistics read
    // the file after it, on the same queue.
    for (auto signal : {&MemoryGame::bestTimeScoresChanged, &MemoryGame::bestFailureScoresChanged,
                        &MemoryGame::bestVersusScoresChanged})
        connect(&game, signal, this, [this] { scheduleRefresh(0); });
    // Other names need no new reading, as they only affect how the pairs are arranged. Before the
    // first reading there is nothing to arrange, and makePairLines() needs the statistics.
    connect(&game, &MemoryGame::playerNamesChanged, this, [this] {
        if (!m_statistics)
            return;
        makePairLines();
        emit changed();
    });
    // Sets the starting board from the preferences, so that the selector has a valid entry before
    // any file is read.
    selectCurrentBoard();
}

StatisticsModel::~StatisticsModel()
{
    // Cancels the pending pause. Tasks already handed to the scheduler or the queue hold a
    // QPointer and find it null.
    if (m_delayedRefresh)
        m_delayedRefresh->stop();
}

// The flag has to be set before refresh() is called, because refresh() returns at once while the
// model is inactive.
void StatisticsModel::setActive(bool active)
{
    if (active == m_active)
        return;
    m_active = active;
    if (active) {
        // Watching starts before the first reading, so that a write that falls between the two
        // still leads to another reading.
        watchFile();
        refresh();
    } else {
        // Stops the sources of new readings only. One that is already running still arrives in
        // finished() and is shown, and the last figures are kept for the next activation.
        m_watcher.reset();
        if (m_delayedRefresh)
            m_delayedRefresh->stop();
    }
    emit activeChanged();
}

QString StatisticsModel::windowTitle() const
{
    return Localization::text("statistics_window_title");
}

void StatisticsModel::selectCurrentBoard()
{
    const SettingsStore &settings = *m_game.services().settings;
    const Board board{layoutIndexFor(settings.integer(SettingsKeys::amountCards)),
                      roundCountFor(settings.integer(SettingsKeys::amountRounds))};
    // An unchanged board emits nothing, so the window can ask for this repeatedly without
    // rebuilding its texts.
    if (board == m_board)
        return;
    m_board = board;
    emit changed();
}

QList<StatisticsModel::Board> StatisticsModel::boards() const
{
    // The boards with games, and the one chosen even without any, so that the
    // selector always names what the window shows.
    QList<Board> list;
    bool chosenListed = false;
    if (m_statistics) {
        for (const SoloStatistics &s : m_statistics->solo) {
            const Board b{s.amountCards, s.amountRounds};
            // The chosen board is put before the first larger one, by cards and then by rounds,
            // which relies on the solo list having that order. With games on boards 2 and 4 and
            // board 3 chosen, all with one round, the list becomes 2, 3, 4.
            if (!chosenListed && (b.cards > m_board.cards || (b.cards == m_board.cards && b.rounds > m_board.rounds))) {
                list.append(m_board);
                chosenListed = true;
            }
            chosenListed = chosenListed || b == m_board;
            list.append(b);
        }
    }
    // Covers a chosen board larger than all others, and the time before the first reading, when it
    // is the only entry.
    if (!chosenListed)
        list.append(m_board);
    return list;
}

QStringList StatisticsModel::boardChoices() const
{
    // Here with the rounds also for one round, so that the choices read alike.
    QStringList choices;
    for (const Board &b : boards())
        choices.append(Localization::format("statistics_board_rounds", counted(b.rounds), {columnsByRows(b.cards)}));
    return choices;
}

int StatisticsModel::boardIndex() const
{
    // boards() contains m_board in every case, so the index is never -1. It can shift after a
    // reading, since boards with new games may be listed before it.
    return int(boards().indexOf(m_board));
}

void StatisticsModel::setBoardIndex(int index)
{
    const QList<Board> list = boards();
    // Ignores an index outside the list, such as the -1 of a selector without a selection, and a
    // choice that changes nothing.
    if (index < 0 || index >= list.size() || list.at(index) == m_board)
        return;
    m_board = list.at(index);
    emit changed();
}

QString StatisticsModel::boardName(qint64 amountCards, qint64 amountRounds)
{
    const QString board = columnsByRows(amountCards);
    if (amountRounds == 1)
        return board;
    return Localization::format("statistics_board_rounds", counted(amountRounds), {board});
}

// Null both before the first reading and for a board without games; soloNote() tells the two
// apart. The pointer leads into m_statistics, which finished() replaces, so it must not be kept
// beyond the current call.
const SoloStatistics *StatisticsModel::selected() const
{
    return m_statistics ? m_statistics->soloFor(m_board.cards, m_board.rounds) : nullptr;
}

int StatisticsModel::gamesPlayed() const
{
    const SoloStatistics *s = selected();
    return s ? counted(s->gamesPlayed) : 0;
}

QString StatisticsModel::gamesPlayedText() const
{
    return Localization::text("statistics_games_played", gamesPlayed());
}

QString StatisticsModel::bestTimeText() const
{
    const SoloStatistics *s = selected();
    return s ? Localization::format("statistics_best_time", {minutesAndSeconds(s->bestSeconds)}) : QString();
}

QString StatisticsModel::medianText() const
{
    // The median can lie between two games, so it is rounded by timeText(), unlike the best time,
    // which is a whole number of seconds.
    const SoloStatistics *s = selected();
    return s ? Localization::format("statistics_median", counted(s->medianGames), {timeText(s->medianSeconds)})
             : QString();
}

QString StatisticsModel::fewestFailuresText() const
{
    const SoloStatistics *s = selected();
    return s ? Localization::format("statistics_fewest_failures", {QString::number(s->fewestFailedAttempts)})
             : QString();
}

// The order of the checks matters: still reading, no games, exactly one game. From two games on
// the note is empty, because the charts then have something to show.
QString StatisticsModel::soloNote() const
{
    if (!m_statistics)
        return Localization::text("statistics_loading");
    const SoloStatistics *s = selected();
    const QString board = boardName(m_board.cards, m_board.rounds);
    if (!s)
        return Localization::format("statistics_no_games", {board});
    if (s->gamesPlayed == 1)
        return Localization::format("statistics_one_game", counted(s->latestFailedAttempts),
                                    {board, minutesAndSeconds(s->latestSeconds)});
    return {};
}

QString StatisticsModel::timeChartName() const
{
    const SoloStatistics *s = selected();
    // The same limit of two games as in the chart lists, so a chart's name is empty exactly when
    // its values are.
    if (!s || s->gamesPlayed < 2)
        return {};
    return Localization::format("statistics_time_chart", counted(s->gamesPlayed),
                                {boardName(s->amountCards, s->amountRounds), minutesAndSeconds(s->bestSeconds),
                                 trendText(s->trend)});
}

QString StatisticsModel::failuresChartName() const
{
    const SoloStatistics *s = selected();
    if (!s || s->gamesPlayed < 2)
        return {};
    return Localization::format("statistics_failures_chart", counted(s->gamesPlayed),
                                {boardName(s->amountCards, s->amountRounds), QString::number(s->fewestFailedAttempts),
                                 QString::number(s->latestFailedAttempts)});
}

// The four chart lists go through the same points under the same condition, so the entries at one
// index belong together. A change to the condition or the order in one of them has to be made in
// all.
QList<qreal> StatisticsModel::chartGames() const
{
    QList<qreal> values;
    if (const SoloStatistics *s = selected(); s && s->gamesPlayed >= 2)
        for (const StatisticsPoint &p : s->points)
            values.append(qreal(p.lastGame));
    return values;
}

QList<qreal> StatisticsModel::chartSeconds() const
{
    QList<qreal> values;
    if (const SoloStatistics *s = selected(); s && s->gamesPlayed >= 2)
        for (const StatisticsPoint &p : s->points)
            values.append(p.seconds);
    return values;
}

QList<qreal> StatisticsModel::chartBestSeconds() const
{
    QList<qreal> values;
    if (const SoloStatistics *s = selected(); s && s->gamesPlayed >= 2)
        for (const StatisticsPoint &p : s->points)
            values.append(qreal(p.bestSoFar));
    return values;
}

QList<qreal> StatisticsModel::chartFailures() const
{
    QList<qreal> values;
    if (const SoloStatistics *s = selected(); s && s->gamesPlayed >= 2)
        for (const StatisticsPoint &p : s->points)
            values.append(p.failedAttempts);
    return values;
}

int StatisticsModel::gamesPerPoint() const
{
    const SoloStatistics *s = selected();
    if (!s || s->points.isEmpty())
        return 1;
    // 250 games in 100 points give 2.5, rounded to 3, and the legends speak of runs; 120 games
    // give 1.2, rounded to 1, and the plain legend is used. The check above also keeps the
    // division from a zero count.
    return counted(std::llround(double(s->gamesPlayed) / double(s->points.size())));
}

QString StatisticsModel::timeLegend() const
{
    const int n = gamesPerPoint();
    return n > 1 ? Localization::text("statistics_legend_time_runs", n) : Localization::text("statistics_legend_time");
}

QString StatisticsModel::failuresLegend() const
{
    const int n = gamesPerPoint();
    return n > 1 ? Localization::text("statistics_legend_failures_runs", n)
                 : Localization::text("statistics_legend_failures");
}

qreal StatisticsModel::latestSeconds() const
{
    const SoloStatistics *s = selected();
    // Zero stands for no game here, so a view should look at gamesPlayed before it draws this
    // value.
    return s ? qreal(s->latestSeconds) : 0;
}

qreal StatisticsModel::latestFailedAttempts() const
{
    const SoloStatistics *s = selected();
    return s ? qreal(s->latestFailedAttempts) : 0;
}

QList<HeadToHeadLine> StatisticsModel::pairs() const
{
    return m_pairLines;
}

// Must be called only once m_statistics is set. It has to run again whenever the statistics or the
// player names change, as pairs() just returns the stored lines.
void StatisticsModel::makePairLines()
{
    m_pairLines.clear();
    const QStringList names = m_game.playerNames();
    // value() gives an empty string for a missing name, so a list of fewer than two names is no
    // problem here.
    for (const HeadToHead &pair : withPairFirst(m_statistics->pairs, names.value(0), names.value(1)))
        m_pairLines.append(lineOf(pair));
}

QString StatisticsModel::versusNote() const
{
    if (!m_statistics)
        return {}; // the solo part says that the file is being read
    return m_statistics->pairs.isEmpty() ? Localization::text("statistics_no_versus") : QString();
}

QString StatisticsModel::formatTime(qreal seconds) const
{
    return timeText(seconds);
}

void StatisticsModel::scheduleRefresh(int delayMs)
{
    if (!m_active)
        return;
    if (delayMs > 0) {
        // Each change starts the pause anew: changes at 0, 100 and 200 ms lead to one reading at
        // about 350 ms.
        if (m_delayedRefresh)
            m_delayedRefresh->stop();
        QPointer<StatisticsModel> self(this);
        m_delayedRefresh = m_scheduler->after(delayMs, [self] {
            if (self)
                self->refresh();
        });
        return;
    }
    // After the current event: a reset publishes its empty lists before it
    // asks the queue to remove the file, and the read must come after that.
    if (m_refreshPosted)
        return;
    // Several lists published in the same event thus post one refresh and not one each.
    m_refreshPosted = true;
    QPointer<StatisticsModel> self(this);
    m_scheduler->post([self] {
        if (!self)
            return;
        // Cleared before the reading starts, so that a change from now on can post the next
        // refresh.
        self->m_refreshPosted = false;
        self->refresh();
    });
}

void StatisticsModel::refresh()
{
    if (!m_active)
        return;
    // One read at a time; changes meanwhile are read once it is done.
    if (m_reading) {
        // One flag is enough for any number of changes, since a single further reading sees them
        // all.
        m_readAgain = true;
        return;
    }
    m_reading = true;
    const HighscoreStore store(m_game.services().applicationSupportDirectory);
    QPointer<StatisticsModel> self(this);
    // The job holds a copy of the store and does not touch the model, which may be destroyed
    // meanwhile. A file that gives no entries is treated as an empty list, so the window then
    // shows that there are no games instead of waiting on.
    m_game.highscoreWork().run(
        [store] { return computeHighscoreStatistics(store.read().value_or(QList<HighscoreEntry>())); },
        [self](HighscoreStatistics statistics) {
            if (self)
                self->finished(std::move(statistics));
        });
}

void StatisticsModel::finished(HighscoreStatistics statistics)
{
    // Has to be cleared before the refresh() below, which would otherwise only set m_readAgain
    // again and never read.
    m_reading = false;
    m_statistics = std::make_shared<const HighscoreStatistics>(std::move(statistics));
    // The pair lines are made before changed() is emitted, so that the lists QML then reads belong
    // to the same reading as the other figures.
    makePairLines();
    emit changed();
    if (m_readAgain) {
        // Cleared first, so that only changes during the next reading ask for yet another one. If
        // the model became inactive meanwhile, refresh() does nothing and the request is dropped.
        m_readAgain = false;
        refresh();
    }
}

void StatisticsModel::watchFile()
{
    // The folder too: a write replaces the file by a rename, and a reset
    // removes it, after which the file's own watch is gone.
    m_watcher = std::make_unique<QFileSystemWatcher>();
    const HighscoreStore store(m_game.services().applicationSupportDirectory);
    const QString folder = store.folderPath();
    const QString file = store.filePath();
    // Without a folder there is nothing to watch, but the game's own signals still lead to
    // readings.
    if (folder.isEmpty())
        return;
    m_watcher->addPath(folder);
    // A file that does not exist cannot be watched. When it is created, the folder's watch reports
    // it and the handler below adds it.
    if (QFileInfo(file).isFile())
        m_watcher->addPath(file);
    const auto changedOnDisk = [this, file] {
        // After a rename or a removal the watcher no longer lists the file, so the new one is
        // added here; otherwise later writes into it in place would go unnoticed.
        if (QFileInfo(file).isFile() && !m_watcher->files().contains(file))
            m_watcher->addPath(file);
        scheduleRefresh(fileChangePauseMs);
    };
    // Both signals can report the same write; the pause in scheduleRefresh() joins them into one
    // reading. The connections end with the watcher when setActive(false) drops it.
    connect(m_watcher.get(), &QFileSystemWatcher::directoryChanged, this, changedOnDisk);
    connect(m_watcher.get(), &QFileSystemWatcher::fileChanged, this, changedOnDisk);
}
