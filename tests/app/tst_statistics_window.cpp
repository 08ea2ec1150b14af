// The statistics window opened from the main window, in a real window drawn by
// Qt Quick's software renderer (what the game picks without a graphics
// device): what a screen reader finds in it, how it follows the file, and its
// pictures in light and dark, saved in the build tree.
#include "DarkPalette.h"
#include "AppDelegate.h"
#include "AppFixture.h"
#include "HighscoreStore.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "Settings.h"
#include "StatisticsModel.h"
#include "TestServices.h"

#include <QAccessible>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>

// Runs the app against a highscore file of its own, opens the statistics by keyboard and compares
// what the window exposes with fixed sentences. A test builds an App, fills the file and settings
// if it needs them, launches, and then reads the window through the accessibility tree. Work that
// the app defers runs on the fixture's scheduler and worker, so a test has to run those before it
// reads names again. The picture test also counts pixels of known colours in a grabbed image,
// since the accessibility tree says nothing about what was painted.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

const QString fixturePath = QStringLiteral(VENDRALO_SOURCE_DIR "/tests/highscores/fixtures/statistics.json");

// Lives for one test, so the settings and the file written through env are made ready per test.
// Settings and the palette go in before launch(); the file may also change later, which one test
// relies on.
struct App : AppFixture
{
    App() : AppFixture({QStringLiteral("Cyberpunk")}) {}
    void useFixture()
    {
        // The folder may not exist before the first launch, and QFile::copy neither creates
        // folders nor overwrites, hence mkpath and remove first. A failed QVERIFY in here marks
        // the test as failed but leaves only this helper.
        QDir().mkpath(QFileInfo(env.highscoreFile()).path());
        QFile::remove(env.highscoreFile());
        QVERIFY(QFile::copy(fixturePath, env.highscoreFile()));
    }
    // Opens the statistics with the main window's shortcut.
    QQuickWindow *openStatistics()
    {
        QQuickWindow *main = delegate->window();
        main->requestActivate();
        // A key shortcut reaches only the active window, so the key waits for activation. Null
        // from here on means the window did not come up; callers check it before use.
        if (!QTest::qWaitForWindowActive(main))
            return nullptr;
        QTest::keyClick(main, Qt::Key_I, Qt::ControlModifier);
        QQuickWindow *window = delegate->statisticsWindow();
        if (!window || !QTest::qWaitForWindowExposed(window))
            return nullptr;
        // Runs what opening the window posted to the scheduler, so that callers can read the
        // figures at once.
        env.scheduler.runPosted();
        return window;
    }
};

// Isolates around names do not change what is said; the comparisons leave them out.
QString plain(QString text)
{
    // U+2068 and U+2069 are the Unicode marks that open and close an isolated run of text. They
    // are invisible but would make an exact comparison fail.
    return text.remove(QChar(0x2068)).remove(QChar(0x2069));
}

// Walks depth first, parent before children, so the order of names follows the tree and can be
// compared with indexOf. An invisible node loses only its own name; its children are still
// visited. The depth limit of 40 ends the recursion on an unexpectedly deep tree.
void collect(QAccessibleInterface *node, QStringList &names, int depth = 0)
{
    if (!node || depth > 40)
        return;
    if (!node->state().invisible && !node->text(QAccessible::Name).isEmpty())
        names.append(plain(node->text(QAccessible::Name)));
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), names, depth + 1);
}

// What a screen reader finds in the window: every visible item's name.
QStringList spoken(QQuickWindow *window)
{
    QStringList names;
    collect(QAccessible::queryAccessibleInterface(window), names);
    return names;
}

// Returns the first visible match in the same parent-first order as collect, or null. With two
// charts in the window that is the one earlier in the tree.
QAccessibleInterface *findRole(QAccessibleInterface *node, QAccessible::Role role, int depth = 0)
{
    if (!node || depth > 40)
        return nullptr;
    if (node->role() == role && !node->state().invisible)
        return node;
    for (int i = 0; i < node->childCount(); ++i)
        if (QAccessibleInterface *found = findRole(node->child(i), role, depth + 1))
            return found;
    return nullptr;
}

