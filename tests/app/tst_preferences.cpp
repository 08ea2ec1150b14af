/*
 * Tests the preferences panel's logic without windows, using a settings store, a photo library and
 * an application delegate made for the test. A Panel holds these together: a test seeds settings
 * and albums, calls load() and then drives the controls. Changing a control and running its action
 * are two steps here, just as the user interface sets a value and then reports it. The checks
 * compare the controls with the stored settings, and counters in the recording classes show when
 * the panel resizes the window or reloads the highscores.
 */
#include "Preferences.h"
#include "Settings.h"
#include "TestServices.h"

#include <QtTest>

namespace {

// Counts reload requests instead of reading highscores, so a test can tell one reload from none or
// two.
class RecordingGame final : public HighscoreReloading
{
public:
    void reloadHighscoresForCurrentSettings() override { ++reloads; }
    int reloads = 0;
};

// The application as the panel reaches it; hasGame false: the main window
// holds no main view.
class RecordingDelegate final : public PreferencesDelegate
{
public:
    // Only counted; no window exists here whose size could change.
    void updateWindowSizeForCurrentLayout() override { ++resizes; }
    HighscoreReloading *mainWindowGame() override { return hasGame ? &game : nullptr; }
    int resizes = 0;
    bool hasGame = true;
    RecordingGame game;
};

// A panel with everything it depends on. The members are destroyed in reverse order, so prefs goes
// first, while the settings, notifications and delegate it was given still exist.
struct Panel
{
    TestServices env;
    RecordingDelegate delegate;
    std::unique_ptr<Preferences> prefs;

    // Builds the panel without loading it, and accepts null for a panel that has no application
    // behind it.
    Preferences &make(PreferencesDelegate *withDelegate)
    {
        prefs = std::make_unique<Preferences>(*env.settings, env.notifications, &env.photos, withDelegate);
        return *prefs;
    }
    // The usual start. Defaults are written first but do not replace what a test has already
    // stored, so seeding before load() works.
    Preferences &load()
    {
        createDefaultSettings(*env.settings);
        make(&delegate).load(QSizeF(400, 300));
        return *prefs;
    }
    // Asset ids are the album id plus a number: album "1" with 2 assets holds "10" and "11". With
    // 0 assets the album still exists but is empty, and a nullopt title stands for an album
    // without one.
    void addAlbum(const QString &id, std::optional<QString> title, int assets)
    {
        env.photos.albums.append(PhotoAlbum{id, title});
        QStringList ids;
        for (int i = 0; i < assets; ++i)
            ids.append(id + QString::number(i));
        env.photos.albumAssets.insert(id, ids);
    }
    // The titles here are the values that get stored, not the friendlier texts shown to the user.
    QStringList menu() const { return prefs->cardDeck_dropdown()->itemTitles(); }
    // An absent deck and an empty one both come back as an empty string.
    QString storedDeck() const { return env.settings->string(SettingsKeys::cardDeck).value_or(QString()); }
    qint64 stored(const QString &key) const { return env.settings->integer(key); }
    // Selects like a user: first the entry, then the action that stores it. A title missing from
    // the menu is recorded as a failure and leaves only this helper, not the calling test.
    void pick(const QString &title)
    {
        const int index = static_cast<int>(menu().indexOf(title));
        QVERIFY2(index >= 0, qPrintable(title));
        prefs->cardDeck_dropdown()->selectEntry(index);
        prefs->carddeck_changed();
    }
};

// Always in the menu and in this order. The last entry has index 4, so the first album, when there
// is one, sits at index 5.
const QStringList baseMenu{"Cyberpunk", "Kids", "70s", "80s", "iPhoto"};

} // namespace

// Lets the enum serve as the column type of a data table.
Q_DECLARE_METATYPE(PhotoAuthorization)

