/*
 * Qt Test suite that checks how the settings store reads, writes and falls back, and how the game
 * model derives its layout and deck from it. For a data-driven test the _data slot fills a table,
 * and the slot of the same name runs once for each row. The tests work on an ini file in a
 * temporary folder, change it through a store or as raw bytes, and judge the result through the
 * store itself, a fresh store, the bytes on disk or the captured console lines. Where console
 * output counts, the recorder is created before the store under test, so that lines written while
 * it comes up are caught too.
 */
#include "ConsoleRecorder.h"
#include "MemoryGame.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SpecialFiles.h"
#include "TestServices.h"
#include "Unprivileged.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// The class has no fields and no init or cleanup slots, so each test builds its own folder and
// stores and none depends on another having run. Qt Test finds the tests through moc, which is why
// a new one has to be declared under private slots.
class SettingsTest : public QObject
{
    Q_OBJECT

private slots:
    void typedReads_data();
    void typedReads();
    void defaultsOnEmptyStore();
    void defaultsKeepValuesOfAnyType();
    void layoutTable_data();
    void layoutTable();
    void cardDeckTrimming_data();
    void cardDeckTrimming();
    void garbledFileReadsAsDefaults_data();
    void garbledFileReadsAsDefaults();
    void unreadableFileIsSetAsideBeforeTheWrite_data();
    void unreadableFileIsSetAsideBeforeTheWrite();
    void parsedAsTheFileIsAtTheWrite_data();
    void parsedAsTheFileIsAtTheWrite();
    void valuesPersistAcrossStores();
    void specialItemAtTheSettingsPath_data();
    void specialItemAtTheSettingsPath();
    void fileAtTheSizeBound_data();
    void fileAtTheSizeBound();
    void pipeInPlaceOfTheFileLater();
    void changesOfAnotherStoreAreSeen();
    void changesReachTheFile_data();
    void changesReachTheFile();
    void burstOfChangesEndsWithTheLast();
    void severalChangesInOneCall();
    void changesOfAnotherProcessAreKept();
    void permissionsRefused_data();
    void permissionsRefused();
};

namespace {
// The user's file as bytes, read past the store.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives the same empty array as an empty file, so compare the
    // result with known content rather than reading meaning into emptiness.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What another process does: replaces the file with these bytes.
bool replaceFile(const QString &path, const QByteArray &bytes)
{
    // QSaveFile writes to a temporary file and renames it over the path in commit(), so the store
    // under test meets a new file and never a half-written one. If the open, the write or the
    // commit fails, the old file stays and the function returns false.
    QSaveFile out(path);
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size() && out.commit();
}
} // namespace

// What the store yields for a raw line in the settings file.
void SettingsTest::typedReads_data()
{
    // Each row must stream its values in the order and with the exact types of these columns,
    // hence the explicit qint64 and QByteArray. The last column counts only where hasString is
    // true.
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<float>("real");
    QTest::addColumn<bool>("hasString");
    QTest::addColumn<QString>("string");

    QTest::newRow("absent") << QByteArray() << qint64(0) << 0.0f << false << QString();
    QTest::newRow("integer") << QByteArray("Key=7") << qint64(7) << 7.0f << true << QStringLiteral("7");
    QTest::newRow("negative") << QByteArray("Key=-3") << qint64(-3) << -3.0f << true << QStringLiteral("-3");
    // The integer read drops the fraction instead of rounding it: 12.75 gives 12, not 13.
    QTest::newRow("real") << QByteArray("Key=12.75") << qint64(12) << 12.75f << true << QStringLiteral("12.75");
    QTest::newRow("word") << QByteArray("Key=Kids") << qint64(0) << 0.0f << true << QStringLiteral("Kids");
    // A key with nothing after the equals sign is present: it yields an empty string, unlike the
    // absent key, which yields no string at all.
    QTest::newRow("empty") << QByteArray("Key=") << qint64(0) << 0.0f << true << QString();
    // The word true counts as 1 for the integer read, but the float read knows only numbers and
    // gives 0.
    QTest::newRow("true") << QByteArray("Key=true") << qint64(1) << 0.0f << true << QStringLiteral("true");
    // QSettings splits an unquoted value at commas into a string list. The store reports that as
    // no string, and as 0 for both number reads.
    QTest::newRow("list") << QByteArray("Key=a, b") << qint64(0) << 0.0f << false << QString();
    // 23 digits do not fit a qint64, which ends near 9.2e18, so the integer read gives 0 rather
    // than a clamped value, while a float can still hold about 1e23.
    QTest::newRow("huge") << QByteArray("Key=99999999999999999999999") << qint64(0) << 1e23f << true
                          << QStringLiteral("99999999999999999999999");
}

