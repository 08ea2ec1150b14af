/*
 * Checks how the game model keeps its highscores: which results reach the JSON file, which lists
 * it shows for the current settings, and how it copes with a file or folder that cannot be read,
 * written, moved or removed. Each test builds its own TestServices and constructs a MemoryGame on
 * it, so no state passes from one test to the next. Records the game should find at start-up have
 * to be written before that construction. Results then come in by play through GameDriver, or
 * directly through Internals::setResult followed by a store call or endGame. The outcome is read
 * back from the file on disk and from the lists of the game, since the two can differ.
 */
#include "ConsoleRecorder.h"
#include "GameDriver.h"
#include "HighscoreJson.h"
#include "HighscoreStore.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "Settings.h"
#include "SpecialFiles.h"
#include "TestServices.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>
#include <unistd.h>

using Internals = MemoryGameInternals;

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so tests that care
// about the difference ask QFileInfo::exists as well.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the missing parent folders first, so a test can also pass a path below the highscore
// file's own name and thereby turn that name into a folder. The file is closed when the function
// returns, so the bytes are on disk before a game is constructed.
void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    // QVERIFY returns from this helper only; the calling test goes on after a failure here, though
    // it is already marked as failed.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Builds an entry with a fresh id and one failed attempt throughout, so records made here differ
// in the failure ranking by their time alone. Passing s1 makes it a two-player record: the second
// name becomes "Other", while the winner stays unset whatever the scores are.
HighscoreEntry record(const char *mode, const char *name, qint64 seconds, qint64 cards = 1, qint64 rounds = 1,
                      std::optional<qint64> s1 = std::nullopt, std::optional<qint64> s2 = std::nullopt)
{
    return HighscoreEntry{QUuid::createUuid(), QString::fromLatin1(mode), QString::fromLatin1(name),
                          s1 ? std::optional(QStringLiteral("Other")) : std::nullopt, std::nullopt, seconds, 1, s1, s2,
                          cards, rounds};
}

QStringList names(const QList<HighscoreEntry> &entries)
{
    QStringList out;
    for (const HighscoreEntry &e : entries)
        out.append(e.playerName);
    return out;
}

// Parses the file independently of HighscoreJson::decode, so the member names and types on disk
// are checked as such. A missing or broken file gives an empty array, which the size checks then
// report.
QJsonArray storedArray(const TestServices &t)
{
    return QJsonDocument::fromJson(readBytes(t.highscoreFile())).array();
}

} // namespace

// QtTest runs the private slots in the order of declaration. A slot ending in _data fills the
// table for the slot of the same name, which then runs once for each row.
class HighscoreModelTest : public QObject
{
    Q_OBJECT

private slots:
    void constructionLoadsTheLists();
    void constructionWithoutFile();
    void soloResultIsStored_data();
    void soloResultIsStored();
    void versusResultIsStored_data();
    void versusResultIsStored();
    void finishedSoloGameIsStored();
    void finishedVersusGameIsStored();
    void endGameStoresOnlyVersus();
    void listsFollowTheCurrentSettings_data();
    void listsFollowTheCurrentSettings();
    void modeSwitchKeepsTheListsAsLeft();
    void failedWriteShowsTheResultUntilTheReload();
    void unreadableFileIsSetAside_data();
    void unreadableFileIsSetAside();
    void unmovableUnreadableFileIsNotReplaced();
    void specialItemAtTheFilePath_data();
    void specialItemAtTheFilePath();
    void resetEmptiesListsAndFile();
    void failedResetKeepsTheFile();
    void resetCanBeUndoneForTenSeconds();
    void folderIsCreatedAgain();
    void exportWritesAndOpensThePage();
    void exportOfAnUnreadableFileShowsThePlaceholder();
    void exportFailureShowsTheAlert();
};

void HighscoreModelTest::constructionLoadsTheLists()
{
    TestServices t;
    // The record "otherLayout" has the best time, 10 seconds, but lies on layout 2; it would lead
    // both lists if the layout were not filtered. The versus record must stay out because the game
    // starts in solo mode.
    writeBytes(t.highscoreFile(), HighscoreJson::encode({record("solo", "slow", 90), record("solo", "fast", 30),
                                                          record("solo", "otherLayout", 10, 2),
                                                          record("versus", "vs", 10, 1, 1, 2, 1)}));
    MemoryGame game(t.services());
    QCOMPARE(names(game.bestTimeScores()), (QStringList{"fast", "slow"}));
    QCOMPARE(names(game.bestFailureScores()), (QStringList{"fast", "slow"})); // equal failures: the faster first
    QVERIFY(game.bestVersusScores().isEmpty());
}

