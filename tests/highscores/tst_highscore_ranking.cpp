/*
 * Checks the ranking of highscore records as pure functions on lists, without files or a game.
 * Hand-written tables fix the rules for ties, missing scores, extreme values and filtering, and a
 * second test compares rankHighscores with a plain stable sort over many generated records. The
 * helpers solo and versus build the records, and tags turns a ranked list back into names that can
 * be compared with the short strings given to letters. A last test covers sortedForExport, which
 * orders the records of all boards together.
 */
#include "HighscoreRanking.h"

#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>

namespace {

// The ends of the 64-bit range, for rows where a careless comparison or subtraction would go
// wrong.
constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

// Records carry their tag as the player name, so the expected lists are short.
HighscoreEntry solo(const char *tag, qint64 seconds, qint64 failures, qint64 cards = 1, qint64 rounds = 1)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), QString::fromLatin1(tag), std::nullopt,
                          std::nullopt, seconds, failures, std::nullopt, std::nullopt, cards, rounds};
}

// Failed attempts are fixed at 0, and either score may be missing. The mode and names are set, but
// the winner is not, as ranking goes by the scores.
HighscoreEntry versus(const char *tag, std::optional<qint64> first, std::optional<qint64> second, qint64 seconds,
                      qint64 cards = 1, qint64 rounds = 1)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("versus"), QString::fromLatin1(tag),
                          QStringLiteral("Other"), std::nullopt, seconds, 0, first, second, cards, rounds};
}

QStringList tags(const QList<HighscoreEntry> &entries)
{
    QStringList out;
    for (const HighscoreEntry &e : entries)
        out.append(e.playerName);
    return out;
}

// Splits at blanks, so "a b c" gives three names; an empty text gives an empty list.
QStringList letters(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The ranking written out as the rule says: keep the records of the layout,
// rounds and mode in their order, sort them stably, take the first `limit`.
HighscoreLists fullSortRanking(const QList<HighscoreEntry> &entries, qint64 layout, qint64 rounds,
                               const QString &mode, qsizetype limit)
{
    QList<HighscoreEntry> kept;
    for (const HighscoreEntry &e : entries) {
        if (e.amountCards == layout && e.amountRounds == rounds && e.gameMode == mode)
            kept.append(e);
    }
    // Each call sorts its own copy of the kept records. The failure list therefore starts from the
    // stored order again and not from the result of the time sort, which would change the order of
    // ties.
    const auto sortedBy = [&](auto less) {
        QList<HighscoreEntry> sorted = kept;
        std::stable_sort(sorted.begin(), sorted.end(), less);
        // The smaller of the two numbers is taken, so a limit above the count returns everything
        // and a limit of 0 nothing.
        return sorted.mid(0, std::min(limit, sorted.size()));
    };
    HighscoreLists lists;
    // Any mode other than "versus" takes the solo branch. For a mode no record has, such as
    // "Solo", both solo lists simply come out empty.
    if (mode == QLatin1String("versus")) {
        lists.bestVersus = sortedBy([](const HighscoreEntry &a, const HighscoreEntry &b) {
            // With equal differences the time decides; with equal times too, neither record is
            // less than the other, and the stable sort leaves them in stored order.
            if (scoreDifference(a) != scoreDifference(b))
                return scoreDifference(a) > scoreDifference(b);
            return a.elapsedSeconds < b.elapsedSeconds;
        });
    } else {
        lists.bestTime = sortedBy([](const HighscoreEntry &a, const HighscoreEntry &b) {
            return std::pair(a.elapsedSeconds, a.failedAttempts) < std::pair(b.elapsedSeconds, b.failedAttempts);
        });
        lists.bestFailures = sortedBy([](const HighscoreEntry &a, const HighscoreEntry &b) {
            return std::pair(a.failedAttempts, a.elapsedSeconds) < std::pair(b.failedAttempts, b.elapsedSeconds);
        });
    }
    return lists;
}

// `count` records over a few layouts, round counts and both modes, with
// figures from small ranges so that ties in one or both keys are common.
QList<HighscoreEntry> randomRecords(quint32 seed, int count, int spread)
{
    // A fixed seed repeats the same sequence on each run, so a failing row can be run again.
    QRandomGenerator random(seed);
    QList<HighscoreEntry> out;
    for (int i = 0; i < count; ++i) {
        const QByteArray tag = QByteArray::number(i);
        // The upper bound is exclusive: layouts run from 1 to 3 and round counts from 1 to 2.
        // About a third of the records are versus ones, and about a fifth of their scores are
        // missing.
        const qint64 cards = random.bounded(1, 4);
        const qint64 rounds = random.bounded(1, 3);
        if (random.bounded(3) == 0) {
            const auto score = [&]() -> std::optional<qint64> {
                return random.bounded(5) == 0 ? std::nullopt : std::optional<qint64>(random.bounded(spread));
            };
            out.append(versus(tag.constData(), score(), score(), random.bounded(spread), cards, rounds));
        } else {
            out.append(solo(tag.constData(), random.bounded(spread), random.bounded(spread), cards, rounds));
        }
    }
    return out;
}

} // namespace

