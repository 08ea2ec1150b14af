// The first screen, the preferences' switches, the keys, the help page and the
// one palette, in the application's real main window.
#include "DarkPalette.h"
#include "AppDelegate.h"
#include "AppFixture.h"
#include "ColorScheme.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "Settings.h"
#include "TestServices.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPalette>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Q_IMPORT_QML_PLUGIN makes this executable refer to the class of a statically linked QML plugin.
// Without the reference the linker may drop the plugin, and the engine could then not load its
// module.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

// Each test builds one of these on its stack, prepares settings or files through env while there
// is no window yet, and then calls launch(). The tests use window(), game() and item() after that
// call has been checked, since these go through the delegate and its window.
struct App : AppFixture
{
    App() { env.makeSounds(); }
    // Waits until the window is on screen.
    QQuickWindow *launch()
    {
        // The prefix is needed because this launch() hides the fixture's; without it the call
        // would recurse. A missing window and one that is not exposed in time both give null, so a
        // single QVERIFY(app.launch()) covers both.
        QQuickWindow *w = AppFixture::launch();
        return w && QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    QQuickWindow *window() const { return delegate->window(); }
    MemoryGame *game() const { return delegate->game(); }
    // Through the visual tree: a loader's and a repeater's items are not the window's QObject children.
    QQuickItem *item(const QString &name) const { return find(window()->contentItem(), name); }
    // Searches depth first: a child is tested, then everything below it, then its next sibling,
    // and the first match wins. The starting item itself is not tested. Null means that nothing of
    // that name exists at this moment, so callers waiting for an item look it up again on each
    // try.
    static QQuickItem *find(QQuickItem *from, const QString &name)
    {
        for (QQuickItem *child : from->childItems()) {
            if (child->objectName() == name)
                return child;
            if (QQuickItem *found = find(child, name))
                return found;
        }
        return nullptr;
    }
    // Sends the click to the middle of the item in scene coordinates of the main window, so it
    // does not serve controls of the preferences window; the tests click those themselves. A null
    // item records a failure and returns from this helper, not from the test that called it.
    void click(QQuickItem *item) const
    {
        QVERIFY(item);
        const QPointF c = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseClick(window(), Qt::LeftButton, {}, c.toPoint());
    }
};

// The layout goes into amountCards as the board's number and not as a number of cards: 1 is the 4
// × 3 board of boardTile1. Fields not set here keep the defaults of HighscoreEntry.
HighscoreEntry solo(const char *name, qint64 seconds, qint64 layout, qint64 rounds)
{
    HighscoreEntry e;
    e.gameMode = QStringLiteral("solo");
    e.playerName = QString::fromUtf8(name);
    e.elapsedSeconds = seconds;
    e.amountCards = layout;
    e.amountRounds = rounds;
    return e;
}

// An item without an accessible interface gives an empty string, so a comparison can be repeated
// until the item and its name are there.
QString accessibleName(QQuickItem *item)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(item);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// WCAG contrast of two opaque colours.
double contrast(QColor a, QColor b)
{
    // Turns an sRGB channel from 0 to 1 into linear light: a straight line near black and a power
    // curve above it. A channel of 0.5 becomes about 0.214.
    const auto channel = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    // The three weights add up to 1, so white has luminance 1 and black 0.
    const auto luminance = [&](QColor c) {
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour is put on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Breeze Dark's colours.
QPalette breezeDarkPalette()
{
    return darkPalette({{35, 38, 41}, {252, 252, 252}, {27, 30, 32}, {49, 54, 59}, {61, 174, 233}});
}

// Every text of the window lies wholly inside it and shows all of itself.
void checkNothingClipped(QQuickItem *root, const QRectF &inside, const char *where)
{
    const QList<QQuickItem *> items = root->findChildren<QQuickItem *>();
    for (QQuickItem *item : items) {
        // Having a truncated property is what marks an item as text here. isVisible() also takes
        // hidden parents into account, while opacity is the item's own.
        if (!item->isVisible() || item->opacity() == 0 || item->metaObject()->indexOfProperty("truncated") < 0)
            continue;
        if (item->property("text").toString().isEmpty())
            continue;
        const QString what = QStringLiteral("%1: \"%2\"").arg(QLatin1String(where), item->property("text").toString());
        // The truncated property is true when text was elided or lines were left out, which the
        // geometry below would not show: a shortened text still fits its box.
        QVERIFY2(!item->property("truncated").toBool(), qPrintable(what));
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Half a pixel of slack on each side allows for fractional positions. In a window 400
        // wide, a text ending at 400.4 passes and one ending at 400.6 fails. The first failure
        // leaves this helper, so one text is reported per call.
        QVERIFY2(inside.adjusted(-0.5, -0.5, 0.5, 0.5).contains(area), qPrintable(what));
    }
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data
// supplies the rows for the slot of the same name, and cleanup() runs after every row.
class FirstScreenTest : public QObject
{
    Q_OBJECT

private slots:
    void boardTilesShowTheBestTimeAndChooseAsThePreferences();
    void modeAndDeckChoices();
    void preferencesSwitchesStoreTheKeys_data();
    void preferencesSwitchesStoreTheKeys();
    void volumeStoresAndPlaysASampleAtRelease();
    void newGameKeyStartsWithTheCurrentNames();
    void escapeOnlyLeavesFullScreen();
    void helpPageInEveryLanguage_data();
    void helpPageInEveryLanguage();
    void paletteReadsInLightAndDark_data();
    void paletteReadsInLightAndDark();
    void portalColourSchemeIsFollowed();
    void largerTextIsNotClipped_data();
    void largerTextIsNotClipped();
    void cleanup();
};

void FirstScreenTest::cleanup()
{
    // The language is set through a static call and so outlives a test's App. This runs even after
    // a failed check, so a row that installed another language does not spoil the English texts
    // the next test compares.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
}

void FirstScreenTest::boardTilesShowTheBestTimeAndChooseAsThePreferences()
{
    App app;
    // Stored before the launch. The entry with three rounds in the list below must then count for
    // nothing.
    app.env.settings->setInteger(SettingsKeys::amountRounds, 1);
    // At one round, board 1 has 50 and 39 seconds for Ann and 5 for Bo: anyone's best is 00:05 and
    // Ann's is 00:39, from the entry written "ann ". Ann's 20 seconds took three rounds and would
    // wrongly win if rounds were ignored. Board 2 has 70 seconds, shown as 01:10, board 3 has Bo's
    // 10, and board 4 has nothing.
    QVERIFY(HighscoreStore(app.env.supportDir())
                .write({solo("Ann", 50, 1, 1), solo("ann ", 39, 1, 1), solo("Ann", 70, 2, 1),
                        solo("Ann", 20, 1, 3), solo("Bo", 10, 3, 1), solo("Bo", 5, 1, 1)}));
    // No screen reader runs during the test, so accessibility is switched on by hand. The switch
    // holds for the whole process, which is why it is turned off again at the end.
    QAccessible::setActive(true);
    QVERIFY(app.launch());
    // Looks up all six tiles afresh on each call, so that QTRY_COMPARE sees names that change
    // later. The comparisons below take the first four or three of them.
    const auto names = [&] {
        QStringList list;
        for (int layout = 1; layout <= 6; ++layout)
            list.append(accessibleName(app.item(QStringLiteral("boardTile%1").arg(layout))));
        return list;
    };
    // No name yet: the board's best of anyone, at the stored rounds only.
    QTRY_COMPARE(names().mid(0, 4), (QStringList{"4 × 3, best 00:05", "4 × 4, best 01:10", "5 × 4, best 00:10",
                                                  "6 × 4, no best time yet"}));
    // A name: that player's own, whatever the letter case and blanks.
    app.game()->setPlayerName(QStringLiteral("ANN"));
    // Board 3 loses its time here because its one entry is Bo's.
    QTRY_COMPARE(names().mid(0, 3), (QStringList{"4 × 3, best 00:39", "4 × 4, best 01:10", "5 × 4, no best time yet"}));
    QCOMPARE(app.item("boardTile1")->property("current").toBool(), true);

    // A tile chooses as the board stepper does: stored, window sized, lists reloaded.
    app.env.posted.clear();
    // The list of posted notifications was emptied just before, so the one found below comes from
    // this click.
    app.click(app.item("boardTile6"));
    QCOMPARE(app.stored(SettingsKeys::amountCards), 6);
    QCOMPARE(app.window()->size(), QSize(1580, 900));
    // Nobody has touched the stepper: its value has to follow the tile, or the two would show
    // different boards.
    QCOMPARE(app.delegate->preferences()->cardsStepper()->value(), 6);
    QVERIFY(app.env.posted.contains(Notifications::gameLayoutChanged));
    QTRY_VERIFY(app.item("boardTile6")->property("current").toBool());
    QVERIFY(!app.item("boardTile1")->property("current").toBool());

    // The keyboard reaches the tiles too.
    app.item("boardTile2")->forceActiveFocus(Qt::TabFocusReason);
    // Space goes to the item with the focus, here the second tile. The change from board 6 to
    // board 2 shows that the key chose it, since the click before had stored 6.
    QTest::keyClick(app.window(), Qt::Key_Space);
    QCOMPARE(app.stored(SettingsKeys::amountCards), 2);
    QCOMPARE(app.window()->size(), QSize(1150, 760));

    // Return in the name field starts the game on the board chosen.
    app.click(app.item("playerNameField"));
    // The click gave the field the keyboard focus, which Return needs. The name is still ANN from
    // above, and the board is the one chosen with Space, hence four columns and four rows.
    QTest::keyClick(app.window(), Qt::Key_Return);
    QVERIFY(app.game()->isGameActive());
    QCOMPARE(app.game()->cardColumns(), 4);
    QCOMPARE(app.game()->cardRows(), 4);
    QAccessible::setActive(false);
}

void FirstScreenTest::modeAndDeckChoices()
{
    App app;
    QAccessible::setActive(true);
    QVERIFY(app.launch());
    QCOMPARE(accessibleName(app.item("soloChoice")), QStringLiteral("Solo"));
    QCOMPARE(accessibleName(app.item("twoPlayersChoice")), QStringLiteral("Two players"));
    app.click(app.item("twoPlayersChoice"));
    QVERIFY(app.game()->isVersusMode());
    // Polled, because the field for the first player need not be there in the same moment as the
    // mode changes.
    QTRY_VERIFY(app.item("playerOneField"));
    // The sidebar's switch says the same.
    QVERIFY(app.item("twoPlayersChoice")->property("current").toBool());

    // Return in either versus field starts the game once both names are there.
    app.game()->setPlayerOneName(QStringLiteral("Ann"));
    // With the second name set, both are there, which the start by Return depends on.
    app.game()->setPlayerTwoName(QStringLiteral("Bo"));
    app.click(app.item("playerTwoField"));
    QTest::keyClick(app.window(), Qt::Key_Return);
    QVERIFY(app.game()->isGameActive());
    QVERIFY(app.game()->isVersusMode());
    app.game()->endGame();
    // The first screen has to come back after the game ends, so the choice is looked up again
    // instead of reusing an earlier pointer.
    QTRY_VERIFY(app.item("soloChoice"));
    app.click(app.item("soloChoice"));
    QVERIFY(!app.game()->isVersusMode());

    // Decks: the built-in ones with three faces, then the photo library.
    QTRY_VERIFY(app.item("deckTile1"));
    QQuickItem *kids = app.item("deckTile1");
    QCOMPARE(accessibleName(kids), QStringLiteral("Kids"));
    app.click(kids);
    // A key that was not stored becomes an empty string, so the comparison fails and prints both
    // values.
    QCOMPARE(app.env.settings->string(SettingsKeys::cardDeck).value_or(QString()), QStringLiteral("Kids"));
    QTRY_VERIFY(kids->property("current").toBool());
    // As the deck menu would have it: the album box is off and explained.
    QCOMPARE(app.stored(SettingsKeys::vendraloAlbum), 0);
    QAccessible::setActive(false);
}

void FirstScreenTest::preferencesSwitchesStoreTheKeys_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    // The value put under the key before the launch. With -1 nothing is put there, and the box
    // shows what the defaults hold.
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("shownChecked");
    // Written by the defaults before the first launch.
    QTest::newRow("sound") << "playSounds" << SettingsKeys::playSounds << "Sound" << -1 << true;
    QTest::newRow("remove found") << "removeMatch" << SettingsKeys::removeMatch << "Remove found pairs" << -1 << false;
    QTest::newRow("full screen") << "launchInFullscreen" << SettingsKeys::launchInFullscreen << "Start in full screen" << -1
                                 << false;
    // Set by hand to a value no reader takes as on.
    QTest::newRow("sound 2") << "playSounds" << SettingsKeys::playSounds << "Sound" << 2 << false;
    // The same box is unchecked by default, so this row shows that it reads the stored value.
    QTest::newRow("remove found 1") << "removeMatch" << SettingsKeys::removeMatch << "Remove found pairs" << 1 << true;
}

void FirstScreenTest::preferencesSwitchesStoreTheKeys()
{
    QFETCH(QString, control);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(int, before);
    QFETCH(bool, shownChecked);
    App app;
    if (before >= 0)
        app.env.settings->setInteger(key, before);
    QVERIFY(app.launch());
    app.delegate->showPreferences();
    // The preferences are a window of their own. App::item() searches the main window, so the
    // controls here are found through the panel's children and clicked with the panel as target.
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowExposed(panel));
    auto *box = panel->findChild<QQuickItem *>(control);
    QVERIFY(box);
    QCOMPARE(box->property("text").toString(), label);
    QCOMPARE(box->property("checked").toBool(), shownChecked);
    // Two clicks, away from the shown state and back to it. In the row "sound 2" the box starts
    // unchecked: the first click stores 1 and the second 0, so the odd value 2 does not come back.
    for (bool on : {!shownChecked, shownChecked}) {
        const QPointF c = box->mapToScene(QPointF(12, box->height() / 2));
        QTest::mouseClick(panel, Qt::LeftButton, {}, c.toPoint());
        QCOMPARE(box->property("checked").toBool(), on);
        // Exactly as the defaults write them: integers 1 and 0.
        TestServices fresh;
        // A second set of settings holding just the defaults serves as the model. Comparing the
        // stored types catches a box that writes a boolean, which toInt() alone would not, as true
        // also reads as 1.
        createDefaultSettings(*fresh.settings);
        QCOMPARE(app.env.settings->value(key).userType(), fresh.settings->value(key).userType());
        QCOMPARE(app.env.settings->value(key).toInt(), on ? 1 : 0);
    }
    // The screen reader's toggle stores too.
    QAccessible::setActive(true);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(box);
    QVERIFY(access && access->actionInterface());
    // The loop ended in the state first shown, so this toggle has to store its opposite. It goes
    // through the accessible action and not the mouse, a path that could change the box on screen
    // without storing anything.
    access->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(app.stored(key), shownChecked ? 0 : 1);
    QAccessible::setActive(false);
}

void FirstScreenTest::volumeStoresAndPlaysASampleAtRelease()
{
    App app;
    QVERIFY(app.launch());
    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowActive(panel));
    auto *slider = panel->findChild<QQuickItem *>("volumeSound");
    QVERIFY(slider);
    // The starting value matters below: one step up makes 51, and it puts the handle near the
    // middle, where the drag begins.
    QCOMPARE(slider->property("value").toInt(), 50);
    app.env.audio.plays.clear();
    // A screen reader's step: stored, and the sample at the new volume.
    QAccessible::setActive(true);
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(slider);
    QVERIFY(access && access->actionInterface());
    QCOMPARE(access->text(QAccessible::Name), QStringLiteral("Volume"));
    // One step is 1, so 50 becomes 51. The sample is played at 51 / 100 = 0.51, which shows that
    // the new value was stored before the sound was started.
    access->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QAccessible::setActive(false);
    QCOMPARE(app.stored(SettingsKeys::volumeSound), 51);
    QCOMPARE(app.env.audio.playedNames(), QStringList{QStringLiteral("card_done")});
    QCOMPARE(app.env.audio.plays.constLast().volume, 0.51f);

    // Dragged to the left end: 0, one sample at the release.
    app.env.audio.plays.clear();
    // The value is 51 now, so a press in the middle of the slider takes hold of the handle.
    const QPointF handle = slider->mapToScene(QPointF(slider->width() / 2, slider->height() / 2));
    QTest::mousePress(panel, Qt::LeftButton, {}, handle.toPoint());
    // The target lies 40 pixels left of the slider. Going past the end makes sure of the lowest
    // value wherever the handle was gripped, and shows that the value stops at 0.
    QTest::mouseMove(panel, slider->mapToScene(QPointF(-40, slider->height() / 2)).toPoint());
    QCOMPARE(app.stored(SettingsKeys::volumeSound), 0);
    QVERIFY(app.env.audio.plays.isEmpty()); // only when let go
    QTest::mouseRelease(panel, Qt::LeftButton, {}, slider->mapToScene(QPointF(-40, slider->height() / 2)).toPoint());
    // The value was already stored during the drag; the release adds exactly one sample, however
    // many steps the drag went through.
    QCOMPARE(app.env.audio.plays.size(), 1);

    // Sound off: the slider is greyed and no sample plays.
    auto *sound = panel->findChild<QQuickItem *>("playSounds");
    // Sound is on by default, so one click switches it off.
    QTest::mouseClick(panel, Qt::LeftButton, {}, sound->mapToScene(QPointF(12, sound->height() / 2)).toPoint());
    QCOMPARE(app.stored(SettingsKeys::playSounds), 0);
    QVERIFY(!slider->isEnabled());
}

void FirstScreenTest::newGameKeyStartsWithTheCurrentNames()
{
    App app;
    QVERIFY(app.launch());
    // A shortcut needs the active window; one that is merely exposed could miss the key.
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    // No name: refused as the start button would be.
    QTest::keyClick(app.window(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(!app.game()->isGameActive());
    QCOMPARE(app.game()->headerText(), QStringLiteral("Enter your name"));

    app.game()->setPlayerName(QStringLiteral("Ann"));
    QTest::keyClick(app.window(), Qt::Key_N, Qt::ControlModifier);
    QVERIFY(app.game()->isGameActive());
    QCOMPARE(app.game()->playerName(), QStringLiteral("Ann"));
    // During a game: a new one, from its first round.
    app.game()->flipCard(app.game()->cards().at(0));
    QTest::keyClick(app.window(), Qt::Key_N, Qt::ControlModifier);
    // One card was turned up before the key was pressed. If the key did nothing during a game,
    // that card would still be face up and the check on the cards below would fail.
    QVERIFY(app.game()->isGameActive());
    QCOMPARE(app.game()->currentRound(), 1);
    QVERIFY(std::none_of(app.game()->cards().cbegin(), app.game()->cards().cend(),
                         [](const MemoryCard &c) { return c.isFaceUp; }));

    // Listed in the menu beside its entry, as every key is.
    QTest::keyClick(app.window(), Qt::Key_F10);
    // The menu is looked up as a QObject, because a popup is not itself an item in the window's
    // visual tree.
    QObject *menu = app.window()->findChild<QObject *>("appMenu");
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    QStringList shortcuts;
    for (QQuickItem *entry : menu->findChildren<QQuickItem *>()) {
        // An item without this property gives an invalid value, so separators and inner parts of
        // the entries are passed over.
        const QVariant s = entry->property("shortcutText");
        if (s.isValid() && !s.toString().isEmpty())
            shortcuts.append(entry->property("text").toString() + QLatin1Char('=') + s.toString());
    }
    for (const char *expected : {"New game=Ctrl+N", "Preferences…=Ctrl+,", "How to play=F1", "Quit Vendralo=Ctrl+Q"}) {
        // Taking the section from field 1 keeps what follows the equals sign: "New game=Ctrl+N"
        // gives "Ctrl+N". The entries are therefore matched by their key and not by their label.
        const QString prefix = QString::fromUtf8(expected).section(QLatin1Char('='), 1);
        QVERIFY2(std::any_of(shortcuts.cbegin(), shortcuts.cend(), [&](const QString &s) { return s.endsWith(QLatin1Char('=') + prefix); }),
                 qPrintable(shortcuts.join(QLatin1Char(','))));
    }
}

void FirstScreenTest::escapeOnlyLeavesFullScreen()
{
    App app;
    QVERIFY(app.launch());
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    app.game()->setPlayerName(QStringLiteral("Ann"));
    // A running game is needed to show that Escape neither ends nor interrupts it, in a window or
    // in full screen.
    app.game()->startNewGame();
    // Windowed: Escape does nothing at all.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QVERIFY(app.game()->isGameActive());
    QVERIFY(!app.delegate->isFullScreen());

    app.delegate->toggleFullScreen();
    // The window system may carry out the change later, so the state is polled.
    QTRY_VERIFY(app.delegate->isFullScreen());
    // An open dialog takes Escape first and closes; the screen stays full.
    QTest::keyClick(app.window(), Qt::Key_F1);
    QObject *help = app.window()->findChild<QObject *>("helpDialog");
    QVERIFY(help);
    QTRY_VERIFY(help->property("opened").toBool());
    QTest::keyClick(app.window(), Qt::Key_Escape);
    // Waits for visible and not for opened, which already turns false when the closing begins. The
    // next Escape must find the dialog gone, or it could go to the dialog instead of the window.
    QTRY_VERIFY(!help->property("visible").toBool());
    QVERIFY(app.delegate->isFullScreen());
    // Then it leaves full screen, and the game goes on.
    QTest::keyClick(app.window(), Qt::Key_Escape);
    QTRY_VERIFY(!app.delegate->isFullScreen());
    QVERIFY(app.game()->isGameActive());
}

void FirstScreenTest::helpPageInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    // The titles are spelled out here and not looked up through Localization, so a missing or
    // mixed-up translation is noticed.
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en" << "How to play";
    QTest::newRow("de") << "de" << "Spielanleitung";
    QTest::newRow("fr") << "fr" << "Comment jouer";
    QTest::newRow("es") << "es" << "Cómo jugar";
    QTest::newRow("it") << "it" << "Come si gioca";
    QTest::newRow("nl") << "nl" << "Hoe speel je";
}

void FirstScreenTest::helpPageInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    // Installed before the App is made, so the window's texts are built in this language from the
    // start.
    Localization::install(QLocale(language));
    QAccessible::setActive(true);
    App app;
    QVERIFY(app.launch());
    QVERIFY(QTest::qWaitForWindowActive(app.window()));
    QTest::keyClick(app.window(), Qt::Key_F1);
    QObject *help = app.window()->findChild<QObject *>("helpDialog");
    QVERIFY(help);
    QTRY_VERIFY(help->property("opened").toBool());
    QCOMPARE(help->property("title").toString(), title);
    // Every text translated: no id shows, and a screen reader meets each line by name.
    int named = 0;
    for (QQuickItem *item : help->findChildren<QQuickItem *>()) {
        const QString text = item->property("text").toString();
        // A wrapMode property is what tells text items from buttons and containers that have a
        // text as well.
        if (!item->isVisible() || text.isEmpty() || item->metaObject()->indexOfProperty("wrapMode") < 0)
            continue;
        // A text without a translation would show its id, such as "help_rules".
        QVERIFY2(!text.startsWith(QLatin1String("help_")), qPrintable(text));
        if (!accessibleName(item).isEmpty())
            ++named;
    }
    QVERIFY(named >= 6); // three headings, three paragraphs
    // The keys, each line read as key and action.
    auto *keys = help->findChild<QQuickItem *>("helpKeys");
    QVERIFY(keys);
    QStringList lines;
    // childItems() follows the visual tree, so items made by a repeater are met too. Children
    // without an accessible name are not lines of the list and are skipped.
    for (QQuickItem *label : keys->childItems()) {
        const QString name = accessibleName(label);
        if (!name.isEmpty())
            lines.append(name);
    }
    // One line for each key the page explains. Adding a key to the page or taking one away changes
    // this number.
    QCOMPARE(lines.size(), 10);
    QVERIFY(lines.contains(QStringLiteral("Ctrl+N: ") + Localization::text("help_key_new_game")));
    QVERIFY(lines.contains(QStringLiteral("F1: ") + Localization::text("help_key_help")));
    auto *rules = help->findChild<QQuickItem *>("helpRules");
    QVERIFY(rules);
    QCOMPARE(accessibleName(rules), Localization::text("help_rules"));
    QAccessible::setActive(false);
    const QImage shot = app.window()->grabWindow();
    // The macro is a string literal, joined to the file name at compile time. main() creates the
    // folder, since save() does not.
    QVERIFY(shot.save(QStringLiteral(VENDRALO_SCREENSHOT_DIR "/help-%1.png").arg(language)));
}

void FirstScreenTest::paletteReadsInLightAndDark_data()
{
    // 1 installs the Breeze Dark palette, while 0 and -1 leave the current one in place. With -1
    // the pictures are also named after VENDRALO_LOOK.
    QTest::addColumn<int>("palette");
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << 0 << false;
    QTest::newRow("dark") << 1 << true;
    // The desktop's own palette, as the run's look (VENDRALO_LOOK) makes it.
    QTest::newRow("desktop") << -1 << qEnvironmentVariable("VENDRALO_LOOK").endsWith(QLatin1String("-dark"));
}

void FirstScreenTest::paletteReadsInLightAndDark()
{
    QFETCH(int, palette);
    QFETCH(bool, dark);
    const QPalette before = QGuiApplication::palette();
    // The palette belongs to the whole application. Locals are destroyed in reverse order, so the
    // App declared below is gone before the old palette comes back.
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(before); });
    if (palette == 1)
        QGuiApplication::setPalette(breezeDarkPalette());
    App app;
    QVERIFY(app.launch());
    // Evaluates an expression such as "Theme.label" in the window's own QML context, where the
    // name Theme is known. The test thus reads the very values the QML code uses.
    const auto read = [&](const char *name) {
        QQmlExpression expression(qmlContext(app.window()), app.window(), QStringLiteral("Theme.") + QLatin1String(name));
        return expression.evaluate();
    };
    const auto colour = [&](const char *name) { return read(name).value<QColor>(); };
    QCOMPARE(read("dark").toBool(), dark);
    const QColor background = colour("background");
    // 7:1 is the enhanced level of WCAG for normal text.
    QVERIFY(contrast(colour("label"), background) >= 7);
    // 4.5:1 with a margin, for secondary text and placeholders.
    QVERIFY2(contrast(colour("secondaryLabel"), background) >= 5, qPrintable(QString::number(contrast(colour("secondaryLabel"), background))));
    QVERIFY(contrast(colour("placeholderText"), colour("base")) >= 5);
    qInfo("label %.2f:1, secondary %.2f:1, placeholder %.2f:1, disabled button text %.2f:1",
          contrast(colour("label"), background), contrast(colour("secondaryLabel"), background),
          contrast(colour("placeholderText"), colour("base")), contrast(colour("disabledText"), colour("button")));
    // A disabled button stays readable.
    QVERIFY2(contrast(colour("disabledText"), colour("button")) >= 3.3, qPrintable(QString::number(contrast(colour("disabledText"), colour("button")))));

    // Every window and the controls in it take these colours, the preferences too.
    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowExposed(panel));
    for (QQuickWindow *w : {app.window(), panel}) {
        // Checks the window's own colour first and then a rendered pixel, because something drawn
        // on top could cover the right colour with a wrong one.
        QCOMPARE(w->color(), background);
        const QImage image = w->grabWindow();
        QVERIFY(!image.isNull());
        // Three pixels in from the bottom right corner: in a picture of 1580 by 900 this is the
        // pixel at 1576, 896 plus one each way, so 1577, 897. The check below compares lightness,
        // from 0 to 255, and allows a difference of up to 5.
        const QColor corner = image.pixelColor(image.width() - 3, image.height() - 3);
        QVERIFY2(qAbs(corner.lightness() - background.lightness()) < 6, qPrintable(corner.name()));
    }
    auto *start = app.item("startGameButton");
    // No name has been entered, so the button is disabled. The picture saved below then shows the
    // disabled colours whose contrast was measured above.
    QVERIFY(start && !start->isEnabled());
    const QString name = palette >= 0 ? QString::fromLatin1(dark ? "dark" : "light")
                                      : qEnvironmentVariable("VENDRALO_LOOK", QStringLiteral("desktop"));
    app.window()->grabWindow().save(QStringLiteral(VENDRALO_SCREENSHOT_DIR "/first-screen-%1.png").arg(name));
    panel->grabWindow().save(QStringLiteral(VENDRALO_SCREENSHOT_DIR "/preferences-%1.png").arg(name));
}

