/*
 * Checks the state that a MemoryGame shows to its views: start values, names, clock text, start
 * conditions, and the signals sent when cards or settings change. Each test builds its own
 * TestServices and a MemoryGame on top of it, so no state passes from one test to the next.
 * Boards, card flags and elapsed time are set through MemoryGameInternals, while results are read
 * from the game's public getters, its card model and recorded signals. Signal recorders are
 * attached after the setup deal, so that they hold just the step under test.
 */
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "Settings.h"
#include "TestServices.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>
#include <limits>

// Qt Test finds the private slots through the meta-object, so the class needs Q_OBJECT and the moc
// include at the end of the file. It has no fields, which leaves the tests independent of their
// order.
class GameStateTest : public QObject
{
    Q_OBJECT

private slots:
    void freshModel();
    // A slot ending in _data fills a table first, then the slot of the same name without the
    // suffix runs once per row. The two names must stay in step, or QFETCH finds no data.
    void playerNames_data();
    void playerNames();
    void formattedElapsedTime_data();
    void formattedElapsedTime();
    void startConditions_data();
    void startConditions();
    void cardChangesAreAnnounced();
    void newBoardReplacesRowsInPlaceWhenSameSize_data();
    void newBoardReplacesRowsInPlaceWhenSameSize();
    void viewWritesAnnounceOnlyChanges();
    void cardsHaveDistinctIdentities();
};

void GameStateTest::freshModel()
{
    // Declared before the game, so it is destroyed after it and the services outlive their user.
    // The other tests keep the same order.
    TestServices t;
    MemoryGame game(t.services());
    QVERIFY(game.cards().isEmpty());
    QCOMPARE(game.currentRound(), 1);
    // Two scores exist from the start, even though versus mode is still off.
    QCOMPARE(game.playerScores(), (QList<int>{0, 0}));
    QCOMPARE(game.currentPlayerIndex(), 0);
    // qtTrId returns the id itself when no translation is found, so this comparison alone could
    // pass without any texts. The next check rules that out.
    QCOMPARE(game.headerText(), qtTrId("enter_name"));
    QVERIFY(game.headerText() != QLatin1String("enter_name")); // the table is loaded
    QVERIFY(!game.canStartGame());
    QVERIFY(!game.isGameActive());
    QVERIFY(!game.gameCompleted());
    QVERIFY(!game.isVersusMode());
    QCOMPARE(game.elapsedSeconds(), 0);
    QCOMPARE(game.failedAttempts(), 0);
    QVERIFY(game.winnerText().isEmpty());
    QVERIFY(game.bestTimeScores().isEmpty());
    QVERIFY(game.bestFailureScores().isEmpty());
    QVERIFY(game.bestVersusScores().isEmpty());
    QVERIFY(!game.firstSelectedIndex().has_value());
    QVERIFY(!game.isCheckingPair());
    QVERIFY(!game.timerStarted());
    // The literals are spelled out so that a changed constant fails here. The prefix ends in a
    // colon and a blank, so the plain deck name does not itself begin with the prefix.
    QCOMPARE(photoLibraryDeck, QStringLiteral("iPhoto"));
    QCOMPARE(photoAlbumDeckPrefix, QStringLiteral("iPhoto: "));
    QCOMPARE(MemoryGame::maxHighscoreEntries, 10);
    // Construction writes no setting and posts nothing.
    QVERIFY(!t.settings->contains(SettingsKeys::gameIsActive));
    QVERIFY(t.posted.isEmpty());
}

void GameStateTest::playerNames_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QString>("expectedOne");
    QTest::addColumn<QString>("expectedTwo");

    QTest::newRow("empty") << QString() << QString() << qtTrId("player_one") << qtTrId("player_two");
    // Names made only of white space, line breaks and tabs included, count as empty and get the
    // translated default.
    QTest::newRow("blanks only") << QStringLiteral("   ") << QStringLiteral("\n\t") << qtTrId("player_one")
                                 << qtTrId("player_two");
    QTest::newRow("trimmed") << QStringLiteral("  Anna ") << QStringLiteral("\nBen\n") << QStringLiteral("Anna")
                             << QStringLiteral("Ben");
    QTest::newRow("inner blanks kept") << QStringLiteral(" Anna Lena ") << QStringLiteral("B") << QStringLiteral("Anna Lena")
                                       << QStringLiteral("B");
    // Chained QString::arg() calls would take such a name for a placeholder and replace it.
    // Swapping %2 and %1 shows that each name comes through untouched and in its own place.
    QTest::newRow("format characters stay") << QStringLiteral("%2") << QStringLiteral("%1") << QStringLiteral("%2")
                                            << QStringLiteral("%1");
}

