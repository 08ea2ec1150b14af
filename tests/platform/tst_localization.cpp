/*
 * Checks the game's translation tables and the code that looks texts up in them. One half parses
 * the .ts source files itself with readTable() and holds the result against the hand-kept list in
 * knownKeys(), against the keys that regular expressions find in the game's sources, and against
 * the shipped picture files. The other half installs a locale through Localization and compares
 * what lookups return with the same .ts texts or with sentences written out in the data rows. The
 * installed language outlives a test function, so a test must install its own locale before it
 * looks up a text.
 */
#include "Localization.h"
#include "PictureNames.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

// Every language the game ships, English first.
const QStringList &languages()
{
    // English has to stay first: languagesAgreeOnArguments_data() skips the first entry with
    // mid(1), because English is the table the others are compared with. An entry added here needs
    // its own .ts file, and a new .ts file needs an entry, or everyShippedTableIsTested() fails.
    static const QStringList list{"en", "de", "fr", "es", "it", "nl"};
    return list;
}

// One message element of a .ts file. A plain message ends up with one form; a counted one gets a
// form for each numerusform element, in file order.
struct Message
{
    bool counted = false; // numerus="yes": one form per plural form of the language
    QStringList forms;
};
using Table = QHash<QString, Message>; // id -> its translation(s)

// Streams through the XML once, starting a fresh Message at each opening message tag and storing
// it at the closing one. A file that can't be opened and one with broken XML both give an empty
// table, so callers test isEmpty() or let their key lookups fail. If an id occurs twice, the later
// message replaces the earlier one.
Table readTable(const QString &language)
{
    Table table;
    // The path leads into the source tree, so this is the text as the translators keep it, read
    // without going through Localization. For "de" the name is vendralo_de.ts.
    QFile f(QStringLiteral(VENDRALO_SOURCE_DIR "/resources/i18n/vendralo_%1.ts").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&f);
    QString id;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
            // The new value also clears the forms of the message before. A missing numerus
            // attribute reads as empty, which makes the message a plain one.
            message = Message{xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
        } else if (xml.isStartElement() && xml.name() == QLatin1String("translation") && !message.counted) {
            // Counted messages are kept out of this branch because their translation element holds
            // child elements, and readElementText() raises a parse error when it meets a child.
            // They fall through to the numerusform branch instead. For the same reason,
            // numerusform elements in a message without numerus="yes" make the whole table come
            // back empty.
            message.forms.append(xml.readElementText());
        } else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform")) {
            message.forms.append(xml.readElementText());
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // Stored only at the end tag, when all plural forms have been collected.
            table.insert(id, message);
        }
    }
    if (xml.hasError())
        qWarning("%s: %s", qPrintable(language), qPrintable(xml.errorString()));
    // Messages read before the error are thrown away as well, so half a table can't pass for a
    // complete one.
    return xml.hasError() ? Table() : table;
}

// The distinct %1 ... %9 placeholders of a text.
QSet<int> placeholders(const QString &text)
{
    // A set, so order and repetition don't count: "%2 : %1, %2" gives {1, 2}. Just one digit is
    // read after the percent sign, and %n is left to hasCountPlaceholder().
    QSet<int> found;
    static const QRegularExpression re(QStringLiteral("%(\\d)"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1).toInt());
    return found;
}

// Qt replaces both spellings with the count; %Ln writes the number in the locale's own format.
bool hasCountPlaceholder(const QString &text)
{
    return text.contains(QLatin1String("%n")) || text.contains(QLatin1String("%Ln"));
}

// The set a text with n arguments must have: upTo(3) is {1, 2, 3} and upTo(0) is empty. Comparing
// with it finds gaps as well as surplus placeholders.
QSet<int> upTo(int n)
{
    QSet<int> s;
    for (int i = 1; i <= n; ++i)
        s.insert(i);
    return s;
}

// What a key's text must look like in every language. The %n of a counted text is not included in
// arguments.
struct KeyShape
{
    int arguments = 0;    // %1 ... %arguments
    bool counted = false; // also %n, in plural forms
};

