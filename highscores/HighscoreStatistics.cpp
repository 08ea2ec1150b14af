/*
 * Turns the stored records into progress figures in one pass over the list. Solo games are grouped
 * by board and round count, 1 vs 1 games by their two names in sorted order, so both orders of the
 * names land in one group. After the pass each solo group is reduced to extremes, a median, a
 * trend and chart points, and each pair is turned to the name order of its latest game. The list
 * must run from oldest to newest, because the trend, the latest values and the last results go by
 * position alone.
 */
#include "HighscoreStatistics.h"

#include "HighscoreRanking.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace {

// The two vectors run in parallel: the same index is the same game, oldest first. A group is
// created only when a game is added to it, so neither is ever empty, which the functions below
// rely on.
struct SoloGames
{
    std::vector<qint64> seconds;
    std::vector<qint64> failedAttempts;
};

// Averages the half-open range [from, to), which must not be empty, or the division would be 0 by
// 0. The sum is a double, so that huge stored times cannot overflow an integer.
double mean(const std::vector<qint64> &values, size_t from, size_t to)
{
    double sum = 0;
    for (size_t i = from; i < to; ++i)
        sum += double(values[i]);
    return sum / double(to - from);
}

// Sorts a copy, since the caller's values must stay in playing order. count must be from 1 to the
// number of values. With 20 values the result is the mean of the sorted indexes 9 and 10.
double medianOfLast(const std::vector<qint64> &values, size_t count)
{
    std::vector<qint64> last(values.end() - qsizetype(count), values.end());
    std::sort(last.begin(), last.end());
    const size_t middle = count / 2;
    if (count % 2 == 1)
        return double(last[middle]);
    return (double(last[middle - 1]) + double(last[middle])) / 2;
}

TimeTrend trendOf(const std::vector<qint64> &seconds)
{
    TimeTrend trend;
    const size_t n = seconds.size();
    // Two games on each side at least, or one odd game reads as a trend.
    if (n < 4)
        return trend;
    // With 7 games w is 3: indexes 1 to 3 are compared with 4 to 6, and the oldest game is left
    // out. From 20 games on, w stays 10.
    const size_t w = std::min<size_t>(Statistics::trendGames, n / 2);
    // Earlier mean minus later mean, so a positive difference means the player got faster.
    const double difference = mean(seconds, n - 2 * w, n - w) - mean(seconds, n - w, n);
    trend.games = int(w);
    // Stored times are not checked; a difference beyond the integers is cut to their end.
    trend.seconds = std::abs(difference) < 9.2e18 ? std::llround(std::abs(difference))
                                                  : std::numeric_limits<qint64>::max();
    // The rounded value decides, so means less than half a second apart count as steady.
    if (trend.seconds == 0)
        trend.direction = TimeTrend::Direction::Steady;
    else
        trend.direction = difference > 0 ? TimeTrend::Direction::Improving : TimeTrend::Direction::Slower;
    return trend;
}

QList<StatisticsPoint> chartPointsOf(const SoloGames &games, int room)
{
    QList<StatisticsPoint> points;
    const size_t n = games.seconds.size();
    // A room below 1 is taken as 1. As count never exceeds n, every run below holds at least one
    // game.
    const size_t count = std::min<size_t>(n, size_t(std::max(room, 1)));
    points.reserve(qsizetype(count));
    qint64 best = games.seconds.front();
    for (size_t i = 0; i < count; ++i) {
        // Runs of equal length give or take one game, so that no point weighs much more than another.
        const size_t from = i * n / count;
        // With 7 games and room for 3 the runs are [0, 2), [2, 4) and [4, 7); each starts where
        // the one before ended, so no game is lost or counted twice.
        const size_t to = (i + 1) * n / count;
        for (size_t g = from; g < to; ++g)
            best = std::min(best, games.seconds[g]);
        points.append(StatisticsPoint{qint64(to), mean(games.seconds, from, to), best,
                                      mean(games.failedAttempts, from, to)});
    }
    return points;
}

SoloStatistics soloStatisticsOf(qint64 cards, qint64 rounds, const SoloGames &games, int chartPoints)
{
    SoloStatistics s;
    s.amountCards = cards;
    s.amountRounds = rounds;
    const size_t n = games.seconds.size();
    s.gamesPlayed = qint64(n);
    s.bestSeconds = *std::min_element(games.seconds.begin(), games.seconds.end());
    s.mostSeconds = *std::max_element(games.seconds.begin(), games.seconds.end());
    s.fewestFailedAttempts = *std::min_element(games.failedAttempts.begin(), games.failedAttempts.end());
    s.mostFailedAttempts = *std::max_element(games.failedAttempts.begin(), games.failedAttempts.end());
    s.medianGames = qint64(std::min<size_t>(n, Statistics::medianOfLast));
    s.medianSeconds = medianOfLast(games.seconds, size_t(s.medianGames));
    s.latestSeconds = games.seconds.back();
    s.latestFailedAttempts = games.failedAttempts.back();
    s.trend = trendOf(games.seconds);
    s.points = chartPointsOf(games, chartPoints);
    return s;
}

