/*
 * Checks HighscoreJson from both sides: which bytes decode refuses or accepts, and what encode
 * writes. Small helpers build JSON text out of raw fragments, so one valid solo record can be
 * broken or varied in a single place, and soloAnna() gives the entry that unchanged record must
 * decode to. The two table tests take their rows from the _data slots. The other tests encode
 * entries themselves, set good records beside bad ones, or damage encoded files at random. Where
 * decode accepts a file, several tests ask QJsonDocument for a second opinion.
 */
#include "HighscoreJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

using Member = std::pair<QByteArray, QByteArray>; // name, raw JSON value

// Values are raw JSON, so strings carry their own quotes. List only required members here:
// unreadable_data() removes each in turn and expects a refusal. The values must stay in step with
// soloAnna().
const QList<Member> soloMembers{
    {"id", "\"6F9619FF-8B86-D011-B42D-00C04FC964FF\""},
    {"gameMode", "\"solo\""},
    {"playerName", "\"Anna\""},
    {"elapsedSeconds", "95"},
    {"failedAttempts", "4"},
    {"amountCards", "2"},
    {"amountRounds", "3"},
};

// Names and values go in exactly as given, without escaping, so a row can plant a broken value, an
// invalid byte or an escaped member name.
QByteArray object(const QList<Member> &members)
{
    QByteArray out = "{";
    for (qsizetype i = 0; i < members.size(); ++i) {
        if (i > 0)
            out += ", ";
        out += '"' + members[i].first + "\": " + members[i].second;
    }
    return out + "}";
}

// The valid solo record with some members replaced (or, with a null value, removed)
// and others added at the end.
QByteArray soloWith(const QList<Member> &changes)
{
    QList<Member> members = soloMembers;
    for (const Member &change : changes) {
        // The search also sees members appended by earlier changes, so a name given twice in the
        // changes ends up once in the record, with the later value. A removal must name a member
        // of the solo record; any other name would be appended with nothing after its colon.
        auto it = std::find_if(members.begin(), members.end(), [&](const Member &m) { return m.first == change.first; });
        if (it == members.end())
            members.append(change);
        else if (change.second.isNull())
            members.erase(it);
        else
            it->second = change.second;
    }
    return object(members);
}

// The records are not checked: one bad record gives a well-formed array around bad content.
QByteArray file(const QByteArrayList &records)
{
    return "[\n" + records.join(",\n") + "\n]";
}

// The depth counts the brackets open at once: nested(3) is "[[[]]]".
QByteArray nested(int depth)
{
    return QByteArray(depth, '[') + QByteArray(depth, ']');
}

// The entry that soloMembers describes, filled in by position. The first two empty optionals are
// the second player's name and the winner, the other two the scores; the JSON record leaves all
// four out.
HighscoreEntry soloAnna()
{
    return HighscoreEntry{QUuid::fromString(QLatin1StringView("6F9619FF-8B86-D011-B42D-00C04FC964FF")),
                          QStringLiteral("solo"), QStringLiteral("Anna"), std::nullopt, std::nullopt, 95, 4,
                          std::nullopt, std::nullopt, 2, 3};
}

} // namespace

Q_DECLARE_METATYPE(HighscoreEntry)

class HighscoreJsonTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, and runs it once per row
    // added there. Renaming one of a pair means renaming the other.
    void unreadable_data();
    void unreadable();
    void readable_data();
    void readable();
    void roundTrip();
    void writtenForm();
    void oneBadRecordSpoilsTheFile();
    void damagedFilesReadSafely();
};

