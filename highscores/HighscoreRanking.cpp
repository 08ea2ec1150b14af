#include "HighscoreRanking.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace {

// The best `limit` of the given records under `key` (a tuple, smaller is
// better). The position breaks ties, which makes the partial sort stable
// without sorting the whole list.
template<typename Key>
QList<HighscoreEntry> best(const QList<const HighscoreEntry *> &kept, qsizetype limit, Key key)
{
    std::vector<qsizetype> order(kept.size());
    for (qsizetype i = 0; i < kept.size(); ++i)
        order[i] = i;
    const qsizetype count = std::min(limit, kept.size());
    std::partial_sort(order.begin(), order.begin() + count, order.end(), [&](qsizetype a, qsizetype b) {
        return std::tuple_cat(key(*kept[a]), std::tuple(a)) < std::tuple_cat(key(*kept[b]), std::tuple(b));
    });
    QList<HighscoreEntry> out;
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i)
        out.append(*kept[order[i]]);
    return out;
}

} // namespace

quint64 scoreDifference(const HighscoreEntry &entry)
{
    const qint64 first = entry.firstPlayerScore.value_or(0);
    const qint64 second = entry.secondPlayerScore.value_or(0);
    return first >= second ? quint64(first) - quint64(second) : quint64(second) - quint64(first);
}

HighscoreLists rankHighscores(const QList<HighscoreEntry> &entries, qint64 layoutIndex, qint64 rounds,
                              const QString &mode, qsizetype limit)
{
    QList<const HighscoreEntry *> kept;
    for (const HighscoreEntry &e : entries) {
        if (e.amountCards == layoutIndex && e.amountRounds == rounds && e.gameMode == mode)
            kept.append(&e);
    }
    HighscoreLists lists;
    if (mode == HighscoreModes::versus) {
        // Largest difference first: compare the bitwise complement, which reverses the order.
        lists.bestVersus = best(kept, limit, [](const HighscoreEntry &e) {
            return std::tuple(~scoreDifference(e), e.elapsedSeconds);
        });
    } else {
        lists.bestTime = best(kept, limit, [](const HighscoreEntry &e) {
            return std::tuple(e.elapsedSeconds, e.failedAttempts);
        });
        lists.bestFailures = best(kept, limit, [](const HighscoreEntry &e) {
            return std::tuple(e.failedAttempts, e.elapsedSeconds);
        });
    }
    return lists;
}

QList<HighscoreEntry> sortedForExport(QList<HighscoreEntry> entries)
{
    std::stable_sort(entries.begin(), entries.end(), [](const HighscoreEntry &a, const HighscoreEntry &b) {
        return std::tie(a.amountCards, a.amountRounds, a.elapsedSeconds, a.failedAttempts)
            < std::tie(b.amountCards, b.amountRounds, b.elapsedSeconds, b.failedAttempts);
    });
    return entries;
}