void SettingsTest::typedReads()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, integer);
    QFETCH(float, real);
    QFETCH(bool, hasString);
    QFETCH(QString, string);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // QSettings keeps keys without a group under [General] in an ini file, so this line is found
    // as plain "Key". The file is closed before the store is created, which puts the buffered
    // bytes on disk in time.
    f.write("[General]\n" + line + "\n");
    f.close();

    SettingsStore store(path);
    QCOMPARE(store.integer(QStringLiteral("Key")), integer);
    QCOMPARE(store.floatValue(QStringLiteral("Key")), real);
    const std::optional<QString> s = store.string(QStringLiteral("Key"));
    // A failing QCOMPARE returns from the test, so the optional is dereferenced below only when it
    // is known to hold a value.
    QCOMPARE(s.has_value(), hasString);
    if (hasString)
        QCOMPARE(*s, string);
}

void SettingsTest::defaultsOnEmptyStore()
{
    TestServices t;
    // The model's own fallbacks are not what is tested first here: this call writes the defaults
    // into the store, and the comparisons below read them back from it.
    createDefaultSettings(*t.settings);
    SettingsStore &s = *t.settings;
    QCOMPARE(s.integer(SettingsKeys::amountCards), 1);
    QCOMPARE(s.integer(SettingsKeys::amountRounds), 1);
    QCOMPARE(s.string(SettingsKeys::cardDeck).value(), QStringLiteral("Cyberpunk"));
    QCOMPARE(s.integer(SettingsKeys::playSounds), 1);
    QCOMPARE(s.integer(SettingsKeys::volumeSound), 50);
    QCOMPARE(s.integer(SettingsKeys::launchInFullscreen), 0);
    QCOMPARE(s.integer(SettingsKeys::removeMatch), 0);
    QCOMPARE(s.integer(SettingsKeys::vendraloAlbum), 0);
    // Nothing registers the running-game flag.
    QVERIFY(!s.contains(SettingsKeys::gameIsActive));

    MemoryGame game(t.services());
    // The default amountCards of 1 stands for 4 columns by 3 rows, that is 12 cards or 6 pairs.
    QCOMPARE(game.cardColumns(), 4);
    QCOMPARE(game.cardRows(), 3);
    QCOMPARE(game.pairsPerRound(), 6);
    QCOMPARE(game.cardDeck(), QStringLiteral("Cyberpunk"));
}

void SettingsTest::defaultsKeepValuesOfAnyType()
{
    TestServices t;
    SettingsStore &s = *t.settings;
    // Values of the wrong type on purpose: text under a key read as a number, and a number under a
    // key read as text. The defaults go by whether a key exists, not by whether its value makes
    // sense, so both must survive.
    s.setString(SettingsKeys::amountCards, QStringLiteral("many"));
    s.setInteger(SettingsKeys::cardDeck, 42);
    s.setInteger(SettingsKeys::playSounds, 0);
    // An empty string is still a stored value, so the default volume of 50 must not replace it.
    s.setString(SettingsKeys::volumeSound, QString());
    createDefaultSettings(s);

    // A second store reads the file itself, so the comparisons show what was written and not just
    // what the first store holds in memory.
    SettingsStore reread(s.fileName());
    QCOMPARE(reread.string(SettingsKeys::amountCards).value(), QStringLiteral("many"));
    QCOMPARE(reread.integer(SettingsKeys::cardDeck), 42);
    QCOMPARE(reread.integer(SettingsKeys::playSounds), 0);
    QCOMPARE(reread.string(SettingsKeys::volumeSound).value(), QString());
    // Keys that were missing got their defaults.
    QCOMPARE(reread.integer(SettingsKeys::amountRounds), 1);
    QCOMPARE(reread.integer(SettingsKeys::launchInFullscreen), 0);
}

void SettingsTest::layoutTable_data()
{
    QTest::addColumn<qint64>("amountCards");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("pairs");
    QTest::addColumn<int>("layoutIndex");

    // Values below 1 act like 1 and values above 6 act like 6, so every stored number leads to one
    // of six layouts.
    QTest::newRow("-3") << qint64(-3) << 4 << 3 << 6 << 1;
    QTest::newRow("0") << qint64(0) << 4 << 3 << 6 << 1;
    QTest::newRow("1") << qint64(1) << 4 << 3 << 6 << 1;
    QTest::newRow("2") << qint64(2) << 4 << 4 << 8 << 2;
    QTest::newRow("3") << qint64(3) << 5 << 4 << 10 << 3;
    QTest::newRow("4") << qint64(4) << 6 << 4 << 12 << 4;
    QTest::newRow("5") << qint64(5) << 7 << 4 << 14 << 5;
    QTest::newRow("6") << qint64(6) << 8 << 5 << 20 << 6;
    QTest::newRow("9") << qint64(9) << 8 << 5 << 20 << 6;
    // This number needs more than 32 bits. Cut down to an int before the clamping it would become
    // -727379968 and end up as the smallest layout with 6 pairs, instead of the largest with 20.
    QTest::newRow("huge") << qint64(1000000000000) << 8 << 5 << 20 << 6;
}