void HighscoreJsonTest::unreadable_data()
{
    // The column name must equal the variable name in QFETCH, which looks it up at run time.
    QTest::addColumn<QByteArray>("json");

    const QByteArray valid = file({soloWith({})});
    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("only whitespace") << QByteArray(" \n\t ");
    // Half the length falls inside the only record, while the next row loses just the final
    // bracket.
    QTest::newRow("truncated in a record") << valid.left(valid.size() / 2);
    QTest::newRow("truncated before the closing bracket") << valid.chopped(1);
    QTest::newRow("object, not an array") << soloWith({});
    QTest::newRow("string, not an array") << QByteArray("\"[]\"");
    QTest::newRow("null, not an array") << QByteArray("null");
    QTest::newRow("array of numbers") << QByteArray("[1, 2]");
    QTest::newRow("array of arrays") << QByteArray("[[]]");
    QTest::newRow("empty object") << QByteArray("[{}]");
    QTest::newRow("trailing comma") << ("[" + soloWith({}) + ",]");
    QTest::newRow("comma between members missing") << QByteArray("[{\"id\": 1 \"x\": 2}]");
    QTest::newRow("text after the array") << (valid + " x");
    QTest::newRow("second array") << (valid + valid);
    QTest::newRow("single quotes") << file({soloWith({{"playerName", "'Anna'"}})});

    // Each of the seven members is left out once; the null QByteArray is what makes soloWith()
    // remove it.
    for (const Member &m : soloMembers)
        QTest::newRow(("missing " + m.first).constData()) << file({soloWith({{m.first, QByteArray()}})});
    // Null stands for an absent value only in optional members; a required one must hold a real
    // value.
    QTest::newRow("required member null") << file({soloWith({{"playerName", "null"}})});
    QTest::newRow("id null") << file({soloWith({{"id", "null"}})});

    QTest::newRow("id not a uuid") << file({soloWith({{"id", "\"not-a-uuid\""}})});
    // QUuid::fromString treats the braces as optional, so this row holds the reader to a stricter
    // form than QUuid's own.
    QTest::newRow("id in braces") << file({soloWith({{"id", "\"{6F9619FF-8B86-D011-B42D-00C04FC964FF}\""}})});
    QTest::newRow("id without hyphens") << file({soloWith({{"id", "\"6F9619FF8B86D011B42D00C04FC964FF\""}})});
    QTest::newRow("id one digit short") << file({soloWith({{"id", "\"6F9619FF-8B86-D011-B42D-00C04FC964F\""}})});
    QTest::newRow("id with a non-hex digit") << file({soloWith({{"id", "\"6F9619FF-8B86-D011-B42D-00C04FC964FG\""}})});
    // Seven and five digits in the first two groups keep the total at 36 characters, so a check of
    // length and digits alone would let this through.
    QTest::newRow("id hyphen misplaced") << file({soloWith({{"id", "\"6F9619F-F8B86-D011-B42D-00C04FC964FF\""}})});
    QTest::newRow("id with spaces") << file({soloWith({{"id", "\" 6F9619FF-8B86-D011-B42D-00C04FC964FF\""}})});
    QTest::newRow("id a number") << file({soloWith({{"id", "1"}})});

    // Any decimal point rules an integer out, even where the value is whole: 1.0 is 1, and 1.5e1
    // further down is 15.
    QTest::newRow("fraction 1.0") << file({soloWith({{"elapsedSeconds", "1.0"}})});
    QTest::newRow("fraction 1.5") << file({soloWith({{"failedAttempts", "1.5"}})});
    QTest::newRow("fraction with exponent") << file({soloWith({{"amountCards", "1.5e1"}})});
    // 25e-1 is 2.5. A negative exponent alone is no reason to refuse: readable_data() has 120E-1,
    // which is 12.
    QTest::newRow("exponent leaving a fraction") << file({soloWith({{"amountRounds", "25e-1"}})});
    QTest::newRow("negative exponent") << file({soloWith({{"amountRounds", "1e-1"}})});
    QTest::newRow("optional score with fraction") << file({soloWith({{"firstPlayerScore", "2.5"}})});
    QTest::newRow("string for a number") << file({soloWith({{"elapsedSeconds", "\"90\""}})});
    QTest::newRow("true for a number") << file({soloWith({{"elapsedSeconds", "true"}})});
    QTest::newRow("number for a string") << file({soloWith({{"playerName", "5"}})});
    QTest::newRow("object for a string") << file({soloWith({{"secondPlayerName", "{}"}})});
    QTest::newRow("leading zero") << file({soloWith({{"elapsedSeconds", "01"}})});
    QTest::newRow("plus sign") << file({soloWith({{"elapsedSeconds", "+1"}})});
    QTest::newRow("bare minus") << file({soloWith({{"elapsedSeconds", "-"}})});
    QTest::newRow("dot without digits") << file({soloWith({{"elapsedSeconds", "1."}})});
    QTest::newRow("exponent without digits") << file({soloWith({{"elapsedSeconds", "1e"}})});
    QTest::newRow("NaN") << file({soloWith({{"elapsedSeconds", "NaN"}})});

    // One past the largest qint64, and the next row one below the smallest. The limits themselves
    // are accepted in readable_data().
    QTest::newRow("2^63") << file({soloWith({{"elapsedSeconds", "9223372036854775808"}})});
    QTest::newRow("-2^63 - 1") << file({soloWith({{"elapsedSeconds", "-9223372036854775809"}})});
    QTest::newRow("twenty digits") << file({soloWith({{"elapsedSeconds", "99999999999999999999"}})});
    QTest::newRow("1e19") << file({soloWith({{"elapsedSeconds", "1e19"}})});
    QTest::newRow("1e400") << file({soloWith({{"elapsedSeconds", "1e400"}})});
    // The exponent has twenty digits and does not fit in 64 bits itself, so adding it up digit by
    // digit must not wrap round to a small one.
    QTest::newRow("huge exponent") << file({soloWith({{"elapsedSeconds", "1e99999999999999999999"}})});
    QTest::newRow("huge negative exponent") << file({soloWith({{"elapsedSeconds", "1e-99999999999999999999"}})});
    QTest::newRow("huge number in an unknown member, bad integer")
        << file({soloWith({{"extra", QByteArray(5000, '9')}, {"amountCards", QByteArray(5000, '9')}})});

    // Deep enough to exhaust the stack of a parser that recurses without a limit.
    QTest::newRow("deep nesting at the top") << nested(100000);
    // The array and the record are the first two levels.
    QTest::newRow("deep nesting in an unknown member")
        << file({soloWith({{"extra", nested(HighscoreJson::maxNesting)}})});
    QTest::newRow("unclosed nesting") << file({soloWith({{"extra", QByteArray(50000, '[')}})});

    // C3 announces a two-byte sequence, but 28 is a plain "(" and no continuation byte.
    QTest::newRow("invalid UTF-8 in a name") << file({soloWith({{"playerName", "\"An\xC3\x28na\""}})});
    // C0 AF, like E0 80 AF in the next row, spells "/" in more bytes than it needs, which UTF-8
    // forbids.
    QTest::newRow("overlong slash") << file({soloWith({{"playerName", "\"\xC0\xAF\""}})});
    QTest::newRow("overlong three bytes") << file({soloWith({{"playerName", "\"\xE0\x80\xAF\""}})});
    // ED A0 80 would be U+D800, and F4 90 80 80 in the next row U+110000, one past the last code
    // point.
    QTest::newRow("encoded surrogate") << file({soloWith({{"playerName", "\"\xED\xA0\x80\""}})});
    QTest::newRow("above U+10FFFF") << file({soloWith({{"playerName", "\"\xF4\x90\x80\x80\""}})});
    QTest::newRow("byte F5") << file({soloWith({{"playerName", "\"\xF5\x80\x80\x80\""}})});
    QTest::newRow("lone continuation byte") << file({soloWith({{"playerName", "\"\x80\""}})});
    // E2 82 lacks its third byte, so the closing quote stands where that byte belongs and must not
    // be swallowed as part of the character.
    QTest::newRow("sequence cut by the quote") << file({soloWith({{"playerName", "\"\xE2\x82\""}})});
    // Skipped values are held to valid UTF-8 as well, although their content is never used.
    QTest::newRow("invalid UTF-8 in an unknown member") << file({soloWith({{"extra", "\"\xFF\""}})});
    QTest::newRow("invalid UTF-8 in a member name") << file({soloWith({{"\xFF", "1"}})});
    QTest::newRow("invalid UTF-8 outside strings") << (file({soloWith({})}) + "\xFF");
    // The explicit size is needed because the text holds zero bytes; without it the array would
    // end at the first one.
    QTest::newRow("UTF-16 file") << QByteArray("\xFF\xFE[\0]\0", 6);

    QTest::newRow("raw line feed in a string") << file({soloWith({{"playerName", "\"An\nna\""}})});
    QTest::newRow("unknown escape") << file({soloWith({{"playerName", "\"\\x41\""}})});
    QTest::newRow("short unicode escape") << file({soloWith({{"playerName", "\"\\u12\""}})});
    QTest::newRow("misspelled literal") << file({soloWith({{"winnerName", "nul"}})});
    // The zero byte is added as a QByteArray because a string literal would end before it. The
    // reader has to go by the array's size, not by a terminator.
    QTest::newRow("NUL byte after the array") << (file({soloWith({})}) + QByteArray(1, '\0'));
}

