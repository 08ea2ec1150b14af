// What the main window shows and does for each state of the model: the panel
// of the main area, the enabling of the start buttons and the sidebar's
// actions, the drawing values of the cards, clicks, the card size following
// the window, and the names screen readers get.
#include "CardFace.h"
#include "GameDriver.h"
#include "Localization.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "ViewHarness.h"

#include <QAccessible>
#include <QPointer>
#include <QSet>
#include <QtTest>

namespace {

QPoint centreOf(QQuickItem *item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool visibleIn(ViewHarness &h, const char *name)
{
    QQuickItem *found = h.item(name);
    return found && found->isVisible();
}

bool enabledIn(ViewHarness &h, const char *name)
{
    QQuickItem *found = h.item(name);
    return found && found->isEnabled();
}

// What a screen reader is told: -1 without an interface, else 1 when disabled.
int accessibleDisabled(QObject *object)
{
    QAccessibleInterface *iface = object ? QAccessible::queryAccessibleInterface(object) : nullptr;
    return iface ? int(iface->state().disabled) : -1;
}

QString accessibleName(QObject *object)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

} // namespace

class ContentViewTest : public QObject
{
    Q_OBJECT

private slots:
    void mainAreaFollowsTheModel();
    void startButtonsFollowTheNames_data();
    void startButtonsFollowTheNames();
    void typingWritesTheModel();
    void returnInTheNameFieldsStarts();
    void headerShowsTextBetweenGames();
    void sidebarActions();
    void resetCanBeUndoneFromTheSidebar();
    void versusCheckBox();
    void recordLineBelongsToTheListsOnShow();
    void cardDrawingValues();
    void missTurnsBothCardsBackTogether();
    void foundPairPulsesThenRecedes_data();
    void foundPairPulsesThenRecedes();
    void cardUnderThePointerLifts();
    void endCardOverTheFinishedBoard();
    void endCardComparesWithTheBestTime();
    void roundSummaryBetweenRounds();
    void roundSummaryDimWaitsForTheNextBoard();
    void missAndPairAreMarked_data();
    void missAndPairAreMarked();
    void versusFindersAreMarked();
    void nextRoundShowsEveryPictureAtOnce();
    void clicksReachTheModel();
    void cardSizeFollowsTheWindow();
    void accessibleNamesAndActions();
    void accessibleStateFollowsEnabled();
    void accessibleStateWrapsQtsInterface();
    void promptFollowsTheMode();
};

void ContentViewTest::mainAreaFollowsTheModel()
{
    ViewHarness h;
    QVERIFY(h.show());
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    QVERIFY(visibleIn(h, "playerNameField"));
    QVERIFY(!h.item("cardGrid"));

    h.game->setPlayerName(QStringLiteral("Ann"));
    h.game->setIsVersusMode(true);
    h.settle(0);
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("versus"));
    QVERIFY(visibleIn(h, "playerOneField"));
    QVERIFY(!h.item("playerNameField"));

    h.game->setIsVersusMode(false);
    h.settle(0);
    // What was typed stays in the model and comes back with the panel.
    QCOMPARE(h.item("playerNameField")->property("text").toString(), QStringLiteral("Ann"));

    h.startSolo();
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("board"));
    QCOMPARE(h.cells().size(), 12);
    QVERIFY(!h.item("playerNameField"));

    h.game->endGame();
    h.settle(0);
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    QVERIFY(!h.item("cardGrid"));
}

void ContentViewTest::startButtonsFollowTheNames_data()
{
    QTest::addColumn<bool>("versus");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("enabled");

    QTest::newRow("solo, empty") << false << "" << "" << false;
    QTest::newRow("solo, blanks and a line break") << false << " \n\t " << "" << false;
    QTest::newRow("solo, a name with blanks around") << false << "  Ann " << "" << true;
    QTest::newRow("versus, both empty") << true << "" << "" << false;
    QTest::newRow("versus, second blank") << true << "Ann" << "   " << false;
    QTest::newRow("versus, first blank") << true << " " << "Bo" << false;
    QTest::newRow("versus, both named") << true << "Ann" << "Bo" << true;
}

void ContentViewTest::startButtonsFollowTheNames()
{
    QFETCH(bool, versus);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, enabled);
    ViewHarness h;
    h.game->setIsVersusMode(versus);
    if (versus) {
        h.game->setPlayerOneName(first);
        h.game->setPlayerTwoName(second);
    } else {
        h.game->setPlayerName(first);
    }
    QVERIFY(h.show());
    QCOMPARE(enabledIn(h, versus ? "startVersusButton" : "startGameButton"), enabled);
}

void ContentViewTest::typingWritesTheModel()
{
    ViewHarness h;
    QVERIFY(h.show());
    QQuickItem *field = h.item("playerNameField");
    QVERIFY(field->hasActiveFocus());
    typeText(h.view.get(), QStringLiteral("A"));
    QCOMPARE(h.game->playerName(), QStringLiteral("A")); // at every keystroke
    typeText(h.view.get(), QStringLiteral("nn"));
    QCOMPARE(h.game->playerName(), QStringLiteral("Ann"));
    QVERIFY(enabledIn(h, "startGameButton"));

    h.game->setIsVersusMode(true);
    h.settle(0);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("playerTwoField")));
    typeText(h.view.get(), QStringLiteral("Bo"));
    QCOMPARE(h.game->playerTwoName(), QStringLiteral("Bo"));
    QCOMPARE(h.game->playerOneName(), QString());
}

