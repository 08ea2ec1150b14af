// A whole game played by key presses only, the focus ring, Tab through the
// window's controls, and keyboard and mouse mixed.
#include "Localization.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "ViewHarness.h"
#include "ViewMetrics.h"

#include <QtTest>

namespace {

QString focusName(ViewHarness &h)
{
    QQuickItem *item = h.view->activeFocusItem();
    // A text field's focus sits on the field itself; a button's too.
    while (item && item->objectName().isEmpty())
        item = item->parentItem();
    return item ? item->objectName() : QString();
}

int currentIndex(ViewHarness &h)
{
    return h.item("cardGrid")->property("currentIndex").toInt();
}

// Arrow keys from the current card to target: rows first, then columns.
void moveTo(ViewHarness &h, int target)
{
    const int columns = h.columns();
    const int from = currentIndex(h);
    const int rows = target / columns - from / columns;
    const int cols = target % columns - from % columns;
    for (int i = 0; i < std::abs(rows); ++i)
        QTest::keyClick(h.view.get(), rows > 0 ? Qt::Key_Down : Qt::Key_Up);
    for (int i = 0; i < std::abs(cols); ++i)
        QTest::keyClick(h.view.get(), cols > 0 ? Qt::Key_Right : Qt::Key_Left);
}

bool ringShownOn(ViewHarness &h, int index)
{
    const QList<QQuickItem *> cells = h.cells();
    for (int i = 0; i < cells.size(); ++i) {
        const bool shown = cells.at(i)->findChild<QQuickItem *>(QStringLiteral("focusRing"))->isVisible();
        if (shown != (i == index))
            return false;
    }
    return true;
}

QStringList tabCycle(ViewHarness &h)
{
    QStringList seen;
    const QString start = focusName(h);
    for (int i = 0; i < 20; ++i) {
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
        const QString now = focusName(h);
        seen.append(now);
        if (now == start)
            break;
    }
    return seen;
}

} // namespace

class KeyboardPlayTest : public QObject
{
    Q_OBJECT

private slots:
    void wholeGameByKeys();
    void arrowsStopAtTheEdges();
    void tabReachesFieldsAndActions();
    void mouseAndKeyboardMixed();
    void endAndStartAgainByKeys();
    void returnActivatesButtons_data();
    void returnActivatesButtons();
    void wholeWindowOnTheScreen();
};

void KeyboardPlayTest::wholeGameByKeys()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::amountRounds, 2);
    QVERIFY(h.show());
    QCOMPARE(focusName(h), QStringLiteral("playerNameField"));
    typeText(h.view.get(), QStringLiteral("Kim"));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("cardGrid"));
    QCOMPARE(currentIndex(h), 0);

    // One miss first: two cards of different pairs, turned back a second later.
    const int stranger = h.strangerOf(0);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(ringShownOn(h, 0));
    moveTo(h, stranger);
    QVERIFY(ringShownOn(h, stranger));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QCOMPARE(h.game->failedAttempts(), 1);
    // Keys during the pause reach the model, which ignores them.
    moveTo(h, h.partnerOf(0));
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(!h.game->cards().at(h.partnerOf(0)).isFaceUp);
    h.services.scheduler.advance(1000);
    h.settle();
    QVERIFY(!h.game->cards().at(0).isFaceUp);

    // Then every pair of both rounds, Space for the first card of a move, Enter
    // or Return for the second. The second round's board keeps the keyboard.
    for (int round = 1; round <= 2; ++round) {
        QCOMPARE(h.game->currentRound(), round);
        for (int i = 0; i < h.game->cards().size(); ++i) {
            if (h.game->cards().at(i).isMatched)
                continue;
            const int partner = h.partnerOf(i);
            moveTo(h, i);
            QTest::keyClick(h.view.get(), Qt::Key_Space);
            QVERIFY(h.game->cards().at(i).isFaceUp);
            moveTo(h, partner);
            QTest::keyClick(h.view.get(), i % 2 ? Qt::Key_Enter : Qt::Key_Return);
        }
        h.settle();
        if (round == 1) {
            // The round's summary takes the keyboard; any key goes on to the
            // next board, which takes it back.
            h.settle(ViewHarness::summaryShows);
            QCOMPARE(focusName(h), QStringLiteral("roundSummaryCard"));
            QTest::keyClick(h.view.get(), Qt::Key_Space);
            QCOMPARE(h.game->currentRound(), 2);
            h.settle(0);
            QCOMPARE(focusName(h), QStringLiteral("cardGrid"));
            QVERIFY(currentIndex(h) >= 0);
        }
    }
    QVERIFY(h.game->gameCompleted());
    QVERIFY(!h.game->isGameActive());
    QCOMPARE(h.game->failedAttempts(), 1);
    QCOMPARE(h.item("headerText")->property("text").toString(), h.game->winnerText());
    QCOMPARE(h.game->bestTimeScores().size(), 1);
    // The end card comes over the finished board with "Play again" under the
    // keyboard: Return starts the same game again.
    h.settle(ViewHarness::endCardShows);
    QCOMPARE(focusName(h), QStringLiteral("playAgainButton"));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
    QCOMPARE(h.game->playerName(), QStringLiteral("Kim"));
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("cardGrid"));
}