void SettingsTest::layoutTable()
{
    QFETCH(qint64, amountCards);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(int, pairs);
    QFETCH(int, layoutIndex);

    TestServices t;
    t.settings->setInteger(SettingsKeys::amountCards, amountCards);
    MemoryGame game(t.services());
    QCOMPARE(game.cardColumns(), columns);
    QCOMPARE(game.cardRows(), rows);
    QCOMPARE(game.pairsPerRound(), pairs);
    // Every card needs a partner, so the grid must hold exactly two cards per pair with no gap,
    // for example 7 * 4 = 28 = 2 * 14.
    QCOMPARE(game.cardColumns() * game.cardRows(), 2 * game.pairsPerRound());
    QCOMPARE(layoutIndexFor(amountCards), layoutIndex);

    // Read afresh at every access: no restart of the model needed.
    t.settings->setInteger(SettingsKeys::amountCards, 6);
    QCOMPARE(game.pairsPerRound(), 20);
}

void SettingsTest::cardDeckTrimming_data()
{
    // Separates a key that was never written from one that holds an empty string. The first falls
    // back to the default deck, the second stays empty, and so does a value that is blank after
    // trimming.
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("deck");

    QTest::newRow("missing") << false << QString() << QStringLiteral("Cyberpunk");
    QTest::newRow("plain") << true << QStringLiteral("80s") << QStringLiteral("80s");
    QTest::newRow("blanks and newline") << true << QStringLiteral("  Kids\n") << QStringLiteral("Kids");
    // The no-break space U+00A0 counts as white space for the trimming as well, not only the ASCII
    // blanks.
    QTest::newRow("tabs and no-break space") << true << QStringLiteral("\t70s\u00a0") << QStringLiteral("70s");
    QTest::newRow("inner blank kept") << true << QStringLiteral(" iPhoto: My Trip ") << QStringLiteral("iPhoto: My Trip");
    QTest::newRow("only blanks") << true << QStringLiteral("   ") << QString();
    QTest::newRow("empty") << true << QString() << QString();
}

void SettingsTest::cardDeckTrimming()
{
    QFETCH(bool, stored);
    QFETCH(QString, value);
    QFETCH(QString, deck);

    TestServices t;
    if (stored)
        t.settings->setString(SettingsKeys::cardDeck, value);
    MemoryGame game(t.services());
    QCOMPARE(game.cardDeck(), deck);
}

void SettingsTest::garbledFileReadsAsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the content starts with a zero byte. Without it the constructor
    // would take the literal as a C string and stop at once, leaving an empty array.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02", 10);
    QTest::newRow("no section, odd lines") << QByteArray("AmountCards\n=\n[\nCardDeck=\"unterminated\n");
    QTest::newRow("wrong types") << QByteArray("[General]\nAmountCards=@Variant(\\0\\0\\0\\x7f)\nAmountRounds=lots\nCardDeck=@ByteArray(x)\n");
}

void SettingsTest::garbledFileReadsAsDefaults()
{
    QFETCH(QByteArray, content);
    TestServices t;
    QFile f(t.settings->fileName());
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    Services s = t.services();
    // Created after the bytes are on disk, so its first read meets the bad content. It is also
    // declared before the game, which holds a pointer to it through the services, and is therefore
    // destroyed after it.
    SettingsStore store(t.settings->fileName());
    s.settings = &store;
    MemoryGame game(s);
    // None of these files holds a usable layout or deck: the readers fall back.
    QCOMPARE(game.pairsPerRound(), 6);
    QVERIFY(!game.isGameActive());
    // Writing the defaults over such a file must work and must leave the layout unchanged. The
    // fresh store below proves that they reached the disk.
    createDefaultSettings(store);
    QCOMPARE(game.pairsPerRound(), 6);
    QCOMPARE(SettingsStore(store.fileName()).integer(SettingsKeys::playSounds), 1);
}