// Keys named by the game's own texts, with the arguments each takes.
const QHash<QString, KeyShape> &knownKeys()
{
    // {2} stands for a plain text with %1 and %2, {2, true} for one with %1, %2 and %n in plural
    // forms. The list is kept by hand, so a changed number of arguments in the tables has to be
    // changed here too. It also covers keys that the source scans below can't see, such as
    // play_rounds_label_singular when a call picks it with a conditional expression.
    static const QHash<QString, KeyShape> keys{
        {"enter_name", {0}}, {"enter_player_names", {0}}, {"start_game", {0}}, {"player_one", {0}},
        {"player_two", {0}}, {"start_versus_game", {0}}, {"round_of_rounds", {2}}, {"player_turn", {1}},
        {"player_choose_second_card", {1}}, {"player_found_pair", {1}}, {"player_starts_round", {2}},
        {"singleplayer_result", {2, true}}, {"player_wins_score", {3}},
        {"draw_score", {2}}, {"unknown_player", {0}}, {"not_enough_images_for_round", {2}},
        {"iphoto_not_enough_images", {1}}, {"iphoto_not_enough_images_in_album", {1}}, {"iphoto_access_denied", {0}},
        {"iphoto_access_denied_info", {0}}, {"iphoto_album_not_found", {0}}, {"iphoto_album_not_found_info", {0}},
        {"iphoto_no_images_found", {0}}, {"iphoto_no_images_found_info", {0}}, {"ok", {0}},
        {"highscores_html_title", {0}},
        {"highscores_html_subtitle", {2, true}}, {"highscores_html_generated", {1}},
        {"highscores_html_player", {0}}, {"highscores_html_time", {0}}, {"highscores_html_failures", {0}},
        {"highscores_html_cards", {0}}, {"highscores_html_rounds", {0}}, {"highscores_html_mode", {0}},
        {"highscores_empty", {0}}, {"highscores_mode_solo", {0}}, {"highscores_mode_versus", {0}},
        {"highscores_export_error_title", {0}}, {"time_label", {1}}, {"failed_attempts_label", {1}},
        {"best_times", {0}}, {"fewest_failed_attempts", {0}}, {"versus_mode", {0}}, {"reset_highscores", {0}},
        {"open_highscores_html", {0}}, {"end_game", {0}}, {"play_rounds_label_singular", {1}},
        {"play_rounds_label_plural", {1}}, {"card_layout_1", {0}},
        {"card_layout_2", {0}}, {"card_layout_3", {0}}, {"card_layout_4", {0}}, {"card_layout_5", {0}},
        {"card_layout_6", {0}}, {"board_shape", {2}}, {"deck_name_cyberpunk", {0}}, {"deck_name_kids", {0}}, {"deck_name_70s", {0}},
        {"deck_name_80s", {0}}, {"deck_name_photo_library", {0}}, {"deck_name_photo_album", {1}},
        {"no_results_yet", {0}}, {"current_turn", {0}},
        {"card_accessible_face_down", {2}}, {"card_accessible_face_up", {2}},
        {"card_accessible_matched", {2}}, {"card_accessible_removed", {2}}, {"card_accessible_face_up_picture", {3}},
        {"card_accessible_matched_picture", {3}}, {"card_accessible_removed_picture", {3}},
        {"cli_usage", {1}}, {"cli_description", {0}}, {"cli_options", {0}}, {"cli_option_help", {0}},
        {"cli_option_help_all", {0}}, {"cli_option_version", {0}}, {"cli_option_fullscreen", {0}},
        {"cli_option_windowed", {0}}, {"cli_running_note", {0}}, {"cli_qt_options", {0}},
        {"cli_unknown_option", {2}}, {"cli_unexpected_argument", {2}}, {"cli_unexpected_value", {2}},
        {"cli_missing_value", {2}}, {"cli_conflicting_options", {1}}, {"cli_try_help", {1}},
        {"record_best_time", {0}}, {"record_time_place", {1}}, {"record_fewest_failures", {0}},
        {"record_failures_place", {1}}, {"record_versus_top_ten", {0}},
    };
    return keys;
}

