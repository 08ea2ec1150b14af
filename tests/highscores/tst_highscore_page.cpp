/*
 * Checks the functions that turn high score records into an HTML page. escapeHtml(), layoutLabel()
 * and highscoreRow() are tested on their own, then buildHighscoresPage() on whole pages, where the
 * rows are compared with what highscoreRow() gives. The records come from solo() and versus() and
 * the wording from fixedTexts(), while cells() and attribute() take a finished row apart again so
 * that the tables can state short expected values. Locale and moment are passed in as arguments,
 * so the expected texts do not hang on the machine's own language or clock.
 */
#include "HighscorePage.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

// Several of these texts hold angle brackets, an ampersand or a double quote, so one that reached
// the page without being escaped would fail a comparison. The mode names also differ from the ones
// built into the filter menu, which lets pageFrame() tell the two sources apart.
HighscorePageTexts fixedTexts()
{
    return {
        .title = QStringLiteral("Scores <&>"),
        .subtitleFormat = QStringLiteral("Level %1, layout %2, %3 rounds \"now\""),
        .generatedFormat = QStringLiteral("Made %1"),
        .playerHeading = QStringLiteral("Player"),
        .timeHeading = QStringLiteral("Time"),
        .failuresHeading = QStringLiteral("Misses & diff"),
        .cardsHeading = QStringLiteral("Cards"),
        .roundsHeading = QStringLiteral("Rounds"),
        .modeHeading = QStringLiteral("Mode"),
        .empty = QStringLiteral("Nothing <yet>"),
        .modeSolo = QStringLiteral("Solo"),
        .modeVersus = QStringLiteral("1 \"vs\" 1"),
        .playerTwo = QStringLiteral("Player 2"),
    };
}

// The fields are filled by position, so a field added in the middle of HighscoreEntry shifts these
// values. Cards and rounds default to 1, which shows up as 4x3 and 1 in the expected cells.
HighscoreEntry solo(const QString &name, qint64 seconds, qint64 failures, qint64 cards = 1, qint64 rounds = 1)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("solo"), name, std::nullopt, std::nullopt,
                          seconds, failures, std::nullopt, std::nullopt, cards, rounds};
}

// Time, failures, layout and rounds are fixed at 125 s, 9, 2 and 3, so a versus row shows 02:05,
// 4x4 and 3. The 9 must not turn up in such a row, because the scores take the place of the
// failures there.
HighscoreEntry versus(const QString &first, std::optional<QString> second, std::optional<qint64> s1,
                      std::optional<qint64> s2)
{
    return HighscoreEntry{QUuid::createUuid(), QStringLiteral("versus"), first, second, std::nullopt,
                          125, 9, s1, s2, 2, 3};
}

// A morning time, so US English has to print AM; languageAndGenerationLine() makes its own evening
// moment for PM and the 24-hour forms.
const QDateTime moment(QDate(2026, 12, 18), QTime(10, 30));
const QLocale usEnglish(QLocale::English, QLocale::UnitedStates);

// Reduces a row to its cell texts joined by a bar, for instance Anna|00:59|2|4x3|1|Solo. The texts
// stay escaped, so the expected values spell a quote as &quot;.
QString cells(const QString &row)
{
    // The dot does not match a line feed by default, so the greedy group ends at the last closing
    // tag of its own line. This relies on highscoreRow() putting one cell on a line; two on one
    // line would be read as a single cell.
    static const QRegularExpression cell(QStringLiteral("<td>(.*)</td>"));
    QStringList out;
    for (auto it = cell.globalMatch(row); it.hasNext();)
        out.append(it.next().captured(1));
    return out.join(QLatin1Char('|'));
}

// Finds the attribute only at the start of a line with four spaces before it, the form rowLayout()
// fixes. A missing attribute gives an empty string, just as an empty one does.
QString attribute(const QString &row, const QString &name)
{
    const QRegularExpression re(QStringLiteral("\n    %1=\"([^\"]*)\"").arg(name));
    return re.match(row).captured(1);
}

} // namespace

// Test tables keep their cells by metatype; this lets addColumn() and QFETCH carry a whole entry.
Q_DECLARE_METATYPE(HighscoreEntry)

class HighscorePageTest : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls the private slots by itself. One whose name ends in _data is not a test: it
    // fills the table for the slot of the same name, which then runs once for each row.
    void escaping_data();
    void escaping();
    void layoutLabels();
    void rowLayout();
    void rowValues_data();
    void rowValues();
    void emptyTable();
    void pageFrame();
    void languageAndSubtitle_data();
    void languageAndSubtitle();
    void languageAndGenerationLine_data();
    void languageAndGenerationLine();
};

