/*
 * Deals boards with MemoryGame and checks which pictures land on them and what the player is told
 * when a deal fails. A test fills a TestServices with settings, picture files or photo assets,
 * starts a game on it and reads the outcome from the board, the header, the notifications, the
 * alerts and the console lines. Pictures carry their identity in the red value of their pixels, so
 * a board can be read back as a set of numbers. Alerts are posted rather than shown at once: a
 * test has to call runPosted() on the scheduler before the alert history says anything.
 */
#include "ConsoleRecorder.h"
#include "DeckFiles.h"
#include "GameDriver.h"
#include "Localization.h"
#include "MemoryGameInternals.h"
#include "NotificationCenter.h"
#include "Settings.h"
#include "TestServices.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QtTest>

namespace {

using namespace DeckFiles;

// A deck of count pictures marked with red values base, base + 1, ...
QString makeMarkedDeck(TestServices &t, const QString &deck, int count, int base = 0)
{
    // The name is joined on as it stands, which deckValues() relies on: "../Outside" ends up
    // beside Cards, and an empty name puts the pictures into Cards/ itself.
    const QString folder = t.resourceDirectory + QStringLiteral("/Cards/") + deck;
    // Made even for a count of 0, so such a deck is an existing empty folder and not a missing
    // one.
    QDir().mkpath(folder);
    // qRgb() keeps eight bits of each channel, so base + count - 1 must stay below 256 or two
    // pictures would share a marker. A count of 6 with base 50 gives the markers 50 to 55.
    for (int i = 0; i < count; ++i)
        savePicture(QStringLiteral("%1/picture%2.png").arg(folder).arg(i), qRgb(base + i, 1, 1));
    return folder;
}

// Reads the markers back from the board. The two cards of a pair fall together in the set, so its
// size is the number of different pictures, and an empty board gives an empty set. Exact values
// need a lossless format, which is why the marked decks are PNG files.
QSet<int> markersOnBoard(const MemoryGame &game)
{
    QSet<int> markers;
    for (const MemoryCard &card : game.cards())
        markers.insert(qRed(card.image.pixel(0, 0)));
    return markers;
}

// Also serves to deal again: several tests call it many times on one game, and each call starts
// over with a new board. It leaves posted work waiting, so a failed deal's alert is not in the
// history yet when it returns.
void startSoloGame(MemoryGame &game)
{
    game.setPlayerName(QStringLiteral("Ada"));
    game.startNewGame();
}

// The texts of an alert that the tests compare, as a plain value that can be written down as an
// expectation.
struct ShownAlert
{
    QString message;
    QString informativeText;
    QString buttonText;
    // Compares all three texts, and gives QCOMPARE on lists of alerts its element comparison.
    bool operator==(const ShownAlert &) const = default;
};

// Keeps the order of the history, so comparing with an expected list also checks which alert came
// first. Empty until the scheduler has run what was posted.
QList<ShownAlert> alertsShown(const TestServices &t)
{
    QList<ShownAlert> shown;
    for (const Alert &a : t.alerts.history())
        shown.append({a.message, a.informativeText, a.buttonText});
    return shown;
}

// The alert of a round that could not be dealt: the message is the informative text under a fixed
// title, and the button is a literal "OK" rather than the translated "ok" of loaderAlert().
ShownAlert roundAlert(const QString &message)
{
    return {QStringLiteral("Vendralo"), message, QStringLiteral("OK")};
}

// The alert about the photo source itself. The arguments are message keys, translated here, so the
// expectation follows the loaded language.
ShownAlert loaderAlert(const char *message, const char *info)
{
    return {qtTrId(message), qtTrId(info), qtTrId("ok")};
}

// Used both for the header and for the text of the alert, which carry the same message after a
// failed first round.
QString notEnoughForRound(int pairs, int round)
{
    return Localization::format("not_enough_images_for_round", {QString::number(pairs), QString::number(round)});
}

} // namespace

// Test table columns store their cells by meta type, so photoLibrary_data() needs this for its two
// authorization columns. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(PhotoAuthorization)

namespace QTest {
// Makes a failed comparison print the texts of the alerts. It must be declared before the first
// QCOMPARE that uses it. QTest frees the returned string with delete[], hence qstrdup().
template <>
char *toString(const ShownAlert &a)
{
    return qstrdup(qPrintable(QStringLiteral("{%1 | %2 | %3}").arg(a.message, a.informativeText, a.buttonText)));
}
} // namespace QTest

// Holds no members: each test builds its own services and folders, so the tests do not depend on
// the order they run in. A slot ending in _data fills the table for the test of the same name.
class DealingTest : public QObject
{
    Q_OBJECT

private slots:
    void dealtBoard_data();
    void dealtBoard();
    void tooFewPictures_data();
    void tooFewPictures();
    void deckValues_data();
    void deckValues();
    void unreadableDeckFolder();
    void oversizedPicturesCountAsMissing_data();
    void oversizedPicturesCountAsMissing();
    void namesThatAreNotUtf8AreDealt();
    void drawIsRandom();
    void boardIsShuffled();
    void undecodableFilesNeverChangeTheOutcome();
    void largePicturesAreCutToTheCardSquare();
    void photoLibrary_data();
    void photoLibrary();
    void libraryPicturesAreRequestedAtCardSize();
    void roundsDrawAfresh();
    void deckChangeTakesEffectNextRound();
    void localizedAlert();
};