void HighscoreModelTest::constructionWithoutFile()
{
    TestServices t;
    MemoryGame game(t.services());
    QVERIFY(game.bestTimeScores().isEmpty());
    QVERIFY(game.bestFailureScores().isEmpty());
    QVERIFY(game.bestVersusScores().isEmpty());
    // Construction makes the folder but no file: the file first appears when a result is stored.
    QVERIFY(QFileInfo(t.supportDir() + QStringLiteral("/Vendralo")).isDir()); // made at start-up
    QVERIFY(!QFileInfo::exists(t.highscoreFile()));
}

void HighscoreModelTest::soloResultIsStored_data()
{
    // The second column is the name expected in the file: surrounding white space, tabs and line
    // breaks included, is cut off, inner blanks stay, and a name with nothing left becomes the
    // translated placeholder.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("name as typed") << "Anna" << "Anna";
    QTest::newRow("blanks around it") << " \t Anna Lena \n" << "Anna Lena";
    QTest::newRow("blank") << "  \n" << qtTrId("unknown_player");
    QTest::newRow("empty") << "" << qtTrId("unknown_player");
}

void HighscoreModelTest::soloResultIsStored()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    TestServices t;
    // Layout 3 and 2 rounds are set before construction and differ from the 1 and 1 used
    // elsewhere, so the check on the stored record shows that the values come from the settings.
    t.settings->setInteger(SettingsKeys::amountCards, 3);
    t.settings->setInteger(SettingsKeys::amountRounds, 2);
    MemoryGame game(t.services());
    game.setPlayerName(typed);
    Internals::setResult(game, 75, 4);
    Internals::storeSolo(game);

    const QJsonArray array = storedArray(t);
    QCOMPARE(array.size(), 1);
    const QJsonObject object = array.at(0).toObject();
    // QJsonObject returns its keys sorted, so the list can be compared as a whole. It also shows
    // that a solo record leaves out the second name, the winner and both scores instead of writing
    // null for them.
    QCOMPARE(object.keys(), (QStringList{"amountCards", "amountRounds", "elapsedSeconds", "failedAttempts",
                                         "gameMode", "id", "playerName"}));
    QCOMPARE(object.value("playerName").toString(), stored);
    QCOMPARE(object.value("gameMode").toString(), QStringLiteral("solo"));
    QCOMPARE(object.value("elapsedSeconds").toInteger(), 75);
    QCOMPARE(object.value("failedAttempts").toInteger(), 4);
    QCOMPARE(object.value("amountCards").toInteger(), 3);
    QCOMPARE(object.value("amountRounds").toInteger(), 2);
    QVERIFY(!QUuid::fromString(object.value("id").toString()).isNull());

    // No reload is called here: storing itself has to bring the new result into both solo lists.
    QCOMPARE(names(game.bestTimeScores()), QStringList{stored});
    QCOMPARE(names(game.bestFailureScores()), QStringList{stored});
}

void HighscoreModelTest::versusResultIsStored_data()
{
    QTest::addColumn<QString>("one");
    QTest::addColumn<QString>("two");
    QTest::addColumn<QList<int>>("scores");
    QTest::addColumn<QStringList>("storedNames");
    QTest::addColumn<QString>("winner"); // empty: no member
    // The typed name has blanks around it, and the winner is expected without them: the winner is
    // the stored name, not the typed one. In the row with blank names it is likewise the
    // placeholder of player two, who leads 1 to 0.
    QTest::newRow("first wins") << " Anna " << "Ben" << QList<int>{5, 1} << QStringList{"Anna", "Ben"} << "Anna";
    QTest::newRow("second wins") << "Anna" << "Ben" << QList<int>{2, 6} << QStringList{"Anna", "Ben"} << "Ben";
    QTest::newRow("draw") << "Anna" << "Ben" << QList<int>{4, 4} << QStringList{"Anna", "Ben"} << "";
    QTest::newRow("blank names") << " " << "" << QList<int>{0, 1}
                                 << QStringList{qtTrId("player_one"), qtTrId("player_two")} << qtTrId("player_two");
}

