// The whole game built with AddressSanitizer, LeakSanitizer and
// UndefinedBehaviorSanitizer, played once through its real window: start,
// a solo game on the smallest board, the exported highscore page, Quit. Any
// sanitizer report, or an exit other than a clean 0, fails the test.
#include "X11Session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <functional>

namespace {

// One solid colour per pair, far apart, so that a face is known by one pixel.
const std::array<QRgb, 6> pairColours{qRgb(230, 25, 75), qRgb(60, 180, 75), qRgb(255, 225, 25),
                                      qRgb(0, 130, 200), qRgb(245, 130, 48), qRgb(145, 30, 180)};
constexpr int cardCount = 2 * int(pairColours.size()); // the 4 × 3 board
constexpr int headerHeight = 60;
constexpr int sidebarWidth = 236;

bool near(QRgb a, QRgb b, int tolerance)
{
    return qAbs(qRed(a) - qRed(b)) <= tolerance && qAbs(qGreen(a) - qGreen(b)) <= tolerance
        && qAbs(qBlue(a) - qBlue(b)) <= tolerance;
}

// Polls until the condition holds; a watchdog against hangs, not a timing.
bool waitFor(const std::function<bool()> &condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(25);
    }
    return true;
}

// Runs of indexes whose flag is set, as [first, last] pairs, at least minimum long.
QList<std::pair<int, int>> runs(const QList<bool> &occupied, int offset, int minimum)
{
    QList<std::pair<int, int>> out;
    int start = -1;
    for (int i = 0; i <= occupied.size(); ++i) {
        const bool on = i < occupied.size() && occupied[i];
        if (on && start < 0)
            start = i;
        if (!on && start >= 0) {
            if (i - start >= minimum)
                out.append({offset + start, offset + i - 1});
            start = -1;
        }
    }
    return out;
}

// Lines of the game's output that a sanitizer wrote.
QStringList sanitizerReports(const QString &output)
{
    static const QRegularExpression report(QStringLiteral("Sanitizer|runtime error:"));
    QStringList lines;
    for (const QString &line : output.split(QLatin1Char('\n'))) {
        if (report.match(line).hasMatch())
            lines.append(line);
    }
    return lines;
}

} // namespace

class SanitizedGameTest : public QObject
{
    Q_OBJECT

    X11Session m_x;
    QTemporaryDir m_home;
    QTemporaryDir m_tools;
    QProcess m_game;
    Window m_window = 0;
    QList<QPoint> m_cardCentres;

    QString openedRecord() const { return m_tools.filePath(QStringLiteral("opened.txt")); }
    QString settingsFile() const { return m_home.filePath(QStringLiteral("config/Vendralo/Vendralo.ini")); }
    QString dataFile(const QString &name) const { return m_home.filePath(QStringLiteral("data/Vendralo/") + name); }
    int setting(const QString &key) const { return QSettings(settingsFile(), QSettings::IniFormat).value(key).toInt(); }

    static QString screenshotPath(const QString &name)
    {
        QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
        return QStringLiteral(SCREENSHOT_DIR "/") + name;
    }

    void saveScreenshot(const QString &name) const { m_x.grab(m_window).save(screenshotPath(name)); }

    // The pair colour a card shows in its middle, or -1 while it shows its back
    // (or is half turned).
    int faceOf(int card) const
    {
        const QImage shot = m_x.grab(m_window);
        const QPoint centre = m_cardCentres.value(card);
        if (!shot.rect().contains(centre))
            return -1;
        const QRgb pixel = shot.pixel(centre);
        for (int i = 0; i < int(pairColours.size()); ++i) {
            if (near(pixel, pairColours[i], 12))
                return i;
        }
        return -1;
    }