void ContentViewTest::returnInTheNameFieldsStarts()
{
    ViewHarness h;
    QVERIFY(h.show());
    // Blanks only: the button is disabled, Return still asks the model, which refuses.
    h.game->setPlayerName(QStringLiteral("   "));
    h.settle(0);
    QSignalSpy header(h.game.get(), &MemoryGame::headerTextChanged);
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QCOMPARE(header.count(), 1);
    QVERIFY(!h.game->isGameActive());

    // Versus: Return in either field starts, once both names are there.
    h.game->setIsVersusMode(true);
    h.game->setPlayerOneName(QStringLiteral("Ann"));
    h.settle(0);
    for (const char *field : {"playerOneField", "playerTwoField"}) {
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item(field)));
        QTest::keyClick(h.view.get(), Qt::Key_Return);
        QVERIFY(!h.game->isGameActive());
        QCOMPARE(h.game->headerText(), Localization::text("enter_player_names"));
    }
    h.game->setPlayerTwoName(QStringLiteral("Bo"));
    for (const char *field : {"playerOneField", "playerTwoField"}) {
        h.settle(0);
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item(field)));
        QTest::keyClick(h.view.get(), Qt::Key_Return);
        QVERIFY2(h.game->isGameActive(), field);
        QVERIFY(h.game->isVersusMode());
        h.game->endGame();
    }

    h.game->setIsVersusMode(false);
    h.game->setPlayerName(QStringLiteral("Ann"));
    h.settle(0);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("playerNameField")));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
}

void ContentViewTest::headerShowsTextBetweenGames()
{
    ViewHarness h;
    QVERIFY(h.show());
    QQuickItem *header = h.item("headerText");
    QCOMPARE(header->property("text").toString(), Localization::text("enter_name"));

    h.game->setIsVersusMode(true);
    h.game->startNewGame(); // refused: no names
    h.settle(0);
    QCOMPARE(header->property("text").toString(), Localization::text("enter_player_names"));

    // A deal that fails leaves the game idle with its reason in the header.
    h.game->setIsVersusMode(false);
    h.game->setPlayerName(QStringLiteral("Ann"));
    h.services.settings->setString(SettingsKeys::cardDeck, QStringLiteral("Missing"));
    h.game->startNewGame();
    h.settle(0);
    QVERIFY(!h.game->isGameActive());
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    QVERIFY(!h.game->headerText().isEmpty());
    QCOMPARE(header->property("text").toString(), h.game->headerText());
}

void ContentViewTest::sidebarActions()
{
    ViewHarness h;
    QVERIFY(h.show());
    const auto actions = [&h] {
        return QList<bool>{enabledIn(h, "resetHighscoresButton") && visibleIn(h, "resetHighscoresButton"),
                           enabledIn(h, "openHighscoresButton") && visibleIn(h, "openHighscoresButton"),
                           enabledIn(h, "versusModeCheckBox"), visibleIn(h, "endGameButton")};
    };
    QCOMPARE(actions(), (QList<bool>{true, true, true, false}));

    h.startSolo();
    QCOMPARE(actions(), (QList<bool>{true, true, false, true}));
    h.findAllPairs();
    h.settle();
    QVERIFY(h.game->gameCompleted());
    QCOMPARE(actions(), (QList<bool>{true, true, true, false}));
    QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 1);

    // Export opens the page; reset empties the lists at once, without a question.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("openHighscoresButton")));
    QCOMPARE(h.services.opener.opened.size(), 1);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("resetHighscoresButton")));
    QVERIFY(h.game->bestTimeScores().isEmpty());
    QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 0);

    // End game: the button goes and the check box comes back in the same redraw.
    h.startVersus(QStringLiteral("Ann"), QStringLiteral("Bo"));
    QCOMPARE(actions(), (QList<bool>{true, true, false, true}));
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("endGameButton")));
    QVERIFY(!h.game->isGameActive());
    QCOMPARE(actions(), (QList<bool>{true, true, true, false}));
    // A versus game ended early is stored and listed.
    QCOMPARE(h.item("versusList")->property("count").toInt(), 1);
}

// "Place 2 in the best times" is not shown over the versus list, nor the
// versus line over the solo lists.
void ContentViewTest::recordLineBelongsToTheListsOnShow()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    h.findAllPairs();
    h.settle();
    QVERIFY(!h.game->recordText().isEmpty());
    QVERIFY(visibleIn(h, "recordText"));
    QQuickItem *box = h.item("versusModeCheckBox");
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(box));
    QVERIFY(h.game->isVersusMode());
    h.settle(0);
    QVERIFY(!visibleIn(h, "recordText"));
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(box));
    h.settle(0);
    QVERIFY(visibleIn(h, "recordText"));

    h.startVersus(QStringLiteral("Ann"), QStringLiteral("Bo"));
    h.settle();
    h.findAllPairs();
    h.settle();
    QVERIFY(h.game->gameCompleted());
    QVERIFY(!h.game->recordText().isEmpty());
    QVERIFY(visibleIn(h, "recordText"));
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(box));
    QVERIFY(!h.game->isVersusMode());
    h.settle(0);
    QVERIFY(!visibleIn(h, "recordText"));
}

// The reset asks nothing; for ten seconds an Undo button puts the results
// back, from the mouse, the keyboard and a screen reader alike.
void ContentViewTest::resetCanBeUndoneFromTheSidebar()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    h.findAllPairs();
    h.settle();
    QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 1);
    QVERIFY(!visibleIn(h, "undoHighscoreResetButton"));

    for (const QString &how : {QStringLiteral("mouse"), QStringLiteral("keyboard"), QStringLiteral("screen reader")}) {
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("resetHighscoresButton")));
        h.settle(0);
        QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 0);
        QQuickItem *undo = h.item("undoHighscoreResetButton");
        QVERIFY2(undo && undo->isVisible(), qPrintable(how));
        QCOMPARE(undo->property("text").toString(), QStringLiteral("Undo"));
        QCOMPARE(accessibleName(undo), QStringLiteral("Undo"));
        if (how == u"mouse") {
            h.save(h.grab(), QStringLiteral("sidebar-undo-reset"));
            QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(undo));
        } else if (how == u"keyboard") {
            QVERIFY(h.item("resetHighscoresButton")->hasActiveFocus());
            QTest::keyClick(h.view.get(), Qt::Key_Tab);
            QVERIFY(undo->hasActiveFocus());
            QTest::keyClick(h.view.get(), Qt::Key_Return);
        } else {
            QAccessibleInterface *access = QAccessible::queryAccessibleInterface(undo);
            QVERIFY(access && access->actionInterface());
            access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        h.settle(0);
        QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 1);
        QVERIFY2(!undo->isVisible(), qPrintable(how));
    }

    // Ten seconds later the button is gone and the reset stays.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("resetHighscoresButton")));
    h.settle(0);
    QVERIFY(visibleIn(h, "undoHighscoreResetButton"));
    h.services.scheduler.advance(MemoryGame::highscoreResetUndoMs);
    h.settle(0);
    QVERIFY(!visibleIn(h, "undoHighscoreResetButton"));
    QCOMPARE(h.item("bestTimesList")->property("count").toInt(), 0);
}

