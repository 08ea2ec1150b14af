// Any bytes as a highscore file: the reader gives a list or no list and never
// crashes; a list it accepts encodes and reads back to the same records, and
// what it accepts is JSON that a general parser accepts too.
#include "FuzzCheck.h"
#include "HighscoreJson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QList<HighscoreEntry>> read = HighscoreJson::decode(bytes);
    if (!read)
        return 0;

    const QByteArray encoded = HighscoreJson::encode(*read);
    const std::optional<QList<HighscoreEntry>> again = HighscoreJson::decode(encoded);
    fuzzCheck(again.has_value(), "an accepted list re-encodes to a readable file");
    fuzzCheck(*again == *read, "an accepted list reads back to the same records");
    fuzzCheck(HighscoreJson::encode(*again) == encoded, "encoding a list read back gives the same bytes");

    // Qt's parser stops at 1024 levels; the reader stops earlier, at maxNesting.
    // Qt also refuses numbers beyond the range of a double (1e400, 1e-400),
    // which JSON allows and an unknown member of the file may hold.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    fuzzCheck(error.error == QJsonParseError::NoError || error.error == QJsonParseError::IllegalNumber,
              "an accepted file is valid JSON");
    if (error.error == QJsonParseError::NoError)
        fuzzCheck(document.isArray() && document.array().size() == read->size(),
                  "an accepted file is a JSON array with one element per record");
    return 0;
}
