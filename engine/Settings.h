#pragma once

#include <QString>
#include <QStringList>

class SettingsStore;

namespace SettingsKeys {
inline const QString amountCards = QStringLiteral("AmountCards");
inline const QString amountRounds = QStringLiteral("AmountRounds");
inline const QString cardDeck = QStringLiteral("CardDeck");
inline const QString playSounds = QStringLiteral("PlaySounds");
inline const QString volumeSound = QStringLiteral("VolumeSound");
inline const QString launchInFullscreen = QStringLiteral("LaunchInFullscreen");
inline const QString removeMatch = QStringLiteral("RemoveMatch");
inline const QString vendraloAlbum = QStringLiteral("VendraloAlbum");
inline const QString gameIsActive = QStringLiteral("GameIsActive");
}

inline const QString defaultCardDeck = QStringLiteral("Cyberpunk");
// The deck folders the game ships, in the order the preferences offer them.
inline const QStringList builtInCardDecks{QStringLiteral("Cyberpunk"), QStringLiteral("Kids"), QStringLiteral("70s"),
                                          QStringLiteral("80s")};
// The deck values that take the pictures from the photo library: the whole
// library, or the album whose title follows the prefix.
inline const QString photoLibraryDeck = QStringLiteral("iPhoto");
inline const QString photoAlbumDeckPrefix = QStringLiteral("iPhoto: ");

// Writes the default of every key that holds no value of any type.
void createDefaultSettings(SettingsStore &store);

struct CardLayout
{
    int columns;
    int rows;
    int pairsPerRound;
};

// The board for a stored "AmountCards" value; below 2 is the first row, above 6 the last.
CardLayout cardLayoutFor(qint64 amountCards);
// "AmountCards" limited to the layout index 1 to 6.
int layoutIndexFor(qint64 amountCards);
// "AmountRounds", at least 1.
int roundCountFor(qint64 amountRounds);