void GameStateTest::playerNames()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QString, expectedOne);
    QFETCH(QString, expectedTwo);

    TestServices t;
    MemoryGame game(t.services());
    game.setPlayerOneName(one);
    game.setPlayerTwoName(two);
    QCOMPARE(game.playerNames(), (QStringList{expectedOne, expectedTwo}));
    // The typed names themselves stay as typed.
    QCOMPARE(game.playerOneName(), one);
}

void GameStateTest::formattedElapsedTime_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << QStringLiteral("00:00");
    QTest::newRow("59") << 59 << QStringLiteral("00:59");
    QTest::newRow("75") << 75 << QStringLiteral("01:15");
    // Minutes are not folded into hours: 3725 = 62 * 60 + 5 gives 62:05.
    QTest::newRow("3725") << 3725 << QStringLiteral("62:05");
    QTest::newRow("6000") << 6000 << QStringLiteral("100:00");
    // 2147483647 = 35791394 * 60 + 7, so the minutes grow past two digits and nothing is cut off.
    QTest::newRow("largest") << std::numeric_limits<int>::max() << QStringLiteral("35791394:07");
    // No clock runs backwards; the form is still the one of the other places.
    QTest::newRow("-5") << -5 << QStringLiteral("00:-5");
    // C++ division rounds toward zero and the remainder keeps the sign: -65 / 60 is -1 and -65 %
    // 60 is -5. Both are already two characters wide, so no zero is added.
    QTest::newRow("-65") << -65 << QStringLiteral("-1:-5");
}

void GameStateTest::formattedElapsedTime()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    TestServices t;
    MemoryGame game(t.services());
    MemoryGameInternals::setElapsed(game, seconds);
    QCOMPARE(game.formattedElapsedTime(), text);
}

void GameStateTest::startConditions_data()
{
    QTest::addColumn<QString>("solo");
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<bool>("canSolo");
    QTest::addColumn<bool>("canVersus");

    QTest::newRow("nothing") << QString() << QString() << QString() << false << false;
    QTest::newRow("blank solo") << QStringLiteral(" \n ") << QString() << QString() << false << false;
    QTest::newRow("solo name") << QStringLiteral(" Kim ") << QString() << QString() << true << false;
    // The second name is only blanks and counts as missing; versus play needs both names.
    QTest::newRow("one versus name") << QString() << QStringLiteral("Anna") << QStringLiteral("  ") << false << false;
    QTest::newRow("both versus names") << QString() << QStringLiteral("Anna") << QStringLiteral("Ben") << false << true;
}

void GameStateTest::startConditions()
{
    QFETCH(QString, solo);
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(bool, canSolo);
    QFETCH(bool, canVersus);

    TestServices t;
    MemoryGame game(t.services());
    game.setPlayerName(solo);
    game.setPlayerOneName(one);
    game.setPlayerTwoName(two);
    // Versus mode is never switched on here, so both answers follow from the names alone, whatever
    // mode is selected.
    QCOMPARE(game.canStartGame(), canSolo);
    QCOMPARE(game.canStartVersusGame(), canVersus);
    QCOMPARE(game.trimmedPlayerName(), solo.trimmed());
}