void ContentViewTest::versusCheckBox()
{
    ViewHarness h;
    QVERIFY(h.show());
    QQuickItem *box = h.item("versusModeCheckBox");
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(box));
    QVERIFY(h.game->isVersusMode());
    QVERIFY(visibleIn(h, "versusNamesLine"));
    QVERIFY(!visibleIn(h, "timeLine"));

    // The model switched from elsewhere: the box follows, also after being clicked.
    h.game->setIsVersusMode(false);
    QCOMPARE(box->property("checked").toBool(), false);
    QVERIFY(visibleIn(h, "timeLine"));

    // A screen reader's toggle changes only checked; the model follows it too,
    // but not while a game runs.
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(h.game->isVersusMode());
    h.game->setIsVersusMode(false);
    h.startSolo();
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QVERIFY(!h.game->isVersusMode());
    QCOMPARE(box->property("checked").toBool(), false);
}

void ContentViewTest::cardDrawingValues()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::removeMatch, 1);
    QVERIFY(h.show());
    h.startSolo();
    const auto drawn = [&h](int index) {
        QQuickItem *v = h.cardView(index);
        return CardFaceValues{v->property("angle").toDouble(), v->property("backOpacity").toDouble(),
                              v->property("frontOpacity").toDouble(), v->property("cardOpacity").toDouble(),
                              v->property("outlineWidth").toDouble(), false};
    };
    const auto expect = [](bool faceUp, bool matched, bool removeMatch = true) {
        CardFaceValues v = cardFaceValues(faceUp, matched, removeMatch);
        v.matchedOutline = false;
        return v;
    };
    QCOMPARE(drawn(0), expect(false, false));

    // Half-way through the 0.45 s ease-in-out the card stands edge-on, both faces half seen.
    const int first = 0;
    const int partner = h.partnerOf(first);
    h.game->flipCard(h.game->cards().at(first));
    h.settle(225);
    QVERIFY(qAbs(drawn(first).angle - 90) < 3);
    QVERIFY(qAbs(drawn(first).back - 0.5) < 0.03);
    QVERIFY(qAbs(drawn(first).front - 0.5) < 0.03);
    h.settle(240);
    QCOMPARE(drawn(first), expect(true, false));

    // The pair found with removal on: the second card turns open first, with the
    // yellow outline, while the first stays open; then both turn back and fade out.
    h.game->flipCard(h.game->cards().at(partner));
    h.settle(225);
    QVERIFY(qAbs(drawn(partner).angle - 90) < 3);
    QVERIFY(qAbs(drawn(partner).back - 0.5) < 0.03);
    QVERIFY(qAbs(drawn(partner).front - 0.5) < 0.03);
    QCOMPARE(drawn(partner).opacity, 1.0);
    QCOMPARE(drawn(first).angle, 180.0);
    QCOMPARE(drawn(first).front, 1.0);
    QCOMPARE(drawn(first).opacity, 1.0);
    h.settle(240);
    QCOMPARE(drawn(first), expect(true, true, false));
    QCOMPARE(drawn(partner), expect(true, true, false));
    h.settle(ViewHarness::pairSettles - 465);
    QCOMPARE(drawn(first), expect(true, true));
    QCOMPARE(drawn(partner), expect(true, true));
    QCOMPARE(h.cardView(first)->property("outlineColor").value<QColor>().alphaF() > 0.9, true);

    // Removal switched off in the middle of the game: at the next change of the
    // board the found pair comes back, open, with the yellow outline.
    h.services.settings->setInteger(SettingsKeys::removeMatch, 0);
    h.game->flipCard(h.game->cards().at(h.strangerOf(first)));
    h.settle(500);
    QCOMPARE(drawn(first), expect(true, true, false));
}

void ContentViewTest::missTurnsBothCardsBackTogether()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    const int a = 0;
    const int b = h.strangerOf(a);
    h.game->flipCard(h.game->cards().at(a));
    h.game->flipCard(h.game->cards().at(b));
    h.settle(500);
    QCOMPARE(h.cardView(b)->property("angle").toDouble(), 180.0);
    h.services.scheduler.advance(1000);
    h.settle(225);
    for (int i : {a, b})
        QVERIFY(qAbs(h.cardView(i)->property("angle").toDouble() - 90) < 3);
    h.settle(240);
    for (int i : {a, b})
        QCOMPARE(h.cardView(i)->property("angle").toDouble(), 0.0);
}

void ContentViewTest::foundPairPulsesThenRecedes_data()
{
    QTest::addColumn<bool>("removeMatch");
    QTest::newRow("pairs stay") << false;
    QTest::newRow("pairs removed") << true;
}

void ContentViewTest::foundPairPulsesThenRecedes()
{
    QFETCH(bool, removeMatch);
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::removeMatch, removeMatch ? 1 : 0);
    QVERIFY(h.show());
    h.startSolo();
    const int first = 0;
    const int partner = h.partnerOf(first);
    const auto scale = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("cardFace")->scale(); };
    const auto veil = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("cardVeil")->opacity(); };

    // A miss neither pulses nor veils.
    const int stranger = h.strangerOf(first);
    h.game->flipCard(h.game->cards().at(first));
    h.game->flipCard(h.game->cards().at(stranger));
    for (int step = 0; step < 6; ++step) {
        h.settle(150);
        QCOMPARE(scale(first), 1.0);
        QCOMPARE(veil(stranger), 0.0);
    }
    h.services.scheduler.advance(1000);
    h.settle(500);

    h.game->flipCard(h.game->cards().at(first));
    h.settle(500);
    h.game->flipCard(h.game->cards().at(partner));
    // While the second card turns, nothing swells and the pictures stay clear.
    h.settle(400);
    for (int i : {first, partner}) {
        QCOMPARE(scale(i), 1.0);
        QCOMPARE(veil(i), 0.0);
    }
    // Both open: they swell together, the picture still clear.
    h.settle(200);
    for (int i : {first, partner}) {
        QVERIFY2(scale(i) > 1.04, qPrintable(QString::number(scale(i))));
        QCOMPARE(veil(i), 0.0);
        QCOMPARE(h.cardView(i)->property("angle").toDouble(), 180.0);
    }
    h.settle(ViewHarness::pairSettles - 600);
    for (int i : {first, partner}) {
        QCOMPARE(scale(i), 1.0);
        QCOMPARE(veil(i), 1.0);
        // The yellow outline of a found pair stays.
        QCOMPARE(h.cardView(i)->property("outlineWidth").toDouble(), 5.0);
        QVERIFY(h.cardView(i)->property("outlineColor").value<QColor>().alphaF() > 0.9);
        QCOMPARE(h.cardView(i)->property("cardOpacity").toDouble(), removeMatch ? 0.0 : 1.0);
    }
    // The cards still to play stay clear.
    QCOMPARE(veil(stranger), 0.0);
}