void DealingTest::dealtBoard_data()
{
    // The stored setting is a step from 1 to 6, not a number of cards: step 1 is a board of 4 x 3
    // = 12 cards and so 6 pairs, step 6 one of 8 x 5 = 40 cards and 20 pairs.
    QTest::addColumn<int>("amountCards");
    QTest::addColumn<int>("pairs");
    QTest::newRow("4 x 3") << 1 << 6;
    QTest::newRow("4 x 4") << 2 << 8;
    QTest::newRow("5 x 4") << 3 << 10;
    QTest::newRow("6 x 4") << 4 << 12;
    QTest::newRow("7 x 4") << 5 << 14;
    QTest::newRow("8 x 5") << 6 << 20;
}

void DealingTest::dealtBoard()
{
    QFETCH(int, amountCards);
    QFETCH(int, pairs);
    TestServices t;
    t.settings->setInteger(SettingsKeys::amountCards, amountCards);
    t.settings->setInteger(SettingsKeys::amountRounds, 3);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    // More than the 20 pairs of the largest board, so every row has pictures left over and the
    // draw has a choice.
    makeMarkedDeck(t, QStringLiteral("Kids"), 24);
    ConsoleRecorder console;
    MemoryGame game(t.services());
    startSoloGame(game);

    QCOMPARE(game.cards().size(), 2 * pairs);
    QSet<QUuid> ids;
    // Copies of a QImage that share their data have the same cache key, so equal keys show that a
    // pair holds one decoded image and not two decodes of the same file.
    QHash<QUuid, QList<qint64>> picturesOfPair;
    for (const MemoryCard &card : game.cards()) {
        ids.insert(card.id);
        picturesOfPair[card.pairID].append(card.image.cacheKey());
        QVERIFY(!card.isFaceUp);
        QVERIFY(!card.isMatched);
    }
    // Duplicate ids would fall together in the set: 6 pairs must leave 12 ids.
    QCOMPARE(ids.size(), 2 * pairs);
    QCOMPARE(picturesOfPair.size(), pairs);
    for (const QList<qint64> &pictures : std::as_const(picturesOfPair)) {
        QCOMPARE(pictures.size(), 2);
        QCOMPARE(pictures.at(0), pictures.at(1)); // both cards of a pair show one picture
    }
    QCOMPARE(markersOnBoard(game).size(), pairs); // and no two pairs the same one
    QVERIFY(game.isGameActive());
    QCOMPARE(game.currentRound(), 1);
    QCOMPARE(game.headerText(), Localization::format("round_of_rounds", {QStringLiteral("1"), QStringLiteral("3")}));
    QVERIFY(!game.firstSelectedIndex().has_value());
    QVERIFY(!game.isCheckingPair());
    // Without this the empty history below would prove nothing, as a posted alert would still be
    // waiting.
    t.scheduler.runPosted();
    QVERIFY(t.alerts.history().isEmpty());
    QVERIFY(console.lines.isEmpty());
}

// The rows sit on the boundary: exactly as many pictures as pairs is dealt, one fewer is not.
void DealingTest::tooFewPictures_data()
{
    QTest::addColumn<int>("amountCards");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("6 of 6") << 1 << 6 << true;
    QTest::newRow("5 of 6") << 1 << 5 << false;
    QTest::newRow("8 of 8") << 2 << 8 << true;
    QTest::newRow("7 of 8") << 2 << 7 << false;
    QTest::newRow("20 of 20") << 6 << 20 << true;
    QTest::newRow("19 of 20") << 6 << 19 << false;
    QTest::newRow("none") << 1 << 0 << false;
}

void DealingTest::tooFewPictures()
{
    QFETCH(int, amountCards);
    QFETCH(int, pictures);
    QFETCH(bool, dealt);
    TestServices t;
    t.settings->setInteger(SettingsKeys::amountCards, amountCards);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    makeMarkedDeck(t, QStringLiteral("Kids"), pictures);
    MemoryGame game(t.services());
    startSoloGame(game);
    // Taken from the game, so that the expected message names the number the game itself works
    // with.
    const int pairs = game.pairsPerRound();

    if (dealt) {
        QCOMPARE(game.cards().size(), 2 * pairs);
        QCOMPARE(markersOnBoard(game).size(), pictures); // every picture of the deck is used
        QVERIFY(game.isGameActive());
        // One notification for a deal that succeeds; the failing rows below expect the same one
        // twice.
        QCOMPARE(t.posted, QStringList{Notifications::gameStatusChanged});
        return;
    }
    const QString message = notEnoughForRound(pairs, 1);
    QCOMPARE(game.headerText(), message);
    QVERIFY(!game.isGameActive());
    // The stored flag has to follow the game's own state, not stay set from the start of the game.
    QCOMPARE(t.settings->integer(SettingsKeys::gameIsActive), 0);
    QCOMPARE(t.posted, (QStringList{Notifications::gameStatusChanged, Notifications::gameStatusChanged}));
    QVERIFY(game.cards().isEmpty());
    // A failed deal does not use up the round.
    QCOMPARE(game.currentRound(), 1);
    // The alert waits for the current event to end.
    QVERIFY(t.alerts.history().isEmpty());
    t.scheduler.runPosted();
    QCOMPARE(alertsShown(t), QList<ShownAlert>{roundAlert(message)});
}