void HighscoreModelTest::versusResultIsStored()
{
    QFETCH(QString, one);
    QFETCH(QString, two);
    QFETCH(QList<int>, scores);
    QFETCH(QStringList, storedNames);
    QFETCH(QString, winner);
    TestServices t;
    MemoryGame game(t.services());
    // The mode is set before the result so that the list check at the end looks at the versus
    // board, where the solo lists stay empty.
    game.setIsVersusMode(true);
    game.setPlayerOneName(one);
    game.setPlayerTwoName(two);
    Internals::setResult(game, 140, 9, scores);
    Internals::storeVersus(game);

    const QJsonObject object = storedArray(t).at(0).toObject();
    QCOMPARE(object.value("gameMode").toString(), QStringLiteral("versus"));
    QCOMPARE(object.value("playerName").toString(), storedNames.at(0));
    QCOMPARE(object.value("secondPlayerName").toString(), storedNames.at(1));
    // Checked apart from the value, because an absent member also reads as an empty string; a draw
    // must leave the member out rather than store it empty.
    QCOMPARE(object.contains("winnerName"), !winner.isEmpty());
    QCOMPARE(object.value("winnerName").toString(), winner);
    QCOMPARE(object.value("firstPlayerScore").toInteger(), scores.at(0));
    QCOMPARE(object.value("secondPlayerScore").toInteger(), scores.at(1));
    QCOMPARE(object.value("elapsedSeconds").toInteger(), 140);
    QCOMPARE(object.value("failedAttempts").toInteger(), 9);
    // The lists are compared by the first player's name, so this is player one even in the row
    // where player two wins.
    QCOMPARE(names(game.bestVersusScores()), QStringList{storedNames.at(0)});
    QVERIFY(game.bestTimeScores().isEmpty());
}

// Plays a whole game instead of setting a result, so it covers the way from the last pair found to
// the record in the file.
void HighscoreModelTest::finishedSoloGameIsStored()
{
    TestServices t;
    t.makeDeck(QStringLiteral("Kids"), 12);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    t.settings->setInteger(SettingsKeys::amountRounds, 2);
    MemoryGame game(t.services());
    game.setPlayerName(QStringLiteral("Anna"));
    game.startNewGame();
    GameDriver::missAndWait(game, t.scheduler); // starts the timer, one failed attempt, one second
    // Four seconds on top of the one spent in missAndWait make at least 5. The test's scheduler is
    // moved by hand, so no real time passes.
    t.scheduler.advance(4000);
    GameDriver::clearBoard(game); // round 1
    // With two rounds set, the first cleared board must not finish the game; the array size of 1
    // below shows that only the end of the last round stores something.
    GameDriver::clearBoard(game); // round 2: the game is finished and stored
    QVERIFY(game.gameCompleted());

    const QJsonArray array = storedArray(t);
    QCOMPARE(array.size(), 1);
    const QJsonObject object = array.at(0).toObject();
    QCOMPARE(object.value("playerName").toString(), QStringLiteral("Anna"));
    // Compared with the game's own count, so the test does not depend on how many seconds clearing
    // the boards may add; the lower limit of 5 follows separately.
    QCOMPARE(object.value("elapsedSeconds").toInteger(), game.elapsedSeconds());
    QVERIFY(game.elapsedSeconds() >= 5);
    QCOMPARE(object.value("failedAttempts").toInteger(), 1);
    QCOMPARE(object.value("amountRounds").toInteger(), 2);
    QCOMPARE(names(game.bestTimeScores()), QStringList{"Anna"});
}

// The versus counterpart: the scores come from play, so it also checks that points go to the
// player whose turn it is.
void HighscoreModelTest::finishedVersusGameIsStored()
{
    TestServices t;
    t.makeDeck(QStringLiteral("Kids"), 12);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    MemoryGame game(t.services());
    game.setIsVersusMode(true);
    game.setPlayerOneName(QStringLiteral("Anna"));
    game.setPlayerTwoName(QStringLiteral("Ben"));
    game.startNewGame();
    // A found pair keeps the turn and a miss passes it on. Anna takes 2 pairs, misses, and Ben
    // clears the remaining 4, which gives the 2 to 4 checked below.
    GameDriver::findPairs(game, 2);             // Anna: 2
    GameDriver::missAndWait(game, t.scheduler); // Ben's turn
    GameDriver::clearBoard(game);               // Ben: 4
    QVERIFY(game.gameCompleted());

    const QJsonObject object = storedArray(t).at(0).toObject();
    QCOMPARE(object.value("gameMode").toString(), QStringLiteral("versus"));
    QCOMPARE(object.value("firstPlayerScore").toInteger(), 2);
    QCOMPARE(object.value("secondPlayerScore").toInteger(), 4);
    QCOMPARE(object.value("winnerName").toString(), QStringLiteral("Ben"));
    QCOMPARE(names(game.bestVersusScores()), QStringList{"Anna"});
}

