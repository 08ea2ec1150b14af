/*
 * Pins down what settings files of all kinds mean to the store and to the game. The first tests
 * read raw values through SettingsStore and check how createDefaultSettings() fills gaps without
 * replacing what is there. The next build a MemoryGame on the same settings and check the layout
 * and deck it derives from them, with values out of range, padded with blanks or unreadable.
 * Several tests open a second store on the same file, to see what a later reader would get.
 */
#include "MemoryGame.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "TestServices.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
    void valuesPersistAcrossStores();
};

// What the store yields for a raw line in the settings file.
void SettingsTest::typedReads_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("integer");
    QTest::addColumn<float>("real");
    QTest::addColumn<bool>("hasString");
    QTest::addColumn<QString>("string");

    // With no Key line in the file the numbers read as 0, and the string is reported as having no
    // value. That sets it apart from the "empty" row, where the string exists but holds nothing.
    QTest::newRow("absent") << QByteArray() << qint64(0) << 0.0f << false << QString();
    QTest::newRow("integer") << QByteArray("Key=7") << qint64(7) << 7.0f << true << QStringLiteral("7");
    QTest::newRow("negative") << QByteArray("Key=-3") << qint64(-3) << -3.0f << true << QStringLiteral("-3");
    // The integer read drops the fraction: 12.75 gives 12, not 13.
    QTest::newRow("real") << QByteArray("Key=12.75") << qint64(12) << 12.75f << true << QStringLiteral("12.75");
    QTest::newRow("word") << QByteArray("Key=Kids") << qint64(0) << 0.0f << true << QStringLiteral("Kids");
    QTest::newRow("empty") << QByteArray("Key=") << qint64(0) << 0.0f << true << QString();
    // The word true counts as 1 for the integer read but as 0 for the float read.
    QTest::newRow("true") << QByteArray("Key=true") << qint64(1) << 0.0f << true << QStringLiteral("true");
    // QSettings splits an unquoted value at the comma into a list, and a list is not handed out as
    // a string.
    QTest::newRow("list") << QByteArray("Key=a, b") << qint64(0) << 0.0f << false << QString();
    // Too large for 64 bits, so the integer read gives 0 instead of the largest value. The float
    // can still hold it, rounded to 1e23.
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
    // QSettings shows the keys of the General section without a prefix, so the store finds this
    // one as plain "Key".
    f.write("[General]\n" + line + "\n");
    // The content has to be written out before the store opens the file.
    f.close();

    SettingsStore store(path);
    QCOMPARE(store.integer(QStringLiteral("Key")), integer);
    QCOMPARE(store.floatValue(QStringLiteral("Key")), real);
    const std::optional<QString> s = store.string(QStringLiteral("Key"));
    QCOMPARE(s.has_value(), hasString);
    // The optional may be dereferenced only in rows that promise a string.
    if (hasString)
        QCOMPARE(*s, string);
}

void SettingsTest::defaultsOnEmptyStore()
{
    TestServices t;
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

    // Layout 1 is 4 by 3, which makes 12 cards or 6 pairs.
    MemoryGame game(t.services());
    QCOMPARE(game.cardColumns(), 4);
    QCOMPARE(game.cardRows(), 3);
    QCOMPARE(game.pairsPerRound(), 6);
    QCOMPARE(game.cardDeck(), QStringLiteral("Cyberpunk"));
}

void SettingsTest::defaultsKeepValuesOfAnyType()
{
    TestServices t;
    SettingsStore &s = *t.settings;
    // A word where a number belongs and a number where a text belongs: a key that is present
    // counts as set, whatever its type. The empty volume below counts too.
    s.setString(SettingsKeys::amountCards, QStringLiteral("many"));
    s.setInteger(SettingsKeys::cardDeck, 42);
    s.setInteger(SettingsKeys::playSounds, 0);
    s.setString(SettingsKeys::volumeSound, QString());
    createDefaultSettings(s);

    // Reads through a second store on the same file, so the values don't just live in the first
    // object.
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

    // Values below 1 use layout 1 and values above 6 use layout 6.
    QTest::newRow("-3") << qint64(-3) << 4 << 3 << 6 << 1;
    QTest::newRow("0") << qint64(0) << 4 << 3 << 6 << 1;
    QTest::newRow("1") << qint64(1) << 4 << 3 << 6 << 1;
    QTest::newRow("2") << qint64(2) << 4 << 4 << 8 << 2;
    QTest::newRow("3") << qint64(3) << 5 << 4 << 10 << 3;
    QTest::newRow("4") << qint64(4) << 6 << 4 << 12 << 4;
    QTest::newRow("5") << qint64(5) << 7 << 4 << 14 << 5;
    QTest::newRow("6") << qint64(6) << 8 << 5 << 20 << 6;
    QTest::newRow("9") << qint64(9) << 8 << 5 << 20 << 6;
    // The limit has to be applied to the 64-bit value. Cut to 32 bits first, 1000000000000 would
    // become -727379968 and end up at layout 1 instead of 6.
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
    // Every card needs a partner, so the grid must hold exactly two cards for each pair: 7 by 4 is
    // 28 cards for 14 pairs.
    QCOMPARE(game.cardColumns() * game.cardRows(), 2 * game.pairsPerRound());
    // The helper has to agree with the model on the limits: -3 gives 1 and 9 gives 6.
    QCOMPARE(layoutIndexFor(amountCards), layoutIndex);

    // Read afresh at every access: no restart of the model needed.
    t.settings->setInteger(SettingsKeys::amountCards, 6);
    QCOMPARE(game.pairsPerRound(), 20);
}