void HighscorePageTest::escaping_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("escaped");
    // The ampersand has to be replaced before the others. Done last, it would also hit the
    // entities just made, and the less-than sign would end up as &amp;lt;.
    QTest::newRow("all four") << QStringLiteral("a&b<c>d\"e") << QStringLiteral("a&amp;b&lt;c&gt;d&quot;e");
    // Text that already looks like an entity is still plain text: its ampersand becomes &amp; and
    // the rest stays, so a browser shows the four characters as they were typed.
    QTest::newRow("ampersand first, entities not escaped twice") << QStringLiteral("&lt;") << QStringLiteral("&amp;lt;");
    // An apostrophe cannot end an attribute here, since the rows put their attribute values in
    // double quotes.
    QTest::newRow("apostrophe stays") << QStringLiteral("O'Neil") << QStringLiteral("O'Neil");
    QTest::newRow("script tag") << QStringLiteral("<img src=x onerror=alert(1)>")
                                << QStringLiteral("&lt;img src=x onerror=alert(1)&gt;");
    // Letters beyond ASCII need no entities because the page declares UTF-8, which pageFrame()
    // checks.
    QTest::newRow("nothing to do") << QStringLiteral("J\u00FCrgen \U0001F600") << QStringLiteral("J\u00FCrgen \U0001F600");
    QTest::newRow("empty") << QString() << QString();
}

void HighscorePageTest::escaping()
{
    QFETCH(QString, text);
    QFETCH(QString, escaped);
    QCOMPARE(escapeHtml(text), escaped);
}

void HighscorePageTest::layoutLabels()
{
    const QStringList labels{layoutLabel(1), layoutLabel(2), layoutLabel(3),
                             layoutLabel(4), layoutLabel(5), layoutLabel(6)};
    // The extra parentheses keep the commas of the braced list from being read as further
    // arguments of the QCOMPARE macro.
    QCOMPARE(labels, (QStringList{"4x3", "4x4", "5x4", "6x4", "7x4", "8x5"}));
    // An index outside 1 to 6 has no label and comes back as its decimal digits, with the minus
    // sign kept.
    QCOMPARE(layoutLabel(0), QStringLiteral("0"));
    QCOMPARE(layoutLabel(7), QStringLiteral("7"));
    QCOMPARE(layoutLabel(-3), QStringLiteral("-3"));
}

// Compares one row character by character, including the indentation and the missing line feed at
// the end, on which cells(), attribute() and the joining in pageFrame() rely. The attributes hold
// raw values and the cells readable ones: 3725 s is 62 * 60 + 5 and shows as 62:05, layout 6 shows
// as 8x5, and the player name is lower case only in the attribute.
void HighscorePageTest::rowLayout()
{
    const QString expected = QStringLiteral("<tr\n"
                                            "    data-player=\"&lt;a&amp;b&gt; &quot;q&quot; o'n\"\n"
                                            "    data-time=\"3725\"\n"
                                            "    data-failures=\"4\"\n"
                                            "    data-cards=\"6\"\n"
                                            "    data-rounds=\"10\"\n"
                                            "    data-mode=\"solo\"\n"
                                            ">\n"
                                            "    <td>&lt;A&amp;B&gt; &quot;Q&quot; O'N</td>\n"
                                            "    <td>62:05</td>\n"
                                            "    <td>4</td>\n"
                                            "    <td>8x5</td>\n"
                                            "    <td>10</td>\n"
                                            "    <td>Solo</td>\n"
                                            "</tr>");
    QCOMPARE(highscoreRow(solo(QStringLiteral("<A&B> \"Q\" O'N"), 3725, 4, 6, 10), fixedTexts()), expected);
}