// Joins the C++, QML and JavaScript files below the named folders into one text for the regular
// expressions. The tests folder is not among them, so keys that appear only in tests, such as the
// deliberately unknown one in languageFollowsLocale(), don't count as used. A new source folder
// must be added here, or its keys go unchecked.
QString gameSources()
{
    QString all;
    for (const char *folder : {"platform", "engine", "highscores", "views", "app"}) {
        QDirIterator it(QStringLiteral(VENDRALO_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            // A file that can't be read is passed over; the callers guard against an empty scan by
            // looking for enter_name. The added line break keeps the end of one file from running
            // into the start of the next.
            if (f.open(QIODevice::ReadOnly))
                all += QString::fromUtf8(f.readAll()) + QLatin1Char('\n');
        }
    }
    return all;
}

// Every key the code asks for by a literal.
QSet<QString> keysUsedInCode()
{
    // The key must be a string literal directly after the bracket, though spaces and line breaks
    // may come between. The optional second group takes a literal that follows as the next
    // argument, so showLocalizedAlert("a", "b") yields both a and b. Text in comments matches too,
    // as the source is scanned without being parsed.
    static const QRegularExpression call(QStringLiteral(
        R"re((?:qtTrId|qsTrId|Localization::text|Localization::format|showLocalizedAlert)\(\s*"([a-z0-9_]+)"(?:\s*,\s*"([a-z0-9_]+)")?)re"));
    QSet<QString> keys;
    const QString source = gameSources();
    for (auto m = call.globalMatch(source); m.hasNext();) {
        const auto match = m.next();
        keys.insert(match.captured(1));
        // The second group is empty when the call has no second literal.
        if (!match.captured(2).isEmpty())
            keys.insert(match.captured(2));
    }
    return keys;
}

// Keys the code asks for without a count: text(key), qsTrId(key) or format(key, {args}).
QSet<QString> keysUsedWithoutCount()
{
    // What follows the key decides: a closing bracket or a comma with an opening brace means that
    // no count was given. So format("k", {x}) matches, while format("k", 3, {x}) and text("k", n)
    // don't.
    static const QRegularExpression call(QStringLiteral(
        R"re((?:qtTrId|qsTrId|Localization::text|Localization::format)\(\s*"([a-z0-9_]+)"\s*(?:\)|,\s*\{))re"));
    QSet<QString> keys;
    for (auto m = call.globalMatch(gameSources()); m.hasNext();)
        keys.insert(m.next().captured(1));
    return keys;
}

} // namespace

// Qt Test runs the slots in the order they are declared, and calls each _data slot first to fill
// the rows for the slot of the same name.
class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    void everyShippedTableIsTested();
    void tablesHoldEveryKnownKeyWithItsArguments_data();
    void tablesHoldEveryKnownKeyWithItsArguments();
    void everyKeyUsedInCodeIsTranslated();
    void everyShippedPictureIsNamedInEveryTable();
    void countedKeysAreAskedForWithACount();
    void languagesAgreeOnArguments_data();
    void languagesAgreeOnArguments();
    void languageFollowsLocale_data();
    void languageFollowsLocale();
    void qtTextsFollowLocale_data();
    void qtTextsFollowLocale();
    void pluralFormsFitTheCount_data();
    void pluralFormsFitTheCount();
    void formatFillsInOnePass();
    void frenchPunctuationKeepsItsNoBreakSpace();
};

void LocalizationTest::everyShippedTableIsTested()
{
    QStringList shipped = QDir(QStringLiteral(VENDRALO_SOURCE_DIR "/resources/i18n"))
                              .entryList({QStringLiteral("vendralo_*.ts")}, QDir::Files, QDir::Name);
    QStringList tested;
    for (const QString &language : languages())
        tested.append(QStringLiteral("vendralo_%1.ts").arg(language));
    // The directory listing comes sorted by name, while languages() puts English first. Without
    // this sort the lists would differ even with the same files in them.
    tested.sort();
    QCOMPARE(shipped, tested);
}

void LocalizationTest::tablesHoldEveryKnownKeyWithItsArguments_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages())
        QTest::newRow(qPrintable(language)) << language;
}

void LocalizationTest::tablesHoldEveryKnownKeyWithItsArguments()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    // Stops here with a clear message when readTable() gave up; otherwise the first key would be
    // reported as missing.
    QVERIFY2(!table.isEmpty(), "translation table missing or unreadable");
    for (auto it = knownKeys().begin(); it != knownKeys().end(); ++it) {
        const QString where = language + QLatin1String(": ") + it.key();
        // This has to come before value(), which returns an empty Message for an unknown key and
        // would hide the real cause behind a wrong number of forms.
        QVERIFY2(table.contains(it.key()), qPrintable(where + " has no text"));
        const Message message = table.value(it.key());
        QVERIFY2(message.counted == it->counted,
                 qPrintable(where + (it->counted ? " must have plural forms" : " must have no plural forms")));
        // Every language the game ships distinguishes one from many, and no more.
        QCOMPARE(message.forms.size(), it->counted ? 2 : 1);
        for (const QString &text : message.forms) {
            QVERIFY2(!text.trimmed().isEmpty(), qPrintable(where + " has an empty text"));
            // Both sides are sets, so a translation may put its arguments in any order or repeat
            // one, but must use each of them. For player_wins_score that is exactly {1, 2, 3}. In
            // the failure message the text is filled in last, so that its own %1 or %2 isn't
            // replaced by the other values.
            QVERIFY2(placeholders(text) == upTo(it->arguments),
                     qPrintable(QStringLiteral("%1 must take %2 argument(s): \"%3\"").arg(where).arg(it->arguments).arg(text)));
            // A plain text shows %n as typed; a counted one without it hides the number.
            QVERIFY2(hasCountPlaceholder(text) == it->counted,
                     qPrintable(where + (it->counted ? " must show the count as %n: \"" : " must not hold %n: \"") + text + "\""));
        }
    }
}

