// A deal between its start and its board: what observers see, what a late
// outcome does, what happens to a deal the game has moved past, and the
// access question of the photo library.
#include "DeckFiles.h"
#include "GameDriver.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "Settings.h"
#include "TestServices.h"
#include "Worker.h"

#include <QDir>
#include <QSet>
#include <QThread>
#include <QtTest>
#include <memory>

using namespace GameDriver;

// The access answer is a column type in a data table below, so QtTest must be able to store it in
// a QVariant.
Q_DECLARE_METATYPE(PhotoAuthorization)

namespace {

// Expected texts are formatted from the loaded text table, so the tests pin which text appears
// with which values, not its wording.
QString text(const char *key, const QStringList &args = {})
{
    return Localization::format(key, args);
}

// Wraps a name in the Unicode marks FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, which keep
// its writing direction from reordering the text around it. The expected headers must contain
// these marks to match.
QString iso(const QString &name)
{
    return QStringLiteral("\u2068") + name + QStringLiteral("\u2069");
}

// Pictures marked with red values base, base + 1, ...
void makeMarkedDeck(TestServices &t, const QString &deck, int count, int base)
{
    const QString folder = t.resourceDirectory + QStringLiteral("/Cards/") + deck;
    QDir().mkpath(folder);
    // The red value identifies a picture: base 100 with 24 pictures gives 100 to 123. A colour
    // channel holds 8 bits, so base + count must not exceed 256, and PNG keeps the values exact.
    for (int i = 0; i < count; ++i)
        DeckFiles::savePicture(QStringLiteral("%1/picture%2.png").arg(folder).arg(i), qRgb(base + i, 1, 1));
}

// Reads one corner pixel per card, which is enough because each picture is a single colour. Both
// cards of a pair show the same marker, so a board of 12 cards yields a set of 6.
QSet<int> markersOnBoard(const MemoryGame &game)
{
    QSet<int> markers;
    for (const MemoryCard &card : game.cards())
        markers.insert(qRed(card.image.pixel(0, 0)));
    return markers;
}

QImage markedPicture(int marker)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(qRgb(marker, 2, 2));
    return image;
}

// Every announcement of the model and the status notifications, in order.
struct EffectLog
{
    // The connections belong to the game, while their lambdas refer to this log. The log must
    // therefore stay where it is and outlive any announcement the game still makes.
    EffectLog(MemoryGame &game, TestServices &t)
    {
        QObject::connect(&game, &MemoryGame::currentRoundChanged, &game,
                         [&] { events << QStringLiteral("round %1").arg(game.currentRound()); });
        QObject::connect(&game, &MemoryGame::headerTextChanged, &game,
                         [&] { events << QStringLiteral("header ") + game.headerText(); });
        QObject::connect(&game, &MemoryGame::isGameActiveChanged, &game,
                         [&] { events << QStringLiteral("active %1").arg(game.isGameActive()); });
        QObject::connect(&game, &MemoryGame::cardsChanged, &game,
                         [&] { events << QStringLiteral("cards %1").arg(game.cards().size()); });
        t.notifications.observe(Notifications::gameStatusChanged, &game, [&] {
            // The setting is read at the moment of the notification, so "posted 1" also shows that
            // it was written before observers were told.
            events << QStringLiteral("posted %1").arg(t.settings->integer(SettingsKeys::gameIsActive));
        });
    }
    // Hands over the events so far and leaves the list empty, so the next call returns just what
    // happened in between.
    QStringList take() { return std::exchange(events, {}); }
    QStringList events;
};