// Returns the path so that the caller can print where the picture went. A second run writes over
// the picture of the same name.
QString saveShot(const QImage &image, const QString &name)
{
    const QString dir = QStringLiteral(STATISTICS_SCREENSHOT_DIR);
    QDir().mkpath(dir);
    const QString path = dir + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

// Pixels near colour c in the item's rectangle of the picture.
int pixelsNear(const QImage &image, const QQuickItem *item, QColor c)
{
    // Scene coordinates are used directly as pixel indices, which holds while the picture has one
    // pixel per scene unit. The loops also stop at the picture's edge, as an item may reach beyond
    // it.
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    int n = 0;
    for (int y = int(r.top()); y < int(r.bottom()) && y < image.height(); ++y)
        for (int x = int(r.left()); x < int(r.right()) && x < image.width(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The tolerance lets blended edge pixels count. A channel may differ by up to 23: for
            // the light blue 0, 122, 255 that accepts red 0 to 23, green 99 to 145 and blue 232 to
            // 255.
            if (qAbs(p.red() - c.red()) < 24 && qAbs(p.green() - c.green()) < 24 && qAbs(p.blue() - c.blue()) < 24)
                ++n;
        }
    return n;
}

const QString fixtureTimeChart =
    QStringLiteral("Chart of your times on 4 × 3: 30 games, best 01:04, trend improving by 10 s over the last 10");

} // namespace

// Qt Test calls the private slots by name in this order. A slot ending in _data supplies the rows
// for the slot of the same name without the ending, so the two must be renamed together.
class TestStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixtureFiguresAreSpoken();
    void menuEntryOpensTheWindow();
    void emptyAndOneGameSayItInsteadOfAChart_data();
    void emptyAndOneGameSayItInsteadOfAChart();
    void storedGameAndResetUpdateTheOpenWindow();
    void anotherProcessWritingTheFileUpdatesTheWindow();
    void screenshotsInLightAndDark_data();
    void screenshotsInLightAndDark();
};

void TestStatisticsWindow::initTestCase()
{
    // No screen reader is running here to switch accessibility on, so the test does it before any
    // window exists.
    QAccessible::setActive(true);
}