void SettingsTest::unreadableFileIsSetAsideBeforeTheWrite_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("linked"); // the file is the user's link to a file kept elsewhere
    QTest::addColumn<bool>("setAside");
    const QByteArray binary("\x00\xff\xfe[[[=\n\x01\x02", 10);
    const QByteArray valid("[General]\nAmountCards=3\nCardDeck=Kids\n");
    QTest::newRow("binary") << binary << false << true;
    // The closing bracket of the section header is missing and one line has no equals sign, so the
    // file does not parse although it looks like text.
    QTest::newRow("odd lines") << QByteArray("[General\nAmountCards=3\njust words\n") << false << true;
    QTest::newRow("a link to a garbled file") << binary << true << true;
    QTest::newRow("a link to a valid file") << valid << true << false;
    QTest::newRow("a valid file") << valid << false << false;
}

// A file that does not parse is moved aside whole, with a console line, before
// the first change is written; a valid one, linked or not, is written as before.
void SettingsTest::unreadableFileIsSetAsideBeforeTheWrite()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, linked);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Vendralo"));
    const QString path = folder + QStringLiteral("/Vendralo.ini");
    const QString kept = dir.filePath(QStringLiteral("dotfiles/Vendralo.ini"));
    QVERIFY(QDir().mkpath(folder) && QDir().mkpath(QFileInfo(kept).path()));
    // For the linked rows the content goes to the target in the other folder, and the link at the
    // settings path is made afterwards.
    QVERIFY(replaceFile(linked ? kept : path, content));
    if (linked)
        QVERIFY(QFile::link(kept, path));

    ConsoleRecorder console;
    {
        SettingsStore store(path);
        store.setInteger(SettingsKeys::amountRounds, 5);
        // The second change meets the file that the first one has just written. It must not cause
        // another move, so one file set aside and one console line are expected below for two
        // changes.
        store.setInteger(SettingsKeys::amountRounds, 6);
    }
    QCOMPARE(SettingsStore(path).integer(SettingsKeys::amountRounds), 6);
    // The System and Hidden filters make the listing show broken links and hidden entries too, so
    // an item set aside in an odd state is still counted.
    const QStringList aside = QDir(folder).entryList({QStringLiteral("Vendralo.ini.unreadable-*")},
                                                     QDir::AllEntries | QDir::System | QDir::Hidden);
    if (!setAside) {
        QCOMPARE(console.lines, QStringList());
        QVERIFY(aside.isEmpty());
        // A valid file reached through a link has to be written through that link: replacing the
        // link with a plain file would cut the user's own copy off from later changes.
        QCOMPARE(QFileInfo(path).isSymLink(), linked);
        QCOMPARE(SettingsStore(path).integer(SettingsKeys::amountCards), 3);
        return;
    }
    QCOMPARE(aside.size(), 1);
    const QString moved = folder + QLatin1Char('/') + aside.first();
    QCOMPARE(console.lines, QStringList{QStringLiteral("Unlesbare Einstellungsdatei verschoben nach: ") + moved});
    // The suffix is eight digits, a dash and six digits. The pattern is anchored at both ends, so
    // nothing may follow them.
    QVERIFY(QRegularExpression(QStringLiteral("^Vendralo\\.ini\\.unreadable-\\d{8}-\\d{6}$")).match(aside.first()).hasMatch());
    // Whole, as it was: the link itself when it was one, its file untouched.
    QCOMPARE(QFileInfo(moved).isSymLink(), linked);
    QCOMPARE(fileBytes(moved), content);
    if (linked)
        QCOMPARE(fileBytes(kept), content);
    // After the move a plain file takes the place at the settings path, also where a link stood
    // before.
    QVERIFY(!QFileInfo(path).isSymLink());
}

void SettingsTest::parsedAsTheFileIsAtTheWrite_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after"); // what another process leaves before the change
    QTest::addColumn<bool>("setAside");
    const QByteArray garbled("[General\nAmountCards=3\njust words\n");
    const QByteArray valid("[General]\nAmountCards=3\nCardDeck=Kids\n");
    QTest::newRow("garbled, then put right") << garbled << valid << false;
    QTest::newRow("valid, then garbled") << valid << garbled << true;
    // The bad line sits in a section that the settings do not use, and the file still counts as
    // not parsing as a whole.
    QTest::newRow("a section garbled later") << valid << QByteArray("[General]\nAmountCards=3\n[Other]\njust words\n") << true;
}

