#include "Settings.h"

#include "SettingsStore.h"

#include <array>
#include <utility>

void createDefaultSettings(SettingsStore &store)
{
    const std::array<std::pair<QString, int>, 7> integerDefaults{{
        {SettingsKeys::playSounds, 1},
        {SettingsKeys::volumeSound, 50},
        {SettingsKeys::launchInFullscreen, 0},
        {SettingsKeys::amountCards, 1},
        {SettingsKeys::removeMatch, 0},
        {SettingsKeys::vendraloAlbum, 0},
        {SettingsKeys::amountRounds, 1},
    }};
    for (const auto &[key, value] : integerDefaults) {
        if (!store.contains(key))
            store.setInteger(key, value);
    }
    if (!store.contains(SettingsKeys::cardDeck))
        store.setString(SettingsKeys::cardDeck, defaultCardDeck);
}

CardLayout cardLayoutFor(qint64 amountCards)
{
    static constexpr std::array<CardLayout, 6> table{{
        {4, 3, 6},
        {4, 4, 8},
        {5, 4, 10},
        {6, 4, 12},
        {7, 4, 14},
        {8, 5, 20},
    }};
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
    if (amountRounds > 1'000'000)
        return 1'000'000;
    return static_cast<int>(amountRounds);
}