class TestPreferences : public QObject
{
    Q_OBJECT

private slots:
    void menuWithoutAccessHoldsOnlyTheBaseDecks_data();
    void menuWithoutAccessHoldsOnlyTheBaseDecks();
    void menuListsUsableAlbumsTrimmedSortedOnce();
    void menuShowsFriendlyNamesButStoresTheValues();
    void storedDeckMissingFromTheMenuBecomesCyberpunk_data();
    void storedDeckMissingFromTheMenuBecomesCyberpunk();
    void albumCheckBoxFollowsTheWholeLibraryEntry();
    void steppersAreClampedWrittenBackAndStored_data();
    void steppersAreClampedWrittenBackAndStored();
    void loadingClampsAndStoresTheStoredValues();
    void roundsAndLayoutLabels();
    void steppersAreLockedWhileAGameIsActive();
    void onlyStepperChangesResizeAndReload();
    void missingLinksOfTheChainAreSkipped();
    void appearingClearsTheTitle();
};

void TestPreferences::menuWithoutAccessHoldsOnlyTheBaseDecks_data()
{
    QTest::addColumn<PhotoAuthorization>("status");
    QTest::newRow("not determined") << PhotoAuthorization::NotDetermined;
    QTest::newRow("restricted") << PhotoAuthorization::Restricted;
    QTest::newRow("denied") << PhotoAuthorization::Denied;
}

void TestPreferences::menuWithoutAccessHoldsOnlyTheBaseDecks()
{
    QFETCH(PhotoAuthorization, status);
    Panel p;
    p.env.photos.status = status;
    // A usable album, so that its absence from the menu can only come from the missing access.
    p.addAlbum("a", QStringLiteral("Holiday"), 3);
    p.load();
    QCOMPARE(p.menu(), baseMenu);
    QCOMPARE(p.prefs->cardDeck_dropdown()->separatorCount(), 0);
    QCOMPARE(p.env.photos.requests, 0); // the panel never asks for access
}

void TestPreferences::menuListsUsableAlbumsTrimmedSortedOnce()
{
    for (PhotoAuthorization status : {PhotoAuthorization::Authorized, PhotoAuthorization::Limited}) {
        Panel p;
        p.env.photos.status = status;
        p.addAlbum("1", QStringLiteral("zoo"), 2);
        p.addAlbum("2", QStringLiteral("   "), 4);        // blank title
        p.addAlbum("3", std::nullopt, 4);                  // no title
        p.addAlbum("4", QStringLiteral("Empty"), 0);       // no assets
        p.addAlbum("5", QStringLiteral("  Beach \n"), 1);  // trimmed
        p.addAlbum("6", QStringLiteral("alps"), 1);
        p.addAlbum("7", QStringLiteral("Alps"), 1);        // equal but for case: keeps library order
        p.addAlbum("8", QStringLiteral("zoo"), 5);         // same title: one entry
        p.load();
        // Of the eight albums, the blank, untitled and empty ones drop out and five remain.
        // Sorting ignores case, which puts Beach before zoo, and both zoo albums are still listed
        // at this stage.
        QCOMPARE(p.prefs->fetchAvailablePhotoAlbums(), QStringList({"alps", "Alps", "Beach", "zoo", "zoo"}));
        // The menu merges the two zoo albums, as they would have the same title and therefore the
        // same stored value: 5 base decks and 4 albums make 9 entries.
        QCOMPARE(p.menu(), baseMenu + QStringList({"iPhoto: alps", "iPhoto: Alps", "iPhoto: Beach", "iPhoto: zoo"}));
        QCOMPARE(p.prefs->cardDeck_dropdown()->separatorCount(), 1);
        const QVariantList entries = p.prefs->cardDeck_dropdown()->entries();
        QCOMPARE(entries.size(), 9);
        // The one separator belongs to the first album entry, index 5, not to the last base deck.
        QVERIFY(entries.at(5).toMap().value("separatorAbove").toBool());
        QVERIFY(!entries.at(4).toMap().value("separatorAbove").toBool());
    }
}

void TestPreferences::menuShowsFriendlyNamesButStoresTheValues()
{
    Panel p;
    p.addAlbum("1", QStringLiteral("Garden"), 2);
    p.load();
    const QVariantList entries = p.prefs->cardDeck_dropdown()->entries();
    // Index 4 is the whole library and index 5 the first album; both show a text that differs from
    // the value stored when they are picked.
    QCOMPARE(entries.at(4).toMap().value("text").toString(), QStringLiteral("All my pictures"));
    QCOMPARE(entries.at(5).toMap().value("text").toString(), QStringLiteral("My pictures: Garden"));
    p.pick("iPhoto: Garden");
    QCOMPARE(p.storedDeck(), QStringLiteral("iPhoto: Garden"));
    p.pick("iPhoto");
    QCOMPARE(p.storedDeck(), QStringLiteral("iPhoto"));
}