void TestStatisticsWindow::fixtureFiguresAreSpoken()
{
    App app;
    app.useFixture();
    // Chosen before launch so that the window opens on 4 × 3, the board named in the expected
    // sentences.
    app.env.settings->setInteger(SettingsKeys::amountCards, 1);
    QVERIFY(app.launch());
    // Ben is player one here, so the pair must be told from Ben's side, with his points on the
    // left.
    app.delegate->game()->setPlayerOneName(QStringLiteral("Ben"));
    app.delegate->game()->setPlayerTwoName(QStringLiteral("Anna"));
    QQuickWindow *window = app.openStatistics();
    QVERIFY(window);
    QCOMPARE(window->title(), QStringLiteral("Statistics"));

    QStringList names = spoken(window);
    // The five results add up to the counts in Ben's sentence further down: 4 : 2 is the win, 3 :
    // 3 the draw, and 0 : 6 and 1 : 5 twice are the losses.
    for (const QString &expected :
         {QStringLiteral("Games played: 30"), QStringLiteral("Best time: 01:04"),
          QStringLiteral("Median of the last 20 games: 01:14"), QStringLiteral("Fewest failed attempts: 2"),
          fixtureTimeChart,
          QStringLiteral("Chart of your failed attempts on 4 × 3: 30 games, fewest 2, latest 3")})
        QVERIFY2(names.contains(expected), qPrintable(expected + QStringLiteral(" not in: ") + names.join(u'|')));
    // The current names' pair first, from the first name's side.
    const QString benFirst = QStringLiteral(
        "Ben vs Anna. Ben: 1 win, 3 losses, 1 draw. Last results: 0 : 6, 1 : 5, 3 : 3, 4 : 2, 1 : 5");
    // 4 : 2 is Carla's win, so 0 : 0 stands here for the loss while draws stay at 0. The outcome
    // therefore cannot be worked out from the points alone.
    const QString carla = QStringLiteral("Carla vs Dan. Carla: 1 win, 1 loss, 0 draws. Last results: 0 : 0, 4 : 2");
    // indexOf gives -1 for a missing name. The first condition catches a missing Ben, and the
    // second also fails when Carla is missing, since no index is below -1.
    QVERIFY2(names.indexOf(benFirst) >= 0 && names.indexOf(benFirst) < names.indexOf(carla),
             qPrintable(names.join(u'|')));

    // The selector offers the boards with games and takes the keyboard.
    QObject *selector = window->findChild<QObject *>(QStringLiteral("boardSelector"));
    QVERIFY(selector);
    // Order matters as well as content: the Down key below relies on 5 × 4 being the next entry.
    QCOMPARE(selector->property("model").toStringList(),
             QStringList({QStringLiteral("4 × 3, 1 round"), QStringLiteral("5 × 4, 2 rounds")}));
    // Focus may arrive some events after the window is exposed, so this waits instead of checking
    // once. The keys below go to whatever holds the focus.
    QTRY_VERIFY(selector->property("activeFocus").toBool());
    // Esc closes the open list first, and only then the window.
    QTest::keyClick(window, Qt::Key_Space);
    QObject *popup = qvariant_cast<QObject *>(selector->property("popup"));
    QVERIFY(popup);
    // Esc has to meet a fully open list, otherwise it could reach the window and close it.
    QTRY_VERIFY(popup->property("opened").toBool());
    QTest::keyClick(window, Qt::Key_Escape);
    // Waits for the list to be gone, not just closing, so that the Down key below goes to the
    // selector itself.
    QTRY_VERIFY(!popup->property("visible").toBool());
    QVERIFY(window->isVisible());
    QTest::keyClick(window, Qt::Key_Down);
    names = spoken(window);
    // With the list closed, Down moves the selection straight to the second board, and the figures
    // follow without another run of the scheduler.
    QVERIFY2(names.contains(QStringLiteral("Games played: 3")), qPrintable(names.join(u'|')));
    // With fewer than 20 games the sentence names the real number, here 3.
    QVERIFY(names.contains(QStringLiteral("Median of the last 3 games: 02:20")));
    QVERIFY(names.contains(QStringLiteral(
        "Chart of your times on 5 × 4, 2 rounds: 3 games, best 02:15, too few games for a trend")));

    // Tab reaches the chart, Esc closes the window.
    QTest::keyClick(window, Qt::Key_Tab);
    QAccessibleInterface *focused = findRole(QAccessible::queryAccessibleInterface(window), QAccessible::Chart);
    QVERIFY(focused);
    // Asks for focus through the accessibility state, so it covers both the tab order and what a
    // screen reader is told about it.
    QTRY_VERIFY(focused->state().focused);
    QTest::keyClick(window, Qt::Key_Escape);
    QTRY_VERIFY(!window->isVisible());
    // Closing the window must also switch the model off, not merely hide its figures.
    QVERIFY(!app.delegate->statistics()->isActive());

    // Opened again it shows the board set now, not the one chosen before.
    window = app.openStatistics();
    QVERIFY(window);
    QVERIFY(spoken(window).contains(QStringLiteral("Games played: 30")));
}

void TestStatisticsWindow::menuEntryOpensTheWindow()
{
    App app;
    QQuickWindow *main = app.launch();
    QVERIFY(main);
    QVERIFY(QTest::qWaitForWindowActive(main));
    QTest::keyClick(main, Qt::Key_F10);
    QObject *menu = main->findChild<QObject *>(QStringLiteral("appMenu"));
    QVERIFY(menu);
    // The arrow keys count entries from the top, so they must not be sent before the menu is open.
    QTRY_VERIFY(menu->property("opened").toBool());
    // New game, Preferences, then Statistics.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(main, Qt::Key_Down);
    // Three steps down land on the third entry. A new entry above Statistics changes the count in
    // the loop.
    QTest::keyClick(main, Qt::Key_Return);
    QVERIFY(app.delegate->statisticsWindow());
    QVERIFY(QTest::qWaitForWindowExposed(app.delegate->statisticsWindow()));
    QVERIFY(app.delegate->statistics()->isActive());
    // Opened through the menu, the test does not go through openStatistics and its runPosted; the
    // model has to be ready all the same.
    QVERIFY(app.delegate->statistics()->isReady());
}