void GameStateTest::cardChangesAreAnnounced()
{
    TestServices t;
    MemoryGame game(t.services());
    // The tester listens to the model's signals and checks its consistency at each one, reporting
    // a breach as a test failure. It has to exist before the deal to cover that too.
    QAbstractItemModelTester tester(game.cardModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    MemoryGameInternals::deal(game, 6);
    QCOMPARE(game.cardModel()->rowCount(), 12);

    // The spies start after the deal, so its own signals are not in the counts below.
    QSignalSpy rows(game.cardModel(), &QAbstractItemModel::dataChanged);
    QSignalSpy resets(game.cardModel(), &QAbstractItemModel::modelReset);
    QSignalSpy cards(&game, &MemoryGame::cardsChanged);
    MemoryGameInternals::setFaceUp(game, 4, true);

    QCOMPARE(cards.count(), 1);
    QCOMPARE(rows.count(), 1);
    QCOMPARE(resets.count(), 0); // one row changes, the board keeps its delegates
    QCOMPARE(rows.first().at(0).toModelIndex().row(), 4);
    QVERIFY(game.cards().at(4).isFaceUp);
    QCOMPARE(game.cardModel()->data(game.cardModel()->index(4), CardListModel::FaceUpRole).toBool(), true);
    // The neighbouring row is still face down, so the change reached only the card asked for.
    QCOMPARE(game.cardModel()->data(game.cardModel()->index(3), CardListModel::FaceUpRole).toBool(), false);
}

void GameStateTest::newBoardReplacesRowsInPlaceWhenSameSize_data()
{
    QTest::addColumn<int>("oldPairs");
    QTest::addColumn<int>("newPairs");
    QTest::addColumn<QStringList>("announced");

    // The order of the entries is part of the expectation. %1 stands for the last row and is
    // filled in by the test, as it depends on the board size: 6 pairs give rows 0-11, 20 pairs
    // give rows 0-39.
    const QStringList inPlace{"replacing on", "rows 0-%1 all roles", "replacing off", "cardsChanged"};
    // A different number of rows takes the reset path, where the count is announced after the
    // reset and cardsChanged comes last.
    const QStringList reset{"about to reset", "reset", "count", "cardsChanged"};
    QTest::newRow("next round, same size") << 6 << 6 << inPlace;
    QTest::newRow("largest board") << 20 << 20 << inPlace;
    QTest::newRow("smaller board") << 6 << 4 << reset;
    QTest::newRow("first board") << 0 << 6 << reset;
    QTest::newRow("board cleared") << 6 << 0 << reset;
}

void GameStateTest::newBoardReplacesRowsInPlaceWhenSameSize()
{
    QFETCH(int, oldPairs);
    QFETCH(int, newPairs);
    QFETCH(QStringList, announced);
    TestServices t;
    MemoryGame game(t.services());
    CardListModel *model = game.cardModel();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    if (oldPairs > 0) {
        MemoryGameInternals::deal(game, oldPairs);
        // One card of the old board is turned up, so the later check that every row is face down
        // would catch a flag carried over in place.
        MemoryGameInternals::setFaceUp(game, 3, true);
    }
    // A copy, because the next deal replaces the game's cards and the old ids are still needed for
    // comparison.
    const QList<MemoryCard> old = game.cards();

    // One shared log for all signals, so a single comparison covers their order, their number and
    // their content.
    QStringList seen;
    const auto note = [&](const QString &what) { seen << what; };
    QObject::connect(model, &CardListModel::replacingBoardChanged, model,
                     [&] { note(model->isReplacingBoard() ? "replacing on" : "replacing off"); });
    // A failing QVERIFY or QCOMPARE in here leaves only the lambda. The failure is still recorded,
    // and the missing log entry makes the later comparison of the lists differ as well.
    QObject::connect(model, &QAbstractItemModel::dataChanged, model,
                     [&](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                         // Views read the new cards while the flag still says a board is being replaced.
                         QVERIFY(model->isReplacingBoard());
                         QCOMPARE(model->data(from, CardListModel::IdRole).toString(),
                                  game.cards().first().id.toString(QUuid::WithoutBraces));
                         note(QStringLiteral("rows %1-%2 %3")
                                  .arg(from.row())
                                  .arg(to.row())
                                  .arg(roles.isEmpty() ? QStringLiteral("all roles") : QStringLiteral("some roles")));
                     });
    QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [&] { note("about to reset"); });
    QObject::connect(model, &QAbstractItemModel::modelReset, model, [&] {
        QVERIFY(!model->isReplacingBoard());
        note("reset");
    });
    QObject::connect(model, &CardListModel::countChanged, model, [&] { note("count"); });
    QObject::connect(&game, &MemoryGame::cardsChanged, model, [&] { note("cardsChanged"); });
    // Neither path may insert, remove or reorder rows; these three must stay at zero for every
    // table row.
    QSignalSpy inserted(model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy moved(model, &QAbstractItemModel::layoutChanged);

    MemoryGameInternals::deal(game, newPairs);

    // Fills in the last row number. Entries without %1 come back from arg() unchanged, so the -1
    // that an empty board yields ends up nowhere.
    for (QString &line : announced)
        line = line.arg(2 * newPairs - 1);
    QCOMPARE(seen, announced);
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(moved.count(), 0);
    QVERIFY(!model->isReplacingBoard());
    // Every row shows the new board, flags included.
    QCOMPARE(model->rowCount(), 2 * newPairs);
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex i = model->index(row);
        const MemoryCard &card = game.cards().at(row);
        QCOMPARE(model->data(i, CardListModel::IdRole).toString(), card.id.toString(QUuid::WithoutBraces));
        QCOMPARE(model->data(i, CardListModel::ImageSourceRole).toString(),
                 QStringLiteral("image://cards/") + card.id.toString(QUuid::WithoutBraces));
        QCOMPARE(model->data(i, CardListModel::FaceUpRole).toBool(), false);
        // The id is passed with braces here, while IdRole gives it without; the lookup has to
        // accept both forms.
        QCOMPARE(model->imageForCard(card.id.toString()), card.image);
        // Ids are not reused between boards, not even when the size stays the same. For a first
        // board the old list is empty and the loop does nothing.
        for (const MemoryCard &gone : old)
            QVERIFY(gone.id != card.id);
    }
}

