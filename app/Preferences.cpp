/*
 * Keeps the model behind the settings window: steppers, check boxes, volume and card deck menu are
 * filled from the settings store once, and each change the user makes is written back. The
 * handlers put the control into its allowed range first, then store it, so control and setting
 * agree afterwards. Changes to rounds or cards also go to the delegate, which resizes the window
 * and reloads the highscores. load has to run before the status observer exists, because the
 * stepper update copies the steppers into the settings.
 */
#include "Preferences.h"

#include "Localization.h"
#include "NotificationCenter.h"
#include "PhotoLibrary.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QCollator>
#include <algorithm>
#include <limits>

namespace {

// Saturates instead of wrapping: a stored 4294967297 becomes the largest int, where a plain cast
// would give 1 and pass for a real choice. The narrower limits of each stepper are applied later,
// in updateStepperState.
int toStepperValue(qint64 stored)
{
    return static_cast<int>(std::clamp<qint64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

Preferences::Preferences(SettingsStore &settings, NotificationCenter &notifications, PhotoLibrary *library,
                         PreferencesDelegate *delegate, QObject *parent)
    : QObject(parent), m_settings(settings), m_notifications(notifications), m_library(library), m_delegate(delegate),
      m_windowTitle(Localization::text("preferences_title"))
{
}

void Preferences::load(QSizeF viewSize)
{
    // A second call must do nothing: it would register the status observer again.
    if (m_loaded)
        return;
    m_loaded = true;
    // The layout brings the controls up holding the stored values; loading
    // writes the steppers back to the settings.
    m_roundsStepper.setValue(toStepperValue(m_settings.integer(SettingsKeys::amountRounds)));
    m_cardsStepper.setValue(toStepperValue(m_settings.integer(SettingsKeys::amountCards)));
    m_vendraloAlbum.setChecked(m_settings.integer(SettingsKeys::vendraloAlbum) == 1);
    // As their readers take them: on exactly when 1.
    m_playSounds.setChecked(m_settings.integer(SettingsKeys::playSounds) == 1);
    m_removeMatch.setChecked(m_settings.integer(SettingsKeys::removeMatch) == 1);
    m_launchInFullscreen.setChecked(m_settings.integer(SettingsKeys::launchInFullscreen) == 1);
    // Clamped while still a double, because converting a double outside int's range is undefined.
    // The conversion drops the fraction, so 49.9 shows as 49; the setting itself stays as it was
    // until the slider changes.
    m_volumeSound.setValue(int(std::clamp<double>(m_settings.floatValue(SettingsKeys::volumeSound),
                                                  allowedMinVolume, allowedMaxVolume)));
    viewDidLoad(viewSize);
}

// Expects the controls to hold the stored values already. The menu is rebuilt before the album
// check box is updated, since that step reads the menu's selection.
void Preferences::viewDidLoad(QSizeF viewSize)
{
    m_preferredContentSize = viewSize;
    emit preferredContentSizeChanged();
    updateRoundsLabel(m_roundsStepper.value());
    m_cardsLabel.setText(cardLayoutLabel(m_cardsStepper.value()));
    m_notifications.observe(Notifications::gameStatusChanged, this, [this] { handleGameStatusChanged(); });
    rebuildCardDeckMenu();
    updateVendraloAlbumState();
    updateStepperState();
}

void Preferences::viewDidAppear(bool hasWindow)
{
    // The title is cleared once; on later appearances it is already empty and no signal goes out.
    if (hasWindow && !m_windowTitle.isEmpty()) {
        m_windowTitle.clear();
        emit windowTitleChanged();
    }
    // Albums or the access to them may have changed while the window was away.
    rebuildCardDeckMenu();
    updateVendraloAlbumState();
}

void Preferences::handleGameStatusChanged()
{
    updateStepperState();
}

// Runs at load and on every change of the game's status. It brings both counts into range, writes
// them back even when they were fine, and locks the steppers while a game is active.
void Preferences::updateStepperState()
{
    const qint64 gameIsActive = m_settings.integer(SettingsKeys::gameIsActive);
    m_roundsStepper.setRange(allowedMinRounds, allowedMaxRounds);
    m_cardsStepper.setRange(allowedMinCards, allowedMaxCards);
    // Clamped here as well, so that the stored number and the label use the same value as the
    // stepper.
    const int rounds = std::clamp(m_roundsStepper.value(), allowedMinRounds, allowedMaxRounds);
    const int cards = std::clamp(m_cardsStepper.value(), allowedMinCards, allowedMaxCards);
    m_roundsStepper.setValue(rounds);
    m_cardsStepper.setValue(cards);
    m_settings.setInteger(SettingsKeys::amountRounds, rounds);
    m_settings.setInteger(SettingsKeys::amountCards, cards);
    updateRoundsLabel(rounds);
    m_cardsLabel.setText(cardLayoutLabel(cards));
    const bool enabled = gameIsActive != 1;
    m_roundsStepper.setEnabled(enabled);
    m_cardsStepper.setEnabled(enabled);
}

void Preferences::stepper_value_rounds()
{
    const int rounds = std::clamp(m_roundsStepper.value(), allowedMinRounds, allowedMaxRounds);
    m_roundsStepper.setValue(rounds);
    updateRoundsLabel(rounds);
    m_settings.setInteger(SettingsKeys::amountRounds, rounds);
    refreshWindowAndHighscores();
}

void Preferences::stepper_value_cards()
{
    const int cards = std::clamp(m_cardsStepper.value(), allowedMinCards, allowedMaxCards);
    m_cardsStepper.setValue(cards);
    m_cardsLabel.setText(cardLayoutLabel(cards));
    m_settings.setInteger(SettingsKeys::amountCards, cards);
    refreshWindowAndHighscores();
}

// Both callers store the new count before they come here, so the delegate and the game find it in
// the settings. Either of the two may be absent.
void Preferences::refreshWindowAndHighscores()
{
    if (!m_delegate)
        return;
    m_delegate->updateWindowSizeForCurrentLayout();
    if (HighscoreReloading *game = m_delegate->mainWindowGame())
        game->reloadHighscoresForCurrentSettings();
}

void Preferences::storeCheck(CheckBoxControl &box, const QString &key, bool checked)
{
    box.setChecked(checked);
    m_settings.setInteger(key, checked ? 1 : 0);
}

void Preferences::carddeck_changed()
{
    // With nothing selected the default deck is stored, so the setting always names a deck.
    m_settings.setString(SettingsKeys::cardDeck, m_cardDeck.selectedTitle().value_or(defaultCardDeck));
    updateVendraloAlbumState();
}

void Preferences::vendralo_album_toggled(bool checked)
{
    storeCheck(m_vendraloAlbum, SettingsKeys::vendraloAlbum, checked);
}

void Preferences::playSounds_toggled(bool checked)
{
    storeCheck(m_playSounds, SettingsKeys::playSounds, checked);
}

void Preferences::volumeSound_changed()
{
    const int volume = std::clamp(m_volumeSound.value(), allowedMinVolume, allowedMaxVolume);
    m_volumeSound.setValue(volume);
    m_settings.setInteger(SettingsKeys::volumeSound, volume);
}

void Preferences::volumeSound_released()
{
    // Runs on release only, so dragging the slider stores values without running the sample each
    // time.
    if (m_volumeSample)
        m_volumeSample();
}

void Preferences::removeMatch_toggled(bool checked)
{
    storeCheck(m_removeMatch, SettingsKeys::removeMatch, checked);
}

void Preferences::launchInFullscreen_toggled(bool checked)
{
    storeCheck(m_launchInFullscreen, SettingsKeys::launchInFullscreen, checked);
}

void Preferences::chooseBoard(int layout)
{
    // This choice does not come through the stepper, so disabling that does not stop it; the
    // running game has to be checked here.
    if (m_settings.integer(SettingsKeys::gameIsActive) == 1)
        return;
    m_cardsStepper.setValue(layout);
    stepper_value_cards();
}

void Preferences::chooseCardDeck(const QString &title)
{
    if (!m_cardDeck.selectItemWithTitle(title)) {
        // A deck the menu does not hold yet (an album found since it was built).
        rebuildCardDeckMenu();
        // Still unknown after the rebuild: the menu is back on the stored deck, or on the default
        // if that one is gone, and the request is dropped.
        if (!m_cardDeck.selectItemWithTitle(title))
            return;
    }
    carddeck_changed();
}

// The album option applies only to the whole photo library. Any other selection, or none, unticks
// it and stores 0, so returning to the library later does not bring the tick back.
void Preferences::updateVendraloAlbumState()
{
    const bool wholeLibrary = m_cardDeck.selectedTitle().value_or(QString()) == photoLibraryDeck;
    m_vendraloAlbum.setEnabled(wholeLibrary);
    if (!wholeLibrary) {
        m_vendraloAlbum.setChecked(false);
        m_settings.setInteger(SettingsKeys::vendraloAlbum, 0);
    }
}

void Preferences::rebuildCardDeckMenu()
{
    // Read before the menu is emptied, so that the selection can be restored afterwards.
    const QString stored = m_settings.string(SettingsKeys::cardDeck).value_or(defaultCardDeck);
    m_cardDeck.removeAllItems();
    for (const QString &deck : baseCardDecks)
        m_cardDeck.addItem(deck);
    const QStringList albums = fetchAvailablePhotoAlbums();
    if (!albums.isEmpty()) {
        m_cardDeck.addSeparator();
        for (const QString &album : albums)
            m_cardDeck.addItem(photoAlbumDeckPrefix + album);
    }
    // The stored deck is no longer offered, for example an album that was deleted, emptied or
    // closed to the game. The default replaces it in the settings too.
    if (!m_cardDeck.selectItemWithTitle(stored)) {
        m_cardDeck.selectItemWithTitle(defaultCardDeck);
        m_settings.setString(SettingsKeys::cardDeck, defaultCardDeck);
    }
}

// Yields nothing without a library or without at least limited access. Titles are trimmed, and
// albums with no title or no pictures are left out.
QStringList Preferences::fetchAvailablePhotoAlbums() const
{
    if (!m_library)
        return {};
    const PhotoAuthorization status = m_library->authorizationStatus();
    if (status != PhotoAuthorization::Authorized && status != PhotoAuthorization::Limited)
        return {};
    QStringList titles;
    for (const PhotoAlbum &album : m_library->userAlbums()) {
        if (!album.title)
            continue;
        const QString title = album.title->trimmed();
        if (title.isEmpty())
            continue;
        if (!m_library->assetsInAlbum(album).isEmpty())
            titles.append(title);
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // Sorted by the locale's rules, ignoring case; titles that compare equal keep the library's
    // order.
    std::stable_sort(titles.begin(), titles.end(),
                     [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    return titles;
}

void Preferences::updateRoundsLabel(int rounds)
{
    // Only 1 takes the singular; 0 takes the plural like 2.
    const char *key = rounds == 1 ? "play_rounds_label_singular" : "play_rounds_label_plural";
    m_roundsLabel.setText(Localization::format(key, {QString::number(rounds)}));
}

void Preferences::updateCardsLabel(int layout)
{
    m_cardsLabel.setText(cardLayoutLabel(layout));
}

QString Preferences::cardLayoutLabel(int layout)
{
    // Texts exist for 1 to 6: 3 looks up "card_layout_3", while 7 is shown as the bare number.
    if (layout < 1 || layout > 6)
        return QString::number(layout);
    const QByteArray key = "card_layout_" + QByteArray::number(layout);
    return Localization::text(key.constData());
}

QString Preferences::boardShape(int layout)
{
    const CardLayout board = cardLayoutFor(layout);
    return Localization::format("board_shape", {QString::number(board.columns), QString::number(board.rows)});
}

// For display only: the settings and the menu keep the untranslated name. An album loses its
// prefix and has its title put into a translated text; an unknown deck is returned unchanged.
QString Preferences::deckDisplayName(const QString &deck)
{
    static const std::pair<QString, const char *> names[] = {
        {QStringLiteral("Cyberpunk"), "deck_name_cyberpunk"}, {QStringLiteral("Kids"), "deck_name_kids"},
        {QStringLiteral("70s"), "deck_name_70s"},             {QStringLiteral("80s"), "deck_name_80s"},
        {photoLibraryDeck, "deck_name_photo_library"},
    };
    for (const auto &[value, key] : names) {
        if (deck == value)
            return Localization::text(key);
    }
    if (deck.startsWith(photoAlbumDeckPrefix))
        return Localization::format("deck_name_photo_album", {deck.mid(photoAlbumDeckPrefix.size())});
    return deck;
}