    // The centres of the cards on the board, row by row, from the gaps between
    // them; empty until the whole board is drawn.
    QList<QPoint> findCards() const
    {
        const QImage shot = m_x.grab(m_window);
        if (shot.isNull())
            return {};
        const QRect area = QRect(sidebarWidth + 8, headerHeight + 8, shot.width() - sidebarWidth - 16,
                                 shot.height() - headerHeight - 16);
        const QRgb background = shot.pixel(shot.width() - 3, shot.height() - 3);
        QList<bool> columns(area.width(), false), rows(area.height(), false);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                if (!near(line[x], background, 8)) {
                    columns[x - area.left()] = true;
                    rows[y - area.top()] = true;
                }
            }
        }
        const auto columnRuns = runs(columns, area.left(), 40);
        const auto rowRuns = runs(rows, area.top(), 40);
        if (columnRuns.size() != 4 || rowRuns.size() != 3)
            return {};
        QList<QPoint> centres;
        for (const auto &row : rowRuns) {
            for (const auto &column : columnRuns)
                centres.append(QPoint((column.first + column.second) / 2, (row.first + row.second) / 2));
        }
        return centres;
    }

    // The push buttons of the sidebar, top to bottom: each is a frame whose top
    // and bottom edges are long lines of one colour at the same x.
    QList<QPoint> findSidebarButtons() const
    {
        const QImage shot = m_x.grab(m_window);
        if (shot.isNull())
            return {};
        const QRgb background = shot.pixel(sidebarWidth - 12, shot.height() - 3);
        struct Edge { int y, left, length; };
        QList<Edge> edges;
        for (int y = headerHeight; y < shot.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            for (int x = 4; x < sidebarWidth - 4;) {
                int end = x;
                while (end + 1 < sidebarWidth - 4 && line[end + 1] == line[x])
                    ++end;
                if (end - x + 1 >= 60 && !near(line[x], background, 40)) {
                    if (edges.isEmpty() || edges.last().y != y - 1 || edges.last().left != x)
                        edges.append({y, x, end - x + 1});
                    else
                        edges.last().y = y; // a thicker edge: keep its last row
                }
                x = end + 1;
            }
        }
        QList<QPoint> buttons;
        for (int i = 0; i + 1 < edges.size(); ++i) {
            const Edge &top = edges[i], &bottom = edges[i + 1];
            if (qAbs(top.left - bottom.left) <= 1 && qAbs(top.length - bottom.length) <= 2
                && bottom.y - top.y >= 12 && bottom.y - top.y <= 60) {
                buttons.append(QPoint(top.left + top.length / 2, (top.y + bottom.y) / 2));
                ++i;
            }
        }
        return buttons;
    }

    // Clicks the card and, unless the move ends the game, returns the pair
    // colour it shows once turned; -1 when it does not turn.
    int turn(int card, bool waitForFace = true)
    {
        m_x.click(m_window, m_cardCentres.at(card));
        int face = -1;
        if (waitForFace && !waitFor([&] { return (face = faceOf(card)) >= 0; }, 30000)) {
            saveScreenshot(QStringLiteral("card-did-not-turn.png"));
            return -1;
        }
        return face;
    }

    void stopProcess(QProcess &process)
    {
        if (process.state() == QProcess::NotRunning)
            return;
        process.terminate();
        if (!process.waitForFinished(15000))
            process.kill();
        process.waitForFinished(5000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        QVERIFY(m_tools.isValid());
        QString error;
        QVERIFY2(m_x.start(QSize(1920, 1200), true, &error), qPrintable(error));
        // No sound server: effects are decoded and not played, as on a machine
        // without a sound device. With PulseAudio's null sink, one exit in about
        // eight aborted inside libpulse's own mainloop thread (an assertion in
        // cleanup_io_events) while Qt Multimedia shut its connection down.
    }

    void cleanupTestCase()
    {
        stopProcess(m_game);
        // What the game said before a check above stopped the test.
        if (m_game.isOpen())
            fputs(m_game.readAll().constData(), stderr);
    }

    void playsExportsAndQuitsWithoutAReport()
    {
        // A new player (the home's folders are made here) on the smallest board,
        // one round, with a deck of solid colours from the Pictures folder that
        // the player has already let it read.
        QProcessEnvironment env = m_x.environmentFor(m_home.path());
        for (int i = 0; i < int(pairColours.size()); ++i) {
            QImage picture(64, 64, QImage::Format_RGB32);
            picture.fill(pairColours[i]);
            QVERIFY(picture.save(m_home.filePath(QStringLiteral("Pictures/colour-%1.png").arg(i))));
        }
        QDir().mkpath(QFileInfo(settingsFile()).path());
        {
            QSettings ini(settingsFile(), QSettings::IniFormat);
            ini.setValue(QStringLiteral("AmountCards"), 1);
            ini.setValue(QStringLiteral("AmountRounds"), 1);
            ini.setValue(QStringLiteral("CardDeck"), QStringLiteral("iPhoto"));
            ini.setValue(QStringLiteral("PicturesAccess"), QStringLiteral("authorized"));
        }

        // The page opens in a stand-in browser that only writes down what it was given.
        const QString opener = m_tools.filePath(QStringLiteral("xdg-open"));
        {
            QFile script(opener);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write("#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + openedRecord().toUtf8() + "'\n");
        }
        QVERIFY(QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                  | QFile::ReadOther | QFile::ExeOther));

        env.insert(QStringLiteral("PATH"), m_tools.path() + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
        env.insert(QStringLiteral("BROWSER"), opener);
        env.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON")); // as on a desktop without a screen reader
        // As scripts/run-tests sets them, and two more: libxkbcommon-x11 calls
        // strndup on names that end at their length, not at a zero, which
        // strict_string_checks takes for an overflow; and Qt's libraries have no
        // frame pointers, so only the slow unwinder gives leak stacks deep enough
        // for the suppressions to tell Qt's allocations from ours.
        env.insert(QStringLiteral("ASAN_OPTIONS"),
                   QStringLiteral("abort_on_error=1:detect_leaks=1:strict_string_checks=1:check_initialization_order=1"
                                  ":intercept_strndup=0:fast_unwind_on_malloc=0:handle_abort=1"));
        env.insert(QStringLiteral("LSAN_OPTIONS"),
                   QStringLiteral("suppressions=" LSAN_SUPPRESSIONS ":print_suppressions=0"));
        env.insert(QStringLiteral("UBSAN_OPTIONS"), QStringLiteral("print_stacktrace=1:halt_on_error=1"));
        m_game.setProcessEnvironment(env);
        m_game.setProcessChannelMode(QProcess::MergedChannels);
        m_game.start(QStringLiteral(VENDRALO_BINARY), {});
        QVERIFY2(m_game.waitForStarted(20000), qPrintable(m_game.errorString()));

        // Generous: the sanitized build starts slowly on a busy machine.
        const auto drawn = [&] {
            const QList<Window> windows = m_x.viewableWindowsOf(m_game.processId());
            if (windows.isEmpty() || !X11Session::hasContent(m_x.grab(windows.first())))
                return false;
            m_window = windows.first();
            return true;
        };
        QVERIFY2(waitFor(drawn, 120000), "the main window did not appear");
        QCOMPARE(m_x.windowSize(m_window), QSize(1100, 700));

        // The name field has the focus: a name and Return start the game.
        m_x.type(QStringLiteral("Ada\n"));
        QVERIFY(waitFor([&] { return setting(QStringLiteral("GameIsActive")) == 1; }, 30000));
        const bool dealt = waitFor([&] { return (m_cardCentres = findCards()).size() == cardCount; }, 60000);
        saveScreenshot(QStringLiteral("dealt.png"));
        QVERIFY2(dealt, "no 4 × 3 board appeared");

        // Play as someone with a perfect memory: every card is turned once
        // before any known pair is taken.
        QList<int> seen(cardCount, -1);
        QList<bool> matched(cardCount, false);
        int nextUnseen = 0;
        int pairsLeft = int(pairColours.size());
        const auto knownPartner = [&](int card) {
            for (int other = 0; other < cardCount; ++other) {
                if (other != card && !matched[other] && seen[other] >= 0 && seen[other] == seen[card])
                    return other;
            }
            return -1;
        };
        while (pairsLeft > 0) {
            int first = -1;
            for (int card = 0; card < cardCount && first < 0; ++card) {
                if (!matched[card] && seen[card] >= 0 && knownPartner(card) >= 0)
                    first = card;
            }
            if (first < 0)
                first = nextUnseen++;
            QVERIFY(first < cardCount);
            seen[first] = turn(first);
            QVERIFY2(seen[first] >= 0, qPrintable(QStringLiteral("card %1 did not turn").arg(first)));

            int second = knownPartner(first);
            if (second < 0)
                second = nextUnseen++;
            QVERIFY(second < cardCount);
            // The last pair ends the game, and the board goes away at once.
            const bool lastMove = pairsLeft == 1;
            const int face = turn(second, !lastMove);
            if (lastMove)
                break;
            QVERIFY2(face >= 0, qPrintable(QStringLiteral("card %1 did not turn").arg(second)));
            seen[second] = face;
            if (face == seen[first]) {
                matched[first] = matched[second] = true;
                --pairsLeft;
                continue;
            }
            // A miss: both turn back after a second; until then no card turns.
            QVERIFY2(waitFor([&] { return faceOf(first) < 0 && faceOf(second) < 0; }, 30000),
                     "the missed cards did not turn back");
        }

        QVERIFY2(waitFor([&] { return setting(QStringLiteral("GameIsActive")) == 0; }, 30000),
                 "the game did not end with its last pair");
        QVERIFY(waitFor([&] { return QFile::exists(dataFile(QStringLiteral("highscores.json"))); }, 10000));
        {
            QFile scores(dataFile(QStringLiteral("highscores.json")));
            QVERIFY(scores.open(QIODevice::ReadOnly));
            QVERIFY(scores.readAll().contains("\"Ada\""));
        }
        // The buttons move down as the lists fill: find them once the sidebar,
        // whose clock has stopped, stays the same for half a second.
        const QRect sidebar(0, headerHeight, sidebarWidth, m_x.windowSize(m_window).height() - headerHeight);
        QImage shown;
        QElapsedTimer unchanged;
        const auto settled = [&] {
            const QImage now = m_x.grab(m_window).copy(sidebar);
            if (now != shown) {
                shown = now;
                unchanged.restart();
            }
            return unchanged.elapsed() >= 500;
        };
        unchanged.start();
        QVERIFY2(waitFor(settled, 30000), "the sidebar did not settle after the game");
        saveScreenshot(QStringLiteral("finished.png"));

        // Export from the sidebar (below Reset): the page is written and handed to the browser.
        const QList<QPoint> buttons = findSidebarButtons();
        QVERIFY2(buttons.size() >= 2, "the sidebar's Reset and Export buttons were not found");
        m_x.click(m_window, buttons.at(1));
        const QString page = dataFile(QStringLiteral("highscores.html"));
        const auto opened = [&] {
            QFile record(openedRecord());
            return record.open(QIODevice::ReadOnly) && record.readAll().contains(page.toUtf8());
        };
        QVERIFY2(waitFor(opened, 30000), "the exported page was not handed to the browser");
        {
            QFile html(page);
            QVERIFY(html.open(QIODevice::ReadOnly));
            const QByteArray content = html.readAll();
            QVERIFY(content.startsWith("<!DOCTYPE html>"));
            QVERIFY(content.contains("Ada"));
        }
        QVERIFY(QFile::exists(dataFile(QStringLiteral("highscores.json"))));

        m_x.pressChord({QStringLiteral("Control_L"), QStringLiteral("q")});
        // LeakSanitizer's check at exit takes a while in a process this size.
        const bool ended = m_game.waitForFinished(120000);
        const QString output = QString::fromLocal8Bit(m_game.readAll());
        fputs(qPrintable(output), stderr);
        QVERIFY2(ended, "the game did not end on Ctrl+Q");
        const QStringList reports = sanitizerReports(output);
        QVERIFY2(reports.isEmpty(), qPrintable(reports.join(QLatin1Char('\n'))));
        QCOMPARE(m_game.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_game.exitCode(), 0);
        QCOMPARE(setting(QStringLiteral("GameIsActive")), 0);
    }
};

QTEST_GUILESS_MAIN(SanitizedGameTest)
#include "tst_sanitized_game.moc"