void TestPreferences::storedDeckMissingFromTheMenuBecomesCyberpunk_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("afterLoad");
    QTest::newRow("base deck kept") << "80s" << "80s";
    QTest::newRow("whole library kept") << "iPhoto" << "iPhoto";
    QTest::newRow("listed album kept") << "iPhoto: Garden" << "iPhoto: Garden";
    QTest::newRow("unknown album") << "iPhoto: Moon" << "Cyberpunk";
    // The stored value must match a menu title exactly; it is not trimmed the way album titles
    // are.
    QTest::newRow("blanks around a deck") << " Kids" << "Cyberpunk";
    QTest::newRow("empty") << "" << "Cyberpunk";
}

void TestPreferences::storedDeckMissingFromTheMenuBecomesCyberpunk()
{
    QFETCH(QString, stored);
    QFETCH(QString, afterLoad);
    Panel p;
    p.addAlbum("1", QStringLiteral("Garden"), 2);
    p.env.settings->setString(SettingsKeys::cardDeck, stored);
    p.load();
    // The replacement is written to the store during loading, not merely shown in the menu.
    QCOMPARE(p.storedDeck(), afterLoad);
    // The fallback text "none" makes a menu without a selection fail visibly instead of matching
    // an empty string.
    QCOMPARE(p.prefs->cardDeck_dropdown()->selectedTitle().value_or("none"), afterLoad);

    // The album vanishes from the library while the panel is hidden.
    p.env.photos.albumAssets["1"].clear();
    p.prefs->viewDidAppear();
    // Only the row that had Garden selected changes a second time; the others must come through
    // the rebuild untouched.
    const QString afterAppear = afterLoad == "iPhoto: Garden" ? QStringLiteral("Cyberpunk") : afterLoad;
    QCOMPARE(p.storedDeck(), afterAppear);
    QCOMPARE(p.prefs->cardDeck_dropdown()->selectedTitle().value_or("none"), afterAppear);
}

void TestPreferences::albumCheckBoxFollowsTheWholeLibraryEntry()
{
    Panel p;
    p.addAlbum("1", QStringLiteral("Garden"), 2);
    p.env.settings->setString(SettingsKeys::cardDeck, QStringLiteral("iPhoto"));
    p.env.settings->setInteger(SettingsKeys::vendraloAlbum, 1);
    p.load();
    CheckBoxControl *box = p.prefs->vendralo_album();
    QVERIFY(box->isEnabled());
    QVERIFY(box->isChecked()); // comes up with the stored state, which "iPhoto" keeps

    struct Step { const char *deck; bool enabled; };
    for (const Step step : {Step{"Kids", false}, Step{"iPhoto", true}, Step{"iPhoto: Garden", false},
                            Step{"iPhoto", true}}) {
        // Sets the stored state to 1 before each pick, even while the box is disabled. Leaving
        // "iPhoto" must therefore reset it to 0, and returning must find the 1 and show it. A
        // single album such as "iPhoto: Garden" counts as leaving.
        p.prefs->vendralo_album_toggled(true);
        QCOMPARE(p.stored(SettingsKeys::vendraloAlbum), 1);
        p.pick(QString::fromUtf8(step.deck));
        QCOMPARE(box->isEnabled(), step.enabled);
        QCOMPARE(box->isChecked(), step.enabled);
        QCOMPARE(p.stored(SettingsKeys::vendraloAlbum), step.enabled ? 1 : 0);
    }
}