void ContentViewTest::cardUnderThePointerLifts()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    const auto scale = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("cardFace")->scale(); };
    QTest::mouseMove(h.view.get(), centreOf(h.cells().at(1)));
    h.settle(200);
    QVERIFY2(scale(1) > 1.02, qPrintable(QString::number(scale(1))));
    QCOMPARE(scale(0), 1.0);

    // Away from it: back to rest. A card that cannot be played does not react.
    QTest::mouseMove(h.view.get(), h.expectedRect(0).topRight().toPoint() + QPoint(10, 40));
    h.settle(200);
    QCOMPARE(scale(1), 1.0);
    const int partner = h.partnerOf(1);
    h.game->flipCard(h.game->cards().at(1));
    h.game->flipCard(h.game->cards().at(partner));
    h.settle(ViewHarness::pairSettles);
    QTest::mouseMove(h.view.get(), centreOf(h.cells().at(1)));
    h.settle(200);
    QCOMPARE(scale(1), 1.0);
}

void ContentViewTest::endCardOverTheFinishedBoard()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    h.findAllPairs();
    h.settle(0);
    // The model has finished at once; the board stays, and the card comes
    // once the last pair has been seen.
    QVERIFY(h.game->gameCompleted());
    QVERIFY(!h.game->isGameActive());
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("board"));
    QCOMPARE(h.item("headerText")->property("text").toString(), h.game->winnerText());
    h.settle(ViewMetrics::flipDuration());
    QVERIFY(!visibleIn(h, "endCard"));
    h.settle(ViewHarness::endCardShows);
    QVERIFY(visibleIn(h, "endCard"));
    QCOMPARE(h.item("endCardTitle")->property("text").toString(), h.game->winnerText());
    // It stays until closed; the board under it takes no clicks.
    h.settle(5000);
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("board"));
    QCOMPARE(h.cells().size(), 12);
    QVERIFY(!h.item("playerNameField"));

    // "Change board…" asks the window for the preferences and brings the start panel back.
    QSignalSpy preferences(h.root(), SIGNAL(preferencesRequested()));
    QQuickItem *change = h.item("changeBoardButton");
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(change));
    h.settle(0);
    QCOMPARE(preferences.count(), 1);
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    QVERIFY(visibleIn(h, "playerNameField"));
    QVERIFY(!h.item("cardGrid"));

    // The next finished game has its card again; Close brings the start panel back.
    h.startSolo();
    h.findAllPairs();
    QVERIFY(h.closeEndCard());
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    QCOMPARE(preferences.count(), 1);

    // Ended by the player: no card, the start panel returns at once.
    h.startSolo();
    h.game->flipCard(h.game->cards().at(0));
    h.game->endGame();
    h.settle(0);
    QCOMPARE(h.root()->property("mainPanel").toString(), QStringLiteral("solo"));
    h.settle(ViewHarness::endCardShows);
    QVERIFY(!h.item("endCard") || !h.item("endCard")->isVisible());
}

void ContentViewTest::endCardComparesWithTheBestTime()
{
    // Three games on one board, each started again with "Play again": the
    // first result, a faster one and a slower one.
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo(QStringLiteral("Ann"));
    struct Game
    {
        int seconds;
        QString comparison;
        bool celebrated;
    };
    const QList<Game> games{
        {39, QStringLiteral("First result on this board: 00:39"), true},
        {35, QStringLiteral("Best 00:39 \u2014 you: 00:35, a new best!"), true},
        {41, QStringLiteral("6 s slower than the best, 00:35"), false},
    };
    for (const Game &g : games) {
        QVERIFY(h.game->isGameActive());
        QCOMPARE(h.game->playerName(), QStringLiteral("Ann"));
        h.game->flipCard(h.game->cards().at(0));
        h.services.scheduler.advance(g.seconds * 1000);
        h.findAllPairs();
        h.settle(ViewHarness::endCardShows);
        QCOMPARE(h.game->elapsedSeconds(), g.seconds);
        QCOMPARE(h.item("endCardComparison")->property("text").toString(), g.comparison);
        QCOMPARE(h.item("endCardOverlay")->property("newBest").toBool(), g.celebrated);
        // The card is spoken: result, comparison and place in one.
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(h.item("endCard"));
        QVERIFY(iface);
        QVERIFY2(iface->text(QAccessible::Name).contains(g.comparison), qPrintable(iface->text(QAccessible::Name)));
        QCOMPARE(iface->role(), QAccessible::Notification);
        // "Play again" is a button by that name, and starts the same game again.
        QQuickItem *again = h.item("playAgainButton");
        QAccessibleInterface *button = QAccessible::queryAccessibleInterface(again);
        QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Play again"));
        QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(again));
        h.settle();
    }
    QCOMPARE(h.game->bestTimeScores().size(), 3);
}