// Ending a game early is treated differently by mode: an unfinished solo game has no comparable
// result and leaves no file, while a versus game is stored with the scores reached.
void HighscoreModelTest::endGameStoresOnlyVersus()
{
    TestServices t;
    MemoryGame game(t.services());
    game.setPlayerName(QStringLiteral("Anna"));
    Internals::setResult(game, 20, 1);
    game.endGame();
    QVERIFY(!QFileInfo::exists(t.highscoreFile()));

    game.setIsVersusMode(true);
    game.setPlayerOneName(QStringLiteral("Anna"));
    game.setPlayerTwoName(QStringLiteral("Ben"));
    // The same game object goes on in versus mode. One record in the file afterwards, with 33
    // seconds, shows that the earlier solo result of 20 seconds was not stored belatedly.
    Internals::setResult(game, 33, 2, {1, 0});
    game.endGame(); // ended early: the standing so far counts
    const QJsonArray array = storedArray(t);
    QCOMPARE(array.size(), 1);
    QCOMPARE(array.at(0).toObject().value("elapsedSeconds").toInteger(), 33);
    QCOMPARE(array.at(0).toObject().value("winnerName").toString(), QStringLiteral("Anna"));
    QCOMPARE(names(game.bestVersusScores()), QStringList{"Anna"});
}

void HighscoreModelTest::listsFollowTheCurrentSettings_data()
{
    QTest::addColumn<int>("amountCards");
    QTest::addColumn<int>("amountRounds");
    QTest::addColumn<QStringList>("shown");
    // Settings outside the range are brought to the nearest valid value before filtering: layout 0
    // becomes 1, 9 becomes 6, and 0 rounds become 1. A valid layout without records gives an empty
    // list, not that of a neighbour.
    QTest::newRow("layout 0 shows layout 1") << 0 << 1 << QStringList{"l1r1"};
    QTest::newRow("layout 9 shows layout 6") << 9 << 1 << QStringList{"l6r1"};
    QTest::newRow("rounds 0 show one round") << 6 << 0 << QStringList{"l6r1"};
    QTest::newRow("rounds 5") << 1 << 5 << QStringList{"l1r5"};
    QTest::newRow("nothing for layout 3") << 3 << 1 << QStringList();
}

void HighscoreModelTest::listsFollowTheCurrentSettings()
{
    QFETCH(int, amountCards);
    QFETCH(int, amountRounds);
    QFETCH(QStringList, shown);
    TestServices t;
    // The records on layouts 0 and 7 lie outside the range and act as decoys. With the setting at
    // 0 the list must show "l1r1" and not "l0r1", so the setting is adjusted and not the records.
    writeBytes(t.highscoreFile(), HighscoreJson::encode({record("solo", "l1r1", 10, 1, 1), record("solo", "l6r1", 10, 6, 1),
                                                          record("solo", "l1r5", 10, 1, 5), record("solo", "l7r1", 10, 7, 1),
                                                          record("solo", "l0r1", 10, 0, 1)}));
    MemoryGame game(t.services());
    t.settings->setInteger(SettingsKeys::amountCards, amountCards);
    t.settings->setInteger(SettingsKeys::amountRounds, amountRounds);
    // The settings change after construction, when the lists were already computed for the old
    // values, so the reload is what applies them.
    game.reloadHighscoresForCurrentSettings();
    QCOMPARE(names(game.bestTimeScores()), shown);
}

void HighscoreModelTest::modeSwitchKeepsTheListsAsLeft()
{
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({record("solo", "solo", 10), record("versus", "vs", 10, 1, 1, 3, 1)}));
    MemoryGame game(t.services());
    game.setIsVersusMode(true);
    QVERIFY(game.bestVersusScores().isEmpty()); // switching computes nothing
    QCOMPARE(names(game.bestTimeScores()), QStringList{"solo"});
    game.reloadHighscoresForCurrentSettings();
    QCOMPARE(names(game.bestVersusScores()), QStringList{"vs"});
    // A reload fills the lists of the current mode and clears those of the other one, so the solo
    // result left over from before the switch disappears here.
    QVERIFY(game.bestTimeScores().isEmpty());
    QVERIFY(game.bestFailureScores().isEmpty());
}

