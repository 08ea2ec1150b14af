#include "HighscorePage.h"

#include "HighscoreRanking.h"
#include "Localization.h"

#include <QRegularExpression>

namespace {

const char *const styleSheet = R"css(            :root {
                color-scheme: light dark;
                --bg: #f5f5f7;
                --surface: #ffffff;
                --text: #1d1d1f;
                --muted: #6e6e73;
                --border: #d2d2d7;
                --accent: #007aff;
            }
            @media (prefers-color-scheme: dark) {
                :root {
                    --bg: #111113;
                    --surface: #1c1c1e;
                    --text: #f5f5f7;
                    --muted: #a1a1a6;
                    --border: #3a3a3c;
                    --accent: #0a84ff;
                }
            }
            * {
                box-sizing: border-box;
            }
            body {
                margin: 0;
                padding: 32px;
                font-family: -apple-system, BlinkMacSystemFont, "Segoe UI", sans-serif;
                background: var(--bg);
                color: var(--text);
            }
            .wrap {
                max-width: 1000px;
                margin: 0 auto;
            }
            h1 {
                margin: 0 0 8px;
                font-size: 32px;
                line-height: 1.2;
            }
            .subtitle {
                margin: 0 0 6px;
                color: var(--muted);
                font-size: 16px;
            }
            .generated {
                margin: 0 0 24px;
                color: var(--muted);
                font-size: 13px;
            }
            .table-wrap {
                overflow-x: auto;
                background: var(--surface);
                border: 1px solid var(--border);
                border-radius: 14px;
            }
            table {
                width: 100%;
                border-collapse: collapse;
            }
            th, td {
                padding: 14px 16px;
                text-align: left;
                border-bottom: 1px solid var(--border);
                font-size: 14px;
            }
            th {
                background: color-mix(in srgb, var(--surface) 92%, var(--accent) 8%);
                font-weight: 600;
            }
            tr:last-child td {
                border-bottom: none;
            }
            td:nth-child(2), td:nth-child(3), td:nth-child(5), td:nth-child(6) {
                white-space: nowrap;
            }
            th[data-sort] {
                cursor: pointer;
                user-select: none;
                position: relative;
                padding-right: 28px;
            }
            th[data-sort]::after {
                content: "↕";
                color: var(--muted);
                font-size: 12px;
                position: absolute;
                right: 10px;
                top: 50%;
                transform: translateY(-50%);
            }
            th[data-sort]:hover {
                background: color-mix(in srgb, var(--surface) 88%, var(--accent) 12%);
            }
            th.sorted-asc::after {
                content: " ▲";
                color: var(--accent);
                font-size: 12px;
            }
            th.sorted-desc::after {
                content: " ▼";
                color: var(--accent);
                font-size: 12px;
            }
            .filters {
                display: flex;
                flex-wrap: wrap;
                gap: 12px;
                margin: 0 0 20px;
            }
            .filters label {
                display: flex;
                flex-direction: column;
                gap: 6px;
                font-size: 13px;
                color: var(--muted);
            }
            .filters select {
                min-width: 140px;
                padding: 10px 12px;
                border: 1px solid var(--border);
                border-radius: 10px;
                background: var(--surface);
                color: var(--text);
                font: inherit;
            }
            .filters button {
                align-self: flex-end;
                padding: 10px 14px;
                border: 1px solid var(--border);
                border-radius: 10px;
                background: var(--surface);
                color: var(--text);
                font: inherit;
                cursor: pointer;
            }
            .filters button:hover {
                background: color-mix(in srgb, var(--surface) 88%, var(--accent) 12%);
            }
)css";

const char *const filtersBlock = R"html(                <div class="filters">
                    <label>
                        Kartenset
                        <select id="filter-cards">
                            <option value="">Alle</option>
                            <option value="1">4x3</option>
                            <option value="2">4x4</option>
                            <option value="3">5x4</option>
                            <option value="4">6x4</option>
                            <option value="5">7x4</option>
                            <option value="6">8x5</option>
                        </select>
                    </label>
                    <label>
                        Runde
                        <select id="filter-rounds">
                            <option value="">Alle</option>
                        </select>
                    </label>
                    <label>
                        Modus
                        <select id="filter-mode">
                            <option value="">Alle</option>
                            <option value="solo">Single player</option>
                            <option value="versus">1 vs 1</option>
                        </select>
                    </label>
                    <button type="button" id="reset-filters">Filter zurücksetzen</button><br><br>
                </div>
)html";