void SettingsTest::cardDeckTrimming_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("deck");

    // The default deck stands in for a missing key only. A stored text that is empty, or blank
    // after trimming, gives an empty deck name, as the last two rows show.
    QTest::newRow("missing") << false << QString() << QStringLiteral("Cyberpunk");
    QTest::newRow("plain") << true << QStringLiteral("80s") << QStringLiteral("80s");
    QTest::newRow("blanks and newline") << true << QStringLiteral("  Kids\n") << QStringLiteral("Kids");
    // The no-break space counts as white space and is trimmed like a tab.
    QTest::newRow("tabs and no-break space") << true << QStringLiteral("\t70s\u00a0") << QStringLiteral("70s");
    // Only the ends are trimmed; blanks inside belong to the deck's name.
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
    // The flag is needed because the "missing" and "empty" rows carry the same empty value but
    // expect different decks.
    if (stored)
        t.settings->setString(SettingsKeys::cardDeck, value);
    MemoryGame game(t.services());
    QCOMPARE(game.cardDeck(), deck);
}

void SettingsTest::garbledFileReadsAsDefaults_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the data starts with a zero byte; without it the array would end
    // there and be empty.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe[[[=\n\x01\x02", 10);
    QTest::newRow("no section, odd lines") << QByteArray("AmountCards\n=\n[\nCardDeck=\"unterminated\n");
    // The section is well formed here, but the values are not a number or a plain text.
    QTest::newRow("wrong types") << QByteArray("[General]\nAmountCards=@Variant(\\0\\0\\0\\x7f)\nAmountRounds=lots\nCardDeck=@ByteArray(x)\n");
}

void SettingsTest::garbledFileReadsAsDefaults()
{
    QFETCH(QByteArray, content);
    TestServices t;
    QFile f(t.settings->fileName());
    // Opening for writing alone empties the file first, so nothing from the fixture's store is
    // left in front of the content.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    Services s = t.services();
    // Opened after the file is written, and put into the services before the game is built, so the
    // model reads the garbled content. The store is declared before the game because the game
    // reads through this pointer.
    SettingsStore store(t.settings->fileName());
    s.settings = &store;
    MemoryGame game(s);
    // None of these files holds a usable layout or deck: the readers fall back.
    QCOMPARE(game.pairsPerRound(), 6);
    QVERIFY(!game.isGameActive());
    // The defaults must also go into a file that started out garbled, and a new store must be able
    // to read them back below.
    createDefaultSettings(store);
    QCOMPARE(game.pairsPerRound(), 6);
    QCOMPARE(SettingsStore(store.fileName()).integer(SettingsKeys::playSounds), 1);
}

void SettingsTest::valuesPersistAcrossStores()
{
    TestServices t;
    t.settings->setInteger(SettingsKeys::gameIsActive, 1);
    t.settings->setString(SettingsKeys::cardDeck, QStringLiteral("iPhoto: Ferien"));
    // Opened while the first store still exists and without an explicit save, yet it has to see
    // both values. The colon and the blank in the deck name must survive as well.
    SettingsStore other(t.settings->fileName());
    QCOMPARE(other.integer(SettingsKeys::gameIsActive), 1);
    QCOMPARE(other.string(SettingsKeys::cardDeck).value(), QStringLiteral("iPhoto: Ferien"));
}

QTEST_GUILESS_MAIN(SettingsTest)
#include "tst_settings.moc"