// Whether a file is set aside follows the file as it is when the change is
// written, not as the store first read it.
void SettingsTest::parsedAsTheFileIsAtTheWrite()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    QFETCH(bool, setAside);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    QVERIFY(replaceFile(path, before));
    ConsoleRecorder console;
    SettingsStore store(path);
    // This holds for the garbled start too: reading takes what it can from a file that does not
    // parse and moves nothing. Only a write sets the file aside, which is why the console is
    // checked after the change below.
    QCOMPARE(store.integer(SettingsKeys::amountCards), 3);
    QVERIFY(replaceFile(path, after));
    QCOMPARE(store.integer(SettingsKeys::amountCards), 3);
    // The change is made after the file was replaced and read again, so the decision has to rest
    // on the new bytes. In the first row a store that remembered its first, garbled read would
    // wrongly move the valid file away.
    store.setInteger(SettingsKeys::amountRounds, 2);
    const QStringList aside = QDir(dir.path()).entryList({QStringLiteral("Vendralo.ini.unreadable-*")});
    QCOMPARE(aside.size(), setAside ? 1 : 0);
    QCOMPARE(console.lines.size(), setAside ? 1 : 0);
    if (setAside)
        QCOMPARE(fileBytes(dir.filePath(aside.first())), after);
    const SettingsStore reread(path);
    // AmountCards was never set through the store. It has to be carried over from the old file,
    // even when that file was set aside and a new one was begun.
    QCOMPARE(reread.integer(SettingsKeys::amountCards), 3);
    QCOMPARE(reread.integer(SettingsKeys::amountRounds), 2);
    // The rows that are set aside end with a file that has no CardDeck line, so the deck can be
    // expected only in the other row.
    if (!setAside)
        QCOMPARE(reread.string(SettingsKeys::cardDeck).value_or(QString()), QStringLiteral("Kids"));
}

void SettingsTest::valuesPersistAcrossStores()
{
    TestServices t;
    t.settings->setInteger(SettingsKeys::gameIsActive, 1);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("iPhoto: Ferien"));
    // The first store is still alive here, so the values must already be in the file and cannot
    // depend on its destructor.
    SettingsStore other(t.settings->fileName());
    QCOMPARE(other.integer(SettingsKeys::gameIsActive), 1);
    QCOMPARE(other.string(SettingsKeys::cardDeck).value(), QStringLiteral("iPhoto: Ferien"));
}

void SettingsTest::specialItemAtTheSettingsPath_data()
{
    QTest::addColumn<int>("kind");
    // One row per kind of item. The kind travels as an int, so the test casts it back before use.
    for (const auto &[name, kind] : SpecialFiles::all())
        QTest::newRow(name) << int(kind);
}