void ContentViewTest::roundSummaryBetweenRounds()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::amountRounds, 3);
    QVERIFY(h.show());
    h.startSolo();
    // Round 1: one miss, 20 seconds.
    h.game->flipCard(h.game->cards().at(0));
    h.game->flipCard(h.game->cards().at(h.strangerOf(0)));
    h.services.scheduler.advance(20000);
    h.settle();
    h.findAllPairs();
    QVERIFY(h.game->roundBreak());
    QCOMPARE(h.game->currentRound(), 1);
    // The last pair is seen first: no summary while it turns.
    h.settle(ViewMetrics::flipDuration() - 50);
    QVERIFY(!visibleIn(h, "roundSummary"));
    h.settle(ViewHarness::summaryShows);
    QVERIFY(visibleIn(h, "roundSummary"));
    QCOMPARE(h.item("roundSummaryTitle")->property("text").toString(), QStringLiteral("Round 1 of 3 done"));
    QCOMPARE(h.item("roundSummaryText")->property("text").toString(),
             QStringLiteral("Round time 00:20, 1 failed attempt"));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(h.item("roundSummary"));
    QCOMPARE(iface->text(QAccessible::Name),
             QStringLiteral("Round 1 of 3 done. Round time 00:20, 1 failed attempt"));

    // The clock does not count the summary.
    h.services.scheduler.advance(1500);
    QCOMPARE(h.game->elapsedSeconds(), 20);
    QCOMPARE(h.game->currentRound(), 1);

    // A click goes on at once; the next board is dealt and takes taps, and the clock runs again.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("roundSummary")));
    QCOMPARE(h.game->currentRound(), 2);
    QVERIFY(!h.game->roundBreak());
    h.settle(ViewMetrics::dealDuration() + ViewMetrics::dealStagger() + 16);
    QVERIFY(!visibleIn(h, "roundSummary"));
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.cells().at(3)));
    QVERIFY(h.game->cards().at(3).isFaceUp);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.cells().at(h.partnerOf(3))));
    QVERIFY(h.game->cards().at(3).isMatched);
    h.services.scheduler.advance(1000);
    QCOMPARE(h.game->elapsedSeconds(), 21);

    // Round 2 in 4 more seconds without a miss: its own time and failures.
    h.services.scheduler.advance(3000);
    h.findAllPairs();
    h.settle(ViewHarness::summaryShows);
    QCOMPARE(h.item("roundSummaryTitle")->property("text").toString(), QStringLiteral("Round 2 of 3 done"));
    QCOMPARE(h.item("roundSummaryText")->property("text").toString(),
             QStringLiteral("Round time 00:04, 0 failed attempts"));
    // Left alone, the break runs out and round 3 is dealt.
    h.services.scheduler.advance(ViewMetrics::roundBreak());
    QCOMPARE(h.game->currentRound(), 3);
    h.settle();
    QVERIFY(!visibleIn(h, "roundSummary"));
    QCOMPARE(h.game->elapsedSeconds(), 24);
    // The stored time is the playing time only.
    h.findAllPairs();
    QVERIFY(h.game->gameCompleted());
    QCOMPARE(h.game->bestTimeScores().value(0).elapsedSeconds, 24);
}

// While the next board is dealt, the finished one stays dimmed (it is not drawn
// once more without the dim); the dim goes as the new board comes in.
void ContentViewTest::roundSummaryDimWaitsForTheNextBoard()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::amountRounds, 3);
    QVERIFY(h.show());
    h.startSolo();
    const auto dim = [&] { return h.item("roundSummaryDim"); };
    const auto dimShown = [&] { return dim()->isVisible() && dim()->opacity() > 0; };

    // Round 1 to 2 by a click on the summary, round 2 to 3 by the break running out.
    for (int round = 1; round <= 2; ++round) {
        h.findAllPairs();
        h.settle(ViewHarness::summaryShows);
        QVERIFY(visibleIn(h, "roundSummary"));
        QVERIFY(dimShown());
        const QString firstCard = h.game->cards().at(0).id.toString();

        h.services.worker.hold();
        if (round == 1)
            QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(h.item("roundSummary")));
        else
            h.services.scheduler.advance(ViewMetrics::roundBreak());
        QCOMPARE(h.game->currentRound(), round + 1);
        QCOMPARE(h.services.worker.pendingCount(), 1);
        h.settle();
        QVERIFY(!visibleIn(h, "roundSummary"));
        QVERIFY(dimShown());
        QCOMPARE(dim()->opacity(), 1.0);

        h.services.worker.hold(false);
        h.services.worker.runAll();
        QVERIFY(h.game->cards().at(0).id.toString() != firstCard);
        QVERIFY(!dimShown());
        h.settle();
        QVERIFY(!visibleIn(h, "roundSummaryCard"));
    }
}

namespace {
QColor borderColour(QQuickItem *rectangle)
{
    return rectangle->property("border").value<QObject *>()->property("color").value<QColor>();
}
qreal borderWidth(QQuickItem *rectangle)
{
    return rectangle->property("border").value<QObject *>()->property("width").toReal();
}
bool reddish(const QColor &c)
{
    return c.redF() > 0.8 && c.greenF() < 0.45 && c.blueF() < 0.45;
}
} // namespace

void ContentViewTest::missAndPairAreMarked_data()
{
    QTest::addColumn<bool>("reduceMotion");
    QTest::newRow("effects") << false;
    QTest::newRow("reduced motion") << true;
}

