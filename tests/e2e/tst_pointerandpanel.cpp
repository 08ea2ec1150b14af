#include "GameProcess.h"
#include "X11Session.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// The build tree's game under openbox, driven as a player drives it: the real
// pointer over the menu button, and the deck pop-up of a Pictures folder with
// many albums.
class TestPointerAndPanel : public QObject
{
    Q_OBJECT

    using Run = GameProcess;

    X11Session m_x;

    std::unique_ptr<Run> launch(const QMap<QString, QVariant> &settings,
                                const std::function<void(const QString &pictures)> &fillPictures = {})
    {
        return startGame(m_x, QStringLiteral(VENDRALO_GAME), settings, [&](GameProcess &run, QProcessEnvironment &) {
            if (fillPictures)
                fillPictures(run.home.path() + QStringLiteral("/Pictures"));
        });
    }

    // The main window once it is drawn and has the keyboard.
    Window mainWindow(Run &run)
    {
        const Window found = drawnMainWindow(m_x, run);
        if (found)
            [&] { QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), found, 20000); }();
        return found;
    }

    // The part of the window inside area, once three grabs in a row agree.
    QImage steadyGrab(Window window, const QRect &area)
    {
        QImage last = m_x.grab(window).copy(area);
        int same = 0;
        const bool steady = QTest::qWaitFor(
            [&] {
                const QImage now = m_x.grab(window).copy(area);
                same = now == last ? same + 1 : 0;
                last = now;
                return same >= 2;
            },
            20000);
        [&] { QVERIFY2(steady, "the window's picture does not settle"); }();
        return last;
    }

    // The bounding box of the pixels in which a and b differ, outside skip.
    static QRect difference(const QImage &a, const QImage &b, const QRect &skip = QRect())
    {
        QRect box;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
                if (a.pixel(x, y) != b.pixel(x, y) && !skip.contains(x, y))
                    box |= QRect(x, y, 1, 1);
            }
        }
        return box;
    }

    // The marked entry of an open list: the tallest band of rows filled for the
    // most part with the one bluish colour the style marks with. Invalid when none.
    static QRect highlightBand(const QImage &image)
    {
        QHash<QRgb, int> counts;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qBlue(p) > 150 && qBlue(p) > qRed(p) + 60)
                    ++counts[p];
            }
        }
        if (counts.isEmpty())
            return QRect();
        QRgb mark = counts.cbegin().key();
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() > counts.value(mark))
                mark = it.key();
        }
        QRect best;
        int runStart = -1;
        for (int y = 0; y <= image.height(); ++y) {
            int filled = 0;
            for (int x = 0; y < image.height() && x < image.width(); ++x)
                filled += image.pixel(x, y) == mark;
            if (filled > image.width() / 2) {
                if (runStart < 0)
                    runStart = y;
            } else if (runStart >= 0) {
                if (y - runStart > best.height())
                    best = QRect(0, runStart, image.width(), y - runStart);
                runStart = -1;
            }
        }
        return best.height() >= 10 ? best : QRect();
    }

    static QString screenshotPath(const QString &name)
    {
        QDir().mkpath(QStringLiteral(E2E_SCREENSHOT_DIR));
        return QStringLiteral(E2E_SCREENSHOT_DIR "/") + name;
    }

    void closeGame(Run &run, Window window)
    {
        m_x.requestClose(window);
        QVERIFY2(run.process.waitForFinished(20000), "the game did not end after its window was closed");
        QCOMPARE(run.process.exitCode(), 0);
    }

