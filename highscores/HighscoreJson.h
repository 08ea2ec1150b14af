#pragma once

#include "HighscoreEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The JSON form of the highscore file: one array of record objects, oldest first.
//
// The reader is our own rather than QJsonDocument, which tells apart less than
// the file needs: an integer member must be written without a fraction ("1.0"
// is refused, "1e3" is 1000), and QJsonDocument (Qt 6.4) reads 1.0 as the same
// integer as 1; a number beyond a double ("1e400") in an unknown member is
// skipped here, while QJsonDocument refuses the whole file for it. Like
// QJsonDocument, it keeps 2^53 + 1 exact, accepts a UTF-8 byte-order mark and
// refuses the whole file for a single byte of invalid UTF-8.
namespace HighscoreJson {

// Containers nested deeper than this (the array and its records count) make the
// file unreadable instead of exhausting the stack; records need only two levels.
inline constexpr int maxNesting = 512;

// Pretty-printed, members in declaration order, optional members without a
// value left out, ids in upper case. Cannot fail.
QByteArray encode(const QList<HighscoreEntry> &entries);

// The records in file order, or no list when the bytes are not one JSON array
// of valid records. Unknown members are skipped, null counts as no value for
// optional members, members may come in any order; a repeated member takes its
// last value. A UTF-8 byte-order mark before the array is allowed.
std::optional<QList<HighscoreEntry>> decode(QByteArrayView json);

} // namespace HighscoreJson
