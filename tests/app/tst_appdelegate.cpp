/*
 * Drives a real AppDelegate and its QML windows on an offscreen screen, with settings, alerts,
 * scheduler and notifications supplied by the test environment. Each test builds its own fixture,
 * writes settings where it needs them before launching, then acts through delegate calls, key
 * presses, accessible actions or dialog methods. Results are read back from window geometry,
 * stored settings, the list of posted notifications and the count of termination calls. Work
 * handed to the test scheduler is run by an explicit runPosted(), while changes that arrive
 * through the event loop are awaited with the QTRY macros. main() has to describe the screen to
 * the platform plugin before the application object exists, because the expected positions are
 * computed from that screen's size.
 */
#include "AlertQueue.h"
#include "AppDelegate.h"
#include "AppFixture.h"
#include "ViewMetrics.h"
#include "MemoryGame.h"
#include "Settings.h"
#include "TestServices.h"

#include <QAccessible>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Static QML plugins need a reference from the executable; without these two lines the linker may
// drop them and the QML modules would not be found at run time.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

using App = AppFixture;

// The screen of the offscreen platform: a desktop's size, windows without frames.
const QRect screenArea(0, 0, 1600, 1000);

// Top left corner that puts a window of this size in the middle of screenArea. For 1100 × 700 that
// is (250, 150), for 1580 × 900 it is (10, 50).
QPoint centredPosition(const QSize &size)
{
    return QPoint((screenArea.width() - size.width()) / 2, (screenArea.height() - size.height()) / 2);
}

// Equal minimum and maximum sizes are what keep the user from resizing the window, so all three
// are compared. A failed comparison returns from this helper only: the failure is recorded, but
// the calling test goes on.
void compareFixedSize(QQuickWindow *window, const QSize &size)
{
    QCOMPARE(window->size(), size);
    QCOMPARE(window->minimumSize(), size);
    QCOMPARE(window->maximumSize(), size);
}

} // namespace

// QTest runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot of the same name, which then runs once per row.
class TestAppDelegate : public QObject
{
    Q_OBJECT

private slots:
    void launchSizesTheWindowForTheStoredLayout_data();
    void launchSizesTheWindowForTheStoredLayout();
    void fullScreenAtLaunchComesAfterTheLaunch_data();
    void fullScreenAtLaunchComesAfterTheLaunch();
    void bringingToFrontRestoresTheWindowAsItWas_data();
    void bringingToFrontRestoresTheWindowAsItWas();
    void layoutChangeResizesAndAnnounces();
    void layoutChangeInFullScreenKeepsTheScreen();
    void layoutChangeWithoutWindowDoesNothing();
    void closingDuringAGameClearsTheFlagAndStoresNothing();
    void terminationClearsTheFlagSilently();
    void preferencesPanelDrivesTheMainWindow();
    void preferencesStepperTakesTheMousePathForAccessibleActions();
    void preferencesWindowHoldsEveryControlDuringAGame();
    void preferencesOpenWithTheKeyboardFocusOnTheFirstControl();
    void menuWorksFromTheKeyboard();
    void alertsAreShownOneAfterTheOther();
    void photoAccessQuestionWaitsForTheAnswer();
};

// An invalid QVariant stands for a setting that was never stored. The values outside 1 to 6 (-3, 0
// and 7) expect the same window as layout 1.
void TestAppDelegate::launchSizesTheWindowForTheStoredLayout_data()
{
    QTest::addColumn<QVariant>("amountCards");
    QTest::addColumn<QSize>("size");
    QTest::newRow("first launch") << QVariant() << QSize(1100, 700);
    QTest::newRow("-3") << QVariant(-3) << QSize(1100, 700);
    QTest::newRow("0") << QVariant(0) << QSize(1100, 700);
    QTest::newRow("1") << QVariant(1) << QSize(1100, 700);
    QTest::newRow("2") << QVariant(2) << QSize(1150, 760);
    QTest::newRow("3") << QVariant(3) << QSize(1220, 760);
    QTest::newRow("4") << QVariant(4) << QSize(1320, 760);
    QTest::newRow("5") << QVariant(5) << QSize(1420, 760);
    QTest::newRow("6") << QVariant(6) << QSize(1580, 900);
    QTest::newRow("7") << QVariant(7) << QSize(1100, 700);
}

