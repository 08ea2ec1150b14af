// Any records through the page builder: outside the table body the page is the
// same as for no records at all, and every row has exactly the fixed row form,
// with each text taken from a record standing in it only escaped: no "<", ">"
// or '"' of a name, and every "&" the start of one of the four entities.
#include "FuzzCheck.h"
#include "HighscorePage.h"

#include <QLocale>
#include <QStringView>
#include <cstdint>
#include <cstring>
#include <optional>

namespace {

// Takes the fuzz bytes apart into the fields of records.
class Bytes
{
public:
    Bytes(const uint8_t *data, size_t size) : m_p(data), m_end(data + size) {}

    bool atEnd() const { return m_p == m_end; }
    uint8_t byte() { return m_p < m_end ? *m_p++ : 0; }

    qint64 integer()
    {
        // Small numbers are common, the extremes possible.
        switch (byte() % 4) {
        case 0: return byte();
        case 1: return -qint64(byte());
        default: {
            uint64_t value = 0;
            const size_t n = std::min<size_t>(8, size_t(m_end - m_p));
            std::memcpy(&value, m_p, n);
            m_p += n;
            return qint64(value);
        }
        }
    }

    // UTF-8 up to the next zero byte (invalid sequences become U+FFFD), or,
    // after a first byte 0x01, a count and that many raw UTF-16 units, lone
    // surrogates included.
    QString text()
    {
        if (m_p < m_end && *m_p == 0x01) {
            ++m_p;
            const int count = byte();
            QString units;
            for (int i = 0; i < count && m_end - m_p >= 2; ++i, m_p += 2)
                units.append(QChar(char16_t(m_p[0] | (m_p[1] << 8))));
            return units;
        }
        const uint8_t *start = m_p;
        while (m_p < m_end && *m_p != 0)
            ++m_p;
        const QString utf8 = QString::fromUtf8(reinterpret_cast<const char *>(start), m_p - start);
        if (m_p < m_end)
            ++m_p;
        return utf8;
    }

    // An optional field: read only when its flag is set.
    std::optional<QString> textIf(bool present) { return present ? std::optional(text()) : std::nullopt; }
    std::optional<qint64> integerIf(bool present) { return present ? std::optional(integer()) : std::nullopt; }

private:
    const uint8_t *m_p;
    const uint8_t *m_end;
};

HighscoreEntry recordFrom(Bytes &in)
{
    HighscoreEntry e;
    const uint8_t flags = in.byte();
    switch (flags % 4) {
    case 0: e.gameMode = QStringLiteral("solo"); break;
    case 1: e.gameMode = QStringLiteral("versus"); break;
    default: e.gameMode = in.text(); break; // any mode text is a solo row unless it is "versus"
    }
    e.playerName = in.text();
    e.secondPlayerName = in.textIf(flags & 0x04);
    e.winnerName = in.textIf(flags & 0x08);
    e.elapsedSeconds = in.integer();
    e.failedAttempts = in.integer();
    e.firstPlayerScore = in.integerIf(flags & 0x10);
    e.secondPlayerScore = in.integerIf(flags & 0x20);
    e.amountCards = in.integer();
    e.amountRounds = in.integer();
    return e;
}

// The translated texts hold the characters that must be escaped too.
HighscorePageTexts pageTexts()
{
    HighscorePageTexts t;
    t.title = QStringLiteral("Highscores & <Bestenliste>");
    t.subtitleFormat = QStringLiteral("%1 \"%2\" %3");
    t.generatedFormat = QStringLiteral("Erstellt <%1>");
    t.playerHeading = QStringLiteral("Spieler");
    t.timeHeading = QStringLiteral("Zeit");
    t.failuresHeading = QStringLiteral("Fehler");
    t.cardsHeading = QStringLiteral("Karten");
    t.roundsHeading = QStringLiteral("Runden");
    t.modeHeading = QStringLiteral("Modus");
    t.empty = QStringLiteral("Noch keine Ergebnisse");
    t.modeSolo = QStringLiteral("Solo <1>");
    t.modeVersus = QStringLiteral("1 \"vs\" 1 & mehr");
    t.playerTwo = QStringLiteral("Spieler <2> & \"Co\"");
    return t;
}

// Reads the row form piece by piece; any departure makes it fail.
class RowReader
{
public:
    explicit RowReader(QStringView text) : m_rest(text) {}

    bool atEnd() const { return m_rest.isEmpty(); }

    bool literal(QStringView expected)
    {
        if (!m_rest.startsWith(expected))
            return false;
        m_rest = m_rest.mid(expected.size());
        return true;
    }