// A portal of our own on a bus of our own: Read answers, SettingChanged follows.
class FakePortal : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // The value the portal reports: 1 prefers dark, 2 light, and 0 states no preference.
    uint scheme = 1;
public slots:
    // The slot's name is the method's name on the bus, and the class info above supplies the
    // interface, so neither can be renamed freely. The outer variant is the method's return type
    // and the inner one holds the number, so the reader has to unwrap twice.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        // As the portal does: the value wrapped once more.
        Q_UNUSED(group);
        Q_UNUSED(key);
        return QDBusVariant(QVariant::fromValue(QDBusVariant(scheme)));
    }
};

void FirstScreenTest::portalColourSchemeIsFollowed()
{
    // A bus daemon started for this test keeps the desktop's real portal out of it. Without the
    // program the test is skipped.
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                              QStringLiteral("--print-address")});
    if (!bus.waitForStarted())
        QSKIP("no dbus-daemon");
    // The daemon prints its address once it is ready, and both connections below need that line.
    QVERIFY(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    const auto stop = qScopeGuard([&] { bus.kill(); bus.waitForFinished(); });
    // Two named connections to the same bus: this one plays the portal, and the other is handed to
    // ColorScheme.
    QDBusConnection portalSide = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    QDBusConnection gameSide = QDBusConnection::connectToBus(address, QStringLiteral("game"));
    QVERIFY(portalSide.isConnected() && gameSide.isConnected());

    // No portal: the (light) palette decides.
    const QPalette light = QGuiApplication::palette();
    {
        // Lives in a block of its own, so it is gone before the portal appears. The object made
        // further down then starts with a portal already present.
        ColorScheme scheme(gameSide);
        QVERIFY(!scheme.portalPreference());
        QVERIFY(!scheme.isDark());
    }
    FakePortal portal;
    // The object is registered before the service name, so whoever sees the name appear already
    // finds something that answers Read.
    QVERIFY(portalSide.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal,
                                      QDBusConnection::ExportAllSlots));
    QVERIFY(portalSide.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    ColorScheme scheme(gameSide);
    // Polled because the portal object lives in this same thread: its answer needs the event loop,
    // which the macro keeps running.
    QTRY_COMPARE(scheme.portalPreference(), ColorScheme::Preference::PreferDark);
    QVERIFY(scheme.isDark());

    // Changes at run time, as GNOME sends them; other settings are not ours.
    QSignalSpy changed(&scheme, &ColorScheme::darkChanged);
    // Sent by another process, as the portal is one.
    const auto send = [&](const QString &group, const QString &key, uint value) {
        QProcess sender;
        sender.start(QStringLiteral("dbus-send"),
                     {QStringLiteral("--bus=") + address, QStringLiteral("--type=signal"),
                      QStringLiteral("/org/freedesktop/portal/desktop"),
                      QStringLiteral("org.freedesktop.portal.Settings.SettingChanged"), QStringLiteral("string:") + group,
                      QStringLiteral("string:") + key, QStringLiteral("variant:uint32:%1").arg(value)});
        // Waits for the sender to end, so signals from successive calls go out in the order of the
        // calls.
        QVERIFY(sender.waitForFinished(5000));
        QCOMPARE(sender.exitCode(), 0);
    };
    send(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("color-scheme"), 2);
    send(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    // The scheme goes from 1, dark, to 2, light: one change and one signal.
    QTRY_COMPARE(changed.count(), 1);
    QVERIFY(!scheme.isDark());
    // No preference: the palette again, which is dark now.
    QGuiApplication::setPalette(breezeDarkPalette());
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(light); });
    // The portal's last value is still 2, so its wish for light outranks the dark palette.
    QVERIFY(!scheme.isDark());
    send(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 0);
    QTRY_VERIFY(scheme.isDark());
    QCOMPARE(scheme.portalPreference(), ColorScheme::Preference::NoPreference);
    // The portal goes away: its last word no longer holds.
    send(QStringLiteral("org.freedesktop.appearance"), QStringLiteral("color-scheme"), 2);
    // Light is asked for once more on purpose. With the palette dark, the loss of the portal then
    // shows as a change from light to dark.
    QTRY_VERIFY(!scheme.isDark());
    QVERIFY(portalSide.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop")));
    QTRY_VERIFY(scheme.isDark());
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    QDBusConnection::disconnectFromBus(QStringLiteral("game"));
}