void TestAppDelegate::launchSizesTheWindowForTheStoredLayout()
{
    QFETCH(QVariant, amountCards);
    QFETCH(QSize, size);
    App app;
    // Writing nothing for the invalid variant leaves the key absent, which is what makes that row
    // a first launch.
    if (amountCards.isValid())
        app.env.settings->setInteger(SettingsKeys::amountCards, amountCards.toInt());
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->title(), QString());
    compareFixedSize(window, size);
    // A first launch stores layout 1. Any value already there is kept as it is, even one out of
    // range: -3 gets the default window but stays -3 in the settings.
    QCOMPARE(app.stored(SettingsKeys::amountCards), amountCards.isValid() ? amountCards.toInt() : 1);
    // Centred at the first size, not again after the layout's size; only kept on screen.
    QCOMPARE(window->screen()->availableGeometry(), screenArea);
    // The starting point is the same for every row, (250, 150), whatever size the layout gives the
    // window afterwards.
    const QPoint centred = centredPosition(QSize(1100, 700));
    // The window moves left or up only as far as its right and bottom edges need. Layout 5 (1420 ×
    // 760) ends at (180, 150), as 1600 - 1420 = 180 is less than 250; layout 6 (1580 × 900) ends
    // at (20, 100).
    QCOMPARE(window->position(), QPoint(std::min(centred.x(), screenArea.width() - size.width()),
                                        std::min(centred.y(), screenArea.height() - size.height())));
    QVERIFY(!app.delegate->isFullScreen());
    // Sizing the window at launch is not announced as a layout change.
    QVERIFY(app.env.posted.isEmpty());
}

// Only the value 1 asks for full screen; 2 is treated like 0, so the setting is not read as
// "anything but zero".
void TestAppDelegate::fullScreenAtLaunchComesAfterTheLaunch_data()
{
    QTest::addColumn<int>("launchInFullscreen");
    QTest::addColumn<bool>("fullScreen");
    QTest::newRow("1") << 1 << true;
    QTest::newRow("0") << 0 << false;
    QTest::newRow("2") << 2 << false;
}

void TestAppDelegate::fullScreenAtLaunchComesAfterTheLaunch()
{
    QFETCH(int, launchInFullscreen);
    QFETCH(bool, fullScreen);
    App app;
    app.env.settings->setInteger(SettingsKeys::launchInFullscreen, launchInFullscreen);
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    // Even with the setting at 1, launch() returns with an ordinary window; the switch comes in a
    // later step.
    QVERIFY(!app.delegate->isFullScreen());
    // Asked once the window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The exposed window and this call are both needed before the final state can be checked,
    // since the test scheduler keeps posted work until it is told to run it.
    app.env.scheduler.runPosted();
    QCOMPARE(app.delegate->isFullScreen(), fullScreen);
    QCOMPARE(window->visibility() == QWindow::FullScreen, fullScreen);
}

// Bringing to front takes away the minimised state and nothing else: a window minimised from full
// screen returns to full screen, not to its normal size.
void TestAppDelegate::bringingToFrontRestoresTheWindowAsItWas_data()
{
    QTest::addColumn<Qt::WindowStates>("before");
    QTest::addColumn<Qt::WindowStates>("after");
    QTest::newRow("behind another window") << Qt::WindowStates() << Qt::WindowStates();
    QTest::newRow("minimised") << Qt::WindowStates(Qt::WindowMinimized) << Qt::WindowStates();
    // The single flags are wrapped because the value streamed in must have exactly the column's
    // type, Qt::WindowStates; in the next row the | operator already yields that type.
    QTest::newRow("in full screen") << Qt::WindowStates(Qt::WindowFullScreen) << Qt::WindowStates(Qt::WindowFullScreen);
    QTest::newRow("minimised from full screen") << (Qt::WindowMinimized | Qt::WindowFullScreen)
                                                << Qt::WindowStates(Qt::WindowFullScreen);
}