void DealingTest::deckValues_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<bool>("withResources");
    QTest::addColumn<bool>("dealt");
    // The resource folder is known only at run time, so %R is replaced by it in this column and in
    // the deck column as well.
    QTest::addColumn<QString>("line"); // %R: the resource folder
    // Blanks and line ends around the name are trimmed before the folder is looked up.
    QTest::newRow("blanks around the name") << "  Kids\n" << true << true << "";
    QTest::newRow("empty") << "" << true << false << "CardDeck ist leer";
    QTest::newRow("blanks only") << " \t \n" << true << false << "CardDeck ist leer";
    QTest::newRow("no resource folder") << "Kids" << false << false << "Bundle-Ordner Cards/Kids nicht gefunden";
    QTest::newRow("missing folder") << "Nowhere" << true << false
                                    << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/Nowhere";
    QTest::newRow("a file, not a folder") << "Plain" << true << false
                                          << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/Plain";
    // A prefix without an album title is taken as an ordinary folder name, so the failure is a
    // folder line and not an alert about albums.
    QTest::newRow("album prefix alone") << photoAlbumDeckPrefix << true << false
                                        << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/iPhoto:";
    // Pictures are there, but the value would lead out of Cards/.
    QTest::newRow("parent folder") << "../Outside" << true << false
                                   << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/../Outside";
    // This path leads back to a deck that exists and has enough pictures, and is still refused:
    // the value itself counts, not the folder it would reach.
    QTest::newRow("path inside Cards") << "Kids/../Kids" << true << false
                                       << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/Kids/../Kids";
    // With /tmp/x as the resource folder, the deck is /tmp/x/Outside and the line names
    // /tmp/x/Cards//tmp/x/Outside: the value is appended to Cards/ and does not replace it.
    QTest::newRow("absolute path") << "%R/Outside" << true << false
                                   << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/%R/Outside";
    QTest::newRow("dot dot") << ".." << true << false << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/..";
    // The test puts six pictures right into Cards/, so opening this folder would deal a board and
    // fail the row.
    QTest::newRow("dot") << "." << true << false << "Ordnerinhalt konnte nicht gelesen werden: %R/Cards/.";
}

void DealingTest::deckValues()
{
    QFETCH(QString, deck);
    QFETCH(bool, withResources);
    QFETCH(bool, dealt);
    QFETCH(QString, line);
    TestServices t;
    makeMarkedDeck(t, QStringLiteral("Kids"), 6);
    // The path runs through Cards, which the deck above has created, and ends beside it in the
    // resource folder. Its six pictures would be enough for a round if the value were followed.
    makeMarkedDeck(t, QStringLiteral("../Outside"), 6);
    makeMarkedDeck(t, QString(), 6); // pictures right in Cards/ are no deck either
    // An entry that exists under Cards/ but cannot be listed.
    writeBytes(t.resourceDirectory + QStringLiteral("/Cards/Plain"), "plain");
    const QString resources = QDir(t.resourceDirectory).absolutePath();
    t.settings->setString(SettingsKeys::cardDeck, QString(deck).replace(QStringLiteral("%R"), resources));
    Services services = t.services();
    // Only the game's copy of the path is emptied. The Kids deck stays on disk, so the missing
    // path is the sole reason for the row's failure.
    if (!withResources)
        services.resourceDirectory.clear();

    ConsoleRecorder console;
    MemoryGame game(services);
    startSoloGame(game);
    if (dealt) {
        QCOMPARE(game.cards().size(), 12);
        QVERIFY(console.lines.isEmpty());
        return;
    }
    // Compared as a whole list: exactly one line for each failure, and nothing after it.
    QCOMPARE(console.lines, QStringList{QString(line).replace(QStringLiteral("%R"), resources)});
    QVERIFY(game.cards().isEmpty());
    QVERIFY(!game.isGameActive());
    // The number of cards is not set in this test, so the round needs the 6 pairs that make the 12
    // cards of the dealt row.
    QCOMPARE(game.headerText(), notEnoughForRound(6, 1));
    t.scheduler.runPosted();
    QCOMPARE(alertsShown(t), QList<ShownAlert>{roundAlert(notEnoughForRound(6, 1))});
}