void TestPreferences::steppersAreClampedWrittenBackAndStored_data()
{
    QTest::addColumn<bool>("rounds");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("expected");
    QTest::newRow("rounds 0") << true << 0 << 1;
    QTest::newRow("rounds -5") << true << -5 << 1;
    QTest::newRow("rounds 1") << true << 1 << 1;
    QTest::newRow("rounds 42") << true << 42 << 42;
    QTest::newRow("rounds 99") << true << 99 << 99;
    QTest::newRow("rounds 100") << true << 100 << 99;
    QTest::newRow("cards 0") << false << 0 << 1;
    QTest::newRow("cards 4") << false << 4 << 4;
    QTest::newRow("cards 6") << false << 6 << 6;
    // Rounds are held within 1 to 99 and layouts within 1 to 6; the rows sit on and just beyond
    // these limits.
    QTest::newRow("cards 7") << false << 7 << 6;
}

void TestPreferences::steppersAreClampedWrittenBackAndStored()
{
    QFETCH(bool, rounds);
    QFETCH(int, value);
    QFETCH(int, expected);
    Panel p;
    Preferences &prefs = p.load();
    StepperControl *stepper = rounds ? prefs.roundsStepper() : prefs.cardsStepper();
    // Setting the value is only half of a change; the action called next clamps it, writes it back
    // to the stepper and stores it.
    stepper->setValue(value);
    if (rounds)
        prefs.stepper_value_rounds();
    else
        prefs.stepper_value_cards();
    QCOMPARE(stepper->value(), expected);
    QCOMPARE(p.stored(rounds ? SettingsKeys::amountRounds : SettingsKeys::amountCards), expected);
    const QString label = rounds ? prefs.rounds_label()->text() : prefs.cards_label()->text();
    QCOMPARE(label, rounds ? (expected == 1 ? QStringLiteral("Play 1 round") : QStringLiteral("Play %1 rounds").arg(expected))
                           : Preferences::cardLayoutLabel(expected));
}