void TestAppDelegate::bringingToFrontRestoresTheWindowAsItWas()
{
    QFETCH(Qt::WindowStates, before);
    QFETCH(Qt::WindowStates, after);
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    // A game runs; the knock of a later launch must not touch its flag.
    app.env.settings->setInteger(SettingsKeys::gameIsActive, 1);
    // Another window takes the focus first. Otherwise the main window could still hold it from the
    // launch, and the focus check after bringToFront() would prove nothing.
    QWindow other;
    other.resize(200, 200);
    other.show();
    other.requestActivate();
    QTRY_COMPARE(QGuiApplication::focusWindow(), &other);
    window->setWindowStates(before);
    // Makes sure that the platform took the starting state, so that the comparison after
    // bringToFront() shows a real change.
    QCOMPARE(window->windowStates(), before);

    app.delegate->bringToFront();
    QCOMPARE(window->windowStates(), after);
    QVERIFY(window->isVisible());
    QTRY_COMPARE(QGuiApplication::focusWindow(), window);
    QCOMPARE(app.stored(SettingsKeys::gameIsActive), 1);
    QVERIFY(app.env.posted.isEmpty());
    QCOMPARE(app.terminations, 0);
}

// Changes the layout of a window already on screen. Unlike at launch, the window is centred anew
// for its new size: layout 6 goes to (10, 50) here, but to (20, 100) when it is the stored layout
// at launch.
void TestAppDelegate::layoutChangeResizesAndAnnounces()
{
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    for (int layout : {6, 3, 0}) {
        // Emptied in each round, so that the comparison below demands exactly one announcement per
        // change.
        app.env.posted.clear();
        app.env.settings->setInteger(SettingsKeys::amountCards, layout);
        app.delegate->updateWindowSizeForCurrentLayout();
        compareFixedSize(window, ViewMetrics::windowContentSize(layout));
        QCOMPARE(window->position(), centredPosition(window->size()));
        QCOMPARE(app.env.posted, QStringList{Notifications::gameLayoutChanged});
    }
    // The board follows the announcement.
    app.env.settings->setInteger(SettingsKeys::amountCards, 6);
    // The loop ended with layout 0, so 6 is a change again and the eight columns cannot be left
    // over from before.
    app.delegate->updateWindowSizeForCurrentLayout();
    QCOMPARE(app.delegate->game()->cardColumns(), 8);
}

// In full screen a layout change is stored and announced, but the window's size waits until full
// screen is left.
void TestAppDelegate::layoutChangeInFullScreenKeepsTheScreen()
{
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    app.delegate->toggleFullScreen();
    QVERIFY(app.delegate->isFullScreen());
    // Taken after the switch, so it is the full-screen size that the layout change must leave
    // alone.
    const QSize screenSize = window->size();
    app.env.settings->setInteger(SettingsKeys::amountCards, 2);
    app.delegate->updateWindowSizeForCurrentLayout();
    QCOMPARE(window->size(), screenSize);
    QVERIFY(app.delegate->isFullScreen());
    // One entry in all: neither the launch nor the switch to full screen has posted anything.
    QCOMPARE(app.env.posted, QStringList{Notifications::gameLayoutChanged});

    // Back in a window, it takes the size of the layout chosen meanwhile.
    app.delegate->toggleFullScreen();
    QVERIFY(!app.delegate->isFullScreen());
    compareFixedSize(window, QSize(1150, 760));
}

// Uses a delegate of its own that is never launched and so has no window. Both calls must return
// without posting, and there is no main window game to hand out.
void TestAppDelegate::layoutChangeWithoutWindowDoesNothing()
{
    App app;
    AppDelegate delegate(app.env.services());
    delegate.updateWindowSizeForCurrentLayout();
    delegate.toggleFullScreen();
    QVERIFY(app.env.posted.isEmpty());
    QCOMPARE(delegate.mainWindowGame(), nullptr);
}