void TestStatisticsWindow::emptyAndOneGameSayItInsteadOfAChart_data()
{
    QTest::addColumn<int>("games");
    QTest::addColumn<QString>("note");
    QTest::newRow("no file") << 0 << QStringLiteral("No solo games on 4 × 3 yet.");
    QTest::newRow("one game") << 1
                              << QStringLiteral("One game on 4 × 3 so far: 01:01 with 1 failed attempt. "
                                                "The chart starts with the second game.");
}

void TestStatisticsWindow::emptyAndOneGameSayItInsteadOfAChart()
{
    QFETCH(int, games);
    QFETCH(QString, note);
    App app;
    if (games > 0) {
        QVERIFY(app.launch());
        // 61 seconds and 1 failed attempt become the "01:01 with 1 failed attempt" of the row's
        // note. Result and name must be set before storeSolo, which stores them.
        MemoryGameInternals::setResult(*app.delegate->game(), 61, 1);
        app.delegate->game()->setPlayerName(QStringLiteral("Mia"));
        MemoryGameInternals::storeSolo(*app.delegate->game());
    } else {
        QVERIFY(app.launch());
    }
    QQuickWindow *window = app.openStatistics();
    QVERIFY(window);
    const QStringList names = spoken(window);
    QVERIFY2(names.contains(note), qPrintable(names.join(u'|')));
    QVERIFY(names.contains(QStringLiteral("No 1 vs 1 games yet.")));
    // Compares both ways: the line must be there for one game and must be absent for none.
    QCOMPARE(names.contains(QStringLiteral("Games played: 1")), games == 1);
    // The note already tells the single time, so the separate figure has to stay away.
    QVERIFY(!names.contains(QStringLiteral("Best time: 01:01")));
    QVERIFY(!findRole(QAccessible::queryAccessibleInterface(window), QAccessible::Chart));
    // findChild also finds hidden items. The chart therefore exists in the window all along and is
    // only not shown, which is why it is missing from the accessibility tree above.
    auto *chart = window->findChild<QQuickItem *>(QStringLiteral("timeChart"));
    QVERIFY(chart);
    QVERIFY(!chart->isVisible());
    qInfo("saved %s", qPrintable(saveShot(window->grabWindow(), QStringLiteral("statistics-%1-games").arg(games))));
}

void TestStatisticsWindow::storedGameAndResetUpdateTheOpenWindow()
{
    App app;
    app.useFixture();
    app.env.settings->setInteger(SettingsKeys::amountCards, 1);
    QVERIFY(app.launch());
    MemoryGame &game = *app.delegate->game();
    QQuickWindow *window = app.openStatistics();
    QVERIFY(window);
    QVERIFY(spoken(window).contains(QStringLiteral("Games played: 30")));

    // The worker holds the store: the window keeps what it shows until the file has the game.
    app.env.worker.hold();
    game.setPlayerName(QStringLiteral("Mia"));
    // Beats the fixture on both counts: 50 seconds against 64 and 1 failed attempt against 2. Both
    // best figures must change along with the number of games.
    MemoryGameInternals::setResult(game, 50, 1);
    MemoryGameInternals::storeSolo(game);
    app.env.scheduler.runPosted();
    QVERIFY(spoken(window).contains(QStringLiteral("Games played: 30")));
    app.env.worker.hold(false);
    // The steps alternate because each side can hand work to the other: the worker first, then
    // what it posted, then the worker again for anything those calls queued.
    app.env.worker.runAll();
    app.env.scheduler.runPosted();
    app.env.worker.runAll();
    QStringList names = spoken(window);
    QVERIFY2(names.contains(QStringLiteral("Games played: 31")), qPrintable(names.join(u'|')));
    QVERIFY(names.contains(QStringLiteral("Best time: 00:50")));
    QVERIFY(names.contains(QStringLiteral("Fewest failed attempts: 1")));

    // A reset: the read comes after the file is gone.
    game.resetHighscores();
    // The worker is no longer held, so running the posted calls is enough here.
    app.env.scheduler.runPosted();
    names = spoken(window);
    QVERIFY2(names.contains(QStringLiteral("No solo games on 4 × 3 yet.")), qPrintable(names.join(u'|')));
    QVERIFY(names.contains(QStringLiteral("No 1 vs 1 games yet.")));
}