// A pipe, a link to a device, a socket, a folder or an oversized file where
// the settings file belongs: the store comes up on defaults with one console
// line, keeps its changes for the session and leaves the item as it is; once
// the item is gone, the session's settings become the file.
void SettingsTest::specialItemAtTheSettingsPath()
{
    QFETCH(int, kind);
    TestServices t;
    const QString path = t.dir.filePath(QStringLiteral("config/Vendralo/Vendralo.ini"));
    // The smallest size that is refused: one byte above the bound.
    const qint64 oversize = SettingsStore::maxFileBytes + 1;
    const QString made = SpecialFiles::make(SpecialFiles::Kind(kind), path, t.dir.path(), oversize);
    // Not every system can create every kind of item. Such a row is skipped with the reason, while
    // any other message is a failure of the set-up.
    if (SpecialFiles::unavailable(made))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const QString before = SpecialFiles::describe(path);
    const QString line = SpecialFiles::Kind(kind) == SpecialFiles::Kind::Oversized
        ? QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: %2 Bytes, erlaubt sind höchstens %3. "
                         "Die Einstellungen gelten nur bis zum Beenden.").arg(path).arg(oversize).arg(SettingsStore::maxFileBytes)
        : QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: keine reguläre Datei. "
                         "Die Einstellungen gelten nur bis zum Beenden.").arg(path);

    ConsoleRecorder console;
    {
        // Opening a pipe that has no partner blocks, so a store that opened it would hang the
        // whole run. After a minute the watchdog releases the pipes and the test fails through
        // fired() instead. It has to exist before the store, whose constructor may already touch
        // the path.
        const HangWatchdog watchdog(std::chrono::minutes(1), [&] {
            SpecialFiles::releasePipes({path, t.dir.filePath(QStringLiteral("elsewhere.pipe"))});
        });
        SettingsStore store(path);
        createDefaultSettings(store);
        Services services = t.services();
        services.settings = &store;
        MemoryGame game(services);
        QCOMPARE(game.pairsPerRound(), 6);
        QCOMPARE(game.cardDeck(), QStringLiteral("Cyberpunk"));
        QCOMPARE(store.integer(SettingsKeys::volumeSound), 50);
        // The change cannot go to the file, yet the model sees it at once: amountCards 3 means 5
        // by 4 cards, so 10 pairs.
        store.setInteger(SettingsKeys::amountCards, 3);
        QCOMPARE(game.pairsPerRound(), 10);
        QCOMPARE(store.fileName(), path);
        QVERIFY2(!watchdog.fired(), "the settings store waited on its file");

        // One line for the whole session, although the defaults and the change above were all kept
        // from the file.
        QCOMPARE(console.lines, QStringList{line});
        QCOMPARE(SpecialFiles::describe(path), before);
        if (SpecialFiles::Kind(kind) == SpecialFiles::Kind::LinkToDevice) // the device node is still one
            QCOMPARE(SpecialFiles::describe(SpecialFiles::deviceIn(t.dir.path())), QStringLiteral("character device"));
        if (SpecialFiles::Kind(kind) == SpecialFiles::Kind::Folder) {
            QFile inside(path + QStringLiteral("/inside.txt"));
            QVERIFY(inside.open(QIODevice::ReadOnly));
            QCOMPARE(inside.readAll(), QByteArray("kept"));
        }

        // The user takes the item away: the next change writes a real file.
        if (SpecialFiles::Kind(kind) == SpecialFiles::Kind::Folder)
            QVERIFY(QDir(path).removeRecursively());
        else
            QVERIFY(QFile::remove(path));
        // This single change has to bring the earlier ones with it: the reread below expects
        // amountCards 3 and the default for playSounds, both set while the item was still in the
        // way.
        store.setInteger(SettingsKeys::amountRounds, 4);
        QVERIFY(!watchdog.fired());
    }
    QCOMPARE(console.lines, QStringList{line});
    // Only the first 8 characters are compared, the length of "file of ", so the rest of the
    // description does not matter.
    QCOMPARE(SpecialFiles::describe(path).left(8), QStringLiteral("file of "));
    const SettingsStore reread(path);
    QCOMPARE(reread.integer(SettingsKeys::amountCards), 3);
    QCOMPARE(reread.integer(SettingsKeys::amountRounds), 4);
    QCOMPARE(reread.integer(SettingsKeys::playSounds), 1);
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Vendralo.ini")});
}

void SettingsTest::fileAtTheSizeBound_data()
{
    QTest::addColumn<qint64>("extra");
    QTest::addColumn<bool>("read");
    QTest::newRow("exactly the bound") << qint64(0) << true;
    QTest::newRow("one byte more") << qint64(1) << false;
}

// A real settings file padded with a comment to the bound still reads; one
// byte more is refused unread and left as it is.
void SettingsTest::fileAtTheSizeBound()
{
    QFETCH(qint64, extra);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    QByteArray content("[General]\nAmountCards=5\n;");
    // The text so far is 25 bytes long, so maxFileBytes + extra - 26 filler bytes and the final
    // newline bring the file to exactly maxFileBytes + extra. The semicolon before them makes the
    // filler a comment that changes no setting.
    content += QByteArray(SettingsStore::maxFileBytes + extra - content.size() - 1, 'x') + '\n';
    QCOMPARE(qint64(content.size()), SettingsStore::maxFileBytes + extra);
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(content), content.size());
    f.close();

    ConsoleRecorder console;
    SettingsStore store(path);
    // The refused file gives 0, the value of a missing key, and not 1, since the defaults were not
    // written in this test.
    QCOMPARE(store.integer(SettingsKeys::amountCards), read ? 5 : 0);
    QCOMPARE(console.lines.size(), read ? 0 : 1);
    store.setInteger(SettingsKeys::amountRounds, 2);
    QCOMPARE(store.integer(SettingsKeys::amountRounds), 2);
    if (read) {
        const SettingsStore reread(path);
        QCOMPARE(reread.integer(SettingsKeys::amountCards), 5);
        QCOMPARE(reread.integer(SettingsKeys::amountRounds), 2);
    } else {
        QCOMPARE(QFileInfo(path).size(), qint64(content.size()));
    }
}

