/*
 * Fills in missing settings and turns stored numbers into values the game can use. Stored numbers
 * may be anything, so they are limited to a valid range before use.
 */
#include "Settings.h"

#include "SettingsStore.h"

#include <QVariantMap>
#include <array>

void createDefaultSettings(SettingsStore &store)
{
    // Integers as setInteger stores them.
    const QVariantMap defaults{
        {SettingsKeys::playSounds, qint64(1)},
        {SettingsKeys::volumeSound, qint64(50)},
        {SettingsKeys::launchInFullscreen, qint64(0)},
        {SettingsKeys::amountCards, qint64(1)},
        {SettingsKeys::removeMatch, qint64(0)},
        {SettingsKeys::vendraloAlbum, qint64(0)},
        {SettingsKeys::amountRounds, qint64(1)},
        {SettingsKeys::cardDeck, defaultCardDeck},
    };
    // One write for all that is missing: at a first start this runs before the window.
    QVariantMap missing;
    for (auto it = defaults.cbegin(); it != defaults.cend(); ++it) {
        // A key that already has a value is skipped, so a player's choice survives each start.
        if (!store.contains(it.key()))
            missing.insert(it.key(), *it);
    }
    if (!missing.isEmpty())
        store.set(missing);
}

CardLayout cardLayoutFor(qint64 amountCards)
{
    // The pairs fill the board exactly: 5 columns by 4 rows are 20 cards, or 10 pairs.
    static constexpr std::array<CardLayout, 6> table{{
        {4, 3, 6},
        {4, 4, 8},
        {5, 4, 10},
        {6, 4, 12},
        {7, 4, 14},
        {8, 5, 20},
    }};
    // The index is limited to 1 to 6, so the subtraction stays within the table.
    return table[layoutIndexFor(amountCards) - 1];
}

int layoutIndexFor(qint64 amountCards)
{
    if (amountCards < 1)
        return 1;
    if (amountCards > 6)
        return 6;
    return static_cast<int>(amountCards);
}

int roundCountFor(qint64 amountRounds)
{
    if (amountRounds < 1)
        return 1;
    // Limited before the cast, so a huge stored value cannot overflow int.
    if (amountRounds > 1'000'000)
        return 1'000'000;
    return static_cast<int>(amountRounds);
}