// Closing the window in mid-game resets the stored flag, announces it and asks for termination
// once. The game object itself is left running, so no result is written to the highscore file.
void TestAppDelegate::closingDuringAGameClearsTheFlagAndStoresNothing()
{
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    MemoryGame *game = app.delegate->game();
    game->setPlayerName(QStringLiteral("Ada"));
    game->startNewGame();
    QVERIFY(game->isGameActive());
    QCOMPARE(app.stored(SettingsKeys::gameIsActive), 1);
    // Drops whatever was posted up to the start of the game, leaving only what the close posts.
    app.env.posted.clear();

    window->close();
    QCOMPARE(app.stored(SettingsKeys::gameIsActive), 0);
    QCOMPARE(app.env.posted, QStringList{Notifications::gameStatusChanged});
    QCOMPARE(app.terminations, 1);
    QVERIFY(game->isGameActive()); // neither ended ...
    QVERIFY(!QFile::exists(app.env.highscoreFile())); // ... nor stored
}

// The flag is set directly in the settings, with no game started, as only its clearing matters
// here. In contrast to closing the window, no status change is posted.
void TestAppDelegate::terminationClearsTheFlagSilently()
{
    App app;
    QVERIFY(app.launch());
    app.env.settings->setInteger(SettingsKeys::gameIsActive, 1);
    app.delegate->applicationWillTerminate();
    QCOMPARE(app.stored(SettingsKeys::gameIsActive), 0);
    QVERIFY(app.env.posted.isEmpty());

    // Quitting from the menu goes straight to termination, without the window's close.
    app.delegate->quit();
    // The total covers both calls: applicationWillTerminate() and quit() together reach the
    // termination callback once.
    QCOMPARE(app.terminations, 1);
    QVERIFY(app.env.posted.isEmpty());
}

// Follows a change from a control in the panel to the settings and on to the main window, then the
// other way, from a game start to the panel's controls.
void TestAppDelegate::preferencesPanelDrivesTheMainWindow()
{
    App app;
    app.env.settings->setInteger(SettingsKeys::amountRounds, 3);
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    QVERIFY(app.delegate->mainWindowGame());

    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel);
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->title(), QString());
    Preferences *prefs = app.delegate->preferences();
    QCOMPARE(prefs->roundsStepper()->value(), 3);
    QCOMPARE(panel->findChild<QQuickItem *>("rounds_label")->property("text").toString(),
             QStringLiteral("Play 3 rounds"));

    // A key on the board stepper goes through the panel's action to the main window.
    auto *cards = panel->findChild<QQuickItem *>("cardsStepper");
    QVERIFY(cards);
    // Key events go to the item with the active focus, so each control is focused before its key
    // is sent.
    cards->forceActiveFocus();
    QTest::keyClick(panel, Qt::Key_Up);
    // With nothing stored beforehand the launch left layout 1, so one step up gives 2, and the
    // main window takes that layout's 1150 × 760.
    QCOMPARE(app.stored(SettingsKeys::amountCards), 2);
    compareFixedSize(window, QSize(1150, 760));
    QCOMPARE(panel->findChild<QQuickItem *>("cards_label")->property("text").toString(),
             QStringLiteral("4 × 4 cards (8 pairs)"));
    QVERIFY(app.env.posted.contains(Notifications::gameLayoutChanged));

    auto *deck = panel->findChild<QQuickItem *>("cardDeck_dropdown");
    QVERIFY(deck);
    deck->forceActiveFocus();
    QTest::keyClick(panel, Qt::Key_Down);
    // The fixture makes two decks, Cyberpunk and Kids; one press of Down moves from the first to
    // the second.
    QCOMPARE(app.env.settings->string(SettingsKeys::cardDeck).value_or(QString()), QStringLiteral("Kids"));

    // A game start locks the steppers in the panel.
    app.delegate->game()->setPlayerName(QStringLiteral("Ada"));
    app.delegate->game()->startNewGame();
    QVERIFY(!cards->isEnabled());
    QVERIFY(!panel->findChild<QQuickItem *>("roundsStepper")->isEnabled());
    // The deck may still be changed during a game; only the two steppers are locked.
    QVERIFY(deck->isEnabled());
}