// A model over a deck "Kids" (markers 0-23) and "80s" (markers 100-123), the
// worker held: every deal waits until the test lets it finish.
struct Fixture
{
    explicit Fixture(int rounds = 1)
    {
        // The defaults come first so that the round count and deck set after them stand.
        createDefaultSettings(*t.settings);
        t.settings->setInteger(SettingsKeys::amountRounds, rounds);
        t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
        makeMarkedDeck(t, QStringLiteral("Kids"), 24, 0);
        makeMarkedDeck(t, QStringLiteral("80s"), 24, 100);
        for (int i = 0; i < 10; ++i)
            t.photos.assets.append({QStringLiteral("photo%1").arg(i), markedPicture(200 + i)});
        // The library pictures carry markers 200 to 209. With 0 to 23 and 100 to 123 for the two
        // folders, a marker tells which source a card came from.
        t.makeSounds();
        game = std::make_unique<MemoryGame>(t.services());
        t.worker.hold();
    }
    void startSolo()
    {
        game->setIsVersusMode(false);
        game->setPlayerName(QStringLiteral("Ada"));
        game->startNewGame();
    }
    void startVersus()
    {
        game->setIsVersusMode(true);
        game->setPlayerOneName(QStringLiteral("Ann"));
        game->setPlayerTwoName(QStringLiteral("Bob"));
        game->startNewGame();
    }
    // Runs the posted tasks first, so that an alert still waiting in the scheduler is in the
    // history. Otherwise a check that nothing was shown could pass too early.
    QList<Alert> alertsShown()
    {
        t.scheduler.runPosted();
        return t.alerts.history();
    }

    // Declared before the game and so destroyed after it: the game works with these services for
    // as long as it lives.
    TestServices t;
    std::unique_ptr<MemoryGame> game;
};

} // namespace

class PendingDealTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { TestServices installsTheTexts; } // the tables below are built from them
    void observersSeeTheHeaderThenTheBoard_data();
    void observersSeeTheHeaderThenTheBoard();
    void lateFailureEndsTheGame_data();
    void lateFailureEndsTheGame();
    void staleDealIsDropped_data();
    void staleDealIsDropped();
    void tapsWaitForTheBoard();
    void clockStandsStillWhileTheQuestionIsOpen();
    void deckChangedDuringTheQuestion_data();
    void deckChangedDuringTheQuestion();
    void answerAfterTheGameEndedDealsNothing();
    void dealOnTheThreadPool();
    void threadPoolWorker();
};

void PendingDealTest::observersSeeTheHeaderThenTheBoard_data()
{
    QTest::addColumn<bool>("versus");
    QTest::addColumn<bool>("laterRound");
    QTest::addColumn<QStringList>("atOnce");  // from the call on
    QTest::addColumn<QStringList>("whenDone"); // when the worker is done
    const QString ann = iso(QStringLiteral("Ann"));
    // Repeated announcements are part of the expectation: round and header are announced twice
    // before the worker has done anything, and dropping or merging one fails the comparison.
    QTest::newRow("solo, first round")
        << false << false
        << QStringList{"round 1", "active 1", "posted 1", "header " + text("round_of_rounds", {"1", "2"}), "round 1",
                       "header " + text("round_of_rounds", {"1", "2"})}
        << QStringList{"cards 12"};
    QTest::newRow("versus, first round")
        << true << false
        << QStringList{"round 1", "active 1", "posted 1", "header " + text("player_turn", {ann}), "round 1",
                       "header " + text("player_turn", {ann})}
        << QStringList{"cards 12"};
    QTest::newRow("solo, next round")
        << false << true << QStringList{"round 2", "round 2", "header " + text("round_of_rounds", {"2", "2"})}
        << QStringList{"cards 12", "header " + text("round_of_rounds", {"2", "2"})};
    // The one case whose header changes with the board: it names the player whose turn it is while
    // the deal is pending, then the player who starts round 2.
    QTest::newRow("versus, next round")
        << true << true << QStringList{"round 2", "round 2", "header " + text("player_turn", {ann})}
        << QStringList{"cards 12", "header " + text("player_starts_round", {ann, "2"})};
}