void HighscoreModelTest::failedWriteShowsTheResultUntilTheReload()
{
    TestServices t;
    MemoryGame game(t.services());
    const QString folder = t.supportDir() + QStringLiteral("/Vendralo");
    // The game has made its folder by now. Putting a plain file in its place makes every write
    // below that path fail, for root as well, which a change of permissions would not do.
    QVERIFY(QDir(folder).removeRecursively());
    writeBytes(folder, "not a folder");
    game.setPlayerName(QStringLiteral("Anna"));
    ConsoleRecorder console;
    Internals::storeSolo(game);
    QCOMPARE(console.lines.size(), 1);
    QVERIFY2(console.lines.first().startsWith(QStringLiteral("Fehler beim Speichern der Highscores ") + folder
                                              + QStringLiteral("/highscores.json: ")),
             qPrintable(console.lines.first()));
    // The list is updated with the new result even though the write failed, so the player sees it
    // at first; the reload reads from disk again, finds nothing and drops it.
    QCOMPARE(names(game.bestTimeScores()), QStringList{"Anna"});
    game.reloadHighscoresForCurrentSettings(); // as the game flow does right after storing
    QVERIFY(game.bestTimeScores().isEmpty());
    QCOMPARE(readBytes(folder), QByteArray("not a folder"));
}

void HighscoreModelTest::unreadableFileIsSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Most rows start from this valid file and change one spot. The replacements match the
    // encoder's exact text, with one space after the colon; if that changed, they would do
    // nothing, the record "old" would load, and the test would fail on a list that is not empty.
    const QByteArray good = HighscoreJson::encode({record("solo", "old", 10)});
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << good.left(good.size() - 7);
    QTest::newRow("not an array") << QByteArray("{\"records\": []}");
    QTest::newRow("record missing a member") << QByteArray(good).replace("\"amountRounds\": 1", "\"rounds\": 1");
    QTest::newRow("id not a uuid") << QByteArray(good).replace("\"id\": \"", "\"id\": \"x");
    QTest::newRow("number with a fraction") << QByteArray(good).replace("\"elapsedSeconds\": 10", "\"elapsedSeconds\": 10.5");
    QTest::newRow("string for a number") << QByteArray(good).replace("\"elapsedSeconds\": 10", "\"elapsedSeconds\": \"10\"");
    // A 1 followed by 400 zeros, far above the largest double of about 1.8e308, so it cannot be
    // held as a number at all.
    QTest::newRow("huge number") << QByteArray(good).replace("\"elapsedSeconds\": 10", "\"elapsedSeconds\": 1" + QByteArray(400, '0'));
    // The brackets are balanced, so the syntax holds; the decoder has to refuse 200000 levels
    // without running out of stack.
    QTest::newRow("deep nesting") << QByteArray(200000, '[') + QByteArray(200000, ']');
    // The bytes FF and FE occur nowhere in valid UTF-8.
    QTest::newRow("invalid UTF-8") << QByteArray(good).replace("old", "o\xFF\xFEld");
    // The length is given because the first byte is zero; without it the array would end there and
    // be empty, the same as the first row.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\x03\xFF", 5);
}