void ContentViewTest::missAndPairAreMarked()
{
    QFETCH(bool, reduceMotion);
    ViewHarness h;
    h.services.settings->setInteger(QStringLiteral("ReduceMotion"), reduceMotion ? 1 : 0);
    QVERIFY(h.show());
    h.startSolo();
    const int first = 0;
    const int stranger = h.strangerOf(first);
    const auto view = [&h](int i) { return h.cardView(i); };
    const auto ring = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("emphasisRing"); };
    const auto lift = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("cardLift"); };
    const auto sparks = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("sparkles"); };

    // The open card in play stands out (lifted unless motion is reduced, and
    // ringed); the others stay flat.
    h.game->flipCard(h.game->cards().at(first));
    h.settle(500);
    QCOMPARE(lift(first)->scale() > 1.02, !reduceMotion);
    QCOMPARE(lift(stranger)->scale(), 1.0);
    QVERIFY(ring(first)->isVisible());
    QVERIFY(!ring(stranger)->isVisible());
    QVERIFY(!reddish(borderColour(ring(first))));

    // A miss: both rings turn red at once and swell, the cards shake (not
    // with reduced motion); all within the one-second wait.
    h.game->flipCard(h.game->cards().at(stranger));
    h.settle(16);
    for (int i : {first, stranger}) {
        QVERIFY(reddish(borderColour(ring(i))));
        QVERIFY(borderWidth(ring(i)) > ViewMetrics::inPlayOutlineWidth() + 2);
    }
    qreal shake = 0;
    for (int step = 0; step < 20; ++step) {
        h.settle(16);
        shake = std::max(shake, std::abs(view(first)->property("shakeOffset").toReal()));
    }
    QCOMPARE(shake > 2, !reduceMotion);
    QCOMPARE(view(first)->property("shakeOffset").toReal(), 0.0);
    QCOMPARE(borderWidth(ring(first)), ViewMetrics::inPlayOutlineWidth());
    QVERIFY(reddish(borderColour(ring(stranger))));
    h.services.scheduler.advance(1000);
    h.settle(500);
    for (int i : {first, stranger}) {
        QVERIFY(!ring(i)->isVisible());
        QCOMPARE(lift(i)->scale(), 1.0);
    }

    // A pair: once both cards are open, a glow (and sparks, not with reduced
    // motion) for at most 600 ms; the board takes the next tap meanwhile.
    const int partner = h.partnerOf(first);
    h.game->flipCard(h.game->cards().at(first));
    h.settle(500);
    h.game->flipCard(h.game->cards().at(partner));
    const int next = h.strangerOf(first);
    h.game->flipCard(h.game->cards().at(next));
    QVERIFY(h.game->cards().at(next).isFaceUp);
    h.settle(ViewMetrics::flipDuration() + 100);
    for (int i : {first, partner}) {
        QQuickItem *glow = view(i)->findChild<QQuickItem *>("pairGlow");
        QVERIFY(glow->isVisible());
        // The pulse is motion too.
        QCOMPARE(view(i)->findChild<QQuickItem *>("cardFace")->scale() > 1.04, !reduceMotion);
        QCOMPARE(sparks(i)->isVisible(), !reduceMotion);
        // Sparks exist only while they fly.
        QCOMPARE(sparks(i)->childItems().size() > 1, !reduceMotion);
    }
    h.settle(ViewMetrics::celebrationDuration());
    for (int i : {first, partner}) {
        QVERIFY(!view(i)->findChild<QQuickItem *>("pairGlow")->isVisible());
        QVERIFY(!sparks(i)->isVisible());
    }
}

void ContentViewTest::versusFindersAreMarked()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startVersus();
    h.settle();
    const auto marker = [&h](int i) { return h.cardView(i)->findChild<QQuickItem *>("finderMarker"); };
    QQuickItem *turn = h.item("headerTurnMarker");
    QVERIFY(turn->isVisible());
    QCOMPARE(turn->property("player").toInt(), 0);
    QVERIFY(visibleIn(h, "playerOneMarker"));
    QVERIFY(visibleIn(h, "playerTwoMarker"));

    // Ann finds a pair, misses, then Ben finds one: each pair carries its finder's shape.
    const int a = 0;
    const int a2 = h.partnerOf(a);
    h.game->flipCard(h.game->cards().at(a));
    h.game->flipCard(h.game->cards().at(a2));
    const auto missed = GameDriver::missPositions(*h.game);
    QVERIFY(missed);
    h.game->flipCard(h.game->cards().at(missed->first));
    h.game->flipCard(h.game->cards().at(missed->second));
    h.services.scheduler.advance(1000);
    h.settle(ViewHarness::pairSettles);
    QCOMPARE(h.game->currentPlayerIndex(), 1);
    QCOMPARE(turn->property("player").toInt(), 1);
    const int b = missed->first;
    const int b2 = h.partnerOf(b);
    h.game->flipCard(h.game->cards().at(b));
    h.game->flipCard(h.game->cards().at(b2));
    h.settle(ViewHarness::pairSettles);
    for (int i : {a, a2}) {
        QVERIFY(marker(i)->isVisible());
        QCOMPARE(marker(i)->property("player").toInt(), 0);
    }
    for (int i : {b, b2}) {
        QVERIFY(marker(i)->isVisible());
        QCOMPARE(marker(i)->property("player").toInt(), 1);
    }
    QVERIFY(!marker(missed->second)->isVisible());
    // The two shapes differ, not only their colours.
    QVERIFY(marker(a)->childItems().first()->rotation() != marker(b)->childItems().first()->rotation());

    // Solo games mark no finder and no turn.
    h.game->endGame();
    h.game->setIsVersusMode(false);
    h.startSolo();
    h.game->flipCard(h.game->cards().at(0));
    h.game->flipCard(h.game->cards().at(h.partnerOf(0)));
    h.settle(ViewHarness::pairSettles);
    QVERIFY(!marker(0)->isVisible());
    QVERIFY(!h.item("headerTurnMarker")->isVisible());
}