void LocalizationTest::everyKeyUsedInCodeIsTranslated()
{
    // Works from the code towards the tables and so also catches a key that nobody entered in
    // knownKeys(). An unreadable table is empty here and fails at the first key.
    const QSet<QString> used = keysUsedInCode();
    QVERIFY(used.contains(QStringLiteral("enter_name"))); // the scan sees the code
    for (const QString &language : languages()) {
        const Table table = readTable(language);
        for (const QString &key : used)
            QVERIFY2(table.contains(key), qPrintable(language + " table lacks " + key));
    }
}

// The built-in decks' pictures are named by keys made from their file names,
// which no scan of the code can see: each needs a plain word in every table,
// and a picture name in the tables that no shipped file asks for is stale.
void LocalizationTest::everyShippedPictureIsNamedInEveryTable()
{
    // Collected over all decks before any table is read, because the search for stale names
    // further down needs the complete set. Files that share a key count once.
    QSet<QString> asked;
    for (const QString &deck : PictureNames::builtInDecks()) {
        const QDir folder(QStringLiteral(VENDRALO_SOURCE_DIR "/resources/Cards/") + deck);
        const QStringList files = folder.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.png")}, QDir::Files);
        // A missing or misspelt folder gives an empty list and fails here, rather than adding no
        // keys and passing unnoticed.
        QVERIFY2(files.size() >= 24, qPrintable(deck));
        for (const QString &file : files) {
            const QByteArray key = PictureNames::tableKey(folder.filePath(file));
            QVERIFY2(!key.isEmpty(), qPrintable(deck + u'/' + file));
            asked.insert(QString::fromLatin1(key));
        }
    }
    for (const QString &language : languages()) {
        const Table table = readTable(language);
        QVERIFY(!table.isEmpty());
        for (const QString &key : std::as_const(asked)) {
            const QString where = language + QLatin1String(": ") + key;
            QVERIFY2(table.contains(key), qPrintable(where + " has no text"));
            const Message message = table.value(key);
            // A picture name stands alone as a word, so it can have neither plural forms nor, as
            // checked next, any placeholder.
            QVERIFY2(!message.counted && message.forms.size() == 1, qPrintable(where + " must be one plain text"));
            const QString word = message.forms.first();
            QVERIFY2(!word.trimmed().isEmpty() && placeholders(word).isEmpty() && !hasCountPlaceholder(word),
                     qPrintable(where + " must be a plain word: \"" + word + "\""));
        }
        // The opposite direction: each key with the picture_ prefix must belong to a file that is
        // still shipped. Removing or renaming a picture therefore means changing all the tables as
        // well.
        for (auto it = table.keyBegin(); it != table.keyEnd(); ++it) {
            if (it->startsWith(QLatin1String("picture_")))
                QVERIFY2(asked.contains(*it), qPrintable(language + ": no shipped picture is named " + *it));
        }
    }
}

void LocalizationTest::countedKeysAreAskedForWithACount()
{
    // Looked up without a count, a counted text has no number to choose its plural form by or to
    // put in place of %n.
    const QSet<QString> plain = keysUsedWithoutCount();
    QVERIFY(plain.contains(QStringLiteral("enter_name"))); // the scan sees the code
    for (auto it = knownKeys().begin(); it != knownKeys().end(); ++it) {
        if (it->counted)
            QVERIFY2(!plain.contains(it.key()), qPrintable(it.key() + " is asked for without its count"));
    }
}

void LocalizationTest::languagesAgreeOnArguments_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : languages().mid(1))
        QTest::newRow(qPrintable(language)) << language;
}