void GameStateTest::viewWritesAnnounceOnlyChanges()
{
    TestServices t;
    MemoryGame game(t.services());
    QSignalSpy name(&game, &MemoryGame::playerNameChanged);
    QSignalSpy names(&game, &MemoryGame::playerNamesChanged);
    QSignalSpy mode(&game, &MemoryGame::isVersusModeChanged);

    game.setPlayerName(QStringLiteral("Kim"));
    // Writing the same value again must stay silent, so two calls give one signal.
    game.setPlayerName(QStringLiteral("Kim"));
    game.setPlayerOneName(QStringLiteral("Anna"));
    game.setPlayerTwoName(QStringLiteral("Ben"));
    game.setIsVersusMode(true);
    game.setIsVersusMode(true);

    QCOMPARE(name.count(), 1);
    // Both versus names share one signal, so one real change to each adds up to two.
    QCOMPARE(names.count(), 2);
    QCOMPARE(mode.count(), 1);
    QVERIFY(game.isVersusMode());
}

void GameStateTest::cardsHaveDistinctIdentities()
{
    TestServices t;
    MemoryGame game(t.services());
    MemoryGameInternals::deal(game, 20);
    QSet<QUuid> ids;
    QHash<QUuid, int> pairs;
    for (const MemoryCard &c : game.cards()) {
        ids.insert(c.id);
        // operator[] starts an unknown pair at 0, so the map ends up with the number of cards per
        // pairID.
        ++pairs[c.pairID];
        QVERIFY(!c.isFaceUp && !c.isMatched);
    }
    // A set drops duplicates, so 20 pairs give 40 entries only if no two cards share an id.
    QCOMPARE(ids.size(), 40);
    for (int n : pairs)
        QCOMPARE(n, 2);
    // The model finds a card by its id alone.
    const QString id = game.cardModel()->data(game.cardModel()->index(7), CardListModel::IdRole).toString();
    QVERIFY(!game.cardModel()->imageForCard(id).isNull());
    // A freshly made id belongs to no card, and the lookup answers with a null image.
    QVERIFY(game.cardModel()->imageForCard(QUuid::createUuid().toString()).isNull());
}

// Runs the tests under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(GameStateTest)
#include "tst_gamestate.moc"