// Registers the record type with Qt's meta-type system for the table columns that hold lists of
// it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(HighscoreEntry)

class HighscoreRankingTest : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
    void matchesTheFullSort_data();
    void matchesTheFullSort();
    void exportOrder();
};

void HighscoreRankingTest::lists_data()
{
    QTest::addColumn<QList<HighscoreEntry>>("entries");
    QTest::addColumn<qint64>("layout");
    QTest::addColumn<qint64>("rounds");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("bestTime");
    QTest::addColumn<QStringList>("bestFailures");
    QTest::addColumn<QStringList>("bestVersus");
    const QString s = QStringLiteral("solo");
    const QString v = QStringLiteral("versus");

    QList<HighscoreEntry> twelve;
    // Record "a" has 100 seconds and 20 failures, "l" has 111 and 9. By time the list ends at "j"
    // and drops "k" and "l"; by failures it starts at "l" and drops "b" and "a".
    for (int i = 0; i < 12; ++i) // times rise, failures fall
        twelve.append(solo(QByteArray(1, char('a' + i)).constData(), 100 + i, 20 - i));
    QTest::newRow("twelve results, ten kept in each list")
        << twelve << qint64(1) << qint64(1) << s << letters("a b c d e f g h i j") << letters("l k j i h g f e d c")
        << QStringList();

    // At 90 seconds each, 1 failure comes before 3. Both lists agree, because the time list falls
    // back on failures and the failure list starts with them.
    QTest::newRow("equal time: fewer failures first")
        << QList<HighscoreEntry>{solo("three", 90, 3), solo("one", 90, 1)} << qint64(1) << qint64(1) << s
        << letters("one three") << letters("one three") << QStringList();
    QTest::newRow("equal failures: shorter time first")
        << QList<HighscoreEntry>{solo("eighty", 80, 2), solo("seventy", 70, 2)} << qint64(1) << qint64(1) << s
        << letters("seventy eighty") << letters("seventy eighty") << QStringList();
    QTest::newRow("equal in both keys: the order given")
        << QList<HighscoreEntry>{solo("first", 50, 5), solo("second", 50, 5), solo("third", 50, 5)} << qint64(1)
        << qint64(1) << s << letters("first second third") << letters("first second third") << QStringList();
    // Negative values rank first. Compared as unsigned numbers, the order would be zero, max, min.
    QTest::newRow("signed comparison")
        << QList<HighscoreEntry>{solo("max", int64Max, int64Max), solo("min", int64Min, int64Min), solo("zero", 0, 0)}
        << qint64(1) << qint64(1) << s << letters("min zero max") << letters("min zero max") << QStringList();

    // The difference counts without its sign: 2 to 6 and 5 to 1 both give 4, and 150 seconds beat
    // 200. The draw comes last in spite of its 10 seconds.
    QTest::newRow("versus: largest difference first, then shorter time")
        << QList<HighscoreEntry>{versus("fiveOne", 5, 1, 200), versus("draw", 3, 3, 10), versus("twoSix", 2, 6, 150)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("twoSix fiveOne draw");
    // The differences are 0, 1 and 2, while the times rise the other way, so a ranking by time
    // alone would reverse this list.
    QTest::newRow("versus: missing scores count as zero")
        << QList<HighscoreEntry>{versus("none", std::nullopt, std::nullopt, 5), versus("oneZero", 1, std::nullopt, 50),
                                 versus("zeroTwo", std::nullopt, 2, 90)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("zeroTwo oneZero none");
    QTest::newRow("versus: equal difference and time keep their order")
        << QList<HighscoreEntry>{versus("a", 4, 2, 60), versus("b", 2, 4, 60), versus("c", 3, 1, 60)} << qint64(1)
        << qint64(1) << v << QStringList() << QStringList() << letters("a b c");
    // int64Max minus int64Min is 2^64 - 1, and 0 minus int64Min is 2^63; both exceed a signed
    // 64-bit number but fit an unsigned one. The times are equal, so only the differences can give
    // this order.
    QTest::newRow("versus: extreme scores do not overflow")
        << QList<HighscoreEntry>{versus("small", 1, 0, 1), versus("huge", int64Max, int64Min, 1),
                                 versus("wide", int64Min, 0, 1)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("huge wide small");

    // Each record for another board has a better figure than those wanted for layout 3 with 2
    // rounds, for instance 5 seconds against 10, so a missing filter would put it at the top.
    const QList<HighscoreEntry> mixed{solo("here", 10, 1, 3, 2),     solo("otherLayout", 5, 0, 4, 2),
                                      solo("otherRounds", 5, 0, 3, 1), versus("versusHere", 2, 0, 10, 3, 2),
                                      versus("versusThere", 9, 0, 1, 2, 2), solo("alsoHere", 20, 0, 3, 2)};
    QTest::newRow("solo: only this layout, rounds and mode")
        << mixed << qint64(3) << qint64(2) << s << letters("here alsoHere") << letters("alsoHere here") << QStringList();
    QTest::newRow("versus: only this layout, rounds and mode")
        << mixed << qint64(3) << qint64(2) << v << QStringList() << QStringList() << letters("versusHere");
    // The second record differs only in the capital letter of its mode. The lambda is needed
    // because solo() sets the mode itself.
    QTest::newRow("mode compared exactly")
        << QList<HighscoreEntry>{solo("lower", 1, 1), [] {
               HighscoreEntry e = solo("upper", 1, 1);
               e.gameMode = QStringLiteral("Solo");
               return e;
           }()}
        << qint64(1) << qint64(1) << s << letters("lower") << letters("lower") << QStringList();
    QTest::newRow("nothing stored") << QList<HighscoreEntry>() << qint64(1) << qint64(1) << s << QStringList()
                                    << QStringList() << QStringList();
}

void HighscoreRankingTest::lists()
{
    QFETCH(QList<HighscoreEntry>, entries);
    QFETCH(qint64, layout);
    QFETCH(qint64, rounds);
    QFETCH(QString, mode);
    QFETCH(QStringList, bestTime);
    QFETCH(QStringList, bestFailures);
    QFETCH(QStringList, bestVersus);

    // All three lists are compared in every row, so the lists of the other mode are also shown to
    // stay empty.
    const HighscoreLists lists = rankHighscores(entries, layout, rounds, mode, 10);
    QCOMPARE(tags(lists.bestTime), bestTime);
    QCOMPARE(tags(lists.bestFailures), bestFailures);
    QCOMPARE(tags(lists.bestVersus), bestVersus);
}

void HighscoreRankingTest::matchesTheFullSort_data()
{
    QTest::addColumn<QList<HighscoreEntry>>("entries");
    QTest::addColumn<qsizetype>("limit");
    QTest::newRow("nothing") << QList<HighscoreEntry>() << qsizetype(10);
    QTest::newRow("fewer than ten, all ties") << QList<HighscoreEntry>{solo("a", 5, 5), solo("b", 5, 5), solo("c", 5, 5)}
                                              << qsizetype(10);
    // With all keys equal, the eleventh record must not push out an earlier one: the first ten
    // stay, in stored order.
    QTest::newRow("eleven equal: the first ten") << [] {
        QList<HighscoreEntry> same;
        for (int i = 0; i < 11; ++i)
            same.append(solo(QByteArray::number(i).constData(), 7, 7));
        return same;
    }() << qsizetype(10);
    // Both figures fall from 100 to 71, so each record beats all before it and has to enter at the
    // front, pushing out the last one once ten are held.
    QTest::newRow("best last in the file") << [] {
        QList<HighscoreEntry> falling;
        for (int i = 0; i < 30; ++i)
            falling.append(solo(QByteArray::number(i).constData(), 100 - i, 100 - i));
        return falling;
    }() << qsizetype(10);
    // Figures from 0 to 2 only, which makes records equal in both keys frequent; there a wrong
    // order of ties would show.
    QTest::newRow("20 records, many ties") << randomRecords(1, 20, 3) << qsizetype(10);
    QTest::newRow("200 records, many ties") << randomRecords(2, 200, 4) << qsizetype(10);
    QTest::newRow("2000 records, wider figures") << randomRecords(3, 2000, 50) << qsizetype(10);
    QTest::newRow("limit 1") << randomRecords(4, 300, 5) << qsizetype(1);
    QTest::newRow("limit 0") << randomRecords(5, 50, 5) << qsizetype(0);
    QTest::newRow("limit above the count") << randomRecords(6, 40, 3) << qsizetype(100);
}

// The one-pass ranking gives the same lists, ties in the same order, as a
// stable sort of all kept records, for every layout, round count and mode.
void HighscoreRankingTest::matchesTheFullSort()
{
    QFETCH(QList<HighscoreEntry>, entries);
    QFETCH(qsizetype, limit);
    // No record in these tables has the mode "Solo", so both sides must give empty lists. Layouts
    // 0 and 4 and the count of 3 rounds go beyond the generated ranges for the same reason.
    for (const QString &mode : {QStringLiteral("solo"), QStringLiteral("versus"), QStringLiteral("Solo")}) {
        for (qint64 layout = 0; layout <= 4; ++layout) {
            for (qint64 rounds = 1; rounds <= 3; ++rounds) {
                const HighscoreLists expected = fullSortRanking(entries, layout, rounds, mode, limit);
                const HighscoreLists got = rankHighscores(entries, layout, rounds, mode, limit);
                // Names the combination in the failure message, since one row runs through 45 of
                // them.
                const QByteArray where = QStringLiteral("%1, layout %2, %3 rounds").arg(mode).arg(layout).arg(rounds).toUtf8();
                QVERIFY2(got.bestTime == expected.bestTime, where.constData());
                QVERIFY2(got.bestFailures == expected.bestFailures, where.constData());
                QVERIFY2(got.bestVersus == expected.bestVersus, where.constData());
            }
        }
    }
}

void HighscoreRankingTest::exportOrder()
{
    // The keys are layout, rounds, time and failures, in this order, and the mode plays no part.
    // So "layout2" comes last and "rounds3" next to last although each took 1 second, behind
    // "slowLayout1" with 500. "tieA" and "tieB" are equal in all four and keep their stored order.
    const QList<HighscoreEntry> stored{
        solo("layout2", 1, 0, 2, 1),  solo("slowLayout1", 500, 9, 1, 1), solo("tieA", 50, 2, 1, 1),
        versus("versusTie", 0, 0, 50, 1, 1), solo("tieB", 50, 2, 1, 1),   solo("rounds3", 1, 0, 1, 3),
        solo("fewerFailures", 50, 1, 1, 1),
    };
    // versusTie has 0 failed attempts, so it comes before the solo ties at 50 seconds.
    QCOMPARE(tags(sortedForExport(stored)),
             letters("versusTie fewerFailures tieA tieB slowLayout1 rounds3 layout2"));
}

// Ranking needs no window system, so this runs on a plain QCoreApplication.
QTEST_GUILESS_MAIN(HighscoreRankingTest)
#include "tst_highscore_ranking.moc"