void LocalizationTest::languagesAgreeOnArguments()
{
    QFETCH(QString, language);
    const Table en = readTable(QStringLiteral("en"));
    const Table other = readTable(language);
    QVERIFY(!en.isEmpty());
    // Compared as sets because a QHash has no fixed order. This covers the whole table, including
    // keys that are in neither knownKeys() nor the scanned code, and it fails for a key too many
    // as well as for one too few.
    QCOMPARE(QSet<QString>(other.keyBegin(), other.keyEnd()), QSet<QString>(en.keyBegin(), en.keyEnd()));
    for (auto it = en.begin(); it != en.end(); ++it) {
        const QSet<int> args = placeholders(it->forms.value(0));
        // Finds gaps in the numbering of the English text: with %1 and %3 the set has two members,
        // and upTo(2) is {1, 2}, which is not {1, 3}.
        QVERIFY2(args == upTo(args.size()), qPrintable("arguments must be %1..%n: " + it.key()));
        const Message translated = other.value(it.key());
        QVERIFY2(translated.counted == it->counted, qPrintable("languages differ in plural forms: " + it.key()));
        // Each plural form is checked, so the singular may not leave out an argument or the number
        // that the plural shows.
        for (const QString &text : translated.forms) {
            QVERIFY2(placeholders(text) == args, qPrintable("languages differ in arguments: " + it.key()));
            QVERIFY2(hasCountPlaceholder(text) == it->counted, qPrintable("languages differ in %n: " + it.key()));
        }
    }
}

// Pairs each locale with the table it should get. The territory makes no difference, and a
// language without a table gets English. The order of the rows matters, since each install has to
// replace what the row before left behind.
void LocalizationTest::languageFollowsLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("table");
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de";
    QTest::newRow("de_AT") << QLocale(QLocale::German, QLocale::Austria) << "de";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "fr";
    QTest::newRow("fr_CA") << QLocale(QLocale::French, QLocale::Canada) << "fr";
    QTest::newRow("es_ES") << QLocale(QLocale::Spanish, QLocale::Spain) << "es";
    QTest::newRow("es_MX") << QLocale(QLocale::Spanish, QLocale::Mexico) << "es";
    QTest::newRow("it_IT") << QLocale(QLocale::Italian, QLocale::Italy) << "it";
    QTest::newRow("nl_NL") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "nl";
    QTest::newRow("nl_BE") << QLocale(QLocale::Dutch, QLocale::Belgium) << "nl";
    // After another language: its table must not linger.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en";
    QTest::newRow("nl_NL again") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "nl";
    // Follows a Dutch row, so a lookup that still found the previous table would show Dutch
    // instead of English.
    QTest::newRow("ja_JP falls back") << QLocale(QLocale::Japanese, QLocale::Japan) << "en";
    QTest::newRow("pt_BR falls back") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "en";
}

void LocalizationTest::languageFollowsLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, table);
    // The expected texts come straight from the .ts file, so rewording a translation doesn't break
    // this test as long as the installed tables are built from the same files.
    const Table expected = readTable(table);
    Localization::install(locale);
    for (const char *key : {"enter_name", "deck_name_kids", "versus_mode"})
        QCOMPARE(Localization::text(key), expected.value(QLatin1String(key)).forms.value(0));
    // The expected side replaces %1 by hand, so for English both sides read "Play 7 rounds".
    QCOMPARE(Localization::format("play_rounds_label_plural", {QStringLiteral("7")}),
             expected.value(QStringLiteral("play_rounds_label_plural")).forms.value(0).replace(QLatin1String("%1"), QLatin1String("7")));
    // A key no table has shows itself.
    QCOMPARE(Localization::text("no_such_key_anywhere"), QStringLiteral("no_such_key_anywhere"));
}

void LocalizationTest::qtTextsFollowLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("close");
    QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedStates) << "Close";
    QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "Schlie\u00dfen";
    QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << "Fermer";
    QTest::newRow("es") << QLocale(QLocale::Spanish, QLocale::Spain) << "Cerrar";
    QTest::newRow("it") << QLocale(QLocale::Italian, QLocale::Italy) << "Chiudi";
    QTest::newRow("nl") << QLocale(QLocale::Dutch, QLocale::Netherlands) << "Sluiten";
}

// The standard dialog buttons (the About dialog's Close) speak the game's language.
void LocalizationTest::qtTextsFollowLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, close);
    Localization::install(locale);
    // translate() returns the source text when no installed translator knows it, and for English
    // that is already the expected word.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Close"), close);
}