void TestPreferences::loadingClampsAndStoresTheStoredValues()
{
    Panel p;
    // Larger than a 32-bit int can hold, so the stored 64-bit number has to be brought into range
    // on its way to the stepper.
    p.env.settings->setInteger(SettingsKeys::amountRounds, 5'000'000'000LL);
    p.env.settings->setInteger(SettingsKeys::amountCards, 0);
    p.load();
    QCOMPARE(p.prefs->roundsStepper()->value(), 99);
    QCOMPARE(p.prefs->cardsStepper()->value(), 1);
    // The corrected values are stored as well, so other readers of the settings no longer see 0 or
    // the huge number.
    QCOMPARE(p.stored(SettingsKeys::amountRounds), 99);
    QCOMPARE(p.stored(SettingsKeys::amountCards), 1);
    QCOMPARE(p.prefs->rounds_label()->text(), QStringLiteral("Play 99 rounds"));
    QCOMPARE(p.prefs->cards_label()->text(), QStringLiteral("4 × 3 cards (6 pairs)"));
}

void TestPreferences::roundsAndLayoutLabels()
{
    Panel p;
    Preferences &prefs = p.load();
    // The label methods do not clamp: 0 is shown as it is, and only exactly 1 takes the singular.
    const QList<std::pair<int, QString>> rounds{{1, "Play 1 round"}, {2, "Play 2 rounds"}, {0, "Play 0 rounds"}};
    for (const auto &[n, text] : rounds) {
        prefs.updateRoundsLabel(n);
        QCOMPARE(prefs.rounds_label()->text(), text);
    }
    // The pairs are half the cards: 7 × 4 is 28 cards, so 14 pairs. A number that is no layout is
    // shown as the bare number.
    const QList<std::pair<int, QString>> layouts{
        {1, "4 × 3 cards (6 pairs)"}, {5, "7 × 4 cards (14 pairs)"}, {6, "8 × 5 cards (20 pairs)"},
        {0, "0"}, {7, "7"}, {-2, "-2"}};
    for (const auto &[n, text] : layouts) {
        QCOMPARE(Preferences::cardLayoutLabel(n), text);
        prefs.updateCardsLabel(n);
        QCOMPARE(prefs.cards_label()->text(), text);
    }
}

void TestPreferences::steppersAreLockedWhileAGameIsActive()
{
    Panel p;
    // Set before loading, so the lock must come from the stored flag alone, without a
    // notification.
    p.env.settings->setInteger(SettingsKeys::gameIsActive, 1); // left over from a stopped run
    Preferences &prefs = p.load();
    QVERIFY(!prefs.roundsStepper()->isEnabled());
    QVERIFY(!prefs.cardsStepper()->isEnabled());

    // Only the value 1 locks; 2 unlocks again, just as 0 does.
    for (const auto &[flag, enabled] : QList<std::pair<int, bool>>{{0, true}, {1, false}, {2, true}}) {
        p.env.settings->setInteger(SettingsKeys::gameIsActive, flag);
        // The flag has to be stored before the notification goes out, because the panel reads the
        // store again when it arrives.
        p.env.notifications.post(Notifications::gameStatusChanged);
        QCOMPARE(prefs.roundsStepper()->isEnabled(), enabled);
        QCOMPARE(prefs.cardsStepper()->isEnabled(), enabled);
    }
    // The deck stays choosable during a game.
    p.env.settings->setInteger(SettingsKeys::gameIsActive, 1);
    p.env.notifications.post(Notifications::gameStatusChanged);
    p.pick("Kids");
    QCOMPARE(p.storedDeck(), QStringLiteral("Kids"));
}

void TestPreferences::onlyStepperChangesResizeAndReload()
{
    Panel p;
    Preferences &prefs = p.load();
    // Loading, a status change, appearing and picking a deck all refresh or store something, yet
    // none of them may resize the window or reload the lists.
    p.env.notifications.post(Notifications::gameStatusChanged);
    prefs.viewDidAppear();
    p.pick("70s");
    QCOMPARE(p.delegate.resizes, 0);
    QCOMPARE(p.delegate.game.reloads, 0);

    prefs.roundsStepper()->setValue(3);
    prefs.stepper_value_rounds();
    // One stepper action gives exactly one resize and one reload, for the rounds as well as for
    // the layout.
    QCOMPARE(p.delegate.resizes, 1);
    QCOMPARE(p.delegate.game.reloads, 1);
    prefs.cardsStepper()->setValue(6);
    prefs.stepper_value_cards();
    QCOMPARE(p.delegate.resizes, 2);
    QCOMPARE(p.delegate.game.reloads, 2);

    // A status change clamps and stores, and still leaves window and lists alone.
    prefs.roundsStepper()->setValue(500);
    // No stepper action is called here; the notification alone makes the panel bring 500 down to
    // 99 and store it.
    p.env.notifications.post(Notifications::gameStatusChanged);
    QCOMPARE(p.stored(SettingsKeys::amountRounds), 99);
    QCOMPARE(p.delegate.resizes, 2);
    QCOMPARE(p.delegate.game.reloads, 2);
}

void TestPreferences::missingLinksOfTheChainAreSkipped()
{
    Panel p;
    // The delegate exists but has no game to offer: the resize still happens, and only the reload
    // is left out.
    p.delegate.hasGame = false;
    Preferences &prefs = p.load();
    prefs.roundsStepper()->setValue(4);
    prefs.stepper_value_rounds();
    QCOMPARE(p.delegate.resizes, 1);
    QCOMPARE(p.delegate.game.reloads, 0);

    Panel alone;
    createDefaultSettings(*alone.env.settings);
    // Built through make(), because load() would pass a delegate. Storing the layout must work
    // even with no application to inform.
    Preferences &orphan = alone.make(nullptr);
    orphan.load(QSizeF(100, 100));
    orphan.cardsStepper()->setValue(2);
    orphan.stepper_value_cards();
    QCOMPARE(alone.stored(SettingsKeys::amountCards), 2);
}

void TestPreferences::appearingClearsTheTitle()
{
    Panel p;
    Preferences &prefs = p.load();
    QCOMPARE(prefs.preferredContentSize(), QSizeF(400, 300));
    QVERIFY(!prefs.windowTitle().isEmpty());
    // With false the title stays; only the call with true clears it.
    prefs.viewDidAppear(false);
    QVERIFY(!prefs.windowTitle().isEmpty());
    prefs.viewDidAppear(true);
    QCOMPARE(prefs.windowTitle(), QString());
}

// Runs the tests under a QCoreApplication, so they need neither a screen nor a platform plugin.
QTEST_GUILESS_MAIN(TestPreferences)
#include "tst_preferences.moc"
