#pragma once

#include "PictureDecoding.h"

#include <QString>
#include <QStringList>

// What a card's picture shows, in words, for screen readers. The name travels
// with the decoded picture as the QImage text under imageTextKey, so that
// whoever decodes a picture names it and the card reads the name from there.
namespace PictureNames {

inline const QString &imageTextKey = pictureNameTextKey;

// The deck folders the game ships, each with a name for every picture in the
// translation tables.
const QStringList &builtInDecks();
bool isBuiltInDeck(const QString &deck);

// A deck file's name made readable: the file name without its folder, its
// suffix and a leading number prefix ("13-"), dashes and underscores as
// blanks. Bytes that are not UTF-8 (see FileNames) show as U+FFFD.
QString readableName(const QString &path);

// The translation key of a built-in deck's picture ("13-ice-cream.jpg":
// "picture_ice_cream"); empty when the file name cannot make one.
QByteArray tableKey(const QString &path);

// The picture's name: for a built-in deck the table's word in the current
// language, falling back to the readable name when no table has one; for any
// other deck the readable name.
QString forDeckFile(const QString &path, bool builtInDeck);

// The same for a file that DeckFolder found: the deck is the folder it is in.
QString forDeckFile(const QString &path);

} // namespace PictureNames