void ContentViewTest::nextRoundShowsEveryPictureAtOnce()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::amountRounds, 2);
    // Found pairs fade out: the old board's last state is as far from a new card's as can be.
    h.services.settings->setInteger(SettingsKeys::removeMatch, 1);
    QVERIFY(h.show());
    h.startSolo();
    QList<QPointer<QQuickItem>> cells;
    for (QQuickItem *cell : h.cells())
        cells << cell;
    QCOMPARE(cells.size(), 12);
    QSet<QUuid> firstBoard;
    for (const MemoryCard &card : h.game->cards())
        firstBoard.insert(card.id);

    // All pairs but one found and gone, then the last.
    const QList<MemoryCard> board = h.game->cards();
    QList<int> order;
    for (int i = 0; i < board.size(); ++i) {
        if (h.partnerOf(i) > i)
            order << i;
    }
    for (int i : order) {
        if (i == order.last())
            h.settle(ViewHarness::pairSettles);
        h.game->flipCard(board.at(i));
        h.game->flipCard(board.at(h.partnerOf(i)));
    }
    // The round's break runs out on the model's clock.
    QCOMPARE(h.game->currentRound(), 1);
    h.services.scheduler.advance(ViewMetrics::roundBreak());
    QCOMPARE(h.game->currentRound(), 2);
    // No animation time has passed: the new board is there at once, on the old cells.
    h.settle(0);
    QCOMPARE(h.cells().size(), 12);
    for (int i = 0; i < cells.size(); ++i)
        QCOMPARE(h.cells().at(i), cells.at(i).data());
    const CardFaceValues dealt = cardFaceValues(false, false, true);
    for (int i = 0; i < 12; ++i) {
        QQuickItem *v = h.cardView(i);
        QVERIFY(!firstBoard.contains(h.game->cards().at(i).id));
        QCOMPARE(v->property("imageSource").toString(),
                 QStringLiteral("image://cards/") + h.game->cards().at(i).id.toString(QUuid::WithoutBraces));
        QCOMPARE(v->property("angle").toDouble(), dealt.angle);
        QCOMPARE(v->property("backOpacity").toDouble(), dealt.back);
        QCOMPARE(v->property("frontOpacity").toDouble(), dealt.front);
        QCOMPARE(v->property("cardOpacity").toDouble(), dealt.opacity);
    }
    // Once dealt in.
    h.settle(ViewMetrics::dealDuration() + ViewMetrics::dealStagger() + 16);
    const QImage backs = h.grab();
    h.save(backs, QStringLiteral("next-round-backs"));
    for (int i = 0; i < 12; ++i) {
        const QRectF r = h.expectedRect(i);
        for (const QPointF uv : {QPointF(0.15, 0.5), QPointF(0.85, 0.5)}) {
            const QPoint p(int(r.x() + uv.x() * r.width()), int(r.y() + uv.y() * r.height()));
            QVERIFY2(Pixels::near(backs.pixel(p), Pixels::backGradientAt(uv.x(), uv.y()), 12),
                     qPrintable(QStringLiteral("back of card %1").arg(i)));
        }
    }

    // Every front holds its own card's picture: turned open in place (without
    // animation), each card shows the model's picture the right way round.
    for (int i = 0; i < 12; ++i) {
        QQuickItem *v = h.cardView(i);
        v->setProperty("snap", true);
        v->setProperty("angle", 180.0);
        v->setProperty("backOpacity", 0.0);
        v->setProperty("frontOpacity", 1.0);
    }
    const QImage fronts = h.grab();
    h.save(fronts, QStringLiteral("next-round-fronts"));
    for (int i = 0; i < 12; ++i) {
        const QRectF r = h.expectedRect(i);
        const double inset = 8 / r.width();
        const auto inPicture = [&](double u, double v) {
            return QPoint(int(r.x() + (inset + u * (1 - 2 * inset)) * r.width()),
                          int(r.y() + (inset + v * (1 - 2 * inset)) * r.height()));
        };
        const QColor picture = ViewHarness::pictureColour(h.game->cards().at(i).image);
        QVERIFY2(Pixels::near(fronts.pixel(inPicture(0.5, 0.5)), picture, 24),
                 qPrintable(QStringLiteral("picture of card %1").arg(i)));
        QVERIFY2(Pixels::near(fronts.pixel(inPicture(0.1875, 0.25)), Qt::white, 40),
                 qPrintable(QStringLiteral("dot of card %1").arg(i)));
    }
}

void ContentViewTest::clicksReachTheModel()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    QQuickItem *cell = h.cells().at(3);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(cell));
    QVERIFY(h.game->cards().at(3).isFaceUp);
    QVERIFY(h.game->timerStarted());
    // A click on the face-up card changes nothing.
    QSignalSpy cards(h.game.get(), &MemoryGame::cardsChanged);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, centreOf(cell));
    QCOMPARE(cards.count(), 0);
    // A click in the gap between cards hits no card.
    const QPoint gap = h.expectedRect(0).topRight().toPoint() + QPoint(10, 40);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {}, gap);
    QCOMPARE(cards.count(), 0);
}

void ContentViewTest::cardSizeFollowsTheWindow()
{
    ViewHarness h(6, QSize(1580, 900));
    QVERIFY(h.show());
    h.startSolo();
    const QString firstCard = h.cells().at(0)->property("cardId").toString();
    QCOMPARE(h.cells().at(0)->width(), 132.0);

    // Full screen on a 1920 x 1200 screen: bigger cards, the same board.
    h.view->setMaximumSize(QSize(1920, 1200));
    h.view->resize(1920, 1200);
    QTRY_COMPARE(h.root()->width(), 1920.0);
    h.settle(0);
    QCOMPARE(h.root()->property("cardSize").toDouble(), 185.0);
    QCOMPARE(h.cells().at(0)->width(), 185.0);
    QCOMPARE(h.cells().at(0)->property("cardId").toString(), firstCard);
    const QRectF expected = expectedCardRect(QSizeF(1920, 1200), 8, 5, 9);
    QVERIFY((h.cells().at(9)->mapToScene(QPointF(0, 0)) - expected.topLeft()).manhattanLength() < 1);
}

void ContentViewTest::accessibleNamesAndActions()
{
    ViewHarness h;
    QVERIFY(h.show());
    for (const char *name : {"playerNameField", "startGameButton", "resetHighscoresButton", "openHighscoresButton",
                             "versusModeCheckBox", "headerText", "timeLine"})
        QVERIFY2(!accessibleName(h.item(name)).isEmpty(), name);
    QCOMPARE(accessibleName(h.item("playerNameField")), Localization::text("enter_name"));

    h.startSolo();
    QCOMPARE(accessibleName(h.cells().at(2)), QStringLiteral("Card 3 of 12, face down"));
    QVERIFY(!accessibleName(h.item("endGameButton")).isEmpty());

    // Pressing a card through the screen reader turns it, as a click does.
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(h.cells().at(2));
    QVERIFY(card->actionInterface());
    card->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(h.game->cards().at(2).isFaceUp);
    // The fixture deck's files are "picture00.png" and on (tst_screenreader checks the names themselves).
    const QString picture = h.game->cards().at(2).pictureName;
    QVERIFY2(picture.startsWith(QLatin1String("picture")), qPrintable(picture));
    QCOMPARE(accessibleName(h.cells().at(2)), QStringLiteral("Card 3 of 12, %1, face up").arg(picture));

    const int partner = h.partnerOf(2);
    QAccessible::queryAccessibleInterface(h.cells().at(partner))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QCOMPARE(accessibleName(h.cells().at(partner)), QStringLiteral("Card %1 of 12, %2, found").arg(partner + 1).arg(picture));

    // The same for the sidebar's buttons.
    QAccessible::queryAccessibleInterface(h.item("endGameButton"))->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
    QVERIFY(!h.game->isGameActive());
}