// The rows present at load are the ones filtered; the rounds menu offers the
// round counts found in them, in numeric order.
const char *const filterScript = R"js(        <script>
            (() => {
                const cards = document.getElementById("filter-cards");
                const rounds = document.getElementById("filter-rounds");
                const mode = document.getElementById("filter-mode");
                const reset = document.getElementById("reset-filters");
                const rows = Array.from(document.querySelectorAll("table tbody tr"));

                const roundValues = [];
                for (const row of rows) {
                    const value = row.getAttribute("data-rounds");
                    if (value !== null && !roundValues.includes(value)) {
                        roundValues.push(value);
                    }
                }
                roundValues.sort((a, b) => Number(a) - Number(b));
                for (const value of roundValues) {
                    const option = document.createElement("option");
                    option.value = value;
                    option.textContent = value;
                    rounds.appendChild(option);
                }

                const matches = (menu, row, attribute) => menu.value === "" || menu.value === row.getAttribute(attribute);
                const applyFilters = () => {
                    for (const row of rows) {
                        const shown = matches(cards, row, "data-cards")
                            && matches(rounds, row, "data-rounds")
                            && matches(mode, row, "data-mode");
                        row.style.display = shown ? "" : "none";
                    }
                };

                for (const menu of [cards, rounds, mode]) {
                    menu.addEventListener("change", applyFilters);
                }
                reset.addEventListener("click", () => {
                    cards.value = "";
                    rounds.value = "";
                    mode.value = "";
                    applyFilters();
                });
            })();
        </script>
)js";

// Each heading remembers its own direction; the first click sorts descending.
// Rows are moved, not rebuilt, so a row hidden by the filters stays hidden.
const char *const sortScript = R"js(        <script>
            (() => {
                const body = document.querySelector("table tbody");
                const headings = Array.from(document.querySelectorAll("th[data-sort]"));
                const numericKeys = ["time", "failures", "cards", "rounds"];
                const directions = {};
                for (const heading of headings) {
                    directions[heading.getAttribute("data-sort")] = "asc";
                }

                const compare = (a, b, key) => {
                    const first = a.getAttribute("data-" + key) ?? "";
                    const second = b.getAttribute("data-" + key) ?? "";
                    if (numericKeys.includes(key)) {
                        return Number(first) - Number(second);
                    }
                    const x = first.toLowerCase();
                    const y = second.toLowerCase();
                    return x < y ? -1 : (x > y ? 1 : 0);
                };

                for (const heading of headings) {
                    heading.addEventListener("click", () => {
                        const key = heading.getAttribute("data-sort");
                        const direction = directions[key] === "asc" ? "desc" : "asc";
                        directions[key] = direction;
                        for (const other of headings) {
                            other.classList.remove("sorted-asc", "sorted-desc");
                        }
                        heading.classList.add(direction === "asc" ? "sorted-asc" : "sorted-desc");
                        const sign = direction === "asc" ? 1 : -1;
                        const rows = Array.from(body.rows);
                        rows.sort((a, b) => sign * compare(a, b, key));
                        for (const row of rows) {
                            body.appendChild(row);
                        }
                    });
                }
            })();
        </script>
)js";

QString number(qint64 value)
{
    return QString::number(value);
}

QString formattedTime(qint64 seconds)
{
    return QString::asprintf("%02lld:%02lld", static_cast<long long>(seconds / 60), static_cast<long long>(seconds % 60));
}

void appendAttribute(QString &out, QLatin1StringView name, const QString &value)
{
    out += QLatin1StringView("\n    ");
    out += name;
    out += QLatin1StringView("=\"");
    out += value;
    out += QLatin1Char('"');
}

void appendCell(QString &out, const QString &value)
{
    out += QLatin1StringView("\n    <td>");
    out += value;
    out += QLatin1StringView("</td>");
}

} // namespace