void KeyboardPlayTest::arrowsStopAtTheEdges()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    QTest::keyClick(h.view.get(), Qt::Key_Up);
    QTest::keyClick(h.view.get(), Qt::Key_Left);
    QCOMPARE(currentIndex(h), 0);
    QVERIFY(ringShownOn(h, 0));
    for (int i = 0; i < 6; ++i)
        QTest::keyClick(h.view.get(), Qt::Key_Right);
    QCOMPARE(currentIndex(h), 3);
    for (int i = 0; i < 5; ++i)
        QTest::keyClick(h.view.get(), Qt::Key_Down);
    QCOMPARE(currentIndex(h), 11);

    // Matched cards, also removed ones, can be passed over and are ignored.
    const int partner = h.partnerOf(11);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    moveTo(h, partner);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(h.game->cards().at(11).isMatched);
    QSignalSpy cards(h.game.get(), &MemoryGame::cardsChanged);
    moveTo(h, 11);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QCOMPARE(cards.count(), 0);
}

void KeyboardPlayTest::tabReachesFieldsAndActions()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.game->setPlayerName(QStringLiteral("Kim"));
    h.settle(0);
    const QStringList idle = tabCycle(h);
    for (const char *name : {"playerNameField", "startGameButton", "resetHighscoresButton", "openHighscoresButton",
                             "versusModeCheckBox"})
        QVERIFY2(idle.contains(QLatin1String(name)), qPrintable(idle.join(u',')));

    // Space on the focused check box switches to versus mode, whose fields Tab reaches too.
    while (focusName(h) != QLatin1String("versusModeCheckBox"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(h.game->isVersusMode());
    h.game->setPlayerOneName(QStringLiteral("Ann"));
    h.game->setPlayerTwoName(QStringLiteral("Bo"));
    h.settle(0);
    const QStringList versus = tabCycle(h);
    for (const char *name : {"playerOneField", "playerTwoField", "startVersusButton"})
        QVERIFY2(versus.contains(QLatin1String(name)), qPrintable(versus.join(u',')));

    // Start with Space on the button, then Tab between the board and the end button.
    while (focusName(h) != QLatin1String("startVersusButton"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(h.game->isGameActive());
    h.settle(0);
    const QStringList playing = tabCycle(h);
    QVERIFY2(playing.contains(QStringLiteral("cardGrid")) && playing.contains(QStringLiteral("endGameButton")),
             qPrintable(playing.join(u',')));
    QVERIFY(!playing.contains(QStringLiteral("versusModeCheckBox")));
    // Tab into the board shows where the keyboard is, Tab out hides it.
    while (focusName(h) != QLatin1String("cardGrid"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QVERIFY(ringShownOn(h, 0));
    while (focusName(h) != QLatin1String("endGameButton"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QVERIFY(ringShownOn(h, -1));
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(!h.game->isGameActive());
}

void KeyboardPlayTest::mouseAndKeyboardMixed()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    // No ring on a board that has just been dealt ...
    QVERIFY(ringShownOn(h, -1));
    // ... until a key is pressed; a click turns the card, hides the ring and
    // moves the keyboard's place there.
    QTest::keyClick(h.view.get(), Qt::Key_Right);
    QVERIFY(ringShownOn(h, 1));
    QQuickItem *cell = h.cells().at(5);
    QTest::mouseClick(h.view.get(), Qt::LeftButton, {},
                      cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    QVERIFY(h.game->cards().at(5).isFaceUp);
    QVERIFY(ringShownOn(h, -1));
    QCOMPARE(currentIndex(h), 5);
    QTest::keyClick(h.view.get(), Qt::Key_Right);
    QVERIFY(ringShownOn(h, 6));
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(h.game->cards().at(6).isFaceUp);
}

// Start, end with the sidebar's button and start again, in both modes, with
// no mouse: the focus never gets lost on the way.
void KeyboardPlayTest::endAndStartAgainByKeys()
{
    ViewHarness h;
    QVERIFY(h.show());
    typeText(h.view.get(), QStringLiteral("Kim"));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("cardGrid"));
    // The first key on the board shows the ring where the keyboard is.
    QVERIFY(ringShownOn(h, -1));
    QTest::keyClick(h.view.get(), Qt::Key_Right);
    QVERIFY(ringShownOn(h, 1));

    while (focusName(h) != QLatin1String("endGameButton"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(!h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("playerNameField"));
    // Typing reaches the field at once.
    typeText(h.view.get(), QStringLiteral("a"));
    QCOMPARE(h.game->playerName(), QStringLiteral("Kima"));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("cardGrid"));
    QTest::keyClick(h.view.get(), Qt::Key_Down);
    QVERIFY(ringShownOn(h, h.columns()));

    // End with Space this time, then over to versus mode with Return on the check box.
    while (focusName(h) != QLatin1String("endGameButton"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(!h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("playerNameField"));
    while (focusName(h) != QLatin1String("versusModeCheckBox"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isVersusMode());
    h.settle(0);
    while (focusName(h) != QLatin1String("playerOneField"))
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    typeText(h.view.get(), QStringLiteral("Ann"));
    QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QCOMPARE(focusName(h), QStringLiteral("playerTwoField"));
    typeText(h.view.get(), QStringLiteral("Bo"));
    QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QCOMPARE(focusName(h), QStringLiteral("startVersusButton"));
    QTest::keyClick(h.view.get(), Qt::Key_Enter);
    QVERIFY(h.game->isGameActive());
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("cardGrid"));

    // A finished versus game's end card, closed with Escape, gives the
    // keyboard to the first name field.
    h.findAllPairs();
    h.settle(ViewHarness::endCardShows);
    QVERIFY(!h.game->isGameActive());
    QCOMPARE(focusName(h), QStringLiteral("playAgainButton"));
    QTest::keyClick(h.view.get(), Qt::Key_Escape);
    h.settle(0);
    QCOMPARE(focusName(h), QStringLiteral("playerOneField"));
}

void KeyboardPlayTest::returnActivatesButtons_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char *name : {"startGameButton", "resetHighscoresButton", "endGameButton"}) {
        QTest::addRow("%s Return", name) << QString::fromLatin1(name) << int(Qt::Key_Return);
        QTest::addRow("%s Enter", name) << QString::fromLatin1(name) << int(Qt::Key_Enter);
        QTest::addRow("%s Space", name) << QString::fromLatin1(name) << int(Qt::Key_Space);
    }
}

void KeyboardPlayTest::returnActivatesButtons()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    ViewHarness h;
    QVERIFY(h.show());
    h.game->setPlayerName(QStringLiteral("Kim"));
    if (button == QLatin1String("resetHighscoresButton")) {
        // A stored result to reset.
        h.startSolo(QStringLiteral("Kim"));
        h.findAllPairs();
        QCOMPARE(h.game->bestTimeScores().size(), 1);
    } else if (button == QLatin1String("endGameButton")) {
        h.startSolo(QStringLiteral("Kim"));
    }
    h.settle();
    for (int i = 0; i < 20 && focusName(h) != button; ++i)
        QTest::keyClick(h.view.get(), Qt::Key_Tab);
    QCOMPARE(focusName(h), button);
    const bool wasActive = h.game->isGameActive();
    QTest::keyClick(h.view.get(), Qt::Key(key));
    if (button == QLatin1String("startGameButton"))
        QVERIFY(h.game->isGameActive());
    else if (button == QLatin1String("endGameButton"))
        QVERIFY(wasActive && !h.game->isGameActive());
    else
        QVERIFY(h.game->bestTimeScores().isEmpty());
}

// On the screen as it is (a laptop's 1366 x 768 too), the window with its
// frame, every card and the sidebar's controls can be seen while playing.
void KeyboardPlayTest::wholeWindowOnTheScreen()
{
    ViewHarness h;
    QVERIFY(h.show());
    const QRect screen = h.view->screen()->availableGeometry();
    // A window manager frames the window after it is shown.
    if (!qEnvironmentVariableIsEmpty("VENDRALO_WINDOW_MANAGER"))
        QTRY_VERIFY_WITH_TIMEOUT(h.view->frameMargins().top() > 0, 20000);
    const auto where = [&] {
        const QRect f = h.view->frameGeometry();
        return QStringLiteral("frame %1,%2 %3x%4 on %5x%6").arg(f.x()).arg(f.y()).arg(f.width()).arg(f.height())
            .arg(screen.width()).arg(screen.height());
    };
    QTRY_VERIFY2_WITH_TIMEOUT(screen.contains(h.view->frameGeometry()), qPrintable(where()), 20000);
    QCOMPARE(h.view->size(), h.windowSize());

    typeText(h.view.get(), QStringLiteral("Kim"));
    QTest::keyClick(h.view.get(), Qt::Key_Return);
    QVERIFY(h.game->isGameActive());
    h.settle();
    const QRectF inside(QPointF(0, 0), QSizeF(h.windowSize()));
    const auto shown = [&](QQuickItem *item) {
        return inside.contains(item->mapRectToScene(QRectF(0, 0, item->width(), item->height())));
    };
    const QList<QQuickItem *> cells = h.cells();
    QCOMPARE(cells.size(), h.game->cards().size());
    for (QQuickItem *cell : cells)
        QVERIFY(shown(cell));
    for (const char *name : {"endGameButton", "timeLine", "headerText"})
        QVERIFY2(shown(h.item(name)), name);
    // The last card, reached by keys, is turned where it can be seen.
    moveTo(h, int(cells.size()) - 1);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    QVERIFY(h.game->cards().last().isFaceUp);
    qInfo("%s", qPrintable(where()));
}

VIEWS_TEST_MAIN(KeyboardPlayTest)
#include "tst_keyboardplay.moc"