void DealingTest::unreadableDeckFolder()
{
    TestServices t;
    const QString folder = makeMarkedDeck(t, QStringLiteral("Locked"), 6);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Locked"));
    // An empty set of permissions: the folder exists and has enough pictures but can be neither
    // listed nor entered.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::Permissions()));
    ConsoleRecorder console;
    MemoryGame game(t.services());
    // Folder permissions do not bind root.
    QVERIFY(runAsUnprivilegedUser({t.dir.path()}, [&] { startSoloGame(game); }));
    // Given back before the checks, because a failing check returns at once and the temporary
    // folder could then not be removed.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QStringList expected{QStringLiteral("Ordnerinhalt konnte nicht gelesen werden: ") + folder};
    QVERIFY2(console.lines == expected, qPrintable(console.lines.join(QStringLiteral(" | "))));
    QVERIFY(game.cards().isEmpty());
    QVERIFY(!game.isGameActive());
}

void DealingTest::oversizedPicturesCountAsMissing_data()
{
    // The number of usable pictures beside two oversized ones. With 5 the folder has 7 files and
    // still falls short of 6 pairs, so the oversized ones must not be counted.
    QTest::addColumn<int>("fine");
    QTest::addColumn<bool>("dealt");
    QTest::newRow("enough pictures besides them") << 6 << true;
    QTest::newRow("one short without them") << 5 << false;
}

void DealingTest::oversizedPicturesCountAsMissing()
{
    // Headers claiming far more than a decode may take: refused before
    // decoding, each with its line, and the deal goes on without them.
    QFETCH(int, fine);
    QFETCH(bool, dealt);
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    const QString folder = makeMarkedDeck(t, QStringLiteral("Kids"), fine);
    writeEntry(folder, QStringLiteral("huge.png"), QStringLiteral("hugepng"), 0);
    writeEntry(folder, QStringLiteral("huge.jpg"), QStringLiteral("hugejpg"), 0);
    ConsoleRecorder console;
    MemoryGame game(t.services());
    startSoloGame(game);
    // Written in sorted order, .jpg before .png, to match the sorted console lines; the order in
    // which the draw meets the files is not fixed.
    const QStringList refused{QStringLiteral("Bild zu groß, nicht geladen: ") + folder + QStringLiteral("/huge.jpg"),
                              QStringLiteral("Bild zu groß, nicht geladen: ") + folder + QStringLiteral("/huge.png")};
    QStringList lines = console.lines;
    lines.sort();
    if (dealt) {
        QCOMPARE(game.cards().size(), 12);
        QCOMPARE(markersOnBoard(game).size(), 6);
        // Whether the draw reached them is chance; what was reached was refused.
        for (const QString &line : std::as_const(lines))
            QVERIFY2(refused.contains(line), qPrintable(line));
    } else {
        QVERIFY(game.cards().isEmpty());
        QCOMPARE(game.headerText(), notEnoughForRound(6, 1));
        // With only five usable pictures the draw cannot stop early, so it has tried both
        // oversized files and each has left exactly one line.
        QCOMPARE(lines, refused);
    }
}

void DealingTest::namesThatAreNotUtf8AreDealt()
{
    // Latin-1 names, as older cameras and archives write them: exactly as many
    // pictures as the round needs, so each one must be found and decoded.
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Umlaute"));
    // Four ordinary pictures, which the two below bring to the six a round needs.
    const QString folder = makeMarkedDeck(t, QStringLiteral("Umlaute"), 4);
    QImage picture(16, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkMagenta);
    // The byte fc is no valid UTF-8. The escape ends there because the letter l is no hex digit; a
    // letter from a to f would be swallowed by it.
    writeNamedByBytes(folder, QByteArray("M\xfcller.jpg"), encoded(picture, "JPEG"));
    picture.fill(Qt::darkYellow);
    // Here c4 would start a two-byte sequence that p cannot finish. The extension in capitals must
    // be accepted as well.
    writeNamedByBytes(folder, QByteArray("\xc4pfel.PNG"), encoded(picture, "PNG"));
    ConsoleRecorder console;
    MemoryGame game(t.services());
    for (int deal = 0; deal < 3; ++deal) {
        startSoloGame(game);
        QCOMPARE(game.cards().size(), 12);
        // Told apart by cache key and not by red value: dark magenta and dark yellow both have 128
        // there, so markersOnBoard() would see five pictures instead of six.
        QSet<qint64> pictures;
        for (const MemoryCard &card : game.cards())
            pictures.insert(card.image.cacheKey());
        QCOMPARE(pictures.size(), 6);
    }
    QVERIFY(console.lines.isEmpty());
}

