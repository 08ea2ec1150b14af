#pragma once

#include "PreferencesControls.h"
#include "Settings.h"

#include <QObject>
#include <QSizeF>
#include <QStringList>
#include <QtQml/qqmlregistration.h>
#include <functional>

class NotificationCenter;
class PhotoLibrary;
class SettingsStore;

// The game as the panel sees it: its lists depend on rounds and layout.
class HighscoreReloading
{
public:
    virtual ~HighscoreReloading() = default;
    virtual void reloadHighscoresForCurrentSettings() = 0;
};

// The application delegate as the panel sees it.
class PreferencesDelegate
{
public:
    virtual ~PreferencesDelegate() = default;
    virtual void updateWindowSizeForCurrentLayout() = 0;
    // The game of the main view in the main window; null when the window, its
    // content or the main view is missing.
    virtual HighscoreReloading *mainWindowGame() = 0;
};

// Controller of the preferences panel: rounds, board layout, card deck and the
// album option. It writes settings only; the game reads them when it needs them.
class Preferences : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes the preferences controller.")
    Q_PROPERTY(TextFieldControl *rounds_label READ rounds_label CONSTANT)
    Q_PROPERTY(TextFieldControl *cards_label READ cards_label CONSTANT)
    Q_PROPERTY(StepperControl *roundsStepper READ roundsStepper CONSTANT)
    Q_PROPERTY(StepperControl *cardsStepper READ cardsStepper CONSTANT)
    Q_PROPERTY(PopUpControl *cardDeck_dropdown READ cardDeck_dropdown CONSTANT)
    Q_PROPERTY(CheckBoxControl *vendralo_album READ vendralo_album CONSTANT)
    // Settings that only the defaults wrote before: sound, its volume, found
    // pairs leaving the board, full screen at launch.
    Q_PROPERTY(CheckBoxControl *playSounds READ playSounds CONSTANT)
    Q_PROPERTY(StepperControl *volumeSound READ volumeSound CONSTANT)
    Q_PROPERTY(CheckBoxControl *removeMatch READ removeMatch CONSTANT)
    Q_PROPERTY(CheckBoxControl *launchInFullscreen READ launchInFullscreen CONSTANT)
    Q_PROPERTY(QString windowTitle READ windowTitle NOTIFY windowTitleChanged)
    Q_PROPERTY(QSizeF preferredContentSize READ preferredContentSize NOTIFY preferredContentSizeChanged)

public:
    // library and delegate may be null: no albums, no window to re-size.
    Preferences(SettingsStore &settings, NotificationCenter &notifications, PhotoLibrary *library,
                PreferencesDelegate *delegate, QObject *parent = nullptr);

    TextFieldControl *rounds_label() { return &m_roundsLabel; }
    TextFieldControl *cards_label() { return &m_cardsLabel; }
    StepperControl *roundsStepper() { return &m_roundsStepper; }
    StepperControl *cardsStepper() { return &m_cardsStepper; }
    PopUpControl *cardDeck_dropdown() { return &m_cardDeck; }
    CheckBoxControl *vendralo_album() { return &m_vendraloAlbum; }
    CheckBoxControl *playSounds() { return &m_playSounds; }
    StepperControl *volumeSound() { return &m_volumeSound; }
    CheckBoxControl *removeMatch() { return &m_removeMatch; }
    CheckBoxControl *launchInFullscreen() { return &m_launchInFullscreen; }
    QString windowTitle() const { return m_windowTitle; }
    QSizeF preferredContentSize() const { return m_preferredContentSize; }

    static inline const QStringList baseCardDecks = builtInCardDecks + QStringList{photoLibraryDeck};
    static constexpr int allowedMinRounds = 1;
    static constexpr int allowedMaxRounds = 99;
    static constexpr int allowedMinCards = 1;
    static constexpr int allowedMaxCards = 6;
    static constexpr int allowedMinVolume = 0;
    static constexpr int allowedMaxVolume = 100;

    // The panel's layout was built: the controls come up with the stored values,
    // then the panel loads. viewSize is the size the layout gave the panel.
    Q_INVOKABLE void load(QSizeF viewSize);
    void viewDidLoad(QSizeF viewSize);
    // The panel is shown; hasWindow: it is shown in a window.
    Q_INVOKABLE void viewDidAppear(bool hasWindow = true);

    // Actions: the control's value has been written into its state already.
    Q_INVOKABLE void stepper_value_rounds();
    Q_INVOKABLE void stepper_value_cards();
    Q_INVOKABLE void carddeck_changed();
    // The album check box was toggled by the user.
    Q_INVOKABLE void vendralo_album_toggled(bool checked);
    // The four switches and the volume, stored as integers as the defaults are
    // (1 on, 0 off; the volume in percent).
    Q_INVOKABLE void playSounds_toggled(bool checked);
    Q_INVOKABLE void volumeSound_changed();
    // The volume slider was let go: a sample at the new volume.
    Q_INVOKABLE void volumeSound_released();
    Q_INVOKABLE void removeMatch_toggled(bool checked);
    Q_INVOKABLE void launchInFullscreen_toggled(bool checked);
    // What the start panel's tiles choose, through the steppers' and the deck
    // menu's own paths; a board is not changed during a game.
    void chooseBoard(int layout);
    void chooseCardDeck(const QString &title);
    // Plays the volume sample (nothing when unset).
    void setVolumeSample(std::function<void()> play) { m_volumeSample = std::move(play); }

    void handleGameStatusChanged();
    void updateStepperState();
    void updateVendraloAlbumState();
    void rebuildCardDeckMenu();
    QStringList fetchAvailablePhotoAlbums() const;
    void updateRoundsLabel(int rounds);
    void updateCardsLabel(int layout);
    static QString cardLayoutLabel(int layout);
    // The board of a layout index as columns by rows, e.g. "4 × 3", for the stepper.
    Q_INVOKABLE static QString boardShape(int layout);
    // What the deck menu shows for a stored deck value.
    static QString deckDisplayName(const QString &deck);

signals:
    void windowTitleChanged();
    void preferredContentSizeChanged();

private:
    // A box the user ticked or cleared, and its setting (1 or 0).
    void storeCheck(CheckBoxControl &box, const QString &key, bool checked);
    void refreshWindowAndHighscores();

    SettingsStore &m_settings;
    NotificationCenter &m_notifications;
    PhotoLibrary *m_library;
    PreferencesDelegate *m_delegate;

    TextFieldControl m_roundsLabel;
    TextFieldControl m_cardsLabel;
    StepperControl m_roundsStepper{allowedMinRounds, allowedMaxRounds};
    StepperControl m_cardsStepper{allowedMinCards, allowedMaxCards};
    PopUpControl m_cardDeck{&Preferences::deckDisplayName};
    CheckBoxControl m_vendraloAlbum;
    CheckBoxControl m_playSounds;
    StepperControl m_volumeSound{allowedMinVolume, allowedMaxVolume};
    CheckBoxControl m_removeMatch;
    CheckBoxControl m_launchInFullscreen;
    std::function<void()> m_volumeSample;
    QString m_windowTitle;
    QSizeF m_preferredContentSize;
    bool m_loaded = false;
};