void HighscoreModelTest::unreadableFileIsSetAside()
{
    QFETCH(QByteArray, bytes);
    TestServices t;
    writeBytes(t.highscoreFile(), bytes);
    MemoryGame game(t.services());
    QVERIFY(game.bestTimeScores().isEmpty());
    QCOMPARE(readBytes(t.highscoreFile()), bytes); // reading changes nothing

    game.setPlayerName(QStringLiteral("New"));
    Internals::setResult(game, 42, 0);
    ConsoleRecorder console;
    Internals::storeSolo(game);

    // The clock of the test bundle stands at 2026-12-18 10:30:00.
    const QString aside = t.highscoreFile() + QStringLiteral(".unreadable-20261218-103000");
    // The old bytes must survive unchanged under the new name, so that a file the game cannot read
    // can still be rescued by hand.
    QCOMPARE(readBytes(aside), bytes);
    QCOMPARE(console.lines, QStringList{QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ") + aside});
    // The new file is decoded strictly and holds the new record alone: nothing is salvaged from
    // the unreadable one.
    const std::optional<QList<HighscoreEntry>> now = HighscoreJson::decode(readBytes(t.highscoreFile()));
    QVERIFY(now.has_value());
    QCOMPARE(names(*now), QStringList{"New"});
    QCOMPARE(names(game.bestTimeScores()), QStringList{"New"});
}

void HighscoreModelTest::unmovableUnreadableFileIsNotReplaced()
{
    TestServices t;
    writeBytes(t.highscoreFile(), "[{");
    MemoryGame game(t.services());
    const QString folder = t.supportDir() + QStringLiteral("/Vendralo");
    // Renaming needs write permission on the folder, not on the file. Without it the file can
    // still be read and found unreadable, but not moved aside.
    QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    game.setPlayerName(QStringLiteral("New"));
    ConsoleRecorder console;
    // As root the rename would succeed: folder permissions do not bind root.
    QVERIFY(runAsUnprivilegedUser({t.dir.path()}, [&] { Internals::storeSolo(game); }));
    // Write permission is given back after the attempt; an ordinary user could otherwise not
    // remove anything from the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // One line about the file that stays; no attempt to write over it.
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().startsWith(QStringLiteral("Fehler beim Verschieben der unlesbaren Highscore-Datei ")));
    QCOMPARE(readBytes(t.highscoreFile()), QByteArray("[{"));
    // The result still shows in the list although it was not saved, as after any failed write.
    // This also relies on the lambda above having run in this process, on this game object.
    QCOMPARE(names(game.bestTimeScores()), QStringList{"New"});
}

void HighscoreModelTest::specialItemAtTheFilePath_data()
{
    QTest::addColumn<int>("kind");
    // The kind travels through the table as an int and is cast back in the test.
    for (const auto &[name, kind] : SpecialFiles::all())
        QTest::newRow(name) << int(kind);
}

// A pipe, a link to a device, a socket, a folder or a file above the bound at
// the highscore path: the model comes up with empty lists, and the first
// result sets the item aside as it is and starts a new file.
void HighscoreModelTest::specialItemAtTheFilePath()
{
    QFETCH(int, kind);
    TestServices t;
    const QString file = t.highscoreFile();
    // One byte above the bound, the smallest size that must be refused.
    const qint64 oversize = HighscoreStore::maxFileBytes + 1;
    const QString made = SpecialFiles::make(SpecialFiles::Kind(kind), file, t.dir.path(), oversize);
    // A non-empty return value means the item could not be made. Where that is because the system
    // does not offer this kind, the row is skipped; any other message fails the test.
    if (SpecialFiles::unavailable(made))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString before = SpecialFiles::describe(file);
    // Only the oversized file is reported when it is read, with its size and the bound. The other
    // kinds are passed over silently at start-up.
    const QStringList readLines = SpecialFiles::Kind(kind) == SpecialFiles::Kind::Oversized
        ? QStringList{QStringLiteral("Highscore-Datei %1 wird nicht gelesen: %2 Bytes, erlaubt sind höchstens %3")
                          .arg(file).arg(oversize).arg(HighscoreStore::maxFileBytes)}
        : QStringList();
    // Opening a pipe can block until its other end is opened, which would stall the whole run.
    // Both watchdogs get this callback together with a limit of one minute, so a wait turns into a
    // failed check.
    const auto release = [&] { SpecialFiles::releasePipes({file, t.dir.filePath(QStringLiteral("elsewhere.pipe"))}); };

    ConsoleRecorder console;
    // Held by pointer because the game is constructed inside the watchdog's block but used after
    // it.
    std::unique_ptr<MemoryGame> game;
    {
        const HangWatchdog watchdog(std::chrono::minutes(1), release);
        game = std::make_unique<MemoryGame>(t.services());
        QVERIFY2(!watchdog.fired(), "the model waited on the highscore file");
    }
    QVERIFY(game->bestTimeScores().isEmpty());
    QCOMPARE(console.lines, readLines);
    // The description from before construction must still fit: starting the game neither moves nor
    // replaces the item.
    QCOMPARE(SpecialFiles::describe(file), before);

    console.lines.clear();
    game->setPlayerName(QStringLiteral("New"));
    Internals::setResult(*game, 42, 0);
    {
        const HangWatchdog watchdog(std::chrono::minutes(1), release);
        Internals::storeSolo(*game);
        QVERIFY2(!watchdog.fired(), "storing waited on the highscore file");
    }
    const QString aside = file + QStringLiteral(".unreadable-20261218-103000");
    // Storing reads the file again before it moves it, so the line about an oversized file appears
    // a second time, ahead of the line about the move.
    QCOMPARE(console.lines, readLines + QStringList{QStringLiteral("Unlesbare Highscore-Datei verschoben nach: ") + aside});
    QCOMPARE(SpecialFiles::describe(aside), before);
    // The folder was renamed with its contents, not replaced by an empty one.
    if (SpecialFiles::Kind(kind) == SpecialFiles::Kind::Folder)
        QCOMPARE(readBytes(aside + QStringLiteral("/inside.txt")), QByteArray("kept"));
    // The move must act on the link itself and leave the device it points to alone.
    if (SpecialFiles::Kind(kind) == SpecialFiles::Kind::LinkToDevice) // the device node is still one
        QCOMPARE(SpecialFiles::describe(SpecialFiles::deviceIn(t.dir.path())), QStringLiteral("character device"));
    const std::optional<QList<HighscoreEntry>> now = HighscoreJson::decode(readBytes(file));
    QVERIFY(now.has_value());
    QCOMPARE(names(*now), QStringList{"New"});
    QCOMPARE(names(game->bestTimeScores()), QStringList{"New"});
    // The lock file went with the append.
    QCOMPARE(QDir(QFileInfo(file).path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             (QStringList{QFileInfo(file).fileName(), QFileInfo(aside).fileName()}));
}

void HighscoreModelTest::resetEmptiesListsAndFile()
{
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({record("solo", "a", 10), record("versus", "b", 10, 1, 1, 1, 0)}));
    MemoryGame game(t.services());
    game.setIsVersusMode(true);
    game.reloadHighscoresForCurrentSettings();
    QCOMPARE(game.bestVersusScores().size(), 1);

    QStringList announced;
    // Connected after the reload, so the list holds only what the reset announces.
    connect(&game, &MemoryGame::bestTimeScoresChanged, this, [&] { announced << "time"; });
    connect(&game, &MemoryGame::bestFailureScoresChanged, this, [&] { announced << "failures"; });
    connect(&game, &MemoryGame::bestVersusScoresChanged, this, [&] { announced << "versus"; });
    game.resetHighscores();
    // All three lists are announced, in this order, although the solo lists were already empty in
    // versus mode.
    QCOMPARE(announced, (QStringList{"time", "failures", "versus"}));
    QVERIFY(game.bestVersusScores().isEmpty());
    QVERIFY(!QFileInfo::exists(t.highscoreFile()));

    Internals::setResult(game, 1, 0, {2, 1});
    game.setPlayerOneName(QStringLiteral("C"));
    game.setPlayerTwoName(QStringLiteral("D"));
    Internals::storeVersus(game);
    // One record, not three: the first result after a reset starts a new file and does not bring
    // back the two old ones.
    QCOMPARE(storedArray(t).size(), 1);
}

void HighscoreModelTest::failedResetKeepsTheFile()
{
    TestServices t;
    writeBytes(t.highscoreFile() + QStringLiteral("/inside"), "x"); // a folder cannot be removed as a file
    MemoryGame game(t.services());
    ConsoleRecorder console;
    game.resetHighscores();
    QCOMPARE(console.lines.size(), 1);
    QVERIFY(console.lines.first().startsWith(QStringLiteral("Fehler beim Zurücksetzen der Highscores: ")));
    QVERIFY(QFileInfo(t.highscoreFile()).isDir());
    // The lists are empty even when the file could not be removed; the console line is the sign of
    // the failure.
    QVERIFY(game.bestTimeScores().isEmpty());
}

void HighscoreModelTest::resetCanBeUndoneForTenSeconds()
{
    TestServices t;
    // Three records for three different boards, of which only "a" shows in the solo list of layout
    // 1; "b" and "c" reveal whether the undo restores the whole file.
    const QList<HighscoreEntry> stored{record("solo", "a", 10), record("solo", "b", 20, 2), record("versus", "c", 10, 1, 1, 1, 0)};
    writeBytes(t.highscoreFile(), HighscoreJson::encode(stored));
    MemoryGame game(t.services());
    QCOMPARE(names(game.bestTimeScores()), QStringList{"a"});
    QVERIFY(!game.canUndoHighscoreReset());
    QSignalSpy offered(&game, &MemoryGame::canUndoHighscoreResetChanged);

    game.resetHighscores();
    QVERIFY(game.bestTimeScores().isEmpty());
    QVERIFY(!QFileInfo::exists(t.highscoreFile()));
    QVERIFY(game.canUndoHighscoreReset());
    // A game finished meanwhile is kept as well.
    Internals::setResult(game, 7, 0, {0, 0});
    game.setPlayerName(QStringLiteral("d"));
    Internals::storeSolo(game);
    QCOMPARE(names(game.bestTimeScores()), QStringList{"d"});
    // One millisecond short of the limit the offer still stands; further down, the full time ends
    // it.
    t.scheduler.advance(MemoryGame::highscoreResetUndoMs - 1);
    QVERIFY(game.canUndoHighscoreReset());

    game.undoHighscoreReset();
    QVERIFY(!game.canUndoHighscoreReset());
    // Undoing merges instead of overwriting: "d" with 7 seconds ranks before the restored "a" with
    // 10. The file then holds the three old records and the new one.
    QCOMPARE(names(game.bestTimeScores()), (QStringList{"d", "a"}));
    QCOMPARE(storedArray(t).size(), 4); // every board's results, not only the lists on show
    // One change when the reset made the offer and one when the undo used it up; storing "d" in
    // between caused none.
    QCOMPARE(offered.count(), 2);

    // Ten seconds after a reset the offer is gone, and with it the undo.
    game.resetHighscores();
    QVERIFY(game.canUndoHighscoreReset());
    t.scheduler.advance(MemoryGame::highscoreResetUndoMs);
    QVERIFY(!game.canUndoHighscoreReset());
    game.undoHighscoreReset();
    QVERIFY(game.bestTimeScores().isEmpty());
    QVERIFY(!QFileInfo::exists(t.highscoreFile()));

    // A reset with nothing to take offers nothing.
    game.resetHighscores();
    QVERIFY(!game.canUndoHighscoreReset());
}

void HighscoreModelTest::folderIsCreatedAgain()
{
    TestServices t;
    MemoryGame game(t.services());
    const QString folder = t.supportDir() + QStringLiteral("/Vendralo");
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(game.highscoreFileURL(), QUrl::fromLocalFile(t.highscoreFile()));
    QVERIFY(QFileInfo(folder).isDir());
    // Removed a second time so that each of the two URL getters has to create the folder by
    // itself.
    QVERIFY(QDir(folder).removeRecursively());
    QCOMPARE(game.highscoreFolderURL(), QUrl::fromLocalFile(folder));
    QVERIFY(QFileInfo(folder).isDir());
}

void HighscoreModelTest::exportWritesAndOpensThePage()
{
    TestServices t;
    writeBytes(t.highscoreFile(), HighscoreJson::encode({record("solo", "Zoe", 90, 2), record("solo", "Al", 50, 1),
                                                          record("versus", "Vic", 70, 1, 1, 3, 5)}));
    Services services = t.services();
    // The locale is set before construction and decides the language attribute of the page,
    // checked below as "de".
    services.locale = QLocale(QLocale::German, QLocale::Switzerland);
    MemoryGame game(services);
    const QList<HighscoreEntry> all = game.loadAllHighscoreEntries();
    // The file order is Zoe, Al, Vic. The export sorts them, layout 1 with 50 and 70 seconds
    // before layout 2, and takes in every layout and mode, unlike the lists on show.
    QCOMPARE(names(all), (QStringList{"Al", "Vic", "Zoe"}));

    game.openHighscoresHTML();
    const QString path = t.supportDir() + QStringLiteral("/Vendralo/highscores.html");
    const QByteArray page = readBytes(path);
    QCOMPARE(page, game.buildHighscoresHTML(all).toUtf8());
    QVERIFY(page.startsWith("<!DOCTYPE html>\n<html lang=\"de\">"));
    QVERIFY(page.contains(qtTrId("highscores_html_title").toUtf8()));
    QVERIFY(page.contains("<td>Vic vs Other</td>"));
    QCOMPARE(t.opener.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
    // Posted work runs first, so an alert still waiting in the scheduler would be counted.
    t.scheduler.runPosted();
    QVERIFY(t.alerts.history().isEmpty());
}

void HighscoreModelTest::exportOfAnUnreadableFileShowsThePlaceholder()
{
    TestServices t;
    writeBytes(t.highscoreFile(), "[{]");
    MemoryGame game(t.services());
    QVERIFY(game.loadAllHighscoreEntries().isEmpty());
    game.openHighscoresHTML();
    const QByteArray page = readBytes(t.supportDir() + QStringLiteral("/Vendralo/highscores.html"));
    // An unreadable file exports like an empty one: a single cell across all six columns instead
    // of an error.
    QVERIFY(page.contains("<td colspan=\"6\">" + qtTrId("highscores_empty").toUtf8() + "</td>"));
    QCOMPARE(readBytes(t.highscoreFile()), QByteArray("[{]")); // exporting never sets aside
}

void HighscoreModelTest::exportFailureShowsTheAlert()
{
    TestServices t;
    const QString path = t.supportDir() + QStringLiteral("/Vendralo/highscores.html");
    // A file inside makes highscores.html a folder, so the page cannot be written there.
    writeBytes(path + QStringLiteral("/inside"), "x");
    MemoryGame game(t.services());
    game.openHighscoresHTML();
    // The page must not be opened after a failed write; the alert takes its place and arrives
    // through the scheduler, hence the runPosted below.
    QVERIFY(t.opener.opened.isEmpty());
    t.scheduler.runPosted();
    QCOMPARE(t.alerts.history().size(), 1);
    const Alert alert = t.alerts.history().first();
    QCOMPARE(alert.message, qtTrId("highscores_export_error_title"));
    QVERIFY(!alert.informativeText.isEmpty());
    QCOMPARE(alert.buttonText, qtTrId("ok"));
}

// The generated moc file is included after this because the class with Q_OBJECT is defined in a
// source file and not in a header.
QTEST_MAIN(HighscoreModelTest)
#include "tst_highscore_model.moc"