// An assistive tool's increase and decrease actions must do all that a user's step does: change
// the value, store it, and update the label and the main window.
void TestAppDelegate::preferencesStepperTakesTheMousePathForAccessibleActions()
{
    App app;
    app.env.settings->setInteger(SettingsKeys::amountRounds, 3);
    QVERIFY(app.launch());
    // Switched on before the panel is first shown, because Qt Quick Controls set up their
    // accessible side only while accessibility is active.
    QAccessible::setActive(true);
    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel);
    auto *rounds = panel->findChild<QQuickItem *>("roundsStepper");
    auto *cards = panel->findChild<QQuickItem *>("cardsStepper");
    auto *label = panel->findChild<QQuickItem *>("rounds_label");
    QVERIFY(rounds && cards && label);
    // The board stepper shows the board, not its index.
    QCOMPARE(cards->property("displayText").toString(), QStringLiteral("4 × 3"));

    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(rounds);
    QVERIFY(access && access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(rounds->property("value").toInt(), 4);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Play 4 rounds"));
    QCOMPARE(app.stored(SettingsKeys::amountRounds), 4);
    access->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    QCOMPARE(app.stored(SettingsKeys::amountRounds), 3);

    QAccessibleInterface *board = QAccessible::queryAccessibleInterface(cards);
    QVERIFY(board && board->actionInterface());
    board->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(app.stored(SettingsKeys::amountCards), 2);
    QCOMPARE(cards->property("displayText").toString(), QStringLiteral("4 × 4"));
    compareFixedSize(app.delegate->window(), QSize(1150, 760));

    // Locked during a game: the action changes nothing.
    app.delegate->game()->setPlayerName(QStringLiteral("Ada"));
    app.delegate->game()->startNewGame();
    // The same interface that worked above is used again, so only the running game can make the
    // difference. The value is back at 3 after the one step up and one down, and stays there.
    access->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    QCOMPARE(app.stored(SettingsKeys::amountRounds), 3);
    QCOMPARE(rounds->property("value").toInt(), 3);
    // The setting holds for the whole process, so it is turned off again for the tests that
    // follow.
    QAccessible::setActive(false);
}

void TestAppDelegate::preferencesWindowHoldsEveryControlDuringAGame()
{
    App app;
    app.env.settings->setInteger(SettingsKeys::amountRounds, 3);
    QVERIFY(app.launch());
    app.delegate->showPreferences();
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowExposed(panel));

    // A typed value left with Escape is dropped, also from the field.
    auto *rounds = panel->findChild<QQuickItem *>("roundsStepper");
    QVERIFY(rounds);
    // The stepper's contentItem is its text field; typing goes there, not to the stepper as a
    // whole.
    auto *field = rounds->property("contentItem").value<QQuickItem *>();
    QVERIFY(field);
    field->forceActiveFocus();
    // Selects the old text, so that the 7 replaces the 3 instead of being added to it.
    QTest::keyClick(panel, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(panel, '7');
    QCOMPARE(field->property("text").toString(), QStringLiteral("7"));
    QTest::keyClick(panel, Qt::Key_Escape);
    QTRY_VERIFY(!panel->isVisible());
    QCOMPARE(app.stored(SettingsKeys::amountRounds), 3);
    app.delegate->showPreferences();
    // The field found before the panel was hidden is still the one in use: the panel is reused, so
    // it has to put the stored value back when shown again.
    QCOMPARE(field->property("text").toString(), QStringLiteral("3"));

    // Measured before the game starts, as the height to compare with once the panel has grown.
    const QSize idle = panel->size();
    app.delegate->game()->setPlayerName(QStringLiteral("Ada"));
    app.delegate->game()->startNewGame();
    QTRY_VERIFY(panel->height() > idle.height());
    // The limits must follow the new height, or the panel could be resized or held at its old
    // size.
    QCOMPARE(panel->minimumSize(), panel->size());
    QCOMPARE(panel->maximumSize(), panel->size());
    const QRectF inside(QPointF(0, 0), QSizeF(panel->size()));
    for (const char *name : {"rounds_label", "roundsStepper", "cards_label", "cardsStepper", "cardDeck_dropdown",
                             "vendralo_album"}) {
        auto *item = panel->findChild<QQuickItem *>(name);
        QVERIFY2(item, name);
        // An item's position is relative to its parent; mapping to the scene gives window
        // coordinates, which can be compared with the panel's own rectangle.
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(inside.contains(area), name);
    }
}