// The counts are picked for the borders of the plural rules. 0 separates French from the others, 1
// and 2 lie on either side of the change, and 21 would show a rule that goes by the last digit, as
// some languages have.
void LocalizationTest::pluralFormsFitTheCount_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("roundsLabel");
    QTest::addColumn<QString>("result"); // Anna, 01:15 and count failed attempts
    QTest::addColumn<QString>("subtitle"); // layout 1 (difficulty 3) and count rounds

    const QLocale en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("en 0") << en << 0 << "Play 0 rounds" << "Well done, Anna! Time 01:15, 0 failed attempts"
                          << "Current settings: board layout 1, 0 rounds (difficulty 3)";
    QTest::newRow("en 1") << en << 1 << "Play 1 round" << "Well done, Anna! Time 01:15, 1 failed attempt"
                          << "Current settings: board layout 1, 1 round (difficulty 3)";
    QTest::newRow("en 2") << en << 2 << "Play 2 rounds" << "Well done, Anna! Time 01:15, 2 failed attempts"
                          << "Current settings: board layout 1, 2 rounds (difficulty 3)";
    QTest::newRow("en 5") << en << 5 << "Play 5 rounds" << "Well done, Anna! Time 01:15, 5 failed attempts"
                          << "Current settings: board layout 1, 5 rounds (difficulty 3)";
    QTest::newRow("en 21") << en << 21 << "Play 21 rounds" << "Well done, Anna! Time 01:15, 21 failed attempts"
                           << "Current settings: board layout 1, 21 rounds (difficulty 3)";

    const QLocale de(QLocale::German, QLocale::Germany);
    QTest::newRow("de 0") << de << 0 << "0 Runden spielen" << "Gut gemacht, Anna! Zeit 01:15, 0 Fehlversuche"
                          << "Aktuelle Einstellungen: Kartenlayout 1, 0 Runden (Schwierigkeit 3)";
    QTest::newRow("de 1") << de << 1 << "1 Runde spielen" << "Gut gemacht, Anna! Zeit 01:15, 1 Fehlversuch"
                          << "Aktuelle Einstellungen: Kartenlayout 1, 1 Runde (Schwierigkeit 3)";
    QTest::newRow("de 2") << de << 2 << "2 Runden spielen" << "Gut gemacht, Anna! Zeit 01:15, 2 Fehlversuche"
                          << "Aktuelle Einstellungen: Kartenlayout 1, 2 Runden (Schwierigkeit 3)";
    QTest::newRow("de 5") << de << 5 << "5 Runden spielen" << "Gut gemacht, Anna! Zeit 01:15, 5 Fehlversuche"
                          << "Aktuelle Einstellungen: Kartenlayout 1, 5 Runden (Schwierigkeit 3)";
    QTest::newRow("de 21") << de << 21 << "21 Runden spielen" << "Gut gemacht, Anna! Zeit 01:15, 21 Fehlversuche"
                           << "Aktuelle Einstellungen: Kartenlayout 1, 21 Runden (Schwierigkeit 3)";

    // French counts zero as one.
    const QLocale fr(QLocale::French, QLocale::France);
    // The rounds label of a row with count 0 is not compared. The game chooses between two keys by
    // count == 1, so 0 would take the plural key and give "manches", whereas the counted texts
    // beside it use the singular for 0.
    QTest::newRow("fr 0") << fr << 0 << "Jouer 0 manche" << "Bravo, Anna\u00a0! Temps 01:15, 0 essai raté"
                          << "Réglages actuels\u00a0: plateau 1, 0 manche (difficulté 3)";
    QTest::newRow("fr 1") << fr << 1 << "Jouer 1 manche" << "Bravo, Anna\u00a0! Temps 01:15, 1 essai raté"
                          << "Réglages actuels\u00a0: plateau 1, 1 manche (difficulté 3)";
    QTest::newRow("fr 2") << fr << 2 << "Jouer 2 manches" << "Bravo, Anna\u00a0! Temps 01:15, 2 essais ratés"
                          << "Réglages actuels\u00a0: plateau 1, 2 manches (difficulté 3)";
    QTest::newRow("fr 5") << fr << 5 << "Jouer 5 manches" << "Bravo, Anna\u00a0! Temps 01:15, 5 essais ratés"
                          << "Réglages actuels\u00a0: plateau 1, 5 manches (difficulté 3)";
    QTest::newRow("fr 21") << fr << 21 << "Jouer 21 manches" << "Bravo, Anna\u00a0! Temps 01:15, 21 essais ratés"
                           << "Réglages actuels\u00a0: plateau 1, 21 manches (difficulté 3)";

    const QLocale es(QLocale::Spanish, QLocale::Spain);
    QTest::newRow("es 0") << es << 0 << "Jugar 0 rondas" << "¡Bien hecho, Anna! Tiempo 01:15, 0 fallos"
                          << "Ajustes actuales: tablero 1, 0 rondas (dificultad 3)";
    QTest::newRow("es 1") << es << 1 << "Jugar 1 ronda" << "¡Bien hecho, Anna! Tiempo 01:15, 1 fallo"
                          << "Ajustes actuales: tablero 1, 1 ronda (dificultad 3)";
    QTest::newRow("es 2") << es << 2 << "Jugar 2 rondas" << "¡Bien hecho, Anna! Tiempo 01:15, 2 fallos"
                          << "Ajustes actuales: tablero 1, 2 rondas (dificultad 3)";
    QTest::newRow("es 5") << es << 5 << "Jugar 5 rondas" << "¡Bien hecho, Anna! Tiempo 01:15, 5 fallos"
                          << "Ajustes actuales: tablero 1, 5 rondas (dificultad 3)";
    QTest::newRow("es 21") << es << 21 << "Jugar 21 rondas" << "¡Bien hecho, Anna! Tiempo 01:15, 21 fallos"
                           << "Ajustes actuales: tablero 1, 21 rondas (dificultad 3)";

    // "Round" does not change in Italian; the failed attempts do.
    const QLocale it(QLocale::Italian, QLocale::Italy);
    QTest::newRow("it 0") << it << 0 << "Gioca 0 round" << "Ben fatto, Anna! Tempo 01:15, 0 tentativi falliti"
                          << "Impostazioni attuali: griglia 1, 0 round (difficoltà 3)";
    QTest::newRow("it 1") << it << 1 << "Gioca 1 round" << "Ben fatto, Anna! Tempo 01:15, 1 tentativo fallito"
                          << "Impostazioni attuali: griglia 1, 1 round (difficoltà 3)";
    QTest::newRow("it 2") << it << 2 << "Gioca 2 round" << "Ben fatto, Anna! Tempo 01:15, 2 tentativi falliti"
                          << "Impostazioni attuali: griglia 1, 2 round (difficoltà 3)";
    QTest::newRow("it 5") << it << 5 << "Gioca 5 round" << "Ben fatto, Anna! Tempo 01:15, 5 tentativi falliti"
                          << "Impostazioni attuali: griglia 1, 5 round (difficoltà 3)";
    QTest::newRow("it 21") << it << 21 << "Gioca 21 round" << "Ben fatto, Anna! Tempo 01:15, 21 tentativi falliti"
                           << "Impostazioni attuali: griglia 1, 21 round (difficoltà 3)";

    const QLocale nl(QLocale::Dutch, QLocale::Netherlands);
    QTest::newRow("nl 0") << nl << 0 << "0 rondes spelen" << "Goed gedaan, Anna! Tijd 01:15, 0 missers"
                          << "Huidige instellingen: speelveld 1, 0 rondes (moeilijkheid 3)";
    QTest::newRow("nl 1") << nl << 1 << "1 ronde spelen" << "Goed gedaan, Anna! Tijd 01:15, 1 misser"
                          << "Huidige instellingen: speelveld 1, 1 ronde (moeilijkheid 3)";
    QTest::newRow("nl 2") << nl << 2 << "2 rondes spelen" << "Goed gedaan, Anna! Tijd 01:15, 2 missers"
                          << "Huidige instellingen: speelveld 1, 2 rondes (moeilijkheid 3)";
    QTest::newRow("nl 5") << nl << 5 << "5 rondes spelen" << "Goed gedaan, Anna! Tijd 01:15, 5 missers"
                          << "Huidige instellingen: speelveld 1, 5 rondes (moeilijkheid 3)";
    QTest::newRow("nl 21") << nl << 21 << "21 rondes spelen" << "Goed gedaan, Anna! Tijd 01:15, 21 missers"
                           << "Huidige instellingen: speelveld 1, 21 rondes (moeilijkheid 3)";
}