void FirstScreenTest::largerTextIsNotClipped_data()
{
    QTest::addColumn<double>("scale");
    QTest::newRow("1.25") << 1.25;
    QTest::newRow("1.5") << 1.5;
}

void FirstScreenTest::largerTextIsNotClipped()
{
    QFETCH(double, scale);
    const QFont before = QGuiApplication::font();
    const auto restore = qScopeGuard([&] { QGuiApplication::setFont(before); });
    QFont larger = before;
    // pointSizeF() is -1 for a font whose size is given in pixels; 10 points are then taken as the
    // base. At a scale of 1.25 that makes 12.5 points.
    larger.setPointSizeF((before.pointSizeF() > 0 ? before.pointSizeF() : 10) * scale);
    QGuiApplication::setFont(larger);
    // cleanup() brings English back, even when a check below fails.
    Localization::install(QLocale(QLocale::German));
    App app;
    QVERIFY(app.launch());
    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowExposed(panel));
    // The panel follows the desktop's font and grows with it.
    auto *sound = panel->findChild<QQuickItem *>("playSounds");
    QVERIFY(sound);
    QCOMPARE(sound->property("font").value<QFont>().pointSizeF(), larger.pointSizeF());
    // The window takes its new height some time after the layout, so this is polled. Its content's
    // first child tells how much height is needed.
    QTRY_VERIFY(panel->height() >= panel->contentItem()->childItems().constFirst()->implicitHeight());
    checkNothingClipped(panel->contentItem(), QRectF(QPointF(0, 0), QSizeF(panel->size())), "preferences");
    panel->grabWindow().save(QStringLiteral(VENDRALO_SCREENSHOT_DIR "/preferences-de-%1.png").arg(scale));
    // The preferences are closed and the main window made active, because the keys sent below must
    // reach the main window.
    panel->close();
    app.window()->requestActivate();
    QVERIFY(QTest::qWaitForWindowActive(app.window()));

    // The names also form the object names "helpDialog" and "aboutDialog" and the names of the
    // pictures.
    for (const char *name : {"help", "about"}) {
        if (QString::fromLatin1(name) == QLatin1String("help")) {
            QTest::keyClick(app.window(), Qt::Key_F1);
        } else {
            // New game, Preferences, Statistics, Full screen, How to play, About.
            QTest::keyClick(app.window(), Qt::Key_F10);
            QTRY_VERIFY(app.window()->findChild<QObject *>("appMenu"));
            QTRY_VERIFY(app.window()->findChild<QObject *>("appMenu")->property("opened").toBool());
            // The first Down lands on the first entry, so six of them reach the sixth, About. A
            // new entry above it changes this number.
            for (int i = 0; i < 6; ++i)
                QTest::keyClick(app.window(), Qt::Key_Down);
            QTest::keyClick(app.window(), Qt::Key_Return);
        }
        QObject *dialog = app.window()->findChild<QObject *>(QStringLiteral("%1Dialog").arg(QLatin1String(name)));
        QVERIFY2(dialog, name);
        QTRY_VERIFY(dialog->property("opened").toBool());
        QCOMPARE(dialog->property("font").value<QFont>().pointSizeF(), larger.pointSizeF());
        auto *content = dialog->property("contentItem").value<QQuickItem *>();
        const QRectF area = content->mapRectToScene(QRectF(0, 0, content->width(), content->height()));
        QVERIFY(QRectF(QPointF(0, 0), QSizeF(app.window()->size())).contains(area));
        // Text wraps within the page: no line runs past its right edge.
        for (QQuickItem *item : content->findChildren<QQuickItem *>()) {
            if (item->property("text").toString().isEmpty() || !item->isVisible())
                continue;
            QVERIFY2(!item->property("truncated").toBool(), qPrintable(item->property("text").toString()));
            // The item's right edge is converted to the content's coordinates, since items may be
            // nested at any depth. Half a pixel is allowed for rounding.
            QVERIFY2(item->mapToItem(content, QPointF(item->width(), 0)).x() <= content->width() + 0.5,
                     qPrintable(item->property("text").toString()));
        }
        app.window()->grabWindow().save(QStringLiteral(VENDRALO_SCREENSHOT_DIR "/%1-de-%2.png").arg(QLatin1String(name)).arg(scale));
        // close() is a method of the QML dialog and is therefore called by name. The wait that
        // follows keeps the closing dialog from taking the keys meant for the menu in the next
        // pass.
        QMetaObject::invokeMethod(dialog, "close");
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
}