void ContentViewTest::accessibleStateFollowsEnabled()
{
    // Qt Quick itself never reports the disabled state (see AccessibleState).
    ViewHarness h;
    QVERIFY(h.show());
    // No name: the start button is disabled.
    QVERIFY(!h.item("startGameButton")->isEnabled());
    QCOMPARE(accessibleDisabled(h.item("startGameButton")), 1);
    QCOMPARE(accessibleDisabled(h.item("versusModeCheckBox")), 0);
    QCOMPARE(accessibleDisabled(h.item("resetHighscoresButton")), 0);
    h.game->setPlayerName(QStringLiteral("Ann"));
    h.settle(0);
    QCOMPARE(accessibleDisabled(h.item("startGameButton")), 0);

    h.game->setIsVersusMode(true);
    h.game->setPlayerOneName(QStringLiteral("Ann"));
    h.settle(0);
    QVERIFY(!h.item("startVersusButton")->isEnabled());
    QCOMPARE(accessibleDisabled(h.item("startVersusButton")), 1);
    h.game->setPlayerTwoName(QStringLiteral("Bo"));
    h.settle(0);
    QCOMPARE(accessibleDisabled(h.item("startVersusButton")), 0);

    // During a game the mode cannot change; after it, it can again.
    h.game->startNewGame();
    h.settle(0);
    QVERIFY(!h.item("versusModeCheckBox")->isEnabled());
    QCOMPARE(accessibleDisabled(h.item("versusModeCheckBox")), 1);
    QCOMPARE(accessibleDisabled(h.item("endGameButton")), 0);
    h.game->endGame();
    h.settle(0);
    QCOMPARE(accessibleDisabled(h.item("versusModeCheckBox")), 0);
}

// The interface that reports the state stands in for Qt Quick's own: it is
// the one every query returns, it keeps Qt's role, actions and tree, and it
// takes Qt's interface with it when the item goes.
void ContentViewTest::accessibleStateWrapsQtsInterface()
{
    ViewHarness h;
    QVERIFY(h.show());
    QQuickItem *button = h.item("startGameButton");
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(button);
    QVERIFY(iface && iface->isValid());
    QCOMPARE(QAccessible::queryAccessibleInterface(button), iface);
    QCOMPARE(iface->object(), button);
    QCOMPARE(QAccessible::accessibleInterface(QAccessible::uniqueId(iface)), iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QVERIFY(iface->actionInterface());
    QVERIFY(iface->parent());
    QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
    // Items that are no control have none, as before.
    QQuickItem plain;
    QVERIFY(!QAccessible::queryAccessibleInterface(&plain));

    h.game->setPlayerName(QStringLiteral("Ann"));
    h.settle(0);
    QCOMPARE(accessibleDisabled(button), 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(button), iface);
    h.game->setPlayerName(QString());
    h.settle(0);
    QCOMPARE(accessibleDisabled(button), 1);

    // Every interface of an object, found by id (they are counted up from
    // INT_MAX + 1): the one queries return and Qt's own behind it.
    const auto idsOf = [](QObject *object) {
        QList<QAccessible::Id> ids;
        for (QAccessible::Id id = QAccessible::Id(INT_MAX) + 1; id < QAccessible::Id(INT_MAX) + 100000; ++id) {
            QAccessibleInterface *found = QAccessible::accessibleInterface(id);
            if (found && found->object() == object)
                ids.append(id);
        }
        return ids;
    };
    const auto noneLeft = [](const QList<QAccessible::Id> &ids) {
        return std::none_of(ids.begin(), ids.end(), [](QAccessible::Id id) { return QAccessible::accessibleInterface(id); });
    };

    // Dropped from the cache on purpose, it takes Qt's with it, and the next
    // query makes a working one again.
    const QList<QAccessible::Id> ofButton = idsOf(button);
    QCOMPARE(ofButton.size(), 2);
    QVERIFY(ofButton.contains(QAccessible::uniqueId(iface)));
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    QVERIFY(noneLeft(ofButton));
    QAccessibleInterface *again = QAccessible::queryAccessibleInterface(button);
    QVERIFY(again);
    QCOMPARE(accessibleDisabled(button), 1);
    QCOMPARE(again->role(), QAccessible::Button);
    QCOMPARE(again->text(QAccessible::Name), Localization::text("start_game"));

    // None is left when the item goes.
    h.startSolo();
    QQuickItem *cell = h.cells().at(0);
    QVERIFY(QAccessible::queryAccessibleInterface(cell));
    const QList<QAccessible::Id> ofCell = idsOf(cell);
    QCOMPARE(ofCell.size(), 2);
    h.game->endGame();
    h.settle(0);
    QVERIFY(!h.item("cardGrid"));
    QTRY_VERIFY(noneLeft(ofCell));
}

// Between games the header asks for what the current mode needs, whichever
// mode the model wrote its prompt in; other texts stay as the model wrote them.
void ContentViewTest::promptFollowsTheMode()
{
    ViewHarness h;
    QVERIFY(h.show());
    const auto shown = [&] { return h.item("headerText")->property("text").toString(); };
    const QString solo = Localization::text("enter_name");
    const QString versus = Localization::text("enter_player_names");
    QCOMPARE(shown(), solo);
    h.game->setIsVersusMode(true);
    h.settle(0);
    QCOMPARE(shown(), versus);
    h.game->startNewGame(); // refused: no names
    QCOMPARE(h.game->headerText(), versus);
    h.game->setIsVersusMode(false);
    h.settle(0);
    QCOMPARE(shown(), solo);

    h.startSolo();
    h.findAllPairs();
    h.settle(0);
    const QString result = h.game->headerText();
    QVERIFY(result != solo && result != versus);
    h.game->setIsVersusMode(true);
    h.settle(0);
    QCOMPARE(shown(), result);
}

VIEWS_TEST_MAIN(ContentViewTest)
#include "tst_contentview.moc"