// Checks two ways to a plural. The rounds label has separate singular and plural keys, and the
// caller picks one; the result and the subtitle are single keys whose form follows from the count
// passed in. The subtitle gets three arguments although its text has only %1 for the difficulty
// and %2 for the layout: the third finds no placeholder and changes nothing.
void LocalizationTest::pluralFormsFitTheCount()
{
    QFETCH(QLocale, locale);
    QFETCH(int, count);
    QFETCH(QString, roundsLabel);
    QFETCH(QString, result);
    QFETCH(QString, subtitle);
    Localization::install(locale);
    // Rounds run from 1 to 99, where each of these languages has one form for 1 and one for the rest.
    if (count > 0)
        QCOMPARE(Localization::format(count == 1 ? "play_rounds_label_singular" : "play_rounds_label_plural",
                                      {QString::number(count)}),
                 roundsLabel);
    QCOMPARE(Localization::format("singleplayer_result", count, {QStringLiteral("Anna"), QStringLiteral("01:15")}),
             result);
    // The export page fills the format with difficulty, layout and rounds; the rounds are already in it.
    QCOMPARE(Localization::fill(Localization::text("highscores_html_subtitle", count),
                                {QStringLiteral("3"), QStringLiteral("1"), QString::number(count)}),
             subtitle);
}