private slots:
    void initTestCase()
    {
        QString error;
        QVERIFY2(m_x.start(QSize(1920, 1200), true, &error), qPrintable(error));
    }

    // A player clicks the menu button at once, before its tooltip's delay is
    // over: the menu that opens is the one the keyboard opens, with no tooltip
    // showing up over its first entry once the delay is over.
    void menuOpenedByClickShowsNoTooltip()
    {
        auto run = launch({{QStringLiteral("AmountCards"), 1}});
        const Window window = mainWindow(*run);
        QVERIFY(window);
        // A game runs: its clock in the sidebar tells how much time the game's
        // own timers have seen, without the test counting time itself.
        m_x.type(QStringLiteral("Ada\n"));
        QTRY_COMPARE_WITH_TIMEOUT(run->setting(QStringLiteral("GameIsActive")).toInt(), 1, 20000);
        const QRect clock(0, 228, 236, 22); // below the player's name
        // The clock starts with the first card turned, by the keyboard, once
        // the cards are dealt.
        const QRect board(240, 60, 1100 - 240, 700 - 60);
        const QImage beforeDeal = m_x.grab(window).copy(board);
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(board) != beforeDeal, 20000);
        const QImage stopped = m_x.grab(window).copy(clock);
        m_x.pressChord({QStringLiteral("space")});
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(clock) != stopped, 20000);
        // The menu button's place in the window, and the corner the menu and the
        // tooltip can take: the sidebar above the clock, clear of the cards.
        const QRect button(6, 6, 30, 30);
        const QRect corner(0, 0, 236, 195);
        m_x.movePointer(window, QPoint(1090, 690)); // off the cards
        const QImage idle = steadyGrab(window, corner);

        // The reference: the menu as the keyboard opens it, the pointer far away.
        m_x.pressChord({QStringLiteral("F10")});
        QTRY_VERIFY_WITH_TIMEOUT(!difference(idle, m_x.grab(window).copy(corner)).isEmpty(), 20000);
        const QImage byKeyboard = steadyGrab(window, corner);
        const QRect menu = difference(idle, byKeyboard);
        QVERIFY2(menu.top() >= button.bottom(), "the menu covers its button");
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("menu-by-keyboard.png"))));
        m_x.pressChord({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(corner) == idle, 20000);

        // Resting on the button: the tooltip shows beside the button's hover look.
        m_x.movePointer(window, button.center());
        QRect tooltip;
        const auto tooltipShown = [&] {
            tooltip = difference(idle, m_x.grab(window).copy(corner), button);
            return !tooltip.isEmpty();
        };
        QTRY_VERIFY_WITH_TIMEOUT(tooltipShown(), 20000);
        const QImage hovered = steadyGrab(window, corner);
        tooltip = difference(idle, hovered, button);
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("menu-button-tooltip.png"))));
        QVERIFY2(tooltip.intersects(menu), "the tooltip does not lie where the menu opens: the check shows nothing");

        // Away, and back with a click at once, before the tooltip's delay is over.
        m_x.movePointer(window, QPoint(1090, 690));
        QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(window).copy(corner) == idle, 20000);
        m_x.click(window, button.center());
        const QRect watched = menu | tooltip;
        const QRect buttonInWatched = button.translated(-watched.topLeft());
        QTRY_VERIFY_WITH_TIMEOUT(!difference(idle.copy(watched), m_x.grab(window).copy(watched), buttonInWatched)
                                      .intersected(menu.translated(-watched.topLeft()))
                                      .isEmpty(),
                                 20000); // the menu is open
        // The tooltip's delay is over once the game's clock has moved on twice.
        QImage seen = m_x.grab(window).copy(clock);
        int ticks = 0;
        const bool ticked = QTest::qWaitFor(
            [&] {
                const QImage now = m_x.grab(window).copy(clock);
                if (now != seen) {
                    seen = now;
                    ++ticks;
                }
                return ticks >= 2;
            },
            20000);
        QVERIFY2(ticked, "the game's clock does not run");

        // Outside the button itself, everything as the keyboard's menu.
        QRect stillDifferent;
        const auto asByKeyboard = [&] {
            const QImage now = m_x.grab(window).copy(corner);
            stillDifferent = difference(now.copy(watched), byKeyboard.copy(watched), buttonInWatched);
            return stillDifferent.isEmpty();
        };
        const bool same = QTest::qWaitFor(asByKeyboard, 20000);
        QVERIFY(m_x.grab(window).save(screenshotPath(QStringLiteral("menu-by-click.png"))));
        QVERIFY2(same, qPrintable(QStringLiteral("by click, the menu differs from the keyboard's at %1,%2 %3x%4")
                                     .arg(stillDifferent.x() + watched.x())
                                     .arg(stillDifferent.y() + watched.y())
                                     .arg(stillDifferent.width())
                                     .arg(stillDifferent.height())));
        m_x.pressChord({QStringLiteral("Escape")});
        closeGame(*run, window);
    }

    void deckPopUp_data()
    {
        QTest::addColumn<int>("albums");
        QTest::addColumn<bool>("grows");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no albums") << 0 << false << QStringLiteral("iPhoto");
        QTest::newRow("forty albums") << 40 << true << QStringLiteral("iPhoto: Album 40");
    }

    // The deck pop-up of a Pictures folder with no albums fits in the
    // preferences window; with forty, the window grows below the drop-down
    // while the list is open, stays on the screen, and the list scrolls. The
    // last entry can be chosen from the keyboard and is stored.
    void deckPopUp()
    {
        QFETCH(int, albums);
        QFETCH(bool, grows);
        QFETCH(QString, stored);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        const auto fill = [&](const QString &pictures) {
            QImage picture(64, 64, QImage::Format_RGB32);
            for (int i = 1; i <= albums; ++i) {
                const QString folder = QStringLiteral("%1/Album %2").arg(pictures).arg(i, 2, 10, QLatin1Char('0'));
                QDir().mkpath(folder);
                picture.fill(QColor::fromHsv(i * 8, 200, 220));
                picture.save(folder + QStringLiteral("/picture.png"));
            }
        };
        auto run = launch({{QStringLiteral("AmountCards"), 1}, {QStringLiteral("PicturesAccess"), QStringLiteral("authorized")}},
                          fill);
        const Window window = mainWindow(*run);
        QVERIFY(window);
        m_x.pressChord({QStringLiteral("Control_L"), QStringLiteral("comma")});
        const Window panel = drawnOtherWindow(m_x, *run, window);
        QVERIFY(panel);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.activeWindow(), panel, 20000);
        const QSize size = m_x.windowSize(panel);
        const QRect whole(QPoint(0, 0), size);
        const QImage closed = steadyGrab(panel, whole);
        QVERIFY(closed.save(screenshotPath(QStringLiteral("preferences-%1.png").arg(tag))));

        // The pointer in the screen's corner, away from the list: an entry under
        // it would take the mark.
        m_x.movePointer(panel, QPoint(1915, 1195) - m_x.screenPosition(panel));
        // The rounds stepper has the focus: Tab past the board stepper to the
        // deck's drop-down and open it.
        for (int i = 0; i < 2; ++i)
            m_x.pressChord({QStringLiteral("Tab")});
        m_x.pressChord({QStringLiteral("space")});
        if (grows) {
            // Below the drop-down the list gets its full room (480), more than the
            // controls under it take.
            QTRY_VERIFY_WITH_TIMEOUT(m_x.windowSize(panel).height() >= size.height() + 200, 20000);
        } else {
            // Open: the list of five entries covers the controls below the drop-down.
            QTRY_VERIFY_WITH_TIMEOUT(difference(closed, m_x.grab(panel)).height() > 120, 20000);
            QCOMPARE(m_x.windowSize(panel), size);
        }
        const QSize grown = m_x.windowSize(panel);
        QCOMPARE(grown.width(), size.width());
        const QRect all(QPoint(0, 0), grown);
        // Drawn in the window's new size (a loaded machine draws late): the
        // entry in force is marked, right below the drop-down.
        QTRY_VERIFY2_WITH_TIMEOUT(highlightBand(m_x.grab(panel).copy(all)).isValid(),
                                  "no marked entry in the open list", 20000);
        const QImage top = steadyGrab(panel, all);
        QVERIFY(top.save(screenshotPath(QStringLiteral("deck-pop-up-top-%1.png").arg(tag))));
        const QRect screen(0, 0, 1920, 1200);
        QVERIFY2(screen.contains(m_x.frameGeometry(panel)), "the preferences window leaves the screen");
        const QRect first = highlightBand(top);
        QVERIFY2(first.isValid() && first.top() < size.height(), "no marked entry at the top of the list");

        // The wheel scrolls the list: its first entries move.
        if (grows) {
            const QPoint inList(grown.width() / 2, (size.height() + grown.height()) / 2);
            m_x.movePointer(panel, inList);
            const QRect listTop(0, first.top(), grown.width(), 3 * first.height());
            const QImage pointed = steadyGrab(panel, listTop);
            m_x.wheel(-3);
            QTRY_VERIFY_WITH_TIMEOUT(m_x.grab(panel).copy(listTop) != pointed, 20000);
            QVERIFY(steadyGrab(panel, all).save(screenshotPath(QStringLiteral("deck-pop-up-wheel-%1.png").arg(tag))));
        }
        // The pointer off the list, whose entry under it would take the mark.
        m_x.movePointer(panel, QPoint(8, grown.height() - 8));

        // End marks the last entry and shows it, at the bottom of the list.
        m_x.pressChord({QStringLiteral("End")});
        QRect last;
        const auto lastShown = [&] {
            last = highlightBand(m_x.grab(panel).copy(all));
            return last.isValid() && last.top() > first.top() + 3 * first.height()
                && (!grows || last.top() > grown.height() * 3 / 4);
        };
        QTRY_VERIFY_WITH_TIMEOUT(lastShown(), 20000);
        QVERIFY(steadyGrab(panel, all).save(screenshotPath(QStringLiteral("deck-pop-up-bottom-%1.png").arg(tag))));
        QVERIFY(screen.contains(m_x.frameGeometry(panel)));

        // Return chooses it; the pop-up closes and the window is as small as before.
        m_x.pressChord({QStringLiteral("Return")});
        QTRY_COMPARE_WITH_TIMEOUT(run->setting(QStringLiteral("CardDeck")).toString(), stored, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(m_x.windowSize(panel), size, 20000);
        QVERIFY(steadyGrab(panel, whole).save(screenshotPath(QStringLiteral("preferences-last-entry-%1.png").arg(tag))));
        qInfo("%d albums: preferences %dx%d, %dx%d with the deck pop-up open", albums, size.width(), size.height(),
              grown.width(), grown.height());
        closeGame(*run, window);
    }
};

QTEST_GUILESS_MAIN(TestPointerAndPanel)
#include "tst_pointerandpanel.moc"