void PendingDealTest::observersSeeTheHeaderThenTheBoard()
{
    QFETCH(bool, versus);
    QFETCH(bool, laterRound);
    QFETCH(QStringList, atOnce);
    QFETCH(QStringList, whenDone);
    Fixture f(2);
    auto start = [&] { versus ? f.startVersus() : f.startSolo(); };
    // The first board is dealt before the log exists, so its announcements are not recorded.
    if (laterRound) {
        start();
        f.t.worker.runAll();
    }
    EffectLog log(*f.game, f.t);
    if (laterRound)
        findPairs(*f.game, 6);
    else
        start();
    // Everything but the cards themselves shows at once.
    QStringList seen = log.take();
    if (laterRound)
        seen = seen.mid(seen.indexOf(QStringLiteral("round 2")));
    QCOMPARE(seen, atOnce);
    // A deal is a single job for the worker, whatever the number of pictures.
    QCOMPARE(f.t.worker.pendingCount(), 1);
    QVERIFY(f.game->isGameActive());

    // The board comes in one step.
    f.t.worker.runAll();
    QCOMPARE(log.take(), whenDone);
    // 6 markers on 12 cards: six different pictures, each used for one pair.
    QCOMPARE(markersOnBoard(*f.game).size(), 6);
    QVERIFY(f.alertsShown().isEmpty());
}

void PendingDealTest::lateFailureEndsTheGame_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<int>("round");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("loaderAlert");
    QTest::newRow("deck folder, first round") << "Nowhere" << 1 << text("not_enough_images_for_round", {"6", "1"}) << "";
    QTest::newRow("deck folder, second round") << "Nowhere" << 2 << text("not_enough_images_for_round", {"6", "2"}) << "";
    // An album that cannot be found is reported twice, first by the loader and then by the game,
    // so this row expects an alert more than the folder rows.
    QTest::newRow("missing album, second round")
        << photoAlbumDeckPrefix + "Zoo" << 2 << text("iphoto_not_enough_images_in_album", {"6"})
        << qtTrId("iphoto_album_not_found");
}

void PendingDealTest::lateFailureEndsTheGame()
{
    QFETCH(QString, deck);
    QFETCH(int, round);
    QFETCH(QString, message);
    QFETCH(QString, loaderAlert);
    Fixture f(2);
    if (round == 2) {
        f.startSolo();
        f.t.worker.runAll();
        tap(*f.game, 0);
        f.t.scheduler.advance(1000);
    }
    f.t.settings->setString(SettingsKeys::cardDeck, deck);
    EffectLog log(*f.game, f.t);
    round == 2 ? clearBoard(*f.game) : f.startSolo();
    // Until the worker is done the game runs and nothing is said.
    QVERIFY(f.game->isGameActive());
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), 1);
    QVERIFY(f.alertsShown().isEmpty());
    log.take();

    f.t.worker.runAll();
    QStringList expected{"header " + message, "active 0", "posted 0", "cards 0"};
    if (round == 2)
        expected << "header " + text("round_of_rounds", {"2", "2"}); // the round's own header follows
    QCOMPARE(log.take(), expected);
    QCOMPARE(f.game->currentRound(), round);
    QVERIFY(!f.game->gameCompleted());
    QStringList alerts;
    for (const Alert &a : f.alertsShown())
        alerts << a.message + " | " + a.informativeText;
    QStringList expectedAlerts;
    if (!loaderAlert.isEmpty())
        expectedAlerts << loaderAlert + " | " + qtTrId("iphoto_album_not_found_info");
    expectedAlerts << "Vendralo | " + message;
    QCOMPARE(alerts, expectedAlerts);
    // The game is over: the clock stops, as at every other end, and stays.
    QVERIFY(!f.game->isTimerRunning());
    const qint64 elapsed = f.game->elapsedSeconds();
    f.t.scheduler.advance(3000);
    QCOMPARE(f.game->elapsedSeconds(), elapsed);
}