void DealingTest::drawIsRandom()
{
    // Seven pictures for six pairs: over many deals each picture is left out
    // some time, and the board's order changes.
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    makeMarkedDeck(t, QStringLiteral("Kids"), 7);
    MemoryGame game(t.services());
    QSet<int> leftOut;
    QSet<int> firstCard;
    // With an even draw a given picture stays in for one deal with a chance of 6/7, and for all
    // 150 with about 1 in 10 thousand million, so the test does not fail by bad luck.
    for (int deal = 0; deal < 150; ++deal) {
        startSoloGame(game);
        const QSet<int> used = markersOnBoard(game);
        // Six of seven used means that exactly one marker is added to leftOut by each deal.
        QCOMPARE(used.size(), 6);
        for (int marker = 0; marker < 7; ++marker) {
            if (!used.contains(marker))
                leftOut.insert(marker);
        }
        firstCard.insert(qRed(game.cards().first().image.pixel(0, 0)));
    }
    QCOMPARE(leftOut.size(), 7);
    // Asks for no more than two different first cards, which is enough to tell a changing order
    // from a fixed one.
    QVERIFY(firstCard.size() > 1);
}

// The board's order: pairs are not dealt side by side, no board repeats the
// one before, and over many deals every place sees every picture. The seeds
// are fixed, so the same boards come every run.
void DealingTest::boardIsShuffled()
{
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    makeMarkedDeck(t, QStringLiteral("Kids"), 6);
    // Captured by reference and so shared by both games below: whichever deals next takes the next
    // number. It has to outlive them.
    quint64 nextSeed = 1;
    Services services = t.services();
    services.shuffleSeed = [&nextSeed] { return nextSeed++; };
    MemoryGame game(services);
    // A list and not the set of markersOnBoard(), as the places matter here.
    const auto order = [&game] {
        QList<int> markers;
        for (const MemoryCard &card : game.cards())
            markers.append(qRed(card.image.pixel(0, 0)));
        return markers;
    };

    // One set for each of the 12 places, collecting the markers that were dealt there.
    QList<QSet<int>> seenAt(12);
    QList<int> previous;
    for (int deal = 0; deal < 200; ++deal) {
        startSoloGame(game);
        const QList<int> board = order();
        QCOMPARE(board.size(), 12);
        // Counts the places 0 and 1, 2 and 3 and so on that hold the same picture. An unshuffled
        // board gives 6; a few such neighbours happen by chance and are accepted.
        int sideBySide = 0;
        for (int i = 0; i < board.size(); i += 2)
            sideBySide += board.at(i) == board.at(i + 1);
        QVERIFY2(sideBySide < 6, qPrintable(QStringLiteral("deal %1 in pair order").arg(deal)));
        // The first deal is compared with an empty list and passes.
        QVERIFY2(board != previous, qPrintable(QStringLiteral("deal %1 repeats the board before").arg(deal)));
        for (int i = 0; i < board.size(); ++i)
            seenAt[i].insert(board.at(i));
        previous = board;
    }
    for (int i = 0; i < 12; ++i)
        QVERIFY2(seenAt.at(i) == (QSet<int>{0, 1, 2, 3, 4, 5}), qPrintable(QStringLiteral("place %1").arg(i)));

    // The seed alone decides the board.
    MemoryGame again(services);
    // Set back before each of the two deals, since both games draw from the same counter;
    // otherwise the second would get another seed. One game is new and the other has 200 deals
    // behind it, so equal boards show that earlier deals have no influence.
    nextSeed = 1;
    startSoloGame(again);
    QList<int> replayed;
    for (const MemoryCard &card : again.cards())
        replayed.append(qRed(card.image.pixel(0, 0)));
    nextSeed = 1;
    startSoloGame(game);
    QCOMPARE(replayed, order());
}

void DealingTest::undecodableFilesNeverChangeTheOutcome()
{
    // Dealing stops decoding once it has enough pictures; the files it meets
    // that do not decode must still only be skipped.
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    const QString folder = makeMarkedDeck(t, QStringLiteral("Kids"), 6);
    // Seven empty and seven garbage files, so 14 of the 20 files in the folder do not decode and a
    // draw will often meet some before it has its six pictures.
    for (int i = 0; i < 14; ++i)
        writeEntry(folder, QStringLiteral("broken%1.jpg").arg(i), i % 2 ? QStringLiteral("garbage") : QStringLiteral("empty"), i);
    MemoryGame game(t.services());
    for (int deal = 0; deal < 40; ++deal) {
        startSoloGame(game);
        // Each deal has to find all six good pictures: giving up after a number of broken files
        // would show here.
        QCOMPARE(markersOnBoard(game), (QSet<int>{0, 1, 2, 3, 4, 5}));
    }
    // Five good pictures are left among 14 broken ones. If a broken file counted as a picture,
    // some of the next ten deals would succeed.
    QFile::remove(folder + QStringLiteral("/picture5.png"));
    for (int deal = 0; deal < 10; ++deal) {
        startSoloGame(game);
        QVERIFY(game.cards().isEmpty());
        QCOMPARE(game.headerText(), notEnoughForRound(6, 1));
    }
}