void TestStatisticsWindow::anotherProcessWritingTheFileUpdatesTheWindow()
{
    App app;
    app.env.settings->setInteger(SettingsKeys::amountCards, 1);
    QVERIFY(app.launch());
    QQuickWindow *window = app.openStatistics();
    QVERIFY(window);
    // Makes sure that the window has read the missing file before the file appears; otherwise the
    // final check could pass on the first read.
    QVERIFY(spoken(window).contains(QStringLiteral("No solo games on 4 × 3 yet.")));
    // Another game process stores: only the file tells.
    app.useFixture();
    // The watch reports on the event loop, the read waits for a pause on the clock.
    QTRY_VERIFY(app.env.scheduler.pendingCount() > 0);
    // Moves the scheduler's clock past the pause instead of sleeping through it.
    app.env.scheduler.advance(200);
    QStringList names = spoken(window);
    QVERIFY2(names.contains(QStringLiteral("Games played: 30")), qPrintable(names.join(u'|')));
}

void TestStatisticsWindow::screenshotsInLightAndDark_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QLocale::Language>("language");
    QTest::addColumn<int>("manyGames"); // 0: the fixture
    QTest::newRow("light") << false << QSize(820, 680) << QLocale::English << 0;
    QTest::newRow("dark") << true << QSize(820, 680) << QLocale::English << 0;
    QTest::newRow("light, small") << false << QSize(560, 600) << QLocale::English << 0;
    // Longer words than English, in the smallest window.
    QTest::newRow("dark, smallest, German") << true << QSize(520, 600) << QLocale::German << 0;
    // More games than the chart has points: each point a run of games.
    QTest::newRow("light, 5000 games") << false << QSize(820, 680) << QLocale::English << 5000;
}