// The file is replaced by a pipe while the game runs, right after a change:
// neither QSettings' own sync from the event loop nor the next read opens it,
// and what the session set stays in effect.
void SettingsTest::pipeInPlaceOfTheFileLater()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    ConsoleRecorder console;
    SettingsStore store(path);
    store.setInteger(SettingsKeys::amountCards, 3);
    // The path has to be free before the pipe can be made there. The value 3 is from now on held
    // only by the store.
    QVERIFY(QFile::remove(path));
    const QString made = SpecialFiles::make(SpecialFiles::Kind::Pipe, path, dir.path());
    if (SpecialFiles::unavailable(made))
        QSKIP(qPrintable(made));
    QVERIFY2(made.isEmpty(), qPrintable(made));
    const HangWatchdog watchdog(std::chrono::minutes(1), [&] { SpecialFiles::releasePipes({path}); });
    // Runs whatever the change above has queued in the event loop, where a delayed sync would
    // touch the pipe.
    QCoreApplication::processEvents();
    QCOMPARE(store.integer(SettingsKeys::amountCards), 3);
    store.setInteger(SettingsKeys::amountRounds, 2);
    QCoreApplication::processEvents();
    QCOMPARE(store.integer(SettingsKeys::amountRounds), 2);
    QVERIFY2(!watchdog.fired(), "the settings store waited on its file");
    QCOMPARE(console.lines, QStringList{QStringLiteral("Einstellungsdatei %1 wird nicht benutzt: keine reguläre Datei. "
                                                       "Die Einstellungen gelten nur bis zum Beenden.").arg(path)});
    QCOMPARE(SpecialFiles::describe(path), QStringLiteral("pipe"));
}

// Two stores on one file, as two processes of the game have: a change made
// through one is read through the other at its next read.
void SettingsTest::changesOfAnotherStoreAreSeen()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    // Both stores are opened before the file exists, so the second one must notice that the file
    // has appeared, not only that it has changed.
    SettingsStore first(path);
    SettingsStore second(path);
    first.setInteger(SettingsKeys::gameIsActive, 1);
    QCOMPARE(second.integer(SettingsKeys::gameIsActive), 1);
    second.setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    QCOMPARE(first.string(SettingsKeys::cardDeck).value(), QStringLiteral("Kids"));
    QCOMPARE(first.integer(SettingsKeys::gameIsActive), 1); // kept under the other's change
}

// A change is in the file when the setter returns, whether the store lives on
// or goes at once.
void SettingsTest::changesReachTheFile_data()
{
    QTest::addColumn<bool>("destroy");
    QTest::newRow("store kept") << false;
    QTest::newRow("store destroyed") << true;
}

void SettingsTest::changesReachTheFile()
{
    QFETCH(bool, destroy);
    QTemporaryDir dir;
    // The folder Vendralo does not exist yet, so the first change also has to create it.
    const QString path = dir.filePath(QStringLiteral("Vendralo/Vendralo.ini"));
    auto store = std::make_unique<SettingsStore>(path);
    store->setInteger(SettingsKeys::gameIsActive, 1);
    store->setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    store->remove(SettingsKeys::gameIsActive);
    store->setInteger(SettingsKeys::amountCards, 4);
    QCOMPARE(store->integer(SettingsKeys::amountCards), 4); // read at once, written or not
    if (destroy)
        store.reset();
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(bytes.contains("AmountCards=4\n"), bytes.constData());
    QVERIFY2(bytes.contains("CardDeck=Kids\n"), bytes.constData());
    QVERIFY2(!bytes.contains("GameIsActive"), bytes.constData());
    // Nothing left beside the file: no lock, no temporary file.
    QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("Vendralo.ini")});
}

// Changes in quick succession, as the game makes them at each turn: every read
// sees the newest value and the file ends with the last one.
void SettingsTest::burstOfChangesEndsWithTheLast()
{
    constexpr int changes = 100;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    SettingsStore store(path);
    for (int i = 1; i <= changes; ++i) {
        // Two separate writes per turn, so the file is rewritten 200 times, and the read in
        // between must not bring back an older state.
        store.setInteger(QStringLiteral("Counter"), i);
        store.setString(QStringLiteral("Name"), QStringLiteral("Player %1").arg(i));
        QCOMPARE(store.integer(QStringLiteral("Counter")), i);
    }
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(bytes.contains("Counter=100\n"), bytes.constData());
    QVERIFY2(bytes.contains("Name=Player 100\n"), bytes.constData());
    QCOMPARE(SettingsStore(path).integer(QStringLiteral("Counter")), changes);
}

// Several changes in one call, as the defaults are written: each reaches the
// file, an invalid value removes its key, and what was there stays.
void SettingsTest::severalChangesInOneCall()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    SettingsStore store(path);
    store.setString(SettingsKeys::cardDeck, QStringLiteral("Kids"));
    store.setInteger(SettingsKeys::gameIsActive, 1);
    // The three changes go in as one list. The deck set before is not among them and must still be
    // in the file afterwards.
    store.set({{SettingsKeys::amountCards, qint64(4)},
               {SettingsKeys::volumeSound, qint64(30)},
               {SettingsKeys::gameIsActive, QVariant()}});
    const QByteArray bytes = fileBytes(path);
    for (const char *line : {"AmountCards=4\n", "VolumeSound=30\n", "CardDeck=Kids\n"})
        QVERIFY2(bytes.contains(line), bytes.constData());
    QVERIFY2(!bytes.contains("GameIsActive"), bytes.constData());
    QVERIFY(!store.contains(SettingsKeys::gameIsActive));
}