void HighscoreJsonTest::unreadable()
{
    QFETCH(QByteArray, json);
    QVERIFY(!HighscoreJson::decode(json).has_value());
}

void HighscoreJsonTest::readable_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QList<HighscoreEntry>>("expected");
    QTest::addColumn<bool>("qtAgrees"); // QJsonDocument rejects numbers beyond a double
    // Rows expect Qt's parser to agree unless they say otherwise.
    auto row = [](const char *name, const QByteArray &json, const QList<HighscoreEntry> &expected,
                  bool qtAgrees = true) { QTest::newRow(name) << json << expected << qtAgrees; };

    const HighscoreEntry anna = soloAnna();
    // Copies the solo entry, applies the change and wraps it in a list, so that a row states only
    // what differs from soloAnna().
    auto with = [&anna](auto change) {
        HighscoreEntry e = anna;
        change(e);
        return QList<HighscoreEntry>{e};
    };

    row("empty array", "[]", {});
    row("empty array with whitespace", " \r\n[ \t]\n", {});
    row("solo record", file({soloWith({})}), {anna});
    // Stripping blanks from the whole text works only because no string in the solo record
    // contains a space or line feed.
    row("without any whitespace", file({soloWith({})}).replace(' ', "").replace('\n', ""), {anna});
    row("byte-order mark", "\xEF\xBB\xBF" + file({soloWith({})}), {anna});

    QList<Member> reversed = soloMembers;
    std::reverse(reversed.begin(), reversed.end());
    row("members in reverse order", file({object(reversed)}), {anna});
    row("lower-case id", file({soloWith({{"id", "\"6f9619ff-8b86-d011-b42d-00c04fc964ff\""}})}), {anna});
    row("optional members null",
        file({soloWith({{"secondPlayerName", "null"}, {"winnerName", "null"}, {"firstPlayerScore", "null"},
                        {"secondPlayerScore", "null"}})}),
        {anna});
    // Inside the array and the record, maxNesting - 2 more levels reach maxNesting exactly, which
    // is still allowed. The matching row in unreadable_data() goes two levels beyond it.
    row("unknown members of every kind",
        file({soloWith({{"note", "\"x\""}, {"flags", "[true, false, null, -1.5e-3, {\"a\": [{}]}]"},
                        {"nested", nested(HighscoreJson::maxNesting - 2)}})}),
        {anna});
    // 1e400 is valid JSON, but a double ends near 1.8e308, so Qt's parser refuses the file and the
    // cross-check is switched off.
    row("number beyond a double in an unknown member", file({soloWith({{"big", "1e400"}})}), {anna}, false);
    // The record's only "}" is its closing brace, so the replacement adds a second playerName at
    // the end: first Ben, then Anna, and Anna must win.
    row("repeated member, last wins",
        file({soloWith({{"playerName", "\"Ben\""}}).replace("}", ", \"playerName\": \"Anna\"}")}), {anna});

    row("versus record",
        file({soloWith({{"gameMode", "\"versus\""}, {"secondPlayerName", "\"Ben\""}, {"winnerName", "\"Ben\""},
                        {"firstPlayerScore", "3"}, {"secondPlayerScore", "5"}})}),
        with([](HighscoreEntry &e) {
            e.gameMode = QStringLiteral("versus");
            e.secondPlayerName = QStringLiteral("Ben");
            e.winnerName = QStringLiteral("Ben");
            e.firstPlayerScore = 3;
            e.secondPlayerScore = 5;
        }));
    // The reader checks types, not meanings: a mode in unusual spelling or an odd card number
    // comes through unchanged for the caller to judge.
    row("unexpected mode and layout read as they are",
        file({soloWith({{"gameMode", "\"Solo\""}, {"amountCards", "9"}})}), with([](HighscoreEntry &e) {
            e.gameMode = QStringLiteral("Solo");
            e.amountCards = 9;
        }));

    row("largest and smallest 64-bit integers",
        file({soloWith({{"elapsedSeconds", "9223372036854775807"}, {"failedAttempts", "-9223372036854775808"}})}),
        with([](HighscoreEntry &e) {
            e.elapsedSeconds = std::numeric_limits<qint64>::max();
            e.failedAttempts = std::numeric_limits<qint64>::min();
        }));
    // A double would round 9007199254740993 to 9007199254740992, so this fails if integers ever
    // take a detour through floating point.
    row("2^53 + 1 stays exact", file({soloWith({{"elapsedSeconds", "9007199254740993"}})}),
        with([](HighscoreEntry &e) { e.elapsedSeconds = 9007199254740993; }));
    // 120E-1 is whole because the exponent only takes away a trailing zero, giving 12; 0e5 and -0
    // are both plain 0.
    row("whole numbers with an exponent",
        file({soloWith({{"elapsedSeconds", "1e3"}, {"failedAttempts", "120E-1"}, {"amountCards", "0e5"},
                        {"amountRounds", "-0"}})}),
        with([](HighscoreEntry &e) {
            e.elapsedSeconds = 1000;
            e.failedAttempts = 12;
            e.amountCards = 0;
            e.amountRounds = 0;
        }));
    row("escapes", file({soloWith({{"playerName", R"("\"A\\n\/\u00e9\ud83d\ude00\n\t")"}})}),
        with([](HighscoreEntry &e) { e.playerName = QStringLiteral("\"A\\n/\u00e9\U0001F600\n\t"); }));
    // An escaped half of a surrogate pair is replaced by U+FFFD, whereas the same code point
    // encoded as raw bytes makes the file unreadable.
    row("lone surrogate escape", file({soloWith({{"playerName", R"("a\ud800b")"}})}),
        with([](HighscoreEntry &e) { e.playerName = QStringLiteral("a\uFFFDb"); }));
    // Unescaped, the added name is "id", so names have to be decoded before they are compared;
    // otherwise the required id would count as missing.
    row("escaped member name", file({soloWith({{"id", QByteArray()}, {"\\u0069d", soloMembers[0].second}})}), {anna});
    // Covers sequences of two, three and four bytes.
    row("UTF-8 names", file({soloWith({{"playerName", "\"J\xC3\xBCrgen \xE2\x82\xAC \xF0\x9F\x83\x8F\""}})}),
        with([](HighscoreEntry &e) { e.playerName = QStringLiteral("J\u00FCrgen \u20AC \U0001F0CF"); }));
}

void HighscoreJsonTest::readable()
{
    QFETCH(QByteArray, json);
    QFETCH(QList<HighscoreEntry>, expected);
    QFETCH(bool, qtAgrees);
    const std::optional<QList<HighscoreEntry>> decoded = HighscoreJson::decode(json);
    QVERIFY(decoded.has_value());
    // Must come before the loop, which indexes the decoded list by the expected size.
    QCOMPARE(decoded->size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QVERIFY2(decoded->at(i) == expected.at(i), qPrintable(QStringLiteral("record %1 differs").arg(i)));

    // What we read is JSON that an independent parser accepts too.
    if (qtAgrees) {
        QJsonParseError error;
        QJsonDocument::fromJson(json, &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
    }
}

void HighscoreJsonTest::roundTrip()
{
    // The second entry has quotes, a backslash, control characters and U+2028 in its names. The
    // third has a null id, the 64-bit limits, and an empty second name that must come back as
    // present but empty, not as absent.
    const QList<HighscoreEntry> entries{
        soloAnna(),
        HighscoreEntry{QUuid::createUuid(), QStringLiteral("versus"), QStringLiteral("Q\"uote\\ \x01\x1f\n\r\t\b\f"),
                       QStringLiteral("B\u00E9n \U0001F600 \u2028"), std::nullopt, 3725, 7, 3, 5, 6, 99},
        HighscoreEntry{QUuid(), QStringLiteral(""), QString(), QStringLiteral(""), QStringLiteral("W"),
                       std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                       std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min(), -1, 0},
    };
    const std::optional<QList<HighscoreEntry>> decoded = HighscoreJson::decode(HighscoreJson::encode(entries));
    QVERIFY(decoded.has_value());
    QCOMPARE(decoded->size(), entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i)
        QVERIFY2(decoded->at(i) == entries.at(i), qPrintable(QStringLiteral("record %1 differs").arg(i)));

    // An empty list must come back as a list, not as the "no list" that marks an unreadable file.
    QVERIFY(HighscoreJson::decode(HighscoreJson::encode({})) == QList<HighscoreEntry>());
}

void HighscoreJsonTest::writtenForm()
{
    // The id is given in lower case and braces on purpose; the check further down expects upper
    // case without braces, the bare form that decode requires.
    HighscoreEntry versus{QUuid::fromString(QLatin1StringView("{0a0b0c0d-1e2f-4a5b-8c9d-0e1f2a3b4c5d}")),
                          QStringLiteral("versus"), QStringLiteral("Anna"), QStringLiteral("Ben"), std::nullopt,
                          80, 6, 4, 4, 1, 2};
    const QByteArray json = HighscoreJson::encode({soloAnna(), versus});

    // Checked with an independent parser: the structure, the member names, no nulls.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    QVERIFY(document.isArray());
    const QJsonObject solo = document.array().at(0).toObject();
    // QJsonObject returns its keys sorted, so this compares the set of names and not the order in
    // which they were written.
    QCOMPARE(solo.keys(), (QStringList{"amountCards", "amountRounds", "elapsedSeconds", "failedAttempts",
                                       "gameMode", "id", "playerName"}));
    QCOMPARE(solo.value("elapsedSeconds").toInteger(), 95);
    const QJsonObject draw = document.array().at(1).toObject();
    QVERIFY(!draw.contains("winnerName")); // a draw has no winner, and no null either
    QCOMPARE(draw.value("id").toString(), QStringLiteral("0A0B0C0D-1E2F-4A5B-8C9D-0E1F2A3B4C5D"));
    QCOMPARE(draw.value("secondPlayerScore").toInteger(), 4);

    // Pretty-printed: one member per line, indented.
    QVERIFY(json.contains("\n    \"playerName\": \"Anna\",\n"));
    // Holds for the whole text, since no name or mode in the two records contains the word itself.
    QVERIFY(!json.contains("null"));
}

void HighscoreJsonTest::oneBadRecordSpoilsTheFile()
{
    const QByteArray good = soloWith({});
    const QByteArray bad = soloWith({{"amountRounds", QByteArray()}});
    // Shows first that two good records are read, so the refusals below come from the bad one.
    // Both copies share an id, which the reader accepts. An unreadable file counts as size 0 and
    // fails the comparison.
    QCOMPARE(HighscoreJson::decode(file({good, good})).value_or(QList<HighscoreEntry>()).size(), 2);
    QVERIFY(!HighscoreJson::decode(file({good, bad})).has_value());
    QVERIFY(!HighscoreJson::decode(file({bad, good})).has_value());
}

// Random damage to a valid file: never a crash (the sanitizer build watches),
// and whatever still reads is JSON an independent parser accepts as well.
void HighscoreJsonTest::damagedFilesReadSafely()
{
    const QByteArray valid = HighscoreJson::encode(
        {soloAnna(), HighscoreEntry{QUuid::createUuid(), QStringLiteral("versus"), QStringLiteral("B\u00E9a"),
                                    QStringLiteral("C\"d"), QStringLiteral("C\"d"), 10, 2, 1, 4, 6, 2}});
    // Mostly characters with a meaning in JSON, plus bytes that break UTF-8, so that damage often
    // hits the grammar and not just the text of a name.
    static const char replacements[] = "{}[],:\"\\0123456789.eE-+ntfu \n\x80\xC3\xFF";
    // The fixed seed repeats the same sequence of random numbers in each run; only the second
    // record's id, created above, is new each time.
    QRandomGenerator random(4711);
    int readable = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray damaged = valid;
        // The upper bound is exclusive, so a round makes one to three changes, and a removal below
        // takes one to seven bytes.
        for (int n = random.bounded(1, 4); n > 0; --n) {
            // The size is read afresh for each change, because the previous one may have shortened
            // or lengthened the text.
            const int at = random.bounded(int(damaged.size()));
            switch (random.bounded(3)) {
            // Subtracting one keeps the literal's terminating zero out of the choice.
            case 0: damaged[at] = replacements[random.bounded(int(sizeof replacements) - 1)]; break;
            case 1: damaged.remove(at, random.bounded(1, 8)); break;
            default: damaged.insert(at, replacements[random.bounded(int(sizeof replacements) - 1)]); break;
            }
        }
        if (!HighscoreJson::decode(damaged))
            continue;
        // Counted so that the test cannot pass by having every damaged file refused, which would
        // leave the cross-check below unused.
        ++readable;
        QJsonParseError error;
        QJsonDocument::fromJson(damaged, &error);
        QVERIFY2(error.error == QJsonParseError::NoError, damaged.constData());
    }
    QVERIFY(readable > 0); // some damage (inside a name, say) leaves a valid file
}

// The tests need no window system, so this main creates a QCoreApplication only. The .moc file is
// included because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(HighscoreJsonTest)
#include "tst_highscore_json.moc"