// A versus game's outcome for the record's first player: by the scores where
// there are any, as the winner was chosen, else by the winner's name.
PairResult resultOf(const HighscoreEntry &e)
{
    PairResult r;
    r.ownScore = e.firstPlayerScore.value_or(0);
    r.otherScore = e.secondPlayerScore.value_or(0);
    if (e.firstPlayerScore || e.secondPlayerScore) {
        // Equal scores keep the default outcome, a draw, even if the record names a winner. A
        // single missing score counts as 0.
        if (r.ownScore != r.otherScore)
            r.outcome = r.ownScore > r.otherScore ? PairResult::Outcome::Win : PairResult::Outcome::Loss;
    } else if (e.winnerName) {
        if (*e.winnerName == e.playerName)
            r.outcome = PairResult::Outcome::Win;
        else if (*e.winnerName == e.secondPlayerName)
            r.outcome = PairResult::Outcome::Loss;
    }
    return r;
}

// The same result seen from the other player; a draw stays a draw.
PairResult swapped(PairResult r)
{
    std::swap(r.ownScore, r.otherScore);
    if (r.outcome == PairResult::Outcome::Win)
        r.outcome = PairResult::Outcome::Loss;
    else if (r.outcome == PairResult::Outcome::Loss)
        r.outcome = PairResult::Outcome::Win;
    return r;
}

struct PairGames
{
    HeadToHead pair;           // seen from the key's first name
    bool latestSwapped = false; // the latest game named the key's second name first
};

} // namespace

// The pointer leads into the solo list and holds only as long as that list is neither changed nor
// destroyed. Null when there are no games for this board and round count.
const SoloStatistics *HighscoreStatistics::soloFor(qint64 amountCards, qint64 amountRounds) const
{
    for (const SoloStatistics &s : solo)
        if (s.amountCards == amountCards && s.amountRounds == amountRounds)
            return &s;
    return nullptr;
}

HighscoreStatistics computeHighscoreStatistics(const QList<HighscoreEntry> &entries, int chartPoints)
{
    std::map<std::pair<qint64, qint64>, SoloGames> solo;
    std::map<std::pair<QString, QString>, PairGames> pairs;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const HighscoreEntry &e = entries.at(i);
        if (e.gameMode == HighscoreModes::solo) {
            // Records are never validated; a board or round count the game
            // cannot be set to has no place in the window.
            if (e.amountCards < 1 || e.amountCards > 6 || e.amountRounds < 1)
                continue;
            SoloGames &games = solo[{e.amountCards, e.amountRounds}];
            games.seconds.push_back(e.elapsedSeconds);
            games.failedAttempts.push_back(e.failedAttempts);
        } else if (e.gameMode == HighscoreModes::versus && e.secondPlayerName) {
            const QString &a = e.playerName;
            const QString &b = *e.secondPlayerName;
            // A game of "Zoe" against "Adam" is filed under (Adam, Zoe), and its result is swapped
            // before it is counted, so that wins always belong to the key's first name.
            const bool keySwapped = b < a;
            PairGames &games = pairs[keySwapped ? std::pair(b, a) : std::pair(a, b)];
            HeadToHead &pair = games.pair;
            if (pair.firstName.isNull()) {
                pair.firstName = keySwapped ? b : a;
                pair.secondName = keySwapped ? a : b;
            }
            const PairResult r = keySwapped ? swapped(resultOf(e)) : resultOf(e);
            switch (r.outcome) {
            case PairResult::Outcome::Win: ++pair.wins; break;
            case PairResult::Outcome::Loss: ++pair.losses; break;
            case PairResult::Outcome::Draw: ++pair.draws; break;
            }
            // Records come oldest first, so prepending puts the newest in front and the trimming
            // drops the oldest.
            pair.lastResults.prepend(r);
            if (pair.lastResults.size() > Statistics::lastResultsKept)
                pair.lastResults.removeLast();
            pair.latestGame = i;
            games.latestSwapped = keySwapped;
        }
    }

    HighscoreStatistics statistics;
    for (const auto &[key, games] : solo)
        statistics.solo.append(soloStatisticsOf(key.first, key.second, games, chartPoints));
    for (const auto &[key, games] : pairs)
        statistics.pairs.append(games.latestSwapped ? swappedSides(games.pair) : games.pair);
    // A record belongs to one pair at most, so no two positions are equal and the order is
    // unambiguous.
    std::sort(statistics.pairs.begin(), statistics.pairs.end(),
              [](const HeadToHead &x, const HeadToHead &y) { return x.latestGame > y.latestGame; });
    return statistics;
}

HeadToHead swappedSides(const HeadToHead &pair)
{
    HeadToHead s = pair;
    std::swap(s.firstName, s.secondName);
    std::swap(s.wins, s.losses);
    for (PairResult &r : s.lastResults)
        r = swapped(r);
    return s;
}

QList<HeadToHead> withPairFirst(QList<HeadToHead> pairs, const QString &a, const QString &b)
{
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const HeadToHead &p = pairs.at(i);
        const bool same = p.firstName == a && p.secondName == b;
        if (same || (p.firstName == b && p.secondName == a)) {
            // Copied before removeAt, which invalidates p; the loop must then end, as the list has
            // changed. The pair is turned so that a is its first name.
            HeadToHead found = same ? p : swappedSides(p);
            pairs.removeAt(i);
            pairs.prepend(std::move(found));
            break;
        }
    }
    return pairs;
}
