#include "HighscoreRanking.h"

#include <QtTest>

namespace {

constexpr qint64 int64Max = std::numeric_limits<qint64>::max();
constexpr qint64 int64Min = std::numeric_limits<qint64>::min();

// Records carry their tag as the player name, so the expected lists are short.
HighscoreEntry solo(const char *tag, qint64 seconds, qint64 failures, qint64 cards = 1, qint64 rounds = 1)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), QString::fromLatin1(tag), std::nullopt,
                          std::nullopt, seconds, failures, std::nullopt, std::nullopt, cards, rounds};
}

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

QStringList letters(const char *text)
{
    return QString::fromLatin1(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

} // namespace

Q_DECLARE_METATYPE(HighscoreEntry)

class HighscoreRankingTest : public QObject
{
    Q_OBJECT

private slots:
    void lists_data();
    void lists();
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
    for (int i = 0; i < 12; ++i) // times rise, failures fall
        twelve.append(solo(QByteArray(1, char('a' + i)).constData(), 100 + i, 20 - i));
    QTest::newRow("twelve results, ten kept in each list")
        << twelve << qint64(1) << qint64(1) << s << letters("a b c d e f g h i j") << letters("l k j i h g f e d c")
        << QStringList();

    QTest::newRow("equal time: fewer failures first")
        << QList<HighscoreEntry>{solo("three", 90, 3), solo("one", 90, 1)} << qint64(1) << qint64(1) << s
        << letters("one three") << letters("one three") << QStringList();
    QTest::newRow("equal failures: shorter time first")
        << QList<HighscoreEntry>{solo("eighty", 80, 2), solo("seventy", 70, 2)} << qint64(1) << qint64(1) << s
        << letters("seventy eighty") << letters("seventy eighty") << QStringList();
    QTest::newRow("equal in both keys: the order given")
        << QList<HighscoreEntry>{solo("first", 50, 5), solo("second", 50, 5), solo("third", 50, 5)} << qint64(1)
        << qint64(1) << s << letters("first second third") << letters("first second third") << QStringList();
    QTest::newRow("signed comparison")
        << QList<HighscoreEntry>{solo("max", int64Max, int64Max), solo("min", int64Min, int64Min), solo("zero", 0, 0)}
        << qint64(1) << qint64(1) << s << letters("min zero max") << letters("min zero max") << QStringList();

    QTest::newRow("versus: largest difference first, then shorter time")
        << QList<HighscoreEntry>{versus("fiveOne", 5, 1, 200), versus("draw", 3, 3, 10), versus("twoSix", 2, 6, 150)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("twoSix fiveOne draw");
    QTest::newRow("versus: missing scores count as zero")
        << QList<HighscoreEntry>{versus("none", std::nullopt, std::nullopt, 5), versus("oneZero", 1, std::nullopt, 50),
                                 versus("zeroTwo", std::nullopt, 2, 90)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("zeroTwo oneZero none");
    QTest::newRow("versus: equal difference and time keep their order")
        << QList<HighscoreEntry>{versus("a", 4, 2, 60), versus("b", 2, 4, 60), versus("c", 3, 1, 60)} << qint64(1)
        << qint64(1) << v << QStringList() << QStringList() << letters("a b c");
    QTest::newRow("versus: extreme scores do not overflow")
        << QList<HighscoreEntry>{versus("small", 1, 0, 1), versus("huge", int64Max, int64Min, 1),
                                 versus("wide", int64Min, 0, 1)}
        << qint64(1) << qint64(1) << v << QStringList() << QStringList() << letters("huge wide small");

    const QList<HighscoreEntry> mixed{solo("here", 10, 1, 3, 2),     solo("otherLayout", 5, 0, 4, 2),
                                      solo("otherRounds", 5, 0, 3, 1), versus("versusHere", 2, 0, 10, 3, 2),
                                      versus("versusThere", 9, 0, 1, 2, 2), solo("alsoHere", 20, 0, 3, 2)};
    QTest::newRow("solo: only this layout, rounds and mode")
        << mixed << qint64(3) << qint64(2) << s << letters("here alsoHere") << letters("alsoHere here") << QStringList();
    QTest::newRow("versus: only this layout, rounds and mode")
        << mixed << qint64(3) << qint64(2) << v << QStringList() << QStringList() << letters("versusHere");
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

    const HighscoreLists lists = rankHighscores(entries, layout, rounds, mode, 10);
    QCOMPARE(tags(lists.bestTime), bestTime);
    QCOMPARE(tags(lists.bestFailures), bestFailures);
    QCOMPARE(tags(lists.bestVersus), bestVersus);
}

void HighscoreRankingTest::exportOrder()
{
    const QList<HighscoreEntry> stored{
        solo("layout2", 1, 0, 2, 1),  solo("slowLayout1", 500, 9, 1, 1), solo("tieA", 50, 2, 1, 1),
        versus("versusTie", 0, 0, 50, 1, 1), solo("tieB", 50, 2, 1, 1),   solo("rounds3", 1, 0, 1, 3),
        solo("fewerFailures", 50, 1, 1, 1),
    };
    // versusTie has 0 failed attempts, so it comes before the solo ties at 50 seconds.
    QCOMPARE(tags(sortedForExport(stored)),
             letters("versusTie fewerFailures tieA tieB slowLayout1 rounds3 layout2"));
}

QTEST_GUILESS_MAIN(HighscoreRankingTest)
#include "tst_highscore_ranking.moc"