void DealingTest::largePicturesAreCutToTheCardSquare()
{
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Photos"));
    const QString folder = t.resourceDirectory + QStringLiteral("/Cards/Photos");
    QDir().mkpath(folder);
    for (int i = 0; i < 6; ++i) {
        // Odd numbers are landscape and even ones portrait, so both a wide and a tall picture have
        // to be cut.
        QImage photo(i % 2 ? 1600 : 900, i % 2 ? 900 : 1600, QImage::Format_RGB32);
        photo.fill(Qt::darkGreen);
        // Numbers 0 and 3 become PNG and the rest JPEG, which gives each format both a portrait
        // and a landscape picture.
        QVERIFY(photo.save(QStringLiteral("%1/photo%2.%3").arg(folder).arg(i).arg(i % 3 ? "jpg" : "png")));
    }
    MemoryGame game(t.services());
    startSoloGame(game);
    QCOMPARE(game.cards().size(), 12);
    for (const MemoryCard &card : game.cards())
        QCOMPARE(card.image.size(), QSize(512, 512));
}

void DealingTest::photoLibrary_data()
{
    QTest::addColumn<QString>("deck");
    QTest::addColumn<PhotoAuthorization>("status");
    // What the user replies when asked. It matters only in the rows that start as NotDetermined,
    // the ones that expect one request.
    QTest::addColumn<PhotoAuthorization>("answer");
    QTest::addColumn<int>("stillImages");
    QTest::addColumn<int>("albumAssets"); // in the album "Holiday"
    QTest::addColumn<QString>("albumTitle");
    QTest::addColumn<int>("requests");
    // Empty where the loader has nothing to report. The test adds "_info" to the key for the
    // second text of the alert.
    QTest::addColumn<QString>("loaderKey"); // message key of the loader's alert, if any
    QTest::addColumn<bool>("dealt");

    using A = PhotoAuthorization;
    const QString library = photoLibraryDeck;
    const QString holiday = photoAlbumDeckPrefix + QStringLiteral("Holiday");
    QTest::newRow("library, authorized") << library << A::Authorized << A::Authorized << 9 << 0 << "Holiday" << 0 << "" << true;
    QTest::newRow("library, limited") << library << A::Limited << A::Authorized << 9 << 0 << "Holiday" << 0 << "" << true;
    QTest::newRow("asked, allowed") << library << A::NotDetermined << A::Authorized << 9 << 0 << "Holiday" << 1 << "" << true;
    QTest::newRow("asked, allowed limited") << library << A::NotDetermined << A::Limited << 9 << 0 << "Holiday" << 1 << "" << true;
    QTest::newRow("asked, refused") << library << A::NotDetermined << A::Denied << 9 << 0 << "Holiday" << 1
                                    << "iphoto_access_denied" << false;
    QTest::newRow("denied") << library << A::Denied << A::Authorized << 9 << 0 << "Holiday" << 0
                            << "iphoto_access_denied" << false;
    QTest::newRow("restricted") << library << A::Restricted << A::Authorized << 9 << 0 << "Holiday" << 0
                                << "iphoto_access_denied" << false;
    // Library and album both have enough pictures here, so only the missing permission can stop
    // the deal.
    QTest::newRow("album, denied") << holiday << A::Denied << A::Authorized << 9 << 9 << "Holiday" << 0
                                   << "iphoto_access_denied" << false;
    QTest::newRow("empty library") << library << A::Authorized << A::Authorized << 0 << 0 << "Holiday" << 0
                                   << "iphoto_no_images_found" << false;
    // Five pictures for six pairs: the source was read without trouble, so only the round's alert
    // appears.
    QTest::newRow("too small a library") << library << A::Authorized << A::Authorized << 5 << 0 << "Holiday" << 0 << "" << false;
    QTest::newRow("album") << holiday << A::Authorized << A::Authorized << 0 << 8 << "Holiday" << 0 << "" << true;
    // Blanks around the deck value are trimmed, but an album's own title is compared as it is, as
    // the row with a blank in the title shows.
    QTest::newRow("album, trailing blank in the deck") << holiday + QStringLiteral("  ") << A::Authorized << A::Authorized << 0 << 8
                                                        << "Holiday" << 0 << "" << true;
    QTest::newRow("album, asked and allowed") << holiday << A::NotDetermined << A::Authorized << 0 << 8 << "Holiday" << 1 << "" << true;
    // The library has nine pictures in this row: an album that is not found must not be replaced
    // by the whole library.
    QTest::newRow("album title differs in case") << holiday << A::Authorized << A::Authorized << 9 << 8 << "holiday" << 0
                                                 << "iphoto_album_not_found" << false;
    QTest::newRow("album title with a blank") << holiday << A::Authorized << A::Authorized << 9 << 8 << "Holiday " << 0
                                              << "iphoto_album_not_found" << false;
    QTest::newRow("album without a title") << holiday << A::Authorized << A::Authorized << 9 << 8 << "<none>" << 0
                                           << "iphoto_album_not_found" << false;
    QTest::newRow("empty album") << holiday << A::Authorized << A::Authorized << 9 << 0 << "Holiday" << 0
                                 << "iphoto_no_images_found" << false;
    QTest::newRow("album too small") << holiday << A::Authorized << A::Authorized << 9 << 4 << "Holiday" << 0 << "" << false;
}