void TestStatisticsWindow::screenshotsInLightAndDark()
{
    QFETCH(bool, dark);
    QFETCH(QSize, size);
    QFETCH(QLocale::Language, language);
    QFETCH(int, manyGames);
    Localization::install(QLocale(language));
    // Scope guards run even when a failed check returns early, so a German row cannot change the
    // language for later ones. The App is declared after both guards and is therefore destroyed
    // before language and palette are put back.
    const auto english = qScopeGuard([] { Localization::install(QLocale(QLocale::English, QLocale::UnitedStates)); });
    const QPalette original = QGuiApplication::palette();
    const auto restore = qScopeGuard([original] { QGuiApplication::setPalette(original); });
    // Light rows keep the palette the run started with, so they expect that one to be light.
    if (dark) {
        QGuiApplication::setPalette(darkPalette());
    }
    App app;
    app.useFixture();
    if (manyGames > 0) {
        // Slowly faster, with a spread of a minute, and now and then a bad game.
        QList<HighscoreEntry> games;
        for (int i = 0; i < manyGames; ++i) {
            HighscoreEntry e;
            e.gameMode = QStringLiteral("solo");
            e.playerName = QStringLiteral("Mia");
            // Multiplies before dividing, as i / manyGames alone would always be 0. With 5000
            // games the first takes 150 + 0 + 200 = 350 seconds and the last 150 - 79 + 11 = 82.
            // The remainder by 61 gives the spread of 0 to 60 without random numbers, so pictures
            // stay comparable.
            e.elapsedSeconds = 150 - i * 80 / manyGames + (i * 37 % 61) + (i % 97 == 0 ? 200 : 0);
            // Falls from 12 towards 5 with 0 to 4 added: 12 for the first game, 12 - 7 + 4 = 9 for
            // the last of 5000. It does not drop below 5.
            e.failedAttempts = 12 - i * 8 / manyGames + i % 5;
            games.append(e);
        }
        // Written before launch, in place of the fixture: the count checked further down is
        // manyGames, without the fixture's 30.
        QVERIFY(HighscoreStore(app.env.supportDir()).write(games));
    }
    app.env.settings->setInteger(SettingsKeys::amountCards, 1);
    QVERIFY(app.launch());
    app.delegate->game()->setPlayerOneName(QStringLiteral("Anna"));
    app.delegate->game()->setPlayerTwoName(QStringLiteral("Ben"));
    QQuickWindow *window = app.openStatistics();
    QVERIFY(window);
    window->resize(size);
    auto *chart = window->findChild<QQuickItem *>(QStringLiteral("timeChart"));
    QVERIFY(chart);
    QTRY_COMPARE(window->contentItem()->width(), qreal(size.width()));
    // The layout follows the resize later than the window does. At 820 wide the chart must be over
    // 760 before a picture is worth taking.
    QTRY_VERIFY(chart->width() > size.width() - 60);
    // Light and dark variants differ by at most 10 in a channel, which is within the tolerance of
    // pixelsNear. These colours show that something was drawn; the background check tells the
    // themes apart.
    const QColor blue = dark ? QColor(0x0a, 0x84, 0xff) : QColor(0x00, 0x7a, 0xff);
    const QColor red = dark ? QColor(0xff, 0x45, 0x3a) : QColor(0xff, 0x3b, 0x30);
    auto *failures = window->findChild<QQuickItem *>(QStringLiteral("failuresChart"));
    QVERIFY(failures);
    // The canvases paint on a thread of their own, for a later frame.
    QImage image;
    // The comma expression grabs a new picture on each try and keeps the one that passed, so the
    // checks below look at a finished painting.
    QTRY_VERIFY((image = window->grabWindow(),
                 pixelsNear(image, chart, blue) > 200 && pixelsNear(image, failures, red) > 20));
    // Gives names such as statistics-dark-520x600-de or statistics-light-820x680-en-5000-games.
    // Each row needs a name of its own, or one picture would replace another.
    const QString name = QStringLiteral("statistics-%1-%2x%3-%4%5")
                             .arg(dark ? QStringLiteral("dark") : QStringLiteral("light"))
                             .arg(size.width())
                             .arg(size.height())
                             .arg(QLocale(language).name().left(2))
                             .arg(manyGames > 0 ? QStringLiteral("-%1-games").arg(manyGames) : QString());
    if (manyGames > 0) {
        QCOMPARE(app.delegate->statistics()->gamesPlayed(), manyGames);
        // All 5000 games count, but the chart is cut to its fixed number of points. The last point
        // must still stand at game 5000, so that the newest game ends the line.
        QCOMPARE(app.delegate->statistics()->chartGames().size(), Statistics::defaultChartPoints);
        QCOMPARE(app.delegate->statistics()->chartGames().last(), qreal(manyGames));
    }
    // Saved before the remaining checks, so the picture is there to look at when one of them
    // fails.
    qInfo("saved %s", qPrintable(saveShot(image, name)));

    // The background follows the palette; the line of times is drawn in the
    // theme's blue, the newest game in its red, whatever the renderer's fonts.
    const QColor background = image.pixelColor(4, 4);
    // Lightness runs from 0 to 255, and 128 splits it in the middle. The pixel at 4, 4 lies in the
    // window's margin, away from text and charts.
    QCOMPARE(background.lightness() < 128, dark);
    // The wait above looked for red only in the chart of failures, so the time chart's newest game
    // is checked here.
    QVERIFY2(pixelsNear(image, chart, red) > 20, qPrintable(name));
    // The chart and the button keep inside the window at every size.
    QVERIFY(chart->mapRectToScene(QRectF(0, 0, chart->width(), chart->height())).right() <= size.width());
    auto *close = window->findChild<QQuickItem *>(QStringLiteral("closeButton"));
    QVERIFY(close);
    const QRectF closeRect = close->mapRectToScene(QRectF(0, 0, close->width(), close->height()));
    QVERIFY(closeRect.right() <= size.width() && closeRect.bottom() <= size.height());
}

int main(int argc, char *argv[])
{
    // The renderer the game picks without a graphics device.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    // The expected sentences are English, so the language must not depend on the machine running
    // the test.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    TestStatisticsWindow test;
    // The number of failed tests becomes the exit code, 0 when all passed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_statistics_window.moc"
