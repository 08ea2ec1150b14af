/*
 * Guards the translation tables against the code that uses them and against each other.
 * readTable() loads a language from its .ts source, and placeholders() reduces a text to the set
 * of its argument numbers. The tests compare these with a fixed list of keys, with the keys found
 * by scanning the source folders, and between English and German. The last two tests call
 * Localization itself, for the choice of language and for filling in arguments.
 */
#include "Localization.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

using Table = QHash<QString, QString>; // id -> translation

// A file that can't be opened gives an empty table rather than an error, so it is up to the caller
// to notice.
Table readTable(const QString &language)
{
    Table table;
    // The source folder is a string literal defined by the build, which lets it be joined to the
    // path at compile time.
    QFile f(QStringLiteral(VENDRALO_SOURCE_DIR "/resources/i18n/vendralo_%1.ts").arg(language));
    if (!f.open(QIODevice::ReadOnly))
        return table;
    QXmlStreamReader xml(&f);
    QString id;
    // atEnd() is also true after a parse error, so malformed XML ends the loop with the entries
    // read so far.
    while (!xml.atEnd()) {
        xml.readNext();
        // The id sits on the message element and the text in a translation element inside it, so
        // the id is remembered until that turns up. If an id occurs twice, the later text wins.
        if (xml.isStartElement() && xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QLatin1String("id")).toString();
        else if (xml.isStartElement() && xml.name() == QLatin1String("translation"))
            table.insert(id, xml.readElementText());
    }
    return table;
}

// The distinct %n placeholders of a text.
QSet<int> placeholders(const QString &text)
{
    QSet<int> found;
    // Reads one digit after the percent sign: "%1 wins %2 : %3" gives 1, 2 and 3, and a repeated
    // %1 counts once. The percent sign in "100% of" is passed over, as no digit follows it.
    static const QRegularExpression re(QStringLiteral("%(\\d)"));
    for (auto it = re.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1).toInt());
    return found;
}

// The numbers a text with n arguments must use: upTo(3) is 1, 2, 3, and upTo(0) is empty, which
// matches a text without placeholders.
QSet<int> upTo(int n)
{
    QSet<int> s;
    for (int i = 1; i <= n; ++i)
        s.insert(i);
    return s;
}

// Keys named by the game's own texts, with the number of arguments each takes.
const QHash<QString, int> &knownKeys()
{
    // Built once and returned by reference. Callers take begin() and end() from separate calls,
    // which works only because both refer to the same table.
    static const QHash<QString, int> keys{
        {"enter_name", 0}, {"enter_player_names", 0}, {"start_game", 0}, {"player_one", 0}, {"player_two", 0},
        {"start_versus_game", 0}, {"round_of_rounds", 2}, {"player_turn", 1}, {"player_choose_second_card", 1},
        {"player_found_pair", 1}, {"player_starts_round", 2}, {"singleplayer_result", 3}, {"player_wins_score", 3},
        {"draw_score", 2}, {"unknown_player", 0}, {"not_enough_images_for_round", 2},
        {"iphoto_not_enough_images", 1}, {"iphoto_not_enough_images_in_album", 1}, {"iphoto_access_denied", 0},
        {"iphoto_access_denied_info", 0}, {"iphoto_album_not_found", 0}, {"iphoto_album_not_found_info", 0},
        {"iphoto_no_images_found", 0}, {"iphoto_no_images_found_info", 0}, {"ok", 0},
        {"highscores_html_title", 0}, {"highscores_html_subtitle", 3}, {"highscores_html_generated", 1},
        {"highscores_html_player", 0}, {"highscores_html_time", 0}, {"highscores_html_failures", 0},
        {"highscores_html_cards", 0}, {"highscores_html_rounds", 0}, {"highscores_html_mode", 0},
        {"highscores_empty", 0}, {"highscores_mode_solo", 0}, {"highscores_mode_versus", 0},
        {"highscores_export_error_title", 0}, {"time_label", 1}, {"failed_attempts_label", 1}, {"best_times", 0},
        {"fewest_failed_attempts", 0}, {"versus_mode", 0}, {"reset_highscores", 0}, {"open_highscores_html", 0},
        {"end_game", 0}, {"play_rounds_label_singular", 1}, {"play_rounds_label_plural", 1},
        {"card_layout_1", 0}, {"card_layout_2", 0}, {"card_layout_3", 0}, {"card_layout_4", 0},
        {"card_layout_5", 0}, {"card_layout_6", 0},
    };
    return keys;
}

// Every key the code asks for by a literal.
QSet<QString> keysUsedInCode()
{
    // Finds the calls whose first argument is a literal key. A literal second argument of the same
    // form is taken as a key as well, which covers an alert with a title and an info text. A key
    // held in a variable is not seen here.
    static const QRegularExpression call(QStringLiteral(
        R"re((?:qtTrId|qsTrId|Localization::text|Localization::format|showLocalizedAlert)\(\s*"([a-z0-9_]+)"(?:\s*,\s*"([a-z0-9_]+)")?)re"));
    QSet<QString> keys;
    for (const char *folder : {"platform", "engine", "highscores", "views", "app"}) {
        // Goes down into subfolders. QML and JavaScript are scanned too, since they can ask for
        // texts with qsTrId.
        QDirIterator it(QStringLiteral(VENDRALO_SOURCE_DIR "/") + QLatin1String(folder),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qml"), QStringLiteral("*.js")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            if (!f.open(QIODevice::ReadOnly))
                continue;
            const QString source = QString::fromUtf8(f.readAll());
            for (auto m = call.globalMatch(source); m.hasNext();) {
                const auto match = m.next();
                keys.insert(match.captured(1));
                // The second group is empty when the call has no literal second argument.
                if (!match.captured(2).isEmpty())
                    keys.insert(match.captured(2));
            }
        }
    }
    return keys;
}

} // namespace