QString escapeHtml(const QString &text)
{
    // One pass gives what the four replacements in turn give: none of the
    // entities holds a character that a later replacement would touch.
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QLatin1StringView("&amp;"); break;
        case u'<': out += QLatin1StringView("&lt;"); break;
        case u'>': out += QLatin1StringView("&gt;"); break;
        case u'"': out += QLatin1StringView("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

QString layoutLabel(qint64 amountCards)
{
    static const char *const labels[] = {"4x3", "4x4", "5x4", "6x4", "7x4", "8x5"};
    if (amountCards >= 1 && amountCards <= 6)
        return QString::fromLatin1(labels[amountCards - 1]);
    return number(amountCards);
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
    date.remove(weekday);
    date.replace(QLatin1StringView("MMMM"), QLatin1StringView("MMM"));
    return locale.toString(moment, date.trimmed() + QLatin1Char(' ') + locale.timeFormat(QLocale::ShortFormat));
}

QString highscoreRow(const HighscoreEntry &entry, const HighscorePageTexts &texts)
{
    const bool versus = entry.gameMode == HighscoreModes::versus;
    const QString player = versus
        ? entry.playerName + QLatin1StringView(" vs ") + entry.secondPlayerName.value_or(texts.playerTwo)
        : entry.playerName;
    const QString failuresValue = versus ? QString::number(scoreDifference(entry)) : number(entry.failedAttempts);
    const QString failuresCell = versus ? number(entry.firstPlayerScore.value_or(0)) + QLatin1StringView(" : ")
            + number(entry.secondPlayerScore.value_or(0))
                                        : number(entry.failedAttempts);

    QString row;
    row.reserve(256 + 2 * player.size());
    row += QLatin1StringView("<tr");
    appendAttribute(row, QLatin1StringView("data-player"), escapeHtml(player.toLower()));
    appendAttribute(row, QLatin1StringView("data-time"), number(entry.elapsedSeconds));
    appendAttribute(row, QLatin1StringView("data-failures"), failuresValue);
    appendAttribute(row, QLatin1StringView("data-cards"), number(entry.amountCards));
    appendAttribute(row, QLatin1StringView("data-rounds"), number(entry.amountRounds));
    appendAttribute(row, QLatin1StringView("data-mode"), versus ? HighscoreModes::versus : HighscoreModes::solo);
    row += QLatin1StringView("\n>");
    appendCell(row, escapeHtml(player));
    appendCell(row, formattedTime(entry.elapsedSeconds));
    appendCell(row, escapeHtml(failuresCell));
    appendCell(row, layoutLabel(entry.amountCards));
    appendCell(row, number(entry.amountRounds));
    appendCell(row, escapeHtml(versus ? texts.modeVersus : texts.modeSolo));
    row += QLatin1StringView("\n</tr>");
    return row;
}

QString buildHighscoresPage(const QList<HighscoreEntry> &entries, qint64 layoutIndex, qint64 rounds,
                            const QDateTime &now, const QLocale &locale, const HighscorePageTexts &texts)
{
    QString body;
    if (entries.isEmpty()) {
        body = QLatin1StringView("<tr>\n    <td colspan=\"6\">") + escapeHtml(texts.empty)
            + QLatin1StringView("</td>\n</tr>");
    } else {
        body.reserve(entries.size() * 400);
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (i > 0)
                body += QLatin1Char('\n');
            body += highscoreRow(entries.at(i), texts);
        }
    }

    const QString title = escapeHtml(texts.title);
    const QString subtitle = escapeHtml(Localization::fill(
        texts.subtitleFormat, {number(layoutIndex + 2), number(layoutIndex), number(rounds)}));
    const QString generated = escapeHtml(Localization::fill(texts.generatedFormat, {formatGenerationTime(now, locale)}));
    const QString language = pageLanguage(locale);

    QString page;
    page.reserve(body.size() + 12000);
    auto line = [&page](QLatin1StringView indent, const QString &text) {
        page += indent;
        page += text;
        page += QLatin1Char('\n');
    };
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
    page += QString::fromUtf8(styleSheet);
    page += QLatin1StringView("        </style>\n    </head>\n    <body>\n        <div class=\"wrap\">\n");
    line(QLatin1StringView("            "), QLatin1StringView("<h1>") + title + QLatin1StringView("</h1>"));
    line(QLatin1StringView("            "),
         QLatin1StringView("<p class=\"subtitle\">") + subtitle + QLatin1StringView("</p>"));
    line(QLatin1StringView("            "),
         QLatin1StringView("<p class=\"generated\">") + generated + QLatin1StringView("</p>"));
    page += QLatin1StringView("            <div class=\"table-wrap\">\n");
    page += QString::fromUtf8(filtersBlock);
    page += QLatin1StringView("                <table>\n"
                              "                    <thead>\n"
                              "                        <tr>\n");
    const QLatin1StringView cellIndent("                            ");
    line(cellIndent, heading("player", texts.playerHeading));
    line(cellIndent, heading("time", texts.timeHeading));
    line(cellIndent, heading("failures", texts.failuresHeading));
    line(cellIndent, heading(nullptr, texts.cardsHeading));
    line(cellIndent, heading(nullptr, texts.roundsHeading));
    line(cellIndent, heading(nullptr, texts.modeHeading));
    page += QLatin1StringView("                        </tr>\n"
                              "                    </thead>\n"
                              "                    <tbody>\n");
    page += body;
    page += QLatin1StringView("\n                    </tbody>\n"
                              "                </table>\n"
                              "            </div>\n"
                              "        </div>\n");
    page += QString::fromUtf8(filterScript);
    page += QString::fromUtf8(sortScript);
    page += QLatin1StringView("    </body>\n</html>");
    return page;
}