void HighscorePageTest::rowValues_data()
{
    QTest::addColumn<HighscoreEntry>("entry");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("failures");
    QTest::addColumn<QString>("mode");

    // The cells column is the output of cells(); the three after it are the data attributes of the
    // same row. Plain literals streamed into a test row become QString, so they fit these columns.
    QTest::newRow("solo, 59 s") << solo("Anna", 59, 2) << "Anna|00:59|2|4x3|1|Solo" << "anna" << "2" << "solo";
    QTest::newRow("solo, 60 s") << solo("Anna", 60, 0) << "Anna|01:00|0|4x3|1|Solo" << "anna" << "0" << "solo";
    // Minutes are not carried into hours: 3600 s stays 60:00.
    QTest::newRow("solo, 3600 s") << solo("Anna", 3600, 0) << "Anna|60:00|0|4x3|1|Solo" << "anna" << "0" << "solo";
    QTest::newRow("layout index 7 as a number")
        << solo("Anna", 5, 1, 7) << "Anna|00:05|1|7|1|Solo" << "anna" << "1" << "solo";
    // The cell shows both scores, but data-failures holds their distance, here 5 - 3 = 2,
    // whichever player is ahead.
    QTest::newRow("versus 3 to 5") << versus("Anna", QStringLiteral("Ben"), 3, 5)
                                   << "Anna vs Ben|02:05|3 : 5|4x4|3|1 &quot;vs&quot; 1" << "anna vs ben" << "2"
                                   << "versus";
    // Without a second name the playerTwo text steps in, in lower case for the attribute as a real
    // name would be.
    QTest::newRow("versus without second name") << versus("Anna", std::nullopt, 4, 1)
                                                << "Anna vs Player 2|02:05|4 : 1|4x4|3|1 &quot;vs&quot; 1"
                                                << "anna vs player 2" << "3" << "versus";
    // Missing scores count as 0, so the cell reads 0 : 0 and the distance is 0.
    QTest::newRow("versus without scores") << versus("Anna", QStringLiteral("Ben"), std::nullopt, std::nullopt)
                                           << "Anna vs Ben|02:05|0 : 0|4x4|3|1 &quot;vs&quot; 1" << "anna vs ben"
                                           << "0" << "versus";
    // The distance is (2^63 - 1) + 2^63 = 2^64 - 1. That fits only an unsigned 64-bit number; a
    // signed subtraction would overflow.
    QTest::newRow("versus, extreme scores")
        << versus("A", QStringLiteral("B"), std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min())
        << "A vs B|02:05|9223372036854775807 : -9223372036854775808|4x4|3|1 &quot;vs&quot; 1" << "a vs b"
        << "18446744073709551615" << "versus";
    // The mode is compared with case. "Versus" falls through to the solo form: the second name and
    // the scores 3 and 5 vanish, and the 9 failures appear.
    HighscoreEntry oddMode = versus("Anna", QStringLiteral("Ben"), 3, 5);
    oddMode.gameMode = QStringLiteral("Versus");
    QTest::newRow("mode not exactly versus is a solo row")
        << oddMode << "Anna|02:05|9|4x4|3|Solo" << "anna" << "9" << "solo";
    // Lower-casing must follow Unicode, not just A to Z, or names with umlauts would keep capitals
    // in data-player.
    QTest::newRow("upper-case letters beyond ASCII")
        << solo("\u00C4RGER \u00D6L", 1, 1) << "\u00C4RGER \u00D6L|00:01|1|4x3|1|Solo" << "\u00E4rger \u00F6l"
        << "1" << "solo";
}

void HighscorePageTest::rowValues()
{
    QFETCH(HighscoreEntry, entry);
    QFETCH(QString, cells);
    QFETCH(QString, player);
    QFETCH(QString, failures);
    QFETCH(QString, mode);
    const QString row = highscoreRow(entry, fixedTexts());
    // The fetched variable hides the function of the same name; the leading colons reach the
    // function through the unnamed namespace.
    QCOMPARE(::cells(row), cells);
    QCOMPARE(attribute(row, "data-player"), player);
    QCOMPARE(attribute(row, "data-failures"), failures);
    QCOMPARE(attribute(row, "data-mode"), mode);
    // Checked against the entry itself, so the attribute must hold plain seconds and not the mm:ss
    // text of the cell.
    QCOMPARE(attribute(row, "data-time"), QString::number(entry.elapsedSeconds));
}

void HighscorePageTest::emptyTable()
{
    const QString page = buildHighscoresPage({}, 1, 1, moment, usEnglish, fixedTexts());
    // The placeholder spans the six columns that pageFrame() lists as headings.
    QVERIFY(page.contains(QStringLiteral("<tbody>\n<tr>\n    <td colspan=\"6\">Nothing &lt;yet&gt;</td>\n</tr>\n")));
    // The count covers the whole page text, scripts included, so a script that spelled out such a
    // tag would change it.
    QCOMPARE(page.count(QStringLiteral("<tr")), 2); // the heading row and the placeholder
}

