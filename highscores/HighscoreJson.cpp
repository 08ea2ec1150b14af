/*
 * Converts highscore records to JSON text and back without a general JSON library. Reading is one
 * forward pass: a Reader moves a cursor through the bytes, each parsing step either advances it
 * past what it accepted or returns false, and a single false drops the whole result. Strings and
 * numbers are first scanned into tokens that point into the input, and only then decoded or
 * range-checked, so decoding can rely on the scan. Writing appends to one byte array, with a fresh
 * Writer for each record to place the commas between members.
 */
#include "HighscoreJson.h"

#include <QAnyStringView>
#include <QLatin1StringView>
#include <array>
#include <cstring>

namespace HighscoreJson {

namespace {

// The order is tied to fieldNames, because a position there is cast straight to a Field. Unknown
// has to stay last: its value 11 is also the index of the extra slot in the seen array of
// record().
enum class Field {
    Id,
    GameMode,
    PlayerName,
    SecondPlayerName,
    WinnerName,
    ElapsedSeconds,
    FailedAttempts,
    FirstPlayerScore,
    SecondPlayerScore,
    AmountCards,
    AmountRounds,
    Unknown,
};

// Entry i is the JSON name of the Field with value i, so a new member needs its name and its
// enumerator at the same position.
constexpr std::array<std::string_view, 11> fieldNames{
    "id",
    "gameMode",
    "playerName",
    "secondPlayerName",
    "winnerName",
    "elapsedSeconds",
    "failedAttempts",
    "firstPlayerScore",
    "secondPlayerScore",
    "amountCards",
    "amountRounds",
};

// The four fields not listed, the second player name, the winner name and the two scores, may be
// absent from a record.
constexpr std::array<Field, 7> requiredFields{
    Field::Id, Field::GameMode, Field::PlayerName, Field::ElapsedSeconds,
    Field::FailedAttempts, Field::AmountCards, Field::AmountRounds,
};

// Matches whole names with case, so "ID" is Unknown and its value is skipped rather than read as
// the id.
Field fieldNamed(std::string_view name)
{
    for (size_t i = 0; i < fieldNames.size(); ++i) {
        if (fieldNames[i] == name)
            return static_cast<Field>(i);
    }
    return Field::Unknown;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Expects a character that isHexDigit accepted; whatever is neither a decimal digit nor a to f is
// computed as if it were A to F.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return c - 'A' + 10;
}

// Canonical 8-4-4-4-12 form, hex digits in either case, nothing around it.
bool isCanonicalUuid(std::string_view text)
{
    if (text.size() != 36)
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-' : !isHexDigit(text[i]))
            return false;
    }
    return true;
}

// Length of the well-formed UTF-8 sequence starting at p (Unicode table 3-7:
// no overlong forms, no surrogates, nothing above U+10FFFF), or 0.
int utf8SequenceLength(const unsigned char *p, const unsigned char *end)
{
    // The caller must make sure that p is before end, since the first byte is read unchecked.
    // ASCII bytes also end up in the last branch and give 0, so string() handles them before
    // calling this.
    const unsigned char c = p[0];
    int length;
    unsigned char low = 0x80, high = 0xBF; // range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        length = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        length = 3;
        // The narrowed ranges refuse what the lead byte alone cannot: E0 80 80 would be an
        // overlong form, and ED A0 80 would encode the surrogate U+D800.
        if (c == 0xE0)
            low = 0xA0;
        else if (c == 0xED)
            high = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        length = 4;
        if (c == 0xF0)
            low = 0x90;
        else if (c == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    // Comes before the reads of p[1] and later bytes, so a sequence cut off by the end of the
    // input is refused without reading past it.
    if (end - p < length)
        return 0;
    if (p[1] < low || p[1] > high)
        return 0;
    for (int i = 2; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

// A scanned string: the bytes between the quotes, already checked.
struct StringToken
{
    const char *begin = nullptr;
    const char *end = nullptr;
    bool hasEscapes = false;

    std::string_view raw() const { return {begin, static_cast<size_t>(end - begin)}; }
};

// A scanned number, split into its parts.
struct NumberToken
{
    bool negative = false;
    std::string_view digits;   // integer part
    bool hasFraction = false;
    bool exponentNegative = false;
    std::string_view exponent; // exponent digits, empty without exponent
};

QString decodeString(const StringToken &token)
{
    if (!token.hasEscapes)
        return QString::fromUtf8(token.begin, token.end - token.begin);

    QString out;
    out.reserve(token.end - token.begin);
    // Marks the start of plain bytes not yet copied. They are converted in one go when an escape
    // or the end is reached; for a\nb the pieces are "a", the line feed and "b".
    const char *run = token.begin;
    const char *q = token.begin;
    auto hex4 = [](const char *at) {
        return char16_t((hexValue(at[0]) << 12) | (hexValue(at[1]) << 8) | (hexValue(at[2]) << 4) | hexValue(at[3]));
    };
    while (q < token.end) {
        if (*q != '\\') {
            ++q;
            continue;
        }
        out.append(QString::fromUtf8(run, q - run));
        const char escape = q[1];
        q += 2;
        switch (escape) {
        case 'b': out.append(u'\b'); break;
        case 'f': out.append(u'\f'); break;
        case 'n': out.append(u'\n'); break;
        case 'r': out.append(u'\r'); break;
        case 't': out.append(u'\t'); break;
        case 'u': {
            const char16_t unit = hex4(q);
            q += 4;
            if (QChar::isHighSurrogate(unit) && token.end - q >= 6 && q[0] == '\\' && q[1] == 'u'
                && QChar::isLowSurrogate(hex4(q + 2))) {
                out.append(QChar(unit));
                out.append(QChar(hex4(q + 2)));
                q += 6;
            } else if (QChar::isSurrogate(unit)) {
                // Valid JSON, but no character: keep the string readable.
                out.append(QChar(QChar::ReplacementCharacter));
            } else {
                out.append(QChar(unit));
            }
            break;
        }
        default: // '"', '\\' and '/' stand for themselves
            out.append(QLatin1Char(escape));
            break;
        }
        // The next plain run starts after the escape; otherwise the escape's own characters would
        // be copied as text as well.
        run = q;
    }
    out.append(QString::fromUtf8(run, token.end - run));
    return out;
}

// A record without a random id, for one about to be read: drawing a fresh
// UUID per record would cost a system call each.
const HighscoreEntry &blankEntry()
{
    // Built on the first call and then only copied, so the default id is generated once rather
    // than per record.
    static const HighscoreEntry blank = [] {
        HighscoreEntry e;
        e.id = QUuid();
        return e;
    }();
    return blank;
}

// The cursor m_p only moves forward and never passes m_end. The input is not copied, so its bytes
// must outlive the Reader. Methods that return false may leave the cursor anywhere in the failed
// value, which is fine because the callers then give up; nullHere() is the exception, where a
// false means that another kind of value is tried.
class Reader
{
public:
    explicit Reader(QByteArrayView json) : m_p(json.data()), m_end(json.data() + json.size()) {}

    std::optional<QList<HighscoreEntry>> file()
    {
        if (m_end - m_p >= 3 && std::memcmp(m_p, "\xEF\xBB\xBF", 3) == 0)
            m_p += 3;
        QList<HighscoreEntry> entries;
        if (!expect('['))
            return std::nullopt;
        // The empty array is recognised only here, before the loop. After a comma a record must
        // follow, so a trailing comma as in [{...},] is refused.
        skipWhitespace();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
        } else {
            for (;;) {
                HighscoreEntry entry = blankEntry();
                if (!record(&entry))
                    return std::nullopt;
                entries.append(std::move(entry));
                skipWhitespace();
                if (m_p < m_end && *m_p == ',') {
                    ++m_p;
                    continue;
                }
                if (!expect(']'))
                    return std::nullopt;
                break;
            }
        }
        skipWhitespace();
        // Anything but whitespace after the closing bracket makes the whole input invalid.
        if (m_p != m_end)
            return std::nullopt;
        return entries;
    }

private:
    void skipWhitespace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // Skips whitespace first and consumes c only if it is there.
    bool expect(char c)
    {
        skipWhitespace();
        if (m_p >= m_end || *m_p != c)
            return false;
        ++m_p;
        return true;
    }

    // Unlike expect(), leaves the character in place, so callers step over it themselves with
    // ++m_p.
    bool peekIs(char c)
    {
        skipWhitespace();
        return m_p < m_end && *m_p == c;
    }

    // Skips no whitespace and does not look at what follows the word. For nullx it accepts null,
    // and the caller then fails on the x where it needs a comma or a closing bracket.
    bool literal(std::string_view word)
    {
        if (static_cast<size_t>(m_end - m_p) < word.size() || std::memcmp(m_p, word.data(), word.size()) != 0)
            return false;
        m_p += word.size();
        return true;
    }

    // Checks the whole string in place and records its bounds, without copying or decoding
    // anything.
    bool string(StringToken *token)
    {
        if (!expect('"'))
            return false;
        token->begin = m_p;
        token->hasEscapes = false;
        for (;;) {
            if (m_p >= m_end)
                return false;
            const auto c = static_cast<unsigned char>(*m_p);
            if (c == '"')
                break;
            // JSON does not allow raw control characters inside strings; a line feed, for
            // instance, must be written as \n.
            if (c < 0x20)
                return false;
            if (c == '\\') {
                token->hasEscapes = true;
                // A backslash needs a following byte before m_p[1] may be read. Both bytes are
                // consumed together, so an escaped quote does not end the string.
                if (m_end - m_p < 2)
                    return false;
                switch (m_p[1]) {
                case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't':
                    m_p += 2;
                    break;
                case 'u':
                    if (m_end - m_p < 6 || !isHexDigit(m_p[2]) || !isHexDigit(m_p[3]) || !isHexDigit(m_p[4])
                        || !isHexDigit(m_p[5]))
                        return false;
                    m_p += 6;
                    break;
                default:
                    return false;
                }
                continue;
            }
            if (c < 0x80) {
                ++m_p;
                continue;
            }
            const int length = utf8SequenceLength(reinterpret_cast<const unsigned char *>(m_p),
                                                  reinterpret_cast<const unsigned char *>(m_end));
            if (length == 0)
                return false;
            m_p += length;
        }
        // The end is set before the closing quote is stepped over, so the token excludes both
        // quotes.
        token->end = m_p;
        ++m_p;
        return true;
    }

    std::string_view digitsHere()
    {
        const char *start = m_p;
        while (m_p < m_end && *m_p >= '0' && *m_p <= '9')
            ++m_p;
        return {start, static_cast<size_t>(m_p - start)};
    }

    // Checks the JSON number grammar without computing a value. Expects a fresh token, because
    // hasFraction is only ever set here, not cleared.
    bool number(NumberToken *token)
    {
        skipWhitespace();
        token->negative = m_p < m_end && *m_p == '-';
        if (token->negative)
            ++m_p;
        if (m_p >= m_end)
            return false;
        // A leading zero stands alone. For 012 the digits are "0" and the cursor stays on the 1,
        // where the caller finds no comma or closing bracket and fails.
        if (*m_p == '0') {
            token->digits = {m_p, 1};
            ++m_p;
        } else if (*m_p >= '1' && *m_p <= '9') {
            token->digits = digitsHere();
        } else {
            return false;
        }
        if (m_p < m_end && *m_p == '.') {
            ++m_p;
            token->hasFraction = true;
            if (digitsHere().empty())
                return false;
        }
        if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
            ++m_p;
            if (m_p < m_end && (*m_p == '+' || *m_p == '-')) {
                token->exponentNegative = *m_p == '-';
                ++m_p;
            }
            token->exponent = digitsHere();
            if (token->exponent.empty())
                return false;
        }
        return true;
    }

    // A number without a fraction whose exact value is a signed 64-bit integer;
    // an exponent is allowed as long as the value stays whole (1e3 and 120E-1
    // are 1000 and 12; 125e-1 is refused).
    bool integer(qint64 *out)
    {
        NumberToken token;
        if (!number(&token) || token.hasFraction)
            return false;
        std::string_view digits = token.digits;
        // Handled first because zero stays zero with any exponent: 0e5, 0e-5 and -0 all give 0.
        if (digits == "0") {
            *out = 0;
            return true;
        }
        // Exponents beyond 19 digits of shift cannot give a value in range.
        qint64 exponent = 0;
        // Once the exponent reaches 100 it stays there, so a long row of exponent digits cannot
        // overflow the variable.
        for (char c : token.exponent) {
            exponent = std::min<qint64>(exponent * 10 + (c - '0'), 100);
        }
        qint64 zeros = 0;
        if (token.exponentNegative) {
            if (exponent >= static_cast<qint64>(digits.size()))
                return false; // the digits have no leading zeros, so not all of them can be dropped
            // A negative exponent is applied by cutting digits off the end, which must all be
            // zeros. 120E-1 drops "0" and leaves "12"; 125e-1 would drop "5" and is refused.
            const std::string_view dropped = digits.substr(digits.size() - exponent);
            if (dropped.find_first_not_of('0') != std::string_view::npos)
                return false;
            digits.remove_suffix(exponent);
        } else {
            zeros = exponent;
        }
        // The negative side reaches one further, to 2^63. The magnitude is built unsigned so that
        // this value can be held before the sign is applied.
        const quint64 limit = token.negative ? quint64(1) << 63 : (quint64(1) << 63) - 1;
        quint64 magnitude = 0;
        auto push = [&](int digit) {
            // Tests before multiplying, so nothing can wrap around. With the positive limit
            // 9223372036854775807 and a magnitude of 922337203685477580, the digit 7 still fits,
            // while for 8 the bound drops to 922337203685477579 and the number is refused.
            if (magnitude > (limit - digit) / 10)
                return false;
            magnitude = magnitude * 10 + digit;
            return true;
        };
        for (char c : digits) {
            if (!push(c - '0'))
                return false;
        }
        // A positive exponent appends zeros through the same range check: 1e3 pushes three and
        // gives 1000, and 1e19 fails on its last zero.
        for (qint64 i = 0; i < zeros; ++i) {
            if (!push(0))
                return false;
        }
        *out = token.negative ? static_cast<qint64>(0 - magnitude) : static_cast<qint64>(magnitude);
        return true;
    }

    // Checks and passes over one value of any kind, keeping nothing. The depth is the level a
    // container starting here would have; scalars are not counted.
    bool skipValue(int depth)
    {
        skipWhitespace();
        if (m_p >= m_end)
            return false;
        switch (*m_p) {
        case '{':
        case '[': {
            const char close = *m_p == '{' ? '}' : ']';
            const bool object = close == '}';
            // Stops the recursion before it goes deeper: a container at level 512 is still read,
            // one at level 513 fails.
            if (depth > maxNesting)
                return false;
            ++m_p;
            // Only a container closed at once may be empty. After a comma the loop demands another
            // value or key, so [1,] is refused.
            if (peekIs(close)) {
                ++m_p;
                return true;
            }
            for (;;) {
                if (object) {
                    StringToken key;
                    if (!string(&key) || !expect(':'))
                        return false;
                }
                if (!skipValue(depth + 1))
                    return false;
                if (peekIs(',')) {
                    ++m_p;
                    continue;
                }
                return expect(close);
            }
        }
        case '"': {
            StringToken token;
            return string(&token);
        }
        case 't':
            return literal("true");
        case 'f':
            return literal("false");
        case 'n':
            return literal("null");
        default: {
            NumberToken token;
            return number(&token);
        }
        }
    }

    // Consumes the word if it is there. If not, only whitespace has been skipped, so the caller
    // can go on to read a string or number from the same place.
    bool nullHere()
    {
        skipWhitespace();
        return literal("null");
    }

    bool text(QString *out)
    {
        StringToken token;
        if (!string(&token))
            return false;
        *out = decodeString(token);
        return true;
    }

    bool optionalText(std::optional<QString> *out)
    {
        // The reset matters when a member is repeated: a later null clears the value that an
        // earlier occurrence stored.
        if (nullHere()) {
            out->reset();
            return true;
        }
        QString value;
        if (!text(&value))
            return false;
        *out = std::move(value);
        return true;
    }

    bool optionalInteger(std::optional<qint64> *out)
    {
        if (nullHere()) {
            out->reset();
            return true;
        }
        qint64 value;
        if (!integer(&value))
            return false;
        *out = value;
        return true;
    }

    bool uuid(QUuid *out)
    {
        StringToken token;
        if (!string(&token))
            return false;
        // Without escapes the id is checked and parsed directly from the input bytes. The check
        // comes before fromString because that also accepts other spellings, such as one in
        // braces.
        if (!token.hasEscapes) {
            if (!isCanonicalUuid(token.raw()))
                return false;
            *out = QUuid::fromString(QLatin1StringView(token.begin, token.end - token.begin));
            return true;
        }
        // An escaped id is decoded first and then held to the same form. The decoded bytes need a
        // variable of their own, since the views below point into them.
        const QByteArray decoded = decodeString(token).toUtf8();
        if (!isCanonicalUuid(std::string_view(decoded.constData(), decoded.size())))
            return false;
        *out = QUuid::fromString(QLatin1StringView(decoded));
        return true;
    }

    // Fills the entry member by member, so members that are absent keep the values the caller put
    // there. After a failure the entry may be half filled; file() then discards it with the rest.
    bool record(HighscoreEntry *entry)
    {
        if (!expect('{'))
            return false;
        // One slot per Field, including Unknown, so that the update in the loop needs no special
        // case.
        std::array<bool, 12> seen{};
        if (!peekIs('}')) {
            for (;;) {
                StringToken key;
                if (!string(&key) || !expect(':'))
                    return false;
                const Field field = key.hasEscapes ? fieldNamed(decodeString(key).toUtf8().toStdString())
                                                   : fieldNamed(key.raw());
                bool ok = false;
                switch (field) {
                case Field::Id: ok = uuid(&entry->id); break;
                case Field::GameMode: ok = text(&entry->gameMode); break;
                case Field::PlayerName: ok = text(&entry->playerName); break;
                case Field::SecondPlayerName: ok = optionalText(&entry->secondPlayerName); break;
                case Field::WinnerName: ok = optionalText(&entry->winnerName); break;
                case Field::ElapsedSeconds: ok = integer(&entry->elapsedSeconds); break;
                case Field::FailedAttempts: ok = integer(&entry->failedAttempts); break;
                case Field::FirstPlayerScore: ok = optionalInteger(&entry->firstPlayerScore); break;
                case Field::SecondPlayerScore: ok = optionalInteger(&entry->secondPlayerScore); break;
                case Field::AmountCards: ok = integer(&entry->amountCards); break;
                case Field::AmountRounds: ok = integer(&entry->amountRounds); break;
                // The array is level 1 and the record level 2, so a container held by an unknown
                // member starts at level 3.
                case Field::Unknown: ok = skipValue(3); break;
                }
                if (!ok)
                    return false;
                seen[static_cast<size_t>(field)] = true;
                if (peekIs(',')) {
                    ++m_p;
                    continue;
                }
                break;
            }
        }
        if (!expect('}'))
            return false;
        // Runs after the closing brace because members come in any order. A required member set to
        // null has already failed above, as its reader does not accept null.
        for (Field field : requiredFields) {
            if (!seen[static_cast<size_t>(field)])
                return false;
        }
        return true;
    }

    const char *m_p;
    const char *m_end;
};

void appendString(QByteArray &out, const QString &value)
{
    static constexpr char hex[] = "0123456789ABCDEF";
    out.append('"');
    const QByteArray utf8 = value.toUtf8();
    for (char c : utf8) {
        switch (c) {
        case '"': out.append("\\\""); break;
        case '\\': out.append("\\\\"); break;
        case '\n': out.append("\\n"); break;
        case '\r': out.append("\\r"); break;
        case '\t': out.append("\\t"); break;
        case '\b': out.append("\\b"); break;
        case '\f': out.append("\\f"); break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out.append("\\u00");
                out.append(hex[(c >> 4) & 0xF]);
                out.append(hex[c & 0xF]);
            } else {
                out.append(c);
            }
        }
    }
    out.append('"');
}

// Writes the members of one record into a buffer it does not own; the braces around them are left
// to encode().
class Writer
{
public:
    explicit Writer(QByteArray &out) : m_out(out) {}