// KDE's Breeze Dark as a user's kdeglobals holds it.
void writeBreezeDark()
{
    // Writes into the folder named by XDG_CONFIG_HOME and replaces a kdeglobals already there, so
    // a run with the kde-dark look needs a configuration folder of its own.
    const QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    QDir().mkpath(folder);
    QFile file(folder + QStringLiteral("/kdeglobals"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write("[General]\nColorScheme=BreezeDark\n"
               "[Colors:Button]\nBackgroundNormal=49,54,59\nForegroundNormal=252,252,252\n"
               "[Colors:Selection]\nBackgroundNormal=61,174,233\nForegroundNormal=252,252,252\n"
               "[Colors:Tooltip]\nBackgroundNormal=49,54,59\nForegroundNormal=252,252,252\n"
               "[Colors:View]\nBackgroundNormal=27,30,32\nForegroundNormal=252,252,252\nForegroundInactive=161,169,177\n"
               "[Colors:Window]\nBackgroundNormal=42,46,50\nForegroundNormal=252,252,252\nForegroundInactive=161,169,177\n");
}

int main(int argc, char *argv[])
{
    // The basic loop renders in the main thread. Qt Quick reads this variable when the first
    // window is set up, so it is set before anything else.
    qputenv("QSG_RENDER_LOOP", "basic");
    // The desktop's theme is chosen while QGuiApplication is constructed, so the colour file and
    // both variables must be in place before that. This is also why the test has its own main()
    // and does not use QTEST_MAIN.
    if (qEnvironmentVariable("VENDRALO_LOOK") == QLatin1String("kde-dark")) {
        writeBreezeDark();
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("KDE_SESSION_VERSION", "5");
    }
    QGuiApplication app(argc, argv);
    // Covers the first test; cleanup() does the same for those after it.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QDir().mkpath(QStringLiteral(VENDRALO_SCREENSHOT_DIR));
    FirstScreenTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_firstscreen.moc"