    // The text up to (not including) the terminator, which is consumed too.
    bool upTo(QStringView terminator, QString *value)
    {
        const qsizetype at = m_rest.indexOf(terminator);
        if (at < 0)
            return false;
        *value = m_rest.left(at).toString();
        m_rest = m_rest.mid(at + terminator.size());
        return true;
    }

private:
    QStringView m_rest;
};

// The text back from an escaped one, or no text when it holds a character
// that escaping never leaves or an "&" that starts no entity.
std::optional<QString> unescaped(const QString &escaped)
{
    static const std::pair<QStringView, QChar> entities[] = {
        {u"&amp;", u'&'}, {u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&quot;", u'"'}};
    QString out;
    for (qsizetype i = 0; i < escaped.size();) {
        const QChar c = escaped.at(i);
        if (c == u'<' || c == u'>' || c == u'"')
            return std::nullopt;
        if (c != u'&') {
            out.append(c);
            ++i;
            continue;
        }
        bool known = false;
        for (const auto &[entity, character] : entities) {
            if (QStringView(escaped).mid(i).startsWith(entity)) {
                out.append(character);
                i += entity.size();
                known = true;
                break;
            }
        }
        if (!known)
            return std::nullopt;
    }
    return out;
}

bool isNumberText(const QString &text, bool timeForm)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text) {
        if (!(c.isDigit() && c.unicode() < 0x80) && c != u'-' && !(timeForm && c == u':'))
            return false;
    }
    return true;
}

// An attribute line of the row, its value escaped text or a number.
bool attribute(RowReader &row, QStringView name, QString *value)
{
    return row.literal(u"\n    ") && row.literal(name) && row.literal(u"=\"") && row.upTo(u"\"", value);
}

bool cell(RowReader &row, QString *value)
{
    return row.literal(u"\n    <td>") && row.upTo(u"</td>", value);
}

void checkRow(RowReader &row, const HighscoreEntry &e, const HighscorePageTexts &texts)
{
    const bool versus = e.gameMode == QLatin1String("versus");
    const QString player = versus ? e.playerName + QStringLiteral(" vs ") + e.secondPlayerName.value_or(texts.playerTwo)
                                  : e.playerName;
    QString dataPlayer, dataTime, dataFailures, dataCards, dataRounds, dataMode;
    fuzzCheck(row.literal(u"<tr"), "a row opens with <tr");
    fuzzCheck(attribute(row, u"data-player", &dataPlayer), "data-player in its place");
    fuzzCheck(unescaped(dataPlayer) == player.toLower(), "data-player is the lower-cased player text, escaped");
    fuzzCheck(attribute(row, u"data-time", &dataTime) && isNumberText(dataTime, false), "data-time is a number");
    fuzzCheck(attribute(row, u"data-failures", &dataFailures) && isNumberText(dataFailures, false),
              "data-failures is a number");
    fuzzCheck(attribute(row, u"data-cards", &dataCards) && isNumberText(dataCards, false), "data-cards is a number");
    fuzzCheck(attribute(row, u"data-rounds", &dataRounds) && isNumberText(dataRounds, false),
              "data-rounds is a number");
    fuzzCheck(attribute(row, u"data-mode", &dataMode) && dataMode == QStringView(versus ? u"versus" : u"solo"),
              "data-mode is solo or versus");
    fuzzCheck(row.literal(u"\n>"), "the attributes close with >");

    QString playerCell, timeCell, failuresCell, cardsCell, roundsCell, modeCell;
    fuzzCheck(cell(row, &playerCell) && unescaped(playerCell) == player, "cell 1 is the player text, escaped");
    fuzzCheck(cell(row, &timeCell) && isNumberText(timeCell, true), "cell 2 is a time");
    fuzzCheck(cell(row, &failuresCell) && unescaped(failuresCell).has_value(), "cell 3 is escaped");
    fuzzCheck(cell(row, &cardsCell) && unescaped(cardsCell).has_value(), "cell 4 holds no markup");
    fuzzCheck(cell(row, &roundsCell) && isNumberText(roundsCell, false), "cell 5 is a number");
    fuzzCheck(cell(row, &modeCell) && unescaped(modeCell) == (versus ? texts.modeVersus : texts.modeSolo),
              "cell 6 is the mode text, escaped");
    fuzzCheck(row.literal(u"\n</tr>"), "a row closes with </tr>");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Bytes in(data, size);
    // The game hands the page its settings clamped: layout index 1 to 6, 1 to 1,000,000 rounds.
    const qint64 layout = 1 + in.byte() % 6;
    const qint64 rounds = 1 + qint64(quint64(in.integer()) % 1'000'000);
    QList<HighscoreEntry> entries;
    while (!in.atEnd() && entries.size() < 64)
        entries.append(recordFrom(in));

    const HighscorePageTexts texts = pageTexts();
    const QDateTime moment(QDate(2026, 12, 18), QTime(10, 30));
    const QLocale locale(QLocale::German, QLocale::Germany);
    const QString page = buildHighscoresPage(entries, layout, rounds, moment, locale, texts);
    if (entries.isEmpty())
        return 0;

    // Everything but the table body is the page of no records.
    const QString reference = buildHighscoresPage({}, layout, rounds, moment, locale, texts);
    const QString bodyOpen = QStringLiteral("<tbody>\n");
    const QString bodyClose = QStringLiteral("\n                    </tbody>");
    const qsizetype prefix = reference.indexOf(bodyOpen) + bodyOpen.size();
    const qsizetype suffix = reference.size() - reference.lastIndexOf(bodyClose);
    fuzzCheck(prefix >= bodyOpen.size() && suffix > 0, "the page of no records has a table body");
    fuzzCheck(QStringView(page).left(prefix) == QStringView(reference).left(prefix),
              "the page before the table body does not depend on the records");
    fuzzCheck(QStringView(page).right(suffix) == QStringView(reference).right(suffix),
              "the page after the table body does not depend on the records");

    RowReader rows(QStringView(page).mid(prefix, page.size() - prefix - suffix));
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (i > 0)
            fuzzCheck(rows.literal(u"\n"), "rows are joined by one line feed");
        checkRow(rows, entries.at(i), texts);
    }
    fuzzCheck(rows.atEnd(), "nothing follows the last row");
    return 0;
}
