#include "HighscoreRanking.h"

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// The best `limit` records seen so far under `key` (a tuple, smaller is
// better), kept sorted. Records are offered in the given order, and one that
// only equals the worst kept record is not taken, nor put before an equal
// one: so ties keep the given order without a sort of all records. Meant for
// a small limit: an insertion moves up to `limit` pointers.
template<typename Key>
class BestRecords
{
public:
    using KeyType = std::invoke_result_t<Key, const HighscoreEntry &>;

    BestRecords(qsizetype limit, Key key) : m_limit(std::max<qsizetype>(limit, 0)), m_key(key)
    {
        m_kept.reserve(std::min<qsizetype>(m_limit, 64));
    }

    void offer(const HighscoreEntry &entry)
    {
        if (m_limit == 0)
            return;
        const KeyType key = m_key(entry);
        const auto full = qsizetype(m_kept.size()) == m_limit;
        if (full && !(key < m_kept.back().first))
            return;
        const auto at = std::upper_bound(m_kept.begin(), m_kept.end(), key,
                                         [](const KeyType &k, const Kept &kept) { return k < kept.first; })
            - m_kept.begin();
        if (full)
            m_kept.pop_back();
        m_kept.insert(m_kept.begin() + at, Kept{key, &entry});
    }

    QList<HighscoreEntry> list() const
    {
        QList<HighscoreEntry> out;
        out.reserve(qsizetype(m_kept.size()));
        for (const Kept &kept : m_kept)
            out.append(*kept.second);
        return out;
    }

private:
    using Kept = std::pair<KeyType, const HighscoreEntry *>;
    qsizetype m_limit;
    Key m_key;
    std::vector<Kept> m_kept;
};

template<typename Key>
BestRecords<Key> bestRecords(qsizetype limit, Key key)
{
    return BestRecords<Key>(limit, key);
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
    // One pass over the records fills the lists of the mode together.
    auto bestTime = bestRecords(limit, [](const HighscoreEntry &e) {
        return std::tuple(e.elapsedSeconds, e.failedAttempts);
    });
    auto bestFailures = bestRecords(limit, [](const HighscoreEntry &e) {
        return std::tuple(e.failedAttempts, e.elapsedSeconds);
    });
    // Largest difference first: compare the bitwise complement, which reverses the order.
    auto bestVersus = bestRecords(limit, [](const HighscoreEntry &e) {
        return std::tuple(~scoreDifference(e), e.elapsedSeconds);
    });
    const bool versus = mode == HighscoreModes::versus;
    for (const HighscoreEntry &e : entries) {
        if (e.amountCards != layoutIndex || e.amountRounds != rounds || e.gameMode != mode)
            continue;
        if (versus) {
            bestVersus.offer(e);
        } else {
            bestTime.offer(e);
            bestFailures.offer(e);
        }
    }
    HighscoreLists lists;
    if (versus) {
        lists.bestVersus = bestVersus.list();
    } else {
        lists.bestTime = bestTime.list();
        lists.bestFailures = bestFailures.list();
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