void TestAppDelegate::preferencesOpenWithTheKeyboardFocusOnTheFirstControl()
{
    App app;
    app.env.settings->setInteger(SettingsKeys::amountRounds, 3);
    QQuickWindow *window = app.launch();
    QVERIFY(window && QTest::qWaitForWindowActive(window));
    // Opened with its shortcut, the first arrow key changes the rounds.
    for (int opening = 1; opening <= 2; ++opening) {
        QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
        QQuickWindow *panel = app.delegate->preferencesWindow();
        QVERIFY(panel && QTest::qWaitForWindowActive(panel));
        QTest::keyClick(panel, Qt::Key_Up);
        // Each opening adds one step: 3 becomes 4, then 5. The second round shows that the focus
        // returns to the rounds when the hidden panel is opened again.
        QCOMPARE(app.stored(SettingsKeys::amountRounds), 3 + opening);
        QTest::keyClick(panel, Qt::Key_Escape);
        QTRY_VERIFY(!panel->isVisible());
        // The shortcut is sent to the main window, so that has to be active again before the next
        // round.
        window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // During a game the steppers are locked: the deck, the first control that
    // can change, has the focus.
    app.delegate->game()->setPlayerName(QStringLiteral("Ada"));
    app.delegate->game()->startNewGame();
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QQuickWindow *panel = app.delegate->preferencesWindow();
    QVERIFY(panel && QTest::qWaitForWindowActive(panel));
    QTRY_COMPARE(panel->activeFocusItem(), panel->findChild<QQuickItem *>("cardDeck_dropdown"));
}

void TestAppDelegate::menuWorksFromTheKeyboard()
{
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
    // From here on the test uses keys alone: F10 opens the menu, the arrow and Return keys choose
    // an entry, Escape closes the dialog.
    QTest::keyClick(window, Qt::Key_F10);
    QObject *menu = window->findChild<QObject *>("appMenu");
    QVERIFY(menu);
    QTRY_VERIFY(menu->property("opened").toBool());
    // New game, Preferences, Statistics, Full Screen, How to play, About.
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    // The first Down lands on the first entry, so six presses reach the sixth, About.
    QTest::keyClick(window, Qt::Key_Return);
    QObject *about = window->findChild<QObject *>("aboutDialog");
    QVERIFY(about);
    QTRY_VERIFY(about->property("opened").toBool());
    QVERIFY(!menu->property("visible").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!about->property("visible").toBool());

    QTest::keyClick(window, Qt::Key_F11);
    QVERIFY(app.delegate->isFullScreen());
    QTest::keyClick(window, Qt::Key_Comma, Qt::ControlModifier);
    QVERIFY(app.delegate->preferencesWindow());
    QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
    // The fixture's callback only counts, so the application keeps running and the test can look
    // at the result.
    QCOMPARE(app.terminations, 1);
}

// Two alerts queued within one event are shown in turn by the same dialog object; accepting the
// first brings up the second.
void TestAppDelegate::alertsAreShownOneAfterTheOther()
{
    App app;
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    app.env.alerts.enqueue(Alert{QStringLiteral("First"), QStringLiteral("Details"), QStringLiteral("OK")});
    app.env.alerts.enqueue(Alert{QStringLiteral("Second"), QString(), QStringLiteral("OK")});
    QVERIFY(!window->findChild<QObject *>("alertDialog")); // nothing appears before the current event is over
    app.env.scheduler.runPosted();
    QObject *dialog = window->findChild<QObject *>("alertDialog");
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("First"));
    QMetaObject::invokeMethod(dialog, "accept");
    // Accepting closes the dialog and the next alert opens it again, so the open state is awaited
    // before the title is read.
    QTRY_VERIFY(dialog->property("opened").toBool());
    QCOMPARE(dialog->property("title").toString(), QStringLiteral("Second"));
    QMetaObject::invokeMethod(dialog, "accept");
    QTRY_VERIFY(!dialog->property("visible").toBool());
    QVERIFY(!app.env.alerts.hasAlert());
}