class LocalizationTest : public QObject
{
    Q_OBJECT

private slots:
    void tablesHoldEveryKnownKeyWithItsArguments_data();
    void tablesHoldEveryKnownKeyWithItsArguments();
    void everyKeyUsedInCodeIsTranslated();
    void languagesAgreeOnArguments();
    void languageFollowsLocale();
    void formatFillsInOnePass();
};

void LocalizationTest::tablesHoldEveryKnownKeyWithItsArguments_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << QStringLiteral("en");
    QTest::newRow("de") << QStringLiteral("de");
}

void LocalizationTest::tablesHoldEveryKnownKeyWithItsArguments()
{
    QFETCH(QString, language);
    const Table table = readTable(language);
    QVERIFY2(!table.isEmpty(), "translation table missing");
    for (auto it = knownKeys().begin(); it != knownKeys().end(); ++it) {
        QVERIFY2(table.contains(it.key()), qPrintable(language + ": no text for " + it.key()));
        const QString text = table.value(it.key());
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(language + ": empty text for " + it.key()));
        // Equal sets rule out both a missing and a surplus argument. For round_of_rounds, which
        // takes 2, a text with just %1 fails, and so does one with %1 and %3. In the message the
        // text is filled in last, because a later arg() call would replace the placeholders inside
        // it.
        QVERIFY2(placeholders(text) == upTo(it.value()),
                 qPrintable(QStringLiteral("%1: %2 must take %3 argument(s): \"%4\"")
                                .arg(language, it.key()).arg(it.value()).arg(text)));
    }
}

void LocalizationTest::everyKeyUsedInCodeIsTranslated()
{
    const Table en = readTable(QStringLiteral("en"));
    const Table de = readTable(QStringLiteral("de"));
    const QSet<QString> used = keysUsedInCode();
    // If the scan found nothing, the loop below would have nothing to check and the test would
    // pass.
    QVERIFY(used.contains(QStringLiteral("enter_name"))); // the scan sees the code
    for (const QString &key : used) {
        QVERIFY2(en.contains(key), qPrintable("English table lacks " + key));
        QVERIFY2(de.contains(key), qPrintable("German table lacks " + key));
    }
}

void LocalizationTest::languagesAgreeOnArguments()
{
    const Table en = readTable(QStringLiteral("en"));
    const Table de = readTable(QStringLiteral("de"));
    // Compares whole key sets, so an extra key fails in either language, even one that neither the
    // list nor the scan knows.
    QCOMPARE(QSet<QString>(en.keyBegin(), en.keyEnd()), QSet<QString>(de.keyBegin(), de.keyEnd()));
    for (auto it = en.begin(); it != en.end(); ++it) {
        const QSet<int> args = placeholders(it.value());
        // The numbers must start at 1 without a gap. A text with only %2 has one argument, is
        // compared with the set holding 1, and fails.
        QVERIFY2(args == upTo(args.size()), qPrintable("arguments must be %1..%n: " + it.key()));
        QVERIFY2(placeholders(de.value(it.key())) == args, qPrintable("languages differ in arguments: " + it.key()));
    }
}

// The order matters: German is installed first, so the French step also shows that a language
// without a table goes back to English instead of keeping the previous one. The British locale
// shows that the region doesn't matter.
void LocalizationTest::languageFollowsLocale()
{
    Localization::install(QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(Localization::text("enter_name"), readTable(QStringLiteral("de")).value(QStringLiteral("enter_name")));
    Localization::install(QLocale(QLocale::French, QLocale::France));
    QCOMPARE(Localization::text("enter_name"), readTable(QStringLiteral("en")).value(QStringLiteral("enter_name")));
    Localization::install(QLocale(QLocale::English, QLocale::UnitedKingdom));
    QCOMPARE(Localization::text("enter_name"), readTable(QStringLiteral("en")).value(QStringLiteral("enter_name")));
    // A key no table has shows itself.
    QCOMPARE(Localization::text("no_such_key_anywhere"), QStringLiteral("no_such_key_anywhere"));
}

void LocalizationTest::formatFillsInOnePass()
{
    // The first argument is itself "%3" and must stay as it is. Chained QString::arg() calls would
    // go over it again and end with "1 wins 5 : 1".
    QCOMPARE(Localization::fill(QStringLiteral("%1 wins %2 : %3"), {QStringLiteral("%3"), QStringLiteral("5"), QStringLiteral("1")}),
             QStringLiteral("%3 wins 5 : 1"));
    // Arguments are placed by number, not by their order in the text, so a translation may change
    // the word order.
    QCOMPARE(Localization::fill(QStringLiteral("%2 before %1"), {QStringLiteral("a"), QStringLiteral("b")}),
             QStringLiteral("b before a"));
    // A number beyond the given arguments stays in the text, and so does a percent sign without a
    // digit.
    QCOMPARE(Localization::fill(QStringLiteral("100% of %1, %4 stays"), {QStringLiteral("x")}),
             QStringLiteral("100% of x, %4 stays"));
}

QTEST_GUILESS_MAIN(LocalizationTest)
#include "tst_localization.moc"