// Another process changes the file: the store reads that change, and its own
// next write keeps it.
void SettingsTest::changesOfAnotherProcessAreKept()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Vendralo.ini"));
    SettingsStore store(path);
    store.setInteger(SettingsKeys::amountCards, 2);
    QVERIFY(replaceFile(path, "[General]\nAmountCards=2\nAmountRounds=3\n"));
    // The store has already read and written this file, so it must notice the replacement instead
    // of answering from what it remembers.
    QCOMPARE(store.integer(SettingsKeys::amountRounds), 3);

    QVERIFY(replaceFile(path, "[General]\nAmountCards=2\nAmountRounds=3\nCardDeck=70s\n"));
    store.setInteger(SettingsKeys::removeMatch, 1); // on top of the other's change, read or not
    const QByteArray bytes = fileBytes(path);
    QVERIFY2(bytes.contains("CardDeck=70s\n"), bytes.constData());
    QVERIFY2(bytes.contains("RemoveMatch=1\n"), bytes.constData());
    QCOMPARE(store.string(SettingsKeys::cardDeck).value(), QStringLiteral("70s"));
    QCOMPARE(store.integer(SettingsKeys::removeMatch), 1);
}

void SettingsTest::permissionsRefused_data()
{
    QTest::addColumn<bool>("fileReadable"); // else the file is write-only; readable, it and its folder are read-only
    QTest::addColumn<qint64>("cards");      // what the store reads of the file
    QTest::addColumn<QString>("line");      // how the one console line starts
    // The %1 is left open here and filled with the path in the test, since the temporary folder
    // does not exist yet when the table is built.
    QTest::newRow("folder that cannot be written")
        << true << qint64(3) << QStringLiteral("Fehler beim Speichern der Einstellungen %1: ");
    QTest::newRow("file that cannot be read")
        << false << qint64(0) << QStringLiteral("Einstellungsdatei %1 kann nicht gelesen werden: ");
}

// A folder the user may not write, or a file the user may not read: the change
// holds for the session, the file stays as it was, and one console line says
// so, not one for every change.
void SettingsTest::permissionsRefused()
{
    QFETCH(bool, fileReadable);
    QFETCH(qint64, cards);
    QFETCH(QString, line);
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("Vendralo"));
    const QString path = folder + QStringLiteral("/Vendralo.ini");
    QVERIFY(QDir().mkpath(folder));
    const QByteArray before("[General]\nAmountCards=3\n");
    QVERIFY(replaceFile(path, before));
    if (fileReadable) {
        // Without write permission on the folder no file can be created or renamed in it, so
        // writing a new file and swapping it in is ruled out as well as writing in place.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner));
    } else {
        QVERIFY(QFile::setPermissions(path, QFileDevice::WriteOwner));
    }

    QStringList lines;
    // Start at -1, a value that no row expects, so a block that never ran cannot pass for the 0 of
    // the unreadable file.
    qint64 read = -1;
    qint64 readCards = -1;
    // The permission bits do not hold back root, so the store has to run as an ordinary user. The
    // results are only collected inside, because a failing QCOMPARE would return from the lambda
    // and not from the test.
    QVERIFY(runAsUnprivilegedUser({dir.path()}, [&] {
        ConsoleRecorder console;
        SettingsStore store(path);
        readCards = store.integer(SettingsKeys::amountCards);
        store.setInteger(SettingsKeys::amountRounds, 4);
        store.setInteger(SettingsKeys::amountRounds, 5);
        read = store.integer(SettingsKeys::amountRounds);
        // Copied out before the recorder goes out of scope at the end of the block.
        lines = console.lines;
    }));
    QCOMPARE(readCards, cards);
    QCOMPARE(read, 5);
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(line.arg(path)), qPrintable(lines.first()));
    QVERIFY2(lines.first().endsWith(QStringLiteral(". Die Einstellungen gelten nur bis zum Beenden.")),
             qPrintable(lines.first()));
    QCOMPARE(fileBytes(path), before);
    // Gives the owner write access to the folder again, without which the temporary folder could
    // not be cleared away.
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Provides a main with a QCoreApplication, enough for the event loop used above, and needs no
// display.
QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