void PendingDealTest::staleDealIsDropped_data()
{
    QTest::addColumn<QString>("firstDeck"); // of the deal that goes stale
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("staleFinishesLast");
    // The stale deal draws from "80s" and the new one from "Kids", so the markers show whose board
    // arrived.
    QTest::newRow("restarted, stale deal first") << "80s" << "restart" << false;
    QTest::newRow("restarted, stale deal last") << "80s" << "restart" << true;
    QTest::newRow("restarted, stale deal fails") << "Nowhere" << "restart" << true;
    QTest::newRow("ended") << "80s" << "end" << false;
    QTest::newRow("ended, stale deal fails") << "Nowhere" << "end" << false;
}

void PendingDealTest::staleDealIsDropped()
{
    QFETCH(QString, firstDeck);
    QFETCH(QString, meanwhile);
    QFETCH(bool, staleFinishesLast);
    Fixture f(2);
    f.t.settings->setString(SettingsKeys::cardDeck, firstDeck);
    f.startSolo();
    // The first deal is already waiting at the worker. The new setting applies to the game started
    // next.
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    if (meanwhile == QLatin1String("restart"))
        f.startVersus();
    else
        f.game->endGame();
    // Taken after the restart or the end, so from here on neither outcome may change the header or
    // announce it again.
    const QString header = f.game->headerText();
    QSignalSpy cards(f.game.get(), &MemoryGame::cardsChanged);
    QSignalSpy headers(f.game.get(), &MemoryGame::headerTextChanged);

    if (staleFinishesLast) {
        // Newest first: the new game's deal finishes before the stale one, which then comes to a
        // board already in place.
        while (f.t.worker.runNewest()) {
        }
    } else {
        f.t.worker.runAll();
    }
    // With no job left waiting, no outcome can still arrive after the checks below.
    QCOMPARE(f.t.worker.pendingCount(), 0);
    if (meanwhile == QLatin1String("restart")) {
        // Only the new game's board arrives, once; the old deal neither
        // replaces it nor, failing, ends the new game.
        QCOMPARE(cards.count(), 1);
        for (int marker : markersOnBoard(*f.game))
            QVERIFY(marker < 24);
        QVERIFY(f.game->isGameActive());
        QVERIFY(f.game->isVersusMode());
        QCOMPARE(f.game->cards().size(), 12);
    } else {
        QCOMPARE(cards.count(), 0);
        QVERIFY(f.game->cards().isEmpty());
        QVERIFY(!f.game->isGameActive());
    }
    QCOMPARE(headers.count(), 0);
    QCOMPARE(f.game->headerText(), header);
    QCOMPARE(f.t.settings->integer(SettingsKeys::gameIsActive), meanwhile == QLatin1String("restart") ? 1 : 0);
    QVERIFY(f.alertsShown().isEmpty());
}

void PendingDealTest::tapsWaitForTheBoard()
{
    Fixture f(2);
    f.startSolo();
    f.t.worker.runAll();
    // Leaves one matched pair on the old board. Matched cards stay face up, which is why the check
    // further down leaves them out.
    findPairs(*f.game, 1);
    const QUuid oldCard = f.game->cards().at(pairPositions(*f.game).at(1).first).id;

    // A new game over the old board: the old cards are shown but take no tap,
    // and the clock does not start.
    f.startSolo();
    const qsizetype sounds = f.t.audio.plays.size();
    // Loops over a copy of the list, so a flip that changed the game's own cards could not disturb
    // the loop.
    for (const MemoryCard &card : QList<MemoryCard>(f.game->cards()))
        f.game->flipCard(card);
    f.game->flipCardWithId(oldCard.toString());
    QVERIFY(std::none_of(f.game->cards().begin(), f.game->cards().end(),
                         [](const MemoryCard &c) { return c.isFaceUp && !c.isMatched; }));
    QVERIFY(!f.game->firstSelectedIndex());
    QVERIFY(!f.game->timerStarted());
    QCOMPARE(f.t.audio.plays.size(), sounds);
    // Five seconds pass without a count, which shows that no clock was started out of sight by one
    // of the taps.
    f.t.scheduler.advance(5000);
    QCOMPARE(f.game->elapsedSeconds(), 0);

    // The new board takes taps as usual.
    f.t.worker.runAll();
    tap(*f.game, 0);
    QVERIFY(f.game->cards().at(0).isFaceUp);
    QVERIFY(f.game->timerStarted());
    QCOMPARE(f.t.audio.playedNames().last(), QStringLiteral("card_flip"));
}