    void member(const char *name, const QString &value)
    {
        begin(name);
        appendString(m_out, value);
    }
    void member(const char *name, qint64 value)
    {
        begin(name);
        m_out.append(QByteArray::number(value));
    }
    // The value goes in unescaped and unquoted, so it must already be valid JSON.
    void member(const char *name, const QByteArray &rawValue)
    {
        begin(name);
        m_out.append(rawValue);
    }
    template<typename T>
    void member(const char *name, const std::optional<T> &value)
    {
        // Without a value not even begin() is called, so a missing member leaves neither a name
        // nor a stray comma.
        if (value)
            member(name, *value);
    }

private:
    void begin(const char *name)
    {
        // The comma is written in front of each member after the first, so no member has to know
        // whether another follows.
        m_out.append(m_first ? "    \"" : ",\n    \"");
        m_first = false;
        m_out.append(name);
        m_out.append("\": ");
    }

    QByteArray &m_out;
    bool m_first = true;
};

} // namespace

QByteArray encode(const QList<HighscoreEntry> &entries)
{
    // The general path would put the brackets on separate lines; an empty list is written as [] on
    // one line.
    if (entries.isEmpty())
        return QByteArrayLiteral("[]\n");
    QByteArray out;
    // 400 bytes per record is only an estimate to save reallocations; the array grows if the
    // records are longer.
    out.reserve(entries.size() * 400 + 4);
    out.append("[\n");
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const HighscoreEntry &e = entries.at(i);
        out.append("  {\n");
        Writer w(out);
        // Uses the raw overload, so the quotes are added here. Hex digits and hyphens need no
        // escaping.
        w.member("id", '"' + e.id.toByteArray(QUuid::WithoutBraces).toUpper() + '"');
        w.member("gameMode", e.gameMode);
        w.member("playerName", e.playerName);
        w.member("secondPlayerName", e.secondPlayerName);
        w.member("winnerName", e.winnerName);
        w.member("elapsedSeconds", e.elapsedSeconds);
        w.member("failedAttempts", e.failedAttempts);
        w.member("firstPlayerScore", e.firstPlayerScore);
        w.member("secondPlayerScore", e.secondPlayerScore);
        w.member("amountCards", e.amountCards);
        w.member("amountRounds", e.amountRounds);
        // The line feed in front of the brace ends the last member's line, which the Writer leaves
        // open.
        out.append(i + 1 < entries.size() ? "\n  },\n" : "\n  }\n");
    }
    out.append("]\n");
    return out;
}

std::optional<QList<HighscoreEntry>> decode(QByteArrayView json)
{
    return Reader(json).file();
}

} // namespace HighscoreJson