// The checks on fill() work on literal patterns and need no table. Only the last one looks up a
// key, and it installs English first because the plural rows before it end with Dutch.
void LocalizationTest::formatFillsInOnePass()
{
    // The first argument itself reads "%3". Replacing one placeholder after the other would fill
    // it again and give "1 wins 5 : 1".
    QCOMPARE(Localization::fill(QStringLiteral("%1 wins %2 : %3"), {QStringLiteral("%3"), QStringLiteral("5"), QStringLiteral("1")}),
             QStringLiteral("%3 wins 5 : 1"));
    // The number picks the argument, not the position in the text, which lets translations change
    // the word order.
    QCOMPARE(Localization::fill(QStringLiteral("%2 before %1"), {QStringLiteral("a"), QStringLiteral("b")}),
             QStringLiteral("b before a"));
    // A percent sign without a digit is ordinary text, and a number beyond the last argument is
    // left as it stands.
    QCOMPARE(Localization::fill(QStringLiteral("100% of %1, %4 stays"), {QStringLiteral("x")}),
             QStringLiteral("100% of x, %4 stays"));
    // The count goes in before the arguments, so a name that reads "%n" or "%2" stays as typed.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    // Filled in the wrong order, the name would come out as "3 00:09".
    QCOMPARE(Localization::format("singleplayer_result", 3, {QStringLiteral("%n %2"), QStringLiteral("00:09")}),
             QStringLiteral("Well done, %n %2! Time 00:09, 3 failed attempts"));
}

void LocalizationTest::frenchPunctuationKeepsItsNoBreakSpace()
{
    // French sets a no-break space before ! ? : ; and inside « »; a plain space
    // lets the sign wrap to a line of its own.
    const Table fr = readTable(QStringLiteral("fr"));
    QVERIFY(!fr.isEmpty());
    // Accepts the normal no-break space and the narrow one, U+202F.
    const auto noBreak = [](QChar c) { return c == QChar(0x00A0) || c == QChar(0x202F); };
    QStringList wrong;
    for (auto it = fr.cbegin(); it != fr.cend(); ++it) {
        for (const QString &text : it->forms) {
            for (qsizetype i = 0; i < text.size(); ++i) {
                const QChar c = text.at(i);
                // The test for i == 0 comes first and keeps at(i - 1) inside the text; a sign at
                // the very start counts as wrong. The rule holds for every colon, so a time such
                // as 12:30 written directly into a French text would be reported too.
                const bool before = QStringLiteral("!?:;»").contains(c) && (i == 0 || !noBreak(text.at(i - 1)));
                // An opening quotation mark at the end of the text counts as wrong, and that test
                // also keeps at(i + 1) in range.
                const bool after = c == u'«' && (i + 1 == text.size() || !noBreak(text.at(i + 1)));
                if (before || after)
                    wrong << it.key() + QStringLiteral(": ") + text;
            }
        }
    }
    // A text is added once for each wrong sign in it, so one with two would be listed twice.
    // Failing only after the loop lets a single run name all the texts to correct.
    wrong.removeDuplicates();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
}

// Creates a QCoreApplication, which is enough for translators and files, so the test runs without
// a display.
QTEST_GUILESS_MAIN(LocalizationTest)
#include "tst_localization.moc"
