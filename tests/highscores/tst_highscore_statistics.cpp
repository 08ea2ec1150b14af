/*
 * Tests computeHighscoreStatistics() and withPairFirst(), which turn a list of stored games into
 * solo figures per board and win counts per pair of names. One test reads a JSON fixture through
 * HighscoreJson::decode(); the others build their entries in memory. The lists run from the oldest
 * game to the newest, and the best so far, median window, trend and latest result depend on that
 * order. The tests share no state and can run in any order.
 */
#include "HighscoreJson.h"
#include "HighscoreStatistics.h"

#include <QFile>
#include <QtTest>

namespace {

// 30 solo games on layout 1 with 1 round, 3 on layout 3 with 2 rounds, one on
// a layout the game has not and one with another mode text; 1 vs 1 games of
// Anna and Ben in both orders and of Carla and Dan, one of them without scores.
QList<HighscoreEntry> fixture()
{
    // VENDRALO_SOURCE_DIR must be a string literal, since it is joined to the rest of the path at
    // compile time.
    QFile file(QStringLiteral(VENDRALO_SOURCE_DIR "/tests/highscores/fixtures/statistics.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // A file that does not open and JSON that does not decode both give an empty list; the check
    // for 42 entries in fixtureFile() then fails before any figure is compared.
    return HighscoreJson::decode(file.readAll()).value_or(QList<HighscoreEntry>());
}

// Layout and rounds keep their defaults, so games made here share one board, which
// medianAndTrend() relies on when it expects exactly one.
HighscoreEntry solo(qint64 seconds, qint64 failures = 0)
{
    HighscoreEntry e;
    e.gameMode = QStringLiteral("solo");
    e.playerName = QStringLiteral("P");
    e.elapsedSeconds = seconds;
    e.failedAttempts = failures;
    return e;
}

QList<HighscoreEntry> soloGames(const QList<qint64> &seconds)
{
    QList<HighscoreEntry> games;
    for (qint64 s : seconds)
        games.append(solo(s));
    return games;
}

// Own score first, newest game first: one text comparison covers the scores, their order and their
// number.
QString resultsText(const HeadToHead &pair)
{
    QStringList out;
    for (const PairResult &r : pair.lastResults)
        out.append(QStringLiteral("%1:%2").arg(r.ownScore).arg(r.otherScore));
    return out.join(u' ');
}

} // namespace

// Lets QTest keep the enum in a table column and hand it back through QFETCH.
Q_DECLARE_METATYPE(TimeTrend::Direction)

class TestHighscoreStatistics : public QObject
{
    Q_OBJECT

private slots:
    void fixtureFile();
    // Not a test itself: QTest calls the slot named after a test plus _data to fill its table,
    // then runs the test once per row.
    void medianAndTrend_data();
    void medianAndTrend();
    void chartPointsStandForRunsOfGames();
    void pairsCountFromEitherSide();
    void noRecordsGiveNothing();
};

// Checks the whole way from file to figures. The 42 entries are 30 + 3 + 1 + 1 solo games, 5 of
// Anna and Ben and 2 of Carla and Dan.
void TestHighscoreStatistics::fixtureFile()
{
    const QList<HighscoreEntry> entries = fixture();
    QCOMPARE(entries.size(), 42);
    const HighscoreStatistics s = computeHighscoreStatistics(entries);

    // Layout 9 and the mode "Solo" have no place; the two real boards in order.
    QCOMPARE(s.solo.size(), 2);
    const SoloStatistics &small = s.solo.at(0);
    QCOMPARE(small.amountCards, 1);
    QCOMPARE(small.amountRounds, 1);
    QCOMPARE(small.gamesPlayed, 30);
    QCOMPARE(small.bestSeconds, 64);
    QCOMPARE(small.mostSeconds, 96);
    // The last 20 times, sorted, have 73 and 74 in the middle.
    QCOMPARE(small.medianGames, 20);
    QCOMPARE(small.medianSeconds, 73.5);
    QCOMPARE(small.fewestFailedAttempts, 2);
    QCOMPARE(small.latestSeconds, 64);
    QCOMPARE(small.latestFailedAttempts, 3);
    // Means 78.5 of games 11-20 and 68.5 of games 21-30.
    QCOMPARE(small.trend.direction, TimeTrend::Direction::Improving);
    // The older mean less the newer, 78.5 - 68.5. The size has no sign; the direction tells which
    // way it goes.
    QCOMPARE(small.trend.seconds, 10);
    QCOMPARE(small.trend.games, 10);
    // Every game its own point, the best so far a falling step.
    QCOMPARE(small.points.size(), 30);
    QCOMPARE(small.points.first().seconds, 95.0);
    QCOMPARE(small.points.first().bestSoFar, 95);
    // The third game took 96 but the best stays at the 92 of the second: bestSoFar is a running
    // minimum.
    QCOMPARE(small.points.at(2).seconds, 96.0);
    QCOMPARE(small.points.at(2).bestSoFar, 92);
    QCOMPARE(small.points.last().lastGame, 30);
    QCOMPARE(small.points.last().failedAttempts, 3.0);
    QCOMPARE(small.points.last().bestSoFar, 64);

    const SoloStatistics *other = s.soloFor(3, 2);
    // soloFor() gives null for a board without games; QVERIFY leaves the test here, before the
    // pointer is used.
    QVERIFY(other);
    QCOMPARE(other->gamesPlayed, 3);
    QCOMPARE(other->bestSeconds, 135);
    QCOMPARE(other->medianSeconds, 140.0);
    QCOMPARE(other->trend.direction, TimeTrend::Direction::TooFewGames);
    // Layout 1 was played, but with 1 round only: both numbers must match.
    QVERIFY(!s.soloFor(1, 2));

    // Newest pair first, each seen from the first name of its latest game.
    QCOMPARE(s.pairs.size(), 2);
    const HeadToHead &carla = s.pairs.at(0);
    QCOMPARE(carla.firstName, QStringLiteral("Carla"));
    QCOMPARE(carla.secondName, QStringLiteral("Dan"));
    QCOMPARE(carla.wins, 1);   // 4:2 as the second name
    QCOMPARE(carla.losses, 1); // no scores, Dan named the winner
    QCOMPARE(carla.draws, 0);
    QCOMPARE(resultsText(carla), QStringLiteral("0:0 4:2"));
    const HeadToHead &anna = s.pairs.at(1);
    QCOMPARE(anna.firstName, QStringLiteral("Anna"));
    QCOMPARE(anna.wins, 3);
    QCOMPARE(anna.losses, 1);
    QCOMPARE(anna.draws, 1);
    QCOMPARE(resultsText(anna), QStringLiteral("6:0 5:1 3:3 2:4 5:1"));

    // The current names' pair first, in the order the names are given.
    const QList<HeadToHead> ordered = withPairFirst(s.pairs, QStringLiteral("Ben"), QStringLiteral("Anna"));
    QCOMPARE(ordered.size(), 2);
    QCOMPARE(ordered.at(0).firstName, QStringLiteral("Ben"));
    // Turning the pair round swaps wins with losses and the sides of each score: Anna's 3 wins and
    // 1 loss are 1 and 3 for Ben, and 6:0 becomes 0:6. The order of the games stays.
    QCOMPARE(ordered.at(0).wins, 1);
    QCOMPARE(ordered.at(0).losses, 3);
    QCOMPARE(resultsText(ordered.at(0)), QStringLiteral("0:6 1:5 3:3 4:2 1:5"));
    QCOMPARE(ordered.at(1).firstName, QStringLiteral("Carla"));
    // Names that never played each other change nothing.
    const QList<HeadToHead> unchanged = withPairFirst(s.pairs, QStringLiteral("Anna"), QStringLiteral("Dan"));
    // Anna and Dan both occur, but in different pairs, so Carla's pair stays in front.
    QCOMPARE(unchanged.at(0).firstName, QStringLiteral("Carla"));
}

// Each row lists times from oldest to newest, then the expected median, the number of games it
// covers, and the trend's direction, size and games per side. The value types must match the
// columns and the QFETCH lines exactly, hence qint64(...) around plain numbers.
void TestHighscoreStatistics::medianAndTrend_data()
{
    QTest::addColumn<QList<qint64>>("seconds");
    QTest::addColumn<double>("median");
    QTest::addColumn<qint64>("medianGames");
    QTest::addColumn<TimeTrend::Direction>("direction");
    QTest::addColumn<qint64>("trendSeconds");
    QTest::addColumn<int>("trendGames");
    using D = TimeTrend::Direction;
    QTest::newRow("one game") << QList<qint64>{42} << 42.0 << qint64(1) << D::TooFewGames << qint64(0) << 0;
    QTest::newRow("two games, the middle of two") << QList<qint64>{10, 13} << 11.5 << qint64(2) << D::TooFewGames
                                                  << qint64(0) << 0;
    QTest::newRow("three games are too few for a trend") << QList<qint64>{30, 20, 10} << 20.0 << qint64(3)
                                                         << D::TooFewGames << qint64(0) << 0;
    // The older two games have mean 10, the newer two mean 8: faster by 2 seconds, with 2 games on
    // each side.
    QTest::newRow("four games, faster") << QList<qint64>{10, 10, 8, 8} << 9.0 << qint64(4) << D::Improving
                                        << qint64(2) << 2;
    // Means 8 and 10.5 differ by 2.5, which is reported rounded as 3.
    QTest::newRow("four games, slower") << QList<qint64>{8, 8, 10, 11} << 9.0 << qint64(4) << D::Slower << qint64(3)
                                        << 2;
    QTest::newRow("under half a second is steady") << QList<qint64>{10, 11, 11, 10} << 10.5 << qint64(4) << D::Steady
                                                   << qint64(0) << 2;
    // 5 / 2 gives 2 games a side, so the 99 enters neither mean. It still counts for the median,
    // the middle of 20, 20, 20, 20, 99.
    QTest::newRow("odd count, the older odd game left out") << QList<qint64>{99, 20, 20, 20, 20} << 20.0 << qint64(5)
                                                            << D::Steady << qint64(0) << 2;
    // Five slow games before twenty fast ones: the median is of the twenty.
    QList<qint64> late(5, 1000);
    late.append(QList<qint64>(20, 50));
    // Half of 25 games would be 12 a side, but the trend stops at 10, so both sides lie within the
    // fast games.
    QTest::newRow("median of the last twenty only") << late << 50.0 << qint64(20) << D::Steady << qint64(0) << 10;
    // A time near the top of the range does not overflow the means.
    constexpr qint64 most = std::numeric_limits<qint64>::max();
    // The sum of the two times is 2^63, one more than qint64 can hold; half of it, 2^62, is the
    // expected median.
    QTest::newRow("huge times") << QList<qint64>{most, 1} << 4.611686018427388e18 << qint64(2) << D::TooFewGames
                                << qint64(0) << 0;
    // The means differ by the largest qint64 itself. As a double that value rounds up to 2^63,
    // just outside the range.
    QTest::newRow("huge difference") << QList<qint64>{most, most, 0, 0} << 4.611686018427388e18 << qint64(4)
                                     << D::Improving << most << 2;
}

void TestHighscoreStatistics::medianAndTrend()
{
    QFETCH(QList<qint64>, seconds);
    QFETCH(double, median);
    QFETCH(qint64, medianGames);
    QFETCH(TimeTrend::Direction, direction);
    QFETCH(qint64, trendSeconds);
    QFETCH(int, trendGames);
    const HighscoreStatistics s = computeHighscoreStatistics(soloGames(seconds));
    QCOMPARE(s.solo.size(), 1);
    const SoloStatistics &board = s.solo.first();
    QCOMPARE(board.gamesPlayed, seconds.size());
    // QCOMPARE allows doubles a tiny relative difference, so the huge medians need not agree to
    // the last digit.
    QCOMPARE(board.medianSeconds, median);
    QCOMPARE(board.medianGames, medianGames);
    QCOMPARE(board.trend.direction, direction);
    QCOMPARE(board.trend.seconds, trendSeconds);
    QCOMPARE(board.trend.games, trendGames);
}

void TestHighscoreStatistics::chartPointsStandForRunsOfGames()
{
    // 10 games on 4 points: runs of 2, 3, 2 and 3 games.
    QList<HighscoreEntry> games;
    const QList<qint64> seconds{50, 40, 60, 30, 90, 80, 20, 70, 10, 100};
    // Each game's failures are its index, so a mean shows which games are in it: the second run
    // has 2, 3 and 4, mean 3.
    for (qsizetype i = 0; i < seconds.size(); ++i)
        games.append(solo(seconds.at(i), i));
    // With 4 points, point i ends at game (i + 1) * 10 / 4, rounded down: 2, 5, 7 and 10.
    const QList<StatisticsPoint> points = computeHighscoreStatistics(games, 4).solo.first().points;
    QCOMPARE(points.size(), 4);
    const QList<qint64> lastGames{2, 5, 7, 10};
    const QList<double> means{45, 60, 50, 60};
    // A minimum over single games, not over means: 40 after the first run, although its mean is
    // 45.
    const QList<qint64> best{40, 30, 20, 10};
    const QList<double> failures{0.5, 3, 5.5, 8};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(points.at(i).lastGame, lastGames.at(i));
        QCOMPARE(points.at(i).seconds, means.at(i));
        QCOMPARE(points.at(i).bestSoFar, best.at(i));
        QCOMPARE(points.at(i).failedAttempts, failures.at(i));
    }
}

void TestHighscoreStatistics::pairsCountFromEitherSide()
{
    // The scores are optional because a missing score and a stored 0 are different inputs here.
    const auto game = [](const char *a, const char *b, std::optional<qint64> s1, std::optional<qint64> s2,
                         std::optional<QString> winner = std::nullopt) {
        HighscoreEntry e;
        e.gameMode = QStringLiteral("versus");
        e.playerName = QString::fromUtf8(a);
        e.secondPlayerName = QString::fromUtf8(b);
        e.firstPlayerScore = s1;
        e.secondPlayerScore = s2;
        e.winnerName = winner;
        return e;
    };
    HighscoreEntry noSecondName = game("Ann", "x", 3, 0);
    noSecondName.secondPlayerName.reset();
    const QList<HighscoreEntry> entries{
        game("Ann", "Bo", 3, 1),
        noSecondName,                                    // not a pair
        game("Bo", "Ann", std::nullopt, 2),              // a missing score counts 0: Ann wins
        game("Bo", "Ann", std::nullopt, std::nullopt),   // no scores, no winner: a draw
        game("Bo", "Ann", std::nullopt, std::nullopt, QStringLiteral("Bo")),
        game("ann", "Bo", 4, 0),                         // names are told apart by case
    };
    const HighscoreStatistics s = computeHighscoreStatistics(entries);
    QCOMPARE(s.pairs.size(), 2);
    QCOMPARE(s.pairs.at(0).firstName, QStringLiteral("ann"));
    QCOMPARE(s.pairs.at(0).wins, 1);
    const HeadToHead &bo = s.pairs.at(1);
    QCOMPARE(bo.firstName, QStringLiteral("Bo"));
    QCOMPARE(bo.secondName, QStringLiteral("Ann"));
    // Seen from Bo: the game that names Bo as winner is the win, 0:2 and 1:3 are losses, and the
    // game with neither scores nor winner is the draw.
    QCOMPARE(bo.wins, 1);
    QCOMPARE(bo.losses, 2);
    QCOMPARE(bo.draws, 1);
    // An index into the given list, from 0 and counting the entry that is no pair.
    QCOMPARE(bo.latestGame, 4);
    // The winner's name decides a game but does not change its scores, so Bo's win still reads
    // 0:0. Ann's 3:1 is turned into 1:3.
    QCOMPARE(resultsText(bo), QStringLiteral("0:0 0:0 0:2 1:3"));
    QVERIFY(s.solo.isEmpty());
}

void TestHighscoreStatistics::noRecordsGiveNothing()
{
    const HighscoreStatistics s = computeHighscoreStatistics({});
    QVERIFY(s.solo.isEmpty());
    QVERIFY(s.pairs.isEmpty());
    QVERIFY(!s.soloFor(1, 1));
}

// Makes a main() without a window system. The .moc include below is needed because the Q_OBJECT
// class stands in this .cpp file.
QTEST_GUILESS_MAIN(TestHighscoreStatistics)
#include "tst_highscore_statistics.moc"
