#include "GameProcess.h"
#include "X11Session.h"

#include <QDir>
#include <QImage>
#include <QtTest>
#include <memory>

// Where the game's second windows open on a desktop: the statistics and the
// preferences window, opened with the main window's keys on a private X server
// of the row's size, with openbox placing windows as a desktop's manager does.
// Each opens whole on the screen, centred on it or over the main window.
class TestWindowPlacement : public QObject
{
    Q_OBJECT

    static QString screenshotPath(const QString &name)
    {
        QDir().mkpath(QStringLiteral(E2E_SCREENSHOT_DIR));
        return QStringLiteral(E2E_SCREENSHOT_DIR "/") + name;
    }

    // The window's frame once the window manager is done with it: three looks
    // in a row agree.
    static QRect steadyFrame(const X11Session &x, Window window)
    {
        QRect last = x.frameGeometry(window);
        int same = 0;
        const bool steady = QTest::qWaitFor(
            [&] {
                const QRect now = x.frameGeometry(window);
                same = now == last && now.isValid() ? same + 1 : 0;
                last = now;
                return same >= 3;
            },
            20000);
        [&] { QVERIFY2(steady, "the window's frame does not settle"); }();
        return last;
    }

    // How far the frame's centre may lie from where it belongs: the window's
    // own decoration (which a window placed before it is framed cannot know)
    // and a fiftieth of its size.
    static QSize slack(const X11Session &x, Window window, const QRect &frame)
    {
        const QSize decoration = frame.size() - x.windowSize(window);
        return decoration + QSize(frame.width() / 50 + 1, frame.height() / 50 + 1);
    }

    static bool near(const QPoint &a, const QPoint &b, const QSize &slack)
    {
        return std::abs(a.x() - b.x()) <= slack.width() && std::abs(a.y() - b.y()) <= slack.height();
    }

    static QString describe(const QRect &r)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    }

private slots:
    void opensCentredAndWholeOnTheScreen_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<bool>("dark");
        const QString statistics = QStringLiteral("Control_L i");
        const QString preferences = QStringLiteral("Control_L comma");
        QTest::newRow("statistics openbox 1366x768") << statistics << QSize(1366, 768) << false;
        QTest::newRow("statistics openbox 1366x768 dark") << statistics << QSize(1366, 768) << true;
        QTest::newRow("statistics openbox 1920x1080") << statistics << QSize(1920, 1080) << false;
        QTest::newRow("preferences openbox 1366x768") << preferences << QSize(1366, 768) << false;
    }

    // Opened, the window lies on the screen, centred on it or over the main
    // window; so it does when opened again after it was closed, or moved partly
    // off the screen and closed, and with the main window half off the screen.
    void opensCentredAndWholeOnTheScreen()
    {
        QFETCH(QString, keys);
        QFETCH(QSize, screenSize);
        QFETCH(bool, dark);
        const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-');
        X11Session x;
        QString error;
        QVERIFY2(x.start(screenSize, true, &error), qPrintable(error));
        auto run = startGame(x, QStringLiteral(VENDRALO_GAME), {}, [&](GameProcess &, QProcessEnvironment &env) {
            if (dark) {
                env.insert(QStringLiteral("QT_QPA_PLATFORMTHEME"), QStringLiteral("gtk3"));
                env.insert(QStringLiteral("GTK_THEME"), QStringLiteral("Adwaita:dark"));
            }
        });
        const Window main = drawnMainWindow(x, *run);
        QVERIFY(main);
        QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), main, 20000);
        const QRect screen(QPoint(0, 0), screenSize);
        const QRect mainFrame = steadyFrame(x, main);

        const QStringList chord = keys.split(u' ');
        x.pressChord(chord);
        const Window placedWindow = drawnOtherWindow(x, *run, main);
        QVERIFY(placedWindow);
        QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), placedWindow, 20000);
        const QRect placed = steadyFrame(x, placedWindow);
        const QSize tolerance = slack(x, placedWindow, placed);
        qInfo("screen %dx%d: main window %s, window %s", screenSize.width(), screenSize.height(),
              qPrintable(describe(mainFrame)), qPrintable(describe(placed)));
        QVERIFY(x.grab(x.rootWindow()).save(screenshotPath(QStringLiteral("placed-%1.png").arg(tag))));
        // Where a window belongs: whole on the screen, centred on it or over the main window.
        const auto checkPlaced = [&](const QRect &frame, const char *when) {
            QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1, the window leaves the screen: ")
                                                            .arg(QLatin1String(when))
                                                        + describe(frame)));
            QVERIFY2(near(frame.center(), screen.center(), tolerance) || near(frame.center(), mainFrame.center(), tolerance),
                     qPrintable(QStringLiteral("%1, the window is neither centred on the screen nor over the main window: ")
                                    .arg(QLatin1String(when))
                                + describe(frame)));
        };
        checkPlaced(placed, "opened");
        if (QTest::currentTestFailed())
            return;

        // Closing ends the X window; the next opening makes another.
        Window window = placedWindow;
        const auto reopen = [&] {
            x.pressChord({QStringLiteral("Escape")});
            QTRY_VERIFY_WITH_TIMEOUT(!x.isViewable(window), 20000);
            // The keys go to the main window, which has the keyboard again.
            QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), main, 20000);
            x.pressChord(chord);
            window = drawnOtherWindow(x, *run, main);
            QVERIFY(window);
            QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), window, 20000);
        };
        // Closed and opened again: where it was.
        reopen();
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(describe(steadyFrame(x, window)), describe(placed));

        // Left half outside the screen's right edge by the user, then closed:
        // opened again, it is back in its place.
        x.moveFrame(window, QPoint(screen.right() - placed.width() / 2, placed.y()));
        QTRY_VERIFY_WITH_TIMEOUT(!screen.contains(x.frameGeometry(window)), 20000);
        reopen();
        if (QTest::currentTestFailed())
            return;
        checkPlaced(steadyFrame(x, window), "moved away and opened again");
        if (QTest::currentTestFailed())
            return;

        // The main window half outside the screen's left edge: the window
        // still opens whole on the screen.
        x.pressChord({QStringLiteral("Escape")});
        QTRY_VERIFY_WITH_TIMEOUT(!x.isViewable(window), 20000);
        x.moveFrame(main, QPoint(-mainFrame.width() / 2, mainFrame.y()));
        QTRY_COMPARE_WITH_TIMEOUT(x.frameGeometry(main).x(), -mainFrame.width() / 2, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(x.activeWindow(), main, 20000);
        x.pressChord(chord);
        window = drawnOtherWindow(x, *run, main);
        QVERIFY(window);
        const QRect besideMain = steadyFrame(x, window);
        QVERIFY(x.grab(x.rootWindow()).save(screenshotPath(QStringLiteral("main-moved-%1.png").arg(tag))));
        qInfo("main window moved to %s: window %s", qPrintable(describe(x.frameGeometry(main))),
              qPrintable(describe(besideMain)));
        QVERIFY2(screen.contains(besideMain),
                 qPrintable(QStringLiteral("with the main window half outside, the window leaves the screen: ")
                            + describe(besideMain)));
    }
};

QTEST_GUILESS_MAIN(TestWindowPlacement)
#include "tst_windowplacement.moc"
