#pragma once

#include "HighscoreEntry.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// The JSON form of the highscore file: one array of record objects, oldest first.
//
// The reader is our own rather than QJsonDocument because the file's integers
// are stricter than what QJsonDocument tells apart: an integer member must be a
// number without a fraction that fits a signed 64-bit integer exactly, and
// QJsonValue turns 1.0 and 2^53 + 1 into the same doubles as 1 and 2^53. Like
// QJsonDocument, it refuses the whole file for a single byte of invalid UTF-8.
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