void TestAppDelegate::photoAccessQuestionWaitsForTheAnswer()
{
    App app;
    // Without a window there is no one to ask: no answer, at once.
    std::optional<std::optional<bool>> early;
    app.delegate = std::make_unique<AppDelegate>(app.env.services(), [] {});
    app.delegate->askPhotoAccess([&](std::optional<bool> answer) { early = answer; });
    // The outer optional tells whether the callback ran, the inner one what it was given: a filled
    // outer with an empty inner means called at once, without an answer. Had the callback not run,
    // the outer would be empty.
    QCOMPARE(early, std::optional<std::optional<bool>>(std::optional<bool>()));
    QVERIFY(!app.delegate->isAskingPhotoAccess());

    // launch() replaces the windowless delegate with a new one that has a main window to ask in.
    QQuickWindow *window = app.launch();
    QVERIFY(window);
    for (bool allow : {true, false}) {
        // The question returns at once: the caller waits for the answer, nobody spins.
        QList<std::optional<bool>> answers;
        app.delegate->askPhotoAccess([&](std::optional<bool> answer) { answers.append(answer); });
        // Asked while the first question is still open: the second caller joins it, and one dialog
        // serves both.
        app.delegate->askPhotoAccess([&](std::optional<bool> answer) { answers.append(answer); });
        QVERIFY(answers.isEmpty());
        QVERIFY(app.delegate->isAskingPhotoAccess());
        QObject *dialog = window->findChild<QObject *>("photoAccessDialog");
        QVERIFY(dialog);
        QTRY_VERIFY(dialog->property("visible").toBool());
        // Yes in the first round, no in the second, so an answer kept from the first round would
        // fail the comparison below.
        QMetaObject::invokeMethod(dialog, allow ? "accept" : "reject");
        // Both askers get the one answer.
        QTRY_COMPARE(answers, (QList<std::optional<bool>>{allow, allow}));
        QVERIFY(!app.delegate->isAskingPhotoAccess());
        // The dialog must be gone before the next round, or its visibility check could be met by
        // the question just answered.
        QTRY_VERIFY(!dialog->property("visible").toBool());
    }
}

// Written out instead of using a QTest main macro, because the screen file and the environment
// variable must be in place before QGuiApplication loads the platform plugin.
int main(int argc, char *argv[])
{
    // Declared before the application, so it is destroyed after it; the directory and the screen
    // file last as long as the application does.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("screen.json"));
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    // Size and position come from screenArea, 1600 × 1000 at (0, 0), so the tests and the platform
    // agree on one screen. Without frame margins a window's position is that of its content, as
    // centredPosition() assumes.
    file.write(QStringLiteral(R"({"windowFrameMargins": false, "screens": [{"name": "desk", "x": 0, "y": 0,
        "width": %1, "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(screenArea.width()).arg(screenArea.height()).toUtf8());
    // Closing writes out what is still buffered, so the plugin reads a complete file.
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
    QGuiApplication app(argc, argv);
    TestAppDelegate test;
    // The number of failed tests becomes the exit code; 0 means that all passed.
    return QTest::qExec(&test, argc, argv);
}
#include "tst_appdelegate.moc"