void DealingTest::photoLibrary()
{
    QFETCH(QString, deck);
    QFETCH(PhotoAuthorization, status);
    QFETCH(PhotoAuthorization, answer);
    QFETCH(int, stillImages);
    QFETCH(int, albumAssets);
    QFETCH(QString, albumTitle);
    QFETCH(int, requests);
    QFETCH(QString, loaderKey);
    QFETCH(bool, dealt);

    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, deck);
    t.photos.status = status;
    t.photos.answer = answer;
    // The red value tells the source: below 100 a still image of the library, from 100 an asset of
    // the album, from 200 a video outside it.
    auto picture = [](int marker) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(qRgb(marker, 2, 2));
        return image;
    };
    for (int i = 0; i < stillImages; ++i)
        t.photos.assets.append({QStringLiteral("still%1").arg(i), picture(i)});
    // Videos are no still images of the library, but an album takes assets of every kind.
    for (int i = 0; i < 3; ++i)
        t.photos.assets.append({QStringLiteral("video%1").arg(i), picture(200 + i), false});
    QStringList inAlbum;
    for (int i = 0; i < albumAssets; ++i) {
        const QString id = QStringLiteral("album%1").arg(i);
        // Every third asset is no still image. Of the 8 assets in the dealt rows, 0, 3 and 6 are
        // such, which leaves 5 stills: the round gets its 6 pictures only if the album's other
        // assets count too.
        t.photos.assets.append({id, picture(100 + i), i % 3 != 0});
        inAlbum.append(id);
    }
    // A title that merely begins with the wanted one, and comes first in the list. Its only asset
    // has marker 200, so a match on the beginning would not pass.
    t.photos.albums.append({QStringLiteral("a0"), QStringLiteral("Holiday trip")});
    t.photos.albums.append({QStringLiteral("a1"), albumTitle == QLatin1String("<none>") ? std::nullopt : std::optional(albumTitle)});
    t.photos.albumAssets.insert(QStringLiteral("a0"), {QStringLiteral("video0")});
    t.photos.albumAssets.insert(QStringLiteral("a1"), inAlbum);

    ConsoleRecorder console;
    MemoryGame game(t.services());
    startSoloGame(game);
    // Checked before the rows part, so permission is asked for exactly as often as expected
    // whether or not the deal succeeds.
    QCOMPARE(t.photos.requests, requests);
    const bool album = deck != photoLibraryDeck;
    if (dealt) {
        QCOMPARE(game.cards().size(), 12);
        for (int marker : markersOnBoard(game))
            QVERIFY2(album ? marker >= 100 && marker < 200 : marker < 100, "picture from outside the chosen source");
        t.scheduler.runPosted();
        QVERIFY(t.alerts.history().isEmpty());
        return;
    }
    const QString message = album ? Localization::format("iphoto_not_enough_images_in_album", {QStringLiteral("6")})
                                  : Localization::format("iphoto_not_enough_images", {QStringLiteral("6")});
    QCOMPARE(game.headerText(), message);
    QVERIFY(game.cards().isEmpty());
    QVERIFY(!game.isGameActive());
    QCOMPARE(t.settings->integer(SettingsKeys::gameIsActive), 0);
    QVERIFY(t.alerts.history().isEmpty());
    t.scheduler.runPosted();
    QList<ShownAlert> expected;
    // The loader reports its reason first and the round's failure follows, so one failed deal can
    // show two alerts in this order.
    if (!loaderKey.isEmpty()) {
        // Kept in a variable because loaderAlert() takes plain pointers into the bytes.
        const QByteArray key = loaderKey.toLatin1();
        expected.append(loaderAlert(key.constData(), (key + "_info").constData()));
    }
    expected.append(roundAlert(message));
    QCOMPARE(alertsShown(t), expected);
    // Trouble with the photo source is told by alerts alone, unlike that with a deck folder.
    QVERIFY(console.lines.isEmpty());
}

void DealingTest::libraryPicturesAreRequestedAtCardSize()
{
    // Only the pictures a round uses are requested; an album smaller than the
    // round is requested whole; a request that yields nothing is skipped.
    TestServices t;
    t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    for (int i = 0; i < 30; ++i)
        t.photos.assets.append({QStringLiteral("p%1").arg(i), QImage(4, 4, QImage::Format_RGB32)});
    MemoryGame game(t.services());
    startSoloGame(game);
    QCOMPARE(game.cards().size(), 12);
    // Six requests for 30 assets: one for each pair and not one for each card or asset.
    QCOMPARE(t.photos.requestedSizes, QList<QSize>(6, QSize(512, 512)));

    t.photos.requestedSizes.clear();
    t.photos.assets[3].image = QImage(); // nothing comes back for p3
    // Keeps p0 to p5, among them p3 without an image: six requests bring back five pictures, one
    // too few for the round.
    t.photos.assets.resize(6);
    startSoloGame(game);
    QCOMPARE(t.photos.requestedSizes.size(), 6);
    QVERIFY(game.cards().isEmpty());
    QCOMPARE(game.headerText(), Localization::format("iphoto_not_enough_images", {QStringLiteral("6")}));
    t.scheduler.runPosted();
    QCOMPARE(t.alerts.history().size(), 1); // a missing picture has no alert of its own
}