void PendingDealTest::clockStandsStillWhileTheQuestionIsOpen()
{
    Fixture f(2);
    f.startSolo();
    f.t.worker.runAll();
    tap(*f.game, 0);
    // 2300 ms are two whole seconds and 300 ms of the third.
    f.t.scheduler.advance(2300);
    QCOMPARE(f.game->elapsedSeconds(), 2);

    // Round 2 from the library, whose access is still to be asked for.
    f.t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    f.t.photos.status = PhotoAuthorization::NotDetermined;
    // The request stays unanswered until answerHeldRequests, which keeps the question open for as
    // long as the test likes.
    f.t.photos.holdRequests = true;
    clearBoard(*f.game);
    QCOMPARE(f.t.photos.heldRequests(), 1);
    QCOMPARE(f.t.worker.pendingCount(), 0); // nothing is drawn before the answer
    f.t.scheduler.advance(30000);
    QCOMPARE(f.game->elapsedSeconds(), 2);
    QVERIFY(!f.game->isTimerRunning());

    // The clock goes on with what was left of its second: 700 ms.
    f.t.photos.answerHeldRequests();
    // The worker is still held at this point, so the clock waits for the answer and not for the
    // pictures.
    QVERIFY(f.game->isTimerRunning());
    f.t.scheduler.advance(699);
    QCOMPARE(f.game->elapsedSeconds(), 2);
    // 300 ms before the question and 700 ms after it make up the third second. A clock that began
    // its second anew would still show 2 here.
    f.t.scheduler.advance(1);
    QCOMPARE(f.game->elapsedSeconds(), 3);
    f.t.worker.runAll();
    QCOMPARE(f.game->cards().size(), 12);
    f.t.scheduler.advance(2000);
    QCOMPARE(f.game->elapsedSeconds(), 5);
}

void PendingDealTest::deckChangedDuringTheQuestion_data()
{
    QTest::addColumn<PhotoAuthorization>("answer");
    QTest::newRow("allowed") << PhotoAuthorization::Authorized;
    QTest::newRow("refused") << PhotoAuthorization::Denied;
}

void PendingDealTest::deckChangedDuringTheQuestion()
{
    QFETCH(PhotoAuthorization, answer);
    Fixture f(2);
    // Jobs now run without waiting to be released, so the open question is the only thing that
    // delays this deal.
    f.t.worker.hold(false);
    f.t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    f.t.photos.status = PhotoAuthorization::NotDetermined;
    f.t.photos.answer = answer;
    f.t.photos.holdRequests = true;
    f.startSolo();
    // The setting changes while the question is open, after the deal has chosen the library.
    f.t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    f.t.photos.answerHeldRequests();

    // The deal stays with the source it started from, pictures and messages alike.
    if (answer == PhotoAuthorization::Authorized) {
        QCOMPARE(f.game->cards().size(), 12);
        for (int marker : markersOnBoard(*f.game))
            QVERIFY2(marker >= 200, "a picture of the deck folder in a photo-library deal");
        QVERIFY(f.alertsShown().isEmpty());
        // The next round takes the deck chosen meanwhile.
        clearBoard(*f.game);
        for (int marker : markersOnBoard(*f.game))
            QVERIFY2(marker < 24, "the next round did not take the new deck");
    } else {
        // The text is the one for the photo library, although the setting already names a folder.
        const QString message = text("iphoto_not_enough_images", {"6"});
        QVERIFY(f.game->cards().isEmpty());
        QCOMPARE(f.game->headerText(), message);
        const QList<Alert> alerts = f.alertsShown();
        // The refused access is reported first, then the lack of pictures that follows from it.
        QCOMPARE(alerts.size(), 2);
        QCOMPARE(alerts.at(0).message, qtTrId("iphoto_access_denied"));
        QCOMPARE(alerts.at(1).informativeText, message);
    }
}

