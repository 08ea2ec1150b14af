/*
 * Builds a complete HTML page from a list of highscore records. Each record becomes a table row
 * whose data attributes carry raw values next to cells with the readable ones. The page builder
 * joins these rows with translated headings, a style sheet, filter markup and two scripts, which
 * are loaded from resources once and shared by later calls. Text is escaped before it reaches the
 * small append helpers, because they insert what they are given unchanged.
 */
#include "HighscorePage.h"

#include "HighscoreRanking.h"
#include "Localization.h"
#include "MinutesAndSeconds.h"

#include <QFile>
#include <QRegularExpression>

namespace {

// The page's fixed parts are files of their own (highscores/page/), built into
// the library; the rows and the translated texts are filled in here.
QString pagePart(const QString &name)
{
    // The ":/" prefix addresses Qt's compiled-in resources, not the disk. A part that cannot be
    // opened is therefore a build mistake, and qFatal ends the program instead of exporting a
    // broken page.
    QFile file(QStringLiteral(":/highscores/page/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("Highscore page part %s is missing from the build", qPrintable(name));
    return QString::fromUtf8(file.readAll());
}

// Creating an instance reads all four parts through the member initialisers.
struct PageParts
{
    QString styleSheet = pagePart(QStringLiteral("style.css"));
    QString filters = pagePart(QStringLiteral("filters.html"));
    // The rows present at load are the ones filtered; the rounds menu offers
    // the round counts found in them, in numeric order.
    QString filterScript = pagePart(QStringLiteral("filter.js"));
    // Each heading remembers its own direction; the first click sorts
    // descending. Rows are moved, not rebuilt, so a row hidden by the filters
    // stays hidden.
    QString sortScript = pagePart(QStringLiteral("sort.js"));
};

const PageParts &pageParts()
{
    // Filled on the first call and kept until the program ends, so later exports read no
    // resources. C++ guarantees that the initialisation happens once, even with several threads.
    static const PageParts parts;
    return parts;
}

// Inserts the value as it is; the caller must escape whatever could contain a quote or an
// ampersand.
void appendAttribute(QString &out, QLatin1StringView name, const QString &value)
{
    out += QLatin1StringView("\n    ");
    out += name;
    out += QLatin1StringView("=\"");
    out += value;
    out += QLatin1Char('"');
}

// As with attributes, escaping is up to the caller.
void appendCell(QString &out, const QString &value)
{
    out += QLatin1StringView("\n    <td>");
    out += value;
    out += QLatin1StringView("</td>");
}

} // namespace

// Also replaces the double quote, so the result fits inside a double-quoted attribute as well as
// in element text.
QString escapeHtml(const QString &text)
{
    return text.toHtmlEscaped();
}

QString layoutLabel(qint64 amountCards)
{
    static const char *const labels[] = {"4x3", "4x4", "5x4", "6x4", "7x4", "8x5"};
    // The index counts from 1 and the array from 0, so 3 gives labels[2], "5x4". The range check
    // also keeps values read from a file from indexing outside the array.
    if (amountCards >= 1 && amountCards <= 6)
        return QString::fromLatin1(labels[amountCards - 1]);
    return QString::number(amountCards);
}

namespace {

// The C and POSIX locales (LANG=C, C.UTF-8, POSIX or none) have no language of
// their own, and their short time carries seconds; they read as US English,
// the language of their month names.
QLocale pageLocale(const QLocale &locale)
{
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

QString pageLanguage(const QLocale &locale)
{
    // The ISO 639 code, two letters where the language has them: the locale's
    // name would cut "ast_ES" (Asturian) to "as" (Assamese).
    return QLocale::languageToCode(pageLocale(locale).language());
}

QString formatGenerationTime(const QDateTime &moment, const QLocale &wanted)
{
    // The weekday with the comma beside it, Latin, Arabic or Ethiopic.
    static const QRegularExpression weekday(QStringLiteral("^d{3,4}[,\u060C\u1363\\s]*|[,\u060C\u1363\\s]*d{3,4}"));
    const QLocale locale = pageLocale(wanted);
    QString date = locale.dateFormat(QLocale::LongFormat);
    // Three or four d's stand for the weekday, one or two for the day of the month, which stays.
    // The US pattern "dddd, MMMM d, yyyy" becomes "MMMM d, yyyy", and the next step shortens it to
    // "MMM d, yyyy".
    date.remove(weekday);
    date.replace(QLatin1StringView("MMMM"), QLatin1StringView("MMM"));
    // Trimming removes spaces left at the ends of the pattern, so exactly one separates date and
    // time. The same locale supplies the pattern and the month names.
    return locale.toString(moment, date.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

QString highscoreRow(const HighscoreEntry &entry, const HighscorePageTexts &texts)
{
    // Any mode other than versus is shown as solo, in the cell as well as in data-mode.
    const bool versus = entry.gameMode == HighscoreModes::versus;
    const QString player = versus
        ? entry.playerName + QLatin1StringView(" vs ") + entry.secondPlayerName.value_or(texts.playerTwo)
        : entry.playerName;
    const QString failures = QString::number(entry.failedAttempts);
    // In a versus row the attribute and the cell differ on purpose: the attribute holds the single
    // number from scoreDifference(), while the cell shows both scores, such as "3 : 5", with 0 for
    // a missing one. A solo row uses the failed attempts for both.
    const QString failuresValue = versus ? QString::number(scoreDifference(entry)) : failures;
    const QString failuresCell = versus ? QString::number(entry.firstPlayerScore.value_or(0)) + QLatin1StringView(" : ")
            + QString::number(entry.secondPlayerScore.value_or(0))
                                        : failures;

    QString row;
    row.reserve(256 + 2 * player.size());
    row += QLatin1StringView("<tr");
    // Lowercased first and escaped afterwards, so the case change works on the name itself and not
    // on entities. The visible cell keeps the original spelling.
    appendAttribute(row, QLatin1StringView("data-player"), escapeHtml(player.toLower()));
    appendAttribute(row, QLatin1StringView("data-time"), QString::number(entry.elapsedSeconds));
    appendAttribute(row, QLatin1StringView("data-failures"), failuresValue);
    appendAttribute(row, QLatin1StringView("data-cards"), QString::number(entry.amountCards));
    appendAttribute(row, QLatin1StringView("data-rounds"), QString::number(entry.amountRounds));
    appendAttribute(row, QLatin1StringView("data-mode"), versus ? HighscoreModes::versus : HighscoreModes::solo);
    // Each attribute starts on its own line without ending it, so the bracket that closes the tag
    // gets a new line too.
    row += QLatin1StringView("\n>");
    appendCell(row, escapeHtml(player));
    appendCell(row, minutesAndSeconds(entry.elapsedSeconds));
    appendCell(row, escapeHtml(failuresCell));
    appendCell(row, layoutLabel(entry.amountCards));
    appendCell(row, QString::number(entry.amountRounds));
    appendCell(row, escapeHtml(versus ? texts.modeVersus : texts.modeSolo));
    row += QLatin1StringView("\n</tr>");
    return row;
}

// The time and locale are parameters and not looked up here, so equal arguments give equal pages.
// The layout index and rounds only fill the subtitle; they do not select entries.
QString buildHighscoresPage(const QList<HighscoreEntry> &entries, qint64 layoutIndex, qint64 rounds,
                            const QDateTime &now, const QLocale &locale, const HighscorePageTexts &texts)
{
    QString body;
    if (entries.isEmpty()) {
        // The placeholder cell spans all six columns, so the number has to follow the headings
        // below.
        body = QLatin1StringView("<tr>\n    <td colspan=\"6\">") + escapeHtml(texts.empty)
            + QLatin1StringView("</td>\n</tr>");
    } else {
        body.reserve(entries.size() * 400);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            // Line feeds go between rows only; the one after the last row comes with the closing
            // markup.
            if (i > 0)
                body += QLatin1Char('\n');
            body += highscoreRow(entries.at(i), texts);
        }
    }

    const QString title = escapeHtml(texts.title);
    // Escaping comes after filling, so the inserted values are covered along with the translated
    // format. For layout index 4 and 3 rounds the arguments are "6", "4" and "3".
    const QString subtitle = escapeHtml(Localization::fill(
        texts.subtitleFormat,
        {QString::number(layoutIndex + 2), QString::number(layoutIndex), QString::number(rounds)}));
    const QString generated = escapeHtml(Localization::fill(texts.generatedFormat, {formatGenerationTime(now, locale)}));
    const QString language = pageLanguage(locale);

    QString page;
    // The 12000 characters are an allowance for everything around the rows; a larger page still
    // works and merely reallocates.
    page.reserve(body.size() + 12000);
    auto line = [&page](QLatin1StringView indent, const QString &text) {
        page += indent;
        page += text;
        page += QLatin1Char('\n');
    };
    // A null sort key gives a plain heading without data-sort. The keys used below, player, time
    // and failures, match the data attributes of the rows by name.
    const auto heading = [](const char *sort, const QString &text) {
        const QString open = sort ? QStringLiteral("<th data-sort=\"%1\">").arg(QLatin1StringView(sort))
                                  : QStringLiteral("<th>");
        return open + escapeHtml(text) + QStringLiteral("</th>");
    };

    page += QLatin1StringView("<!DOCTYPE html>\n<html lang=\"") + language + QLatin1StringView("\">\n");
    page += QLatin1StringView("    <head>\n"
                              "        <meta charset=\"utf-8\">\n"
                              "        <meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n");
    line(QLatin1StringView("        "), QLatin1StringView("<title>") + title + QLatin1StringView("</title>"));
    page += QLatin1StringView("        <style>\n");
    const PageParts &parts = pageParts();
    // The style sheet, like the other page parts, goes in unescaped and without an added line
    // feed, so the closing tag gets its own line only if the part ends with one.
    page += parts.styleSheet;
    page += QLatin1StringView("        </style>\n    </head>\n    <body>\n        <div class=\"wrap\">\n");
    line(QLatin1StringView("            "), QLatin1StringView("<h1>") + title + QLatin1StringView("</h1>"));
    line(QLatin1StringView("            "),
         QLatin1StringView("<p class=\"subtitle\">") + subtitle + QLatin1StringView("</p>"));
    line(QLatin1StringView("            "),
         QLatin1StringView("<p class=\"generated\">") + generated + QLatin1StringView("</p>"));
    page += QLatin1StringView("            <div class=\"table-wrap\">\n");
    page += parts.filters;
    page += QLatin1StringView("                <table>\n"
                              "                    <thead>\n"
                              "                        <tr>\n");
    const QLatin1StringView cellIndent("                            ");
    // The six headings must keep the order of the cells that highscoreRow() appends.
    line(cellIndent, heading("player", texts.playerHeading));
    line(cellIndent, heading("time", texts.timeHeading));
    line(cellIndent, heading("failures", texts.failuresHeading));
    line(cellIndent, heading(nullptr, texts.cardsHeading));
    line(cellIndent, heading(nullptr, texts.roundsHeading));
    line(cellIndent, heading(nullptr, texts.modeHeading));
    page += QLatin1StringView("                        </tr>\n"
                              "                    </thead>\n"
                              "                    <tbody>\n");
    // The rows are already escaped markup; escaping them again would show the tags as text.
    page += body;
    page += QLatin1StringView("\n                    </tbody>\n"
                              "                </table>\n"
                              "            </div>\n"
                              "        </div>\n");
    // The scripts stand after the table, so the rows already exist when the browser runs them,
    // first the filter script and then the sort script.
    for (const QString *script : {&parts.filterScript, &parts.sortScript}) {
        page += QLatin1StringView("        <script>\n");
        page += *script;
        page += QLatin1StringView("        </script>\n");
    }
    page += QLatin1StringView("    </body>\n</html>");
    return page;
}