void HighscorePageTest::pageFrame()
{
    const QList<HighscoreEntry> entries{solo("Anna", 10, 1), versus("Cem", QStringLiteral("Dana"), 1, 2)};
    const QString page = buildHighscoresPage(entries, 2, 3, moment, usEnglish, fixedTexts());

    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n")));
    QVERIFY(page.endsWith(QStringLiteral("</html>")));
    QVERIFY(page.contains(QStringLiteral("<meta charset=\"utf-8\">")));
    QVERIFY(page.contains(QStringLiteral("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">")));
    QVERIFY(page.contains(QStringLiteral("<title>Scores &lt;&amp;&gt;</title>")));
    QVERIFY(page.contains(QStringLiteral("<h1>Scores &lt;&amp;&gt;</h1>")));
    // Either space before AM passes, since which one appears depends on the locale data in use.
    QVERIFY(page.contains(QStringLiteral("<p class=\"generated\">Made Dec 18, 2026 10:30\u202FAM</p>"))
            || page.contains(QStringLiteral("<p class=\"generated\">Made Dec 18, 2026 10:30 AM</p>")));

    // The rows in the order given, joined by single line feeds.
    const QString rows = highscoreRow(entries[0], fixedTexts()) + "\n" + highscoreRow(entries[1], fixedTexts());
    // The expected rows come from highscoreRow() itself, so this pins only their order and the
    // line feeds around them; their content is tested in rowValues().
    QVERIFY(page.contains(QStringLiteral("<tbody>\n") + rows + QStringLiteral("\n")));

    // Headings: three sortable ones, then three plain ones, texts escaped.
    static const QRegularExpression headings(QStringLiteral("<th( data-sort=\"(\\w+)\")?>([^<]*)</th>"));
    QStringList found;
    for (auto it = headings.globalMatch(page); it.hasNext();) {
        const auto m = it.next();
        // A heading without data-sort leaves the second group empty, which gives entries such as
        // "=Cards".
        found.append(m.captured(2) + QLatin1Char('=') + m.captured(3));
    }
    QCOMPARE(found, (QStringList{"player=Player", "time=Time", "failures=Misses &amp; diff", "=Cards", "=Rounds",
                                 "=Mode"}));

    // Filters before the table, in the fixed German wording, with their menus.
    const qsizetype filters = page.indexOf(QStringLiteral("<div class=\"filters\">"));
    // indexOf() returns -1 for an absent text, so a page without the filter block fails here.
    QVERIFY(filters > page.indexOf(QStringLiteral("<div class=\"table-wrap\">")));
    QVERIFY(filters < page.indexOf(QStringLiteral("<table>")));
    // The menu wording is not taken from the texts passed in: it says "Single player" where
    // fixedTexts() has "Solo". The loop hands the wanted piece to QVERIFY2 as message, so a
    // failure names what is missing.
    for (const char *text : {"Kartenset", "Runde", "Modus", "id=\"filter-cards\"", "id=\"filter-rounds\"",
                             "id=\"filter-mode\"", "<option value=\"6\">8x5</option>",
                             "<option value=\"solo\">Single player</option>", "<option value=\"versus\">1 vs 1</option>",
                             "<button type=\"button\" id=\"reset-filters\">Filter zurücksetzen</button><br><br>"})
        QVERIFY2(page.contains(QString::fromUtf8(text)), text);

    // Both scripts after the wrap block, inside the body.
    const qsizetype lastScript = page.lastIndexOf(QStringLiteral("<script>"));
    QCOMPARE(page.count(QStringLiteral("<script>")), 2);
    // An inline script runs as soon as the browser has read it, so the table must already stand
    // above the first one.
    QVERIFY(page.indexOf(QStringLiteral("<script>")) > page.indexOf(QStringLiteral("</table>")));
    QVERIFY(lastScript < page.indexOf(QStringLiteral("</body>")));
}

void HighscorePageTest::languageAndSubtitle_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<qint64>("layout");
    QTest::addColumn<qint64>("rounds");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("subtitle");
    // The format's %1 is the layout index plus 2, so layout 1 gives level 3 and layout 6 gives
    // level 8. The numbers need the qint64 cast because a test row accepts only the exact type of
    // its column.
    QTest::newRow("de_DE, first layout") << QLocale(QLocale::German, QLocale::Germany) << qint64(1) << qint64(1)
                                         << "de" << "Level 3, layout 1, 1 rounds &quot;now&quot;";
    // Only the language goes into the lang attribute; Switzerland and Germany both give "de".
    QTest::newRow("de_CH, last layout") << QLocale(QLocale::German, QLocale::Switzerland) << qint64(6) << qint64(12)
                                        << "de" << "Level 8, layout 6, 12 rounds &quot;now&quot;";
    QTest::newRow("en_US") << usEnglish << qint64(4) << qint64(99) << "en"
                           << "Level 6, layout 4, 99 rounds &quot;now&quot;";
}

void HighscorePageTest::languageAndSubtitle()
{
    QFETCH(QLocale, locale);
    QFETCH(qint64, layout);
    QFETCH(qint64, rounds);
    QFETCH(QString, lang);
    QFETCH(QString, subtitle);
    const QString page = buildHighscoresPage({}, layout, rounds, moment, locale, fixedTexts());
    QVERIFY(page.contains(QStringLiteral("<html lang=\"%1\">").arg(lang)));
    QVERIFY(page.contains(QStringLiteral("<p class=\"subtitle\">%1</p>").arg(subtitle)));
}

void HighscorePageTest::languageAndGenerationLine_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("generated");
    // LANG=C, C.UTF-8, POSIX or none all give the C locale.
    QTest::newRow("C") << QLocale::c() << "en" << "Dec 18, 2026 10:30 PM";
    // The C locale names no language of its own, so the page takes "en" and the date form of
    // en_US.
    QTest::newRow("named C") << QLocale(QStringLiteral("C")) << "en" << "Dec 18, 2026 10:30 PM";
    QTest::newRow("C.UTF-8") << QLocale(QStringLiteral("C.UTF-8")) << "en" << "Dec 18, 2026 10:30 PM";
    QTest::newRow("POSIX") << QLocale(QStringLiteral("POSIX")) << "en" << "Dec 18, 2026 10:30 PM";
    QTest::newRow("en_US") << usEnglish << "en" << "Dec 18, 2026 10:30 PM";
    // Same language code as en_US but another date form: the time text follows the territory too.
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "en" << "18 Dec 2026 22:30";
    QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "de" << "18. Dez. 2026 22:30";
    QTest::newRow("fr_FR") << QLocale(QLocale::French, QLocale::France) << "fr" << "18 déc. 2026 22:30";
    // Words that belong to the date itself, here both "de", have to stay.
    QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "pt" << "18 de dez. de 2026 22:30";
    QTest::newRow("ja_JP") << QLocale(QLocale::Japanese, QLocale::Japan) << "ja" << "2026年12月18日 22:30";
    QTest::newRow("nb_NO") << QLocale(QLocale::NorwegianBokmal, QLocale::Norway) << "nb" << "18. des. 2026 22:30";
    // No two-letter code: the three-letter one, not the first two letters ("as" is Assamese).
    QTest::newRow("ast_ES") << QLocale(QLocale::Asturian, QLocale::Spain) << "ast" << "18 avi de 2026 22:30";
    // The weekday goes with its Arabic comma.
    QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "ar"
                           << QString::fromUtf8("١٨ ديسمبر ٢٠٢٦ ١٠:٣٠ م");
    // Here the Arabic comma after the month stays, since it belongs to the date and not to a
    // weekday.
    QTest::newRow("ur_PK") << QLocale(QLocale::Urdu, QLocale::Pakistan) << "ur" << QString::fromUtf8("18 دسمبر، 2026 10:30 PM");
}

void HighscorePageTest::languageAndGenerationLine()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, lang);
    QFETCH(QString, generated);
    // Seconds in the moment, so that a format that shows them is seen.
    const QDateTime evening(QDate(2026, 12, 18), QTime(22, 30, 45));
    // The two helpers are tested directly first, then the page is checked for carrying their
    // results.
    QCOMPARE(pageLanguage(locale), lang);
    QString text = formatGenerationTime(evening, locale);
    text.replace(QChar(0x202F), QLatin1Char(' ')); // newer locale data puts a narrow space before PM
    QCOMPARE(text, generated);

    const QString page = buildHighscoresPage({}, 1, 1, evening, locale, fixedTexts());
    QVERIFY(page.startsWith(QStringLiteral("<!DOCTYPE html>\n<html lang=\"%1\">\n").arg(lang)));
    // Compared with a fresh formatGenerationTime() result and not with the expected column,
    // because the page may hold the narrow space that was replaced in text.
    QVERIFY(page.contains(QStringLiteral("<p class=\"generated\">Made %1</p>").arg(formatGenerationTime(evening, locale))));
}

// Runs the slots under QCoreApplication, so no display is needed. The .moc include below is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(HighscorePageTest)
#include "tst_highscore_page.moc"