void DealingTest::roundsDrawAfresh()
{
    // Exactly six pictures: both rounds deal all of them, from new files reads.
    TestServices t;
    t.settings->setInteger(SettingsKeys::amountRounds, 2);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    const QString folder = makeMarkedDeck(t, QStringLiteral("Kids"), 6);
    MemoryGame game(t.services());
    startSoloGame(game);
    const QSet<int> first = markersOnBoard(game);
    QCOMPARE(first.size(), 6);
    // Overwrites marker 0 with 77 between the rounds. A picture kept from round 1 would still show
    // 0 on the next board.
    savePicture(folder + QStringLiteral("/picture0.png"), qRgb(77, 1, 1)); // nothing is cached
    // Clearing the board ends the round, and the game deals the next one by itself.
    GameDriver::clearBoard(game);
    QCOMPARE(game.currentRound(), 2);
    QCOMPARE(game.cards().size(), 12);
    QCOMPARE(markersOnBoard(game), (QSet<int>{77, 1, 2, 3, 4, 5}));
    for (const MemoryCard &card : game.cards())
        QVERIFY(!card.isFaceUp && !card.isMatched);
}

void DealingTest::deckChangeTakesEffectNextRound()
{
    TestServices t;
    t.settings->setInteger(SettingsKeys::amountRounds, 3);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    makeMarkedDeck(t, QStringLiteral("Kids"), 6, 0);
    // Markers from 50 on do not overlap those of the other deck, so a board shows which deck it
    // came from.
    makeMarkedDeck(t, QStringLiteral("80s"), 6, 50);
    t.photos.assets.append({QStringLiteral("p"), QImage(4, 4, QImage::Format_RGB32)});
    MemoryGame game(t.services());
    startSoloGame(game);
    QCOMPARE(markersOnBoard(game), (QSet<int>{0, 1, 2, 3, 4, 5}));

    // Written while a round is running; the deck is read again only when the next round is dealt.
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("80s"));
    QCOMPARE(markersOnBoard(game), (QSet<int>{0, 1, 2, 3, 4, 5})); // the board stays
    GameDriver::clearBoard(game);
    QCOMPARE(game.currentRound(), 2);
    QCOMPARE(markersOnBoard(game), (QSet<int>{50, 51, 52, 53, 54, 55}));

    // The library with a single picture cannot deal round 3.
    t.settings->setString(SettingsKeys::cardDeck, photoLibraryDeck);
    // The game still moves on to round 3, although nothing can be dealt for it.
    GameDriver::clearBoard(game);
    QCOMPARE(game.currentRound(), 3);
    QVERIFY(game.cards().isEmpty());
    QVERIFY(!game.isGameActive());
    // The round's own header follows the failure message.
    QCOMPARE(game.headerText(), Localization::format("round_of_rounds", {QStringLiteral("3"), QStringLiteral("3")}));
    t.scheduler.runPosted();
    // As the header no longer holds the failure message, the alert is where the player reads it.
    QCOMPARE(alertsShown(t),
             QList<ShownAlert>{roundAlert(Localization::format("iphoto_not_enough_images", {QStringLiteral("6")}))});
}

void DealingTest::localizedAlert()
{
    TestServices t;
    MemoryGame game(t.services());
    // Without a second key the informative text stays empty. Both calls only post their alert, and
    // the order of the calls is the order shown.
    MemoryGameInternals::showLocalizedAlert(game, "iphoto_album_not_found", nullptr);
    MemoryGameInternals::showLocalizedAlert(game, "iphoto_no_images_found", "iphoto_no_images_found_info");
    QVERIFY(t.alerts.history().isEmpty());
    t.scheduler.runPosted();
    QCOMPARE(alertsShown(t), (QList<ShownAlert>{{qtTrId("iphoto_album_not_found"), QString(), qtTrId("ok")},
                                                loaderAlert("iphoto_no_images_found", "iphoto_no_images_found_info")}));
    // qtTrId() returns the key itself when no translation is loaded. The comparisons above would
    // hold even then, so this makes sure that real texts were compared.
    QVERIFY(qtTrId("iphoto_album_not_found") != QLatin1String("iphoto_album_not_found"));
}

// Runs with a QCoreApplication, without a display: QImage needs no GUI application. The generated
// moc code is included below because the class is declared in a source file.
QTEST_GUILESS_MAIN(DealingTest)
#include "tst_dealing.moc"