void PendingDealTest::answerAfterTheGameEndedDealsNothing()
{
    Fixture f(2);
    f.t.worker.hold(false);
    f.startSolo();
    tap(*f.game, 0);
    f.t.scheduler.advance(1000);
    f.t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    f.t.photos.status = PhotoAuthorization::NotDetermined;
    f.t.photos.holdRequests = true;
    clearBoard(*f.game);
    // Ends the game while round 2 is still waiting for its answer.
    f.game->endGame();
    QSignalSpy cards(f.game.get(), &MemoryGame::cardsChanged);
    f.t.photos.answerHeldRequests();
    QCOMPARE(cards.count(), 0);
    // An answer normally sets the clock going again. For an ended game it must not, and the five
    // seconds below confirm that the count stays at 1.
    QVERIFY(!f.game->isTimerRunning());
    QVERIFY(!f.game->isGameActive());
    QVERIFY(f.alertsShown().isEmpty());
    f.t.scheduler.advance(5000);
    QCOMPARE(f.game->elapsedSeconds(), 1);
}

void PendingDealTest::dealOnTheThreadPool()
{
    // The real worker: the pictures are drawn on its threads and the board
    // arrives through the event loop.
    Fixture f(1);
    // Declared before the game so that it is destroyed after it, since the game hands its deals to
    // this worker.
    ThreadPoolWorker worker(2);
    Services services = f.t.services();
    // Replaces just the worker in a copy of the services. The settings, photos and decks are still
    // those of the fixture.
    services.worker = &worker;
    MemoryGame game(services);
    for (const QString &deck : {QStringLiteral("Kids"), photoLibraryDeck}) {
        f.t.settings->setString(SettingsKeys::cardDeck, deck);
        game.setPlayerName(QStringLiteral("Ada"));
        // A new spy in each pass, so the count starts at 0 again for the second deck.
        QSignalSpy cards(&game, &MemoryGame::cardsChanged);
        game.startNewGame();
        // Holds even if a thread has already finished drawing, because the outcome needs the event
        // loop, which runs first inside QTRY_COMPARE.
        QCOMPARE(cards.count(), 0);
        QTRY_COMPARE(cards.count(), 1);
        QCOMPARE(game.cards().size(), 12);
        QVERIFY(game.isGameActive());
    }
}

void PendingDealTest::threadPoolWorker()
{
    auto worker = std::make_unique<ThreadPoolWorker>(1);
    QThread *jobThread = nullptr;
    QThread *doneThread = nullptr;
    int result = 0;
    worker->run([&] {
        jobThread = QThread::currentThread();
        return 42;
    }, [&](int value) {
        doneThread = QThread::currentThread();
        result = value;
    });
    // Waits for the job without running the event loop. After it jobThread may be read, while the
    // completion is still queued.
    worker->waitForDone();
    QVERIFY(jobThread && jobThread != QThread::currentThread());
    QCOMPARE(result, 0); // not before the event loop runs it
    QCoreApplication::processEvents();
    QCOMPARE(result, 42);
    // The job ran on a pool thread, but its completion runs on the thread that asked for it, so it
    // can touch the game without locking.
    QCOMPARE(doneThread, QThread::currentThread());

    // Gone before its completion ran: the completion is dropped.
    bool ran = false;
    worker->run([] { return 1; }, [&](int) { ran = true; });
    // Destroys the worker with the completion not yet run. The events processed next would deliver
    // it if it were still queued.
    worker.reset();
    QCoreApplication::processEvents();
    QVERIFY(!ran);
}

// Starts the tests with a QCoreApplication: the thread pool tests need its event loop, and no test
// needs a window.
QTEST_GUILESS_MAIN(PendingDealTest)
#include "tst_pendingdeal.moc"
