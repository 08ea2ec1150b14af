// Plays the real game on a private X server and takes the software centre's
// screenshots: the first screen with its choices and a name typed, a solo board
// in the middle of a game with a pair celebrated, the summary at a round's end,
// the end card of a 1 vs 1 game and the preferences. Cards are found by looking
// at them, as a player would: each turned card's picture is remembered and its
// partner turned later.
#include "X11Session.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>
#include <functional>
#include <optional>

namespace {

// Thrown so that the game and the X server are ended on the way out.
struct Failure
{
    QString why;
};

[[noreturn]] void fail(const QString &why)
{
    throw Failure{why};
}

void pause(int ms)
{
    QThread::msleep(ms);
}

bool waitFor(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < timeoutMs) {
        if (done())
            return true;
        QThread::msleep(50);
    }
    return done();
}

// The board of 4 × 3 cards at a content size of 1100 × 700, in points:
// the first card's centre and the distance between neighbours.
constexpr int columns = 4;
constexpr int cardCount = 12;
const QPoint firstCentre(388, 191);
constexpr int cardStep = 187;
constexpr int pictureSide = 110; // a square inside the card, clear of its frame and focus ring
// "Two players" on the start panel, in points.
const QPoint twoPlayersChoice(776, 173);

// The smallest board with the Cyberpunk deck, silent and in a window.
void writeSettings(const QString &home, int rounds)
{
    QDir().mkpath(home + QStringLiteral("/config/Vendralo"));
    QSettings ini(home + QStringLiteral("/config/Vendralo/Vendralo.ini"), QSettings::IniFormat);
    ini.setValue(QStringLiteral("AmountCards"), 1);
    ini.setValue(QStringLiteral("AmountRounds"), rounds);
    ini.setValue(QStringLiteral("CardDeck"), QStringLiteral("Cyberpunk"));
    ini.setValue(QStringLiteral("PlaySounds"), 0);
    ini.setValue(QStringLiteral("LaunchInFullscreen"), 0);
}

class Game
{
public:
    // In a home of its own with these rounds, at the scale.
    Game(X11Session &x, const QString &binary, double scale, int rounds = 1)
        : m_x(x), m_scale(scale)
    {
        writeSettings(m_home.path(), rounds);
        QProcessEnvironment env = x.environmentFor(m_home.path());
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedChannels);
        m_process.start(binary, {});
        if (!waitFor([&] {
                const QList<Window> windows = x.viewableWindowsOf(m_process.processId());
                if (windows.isEmpty() || !X11Session::hasContent(x.grab(windows.first())))
                    return false;
                m_window = windows.first();
                return true;
            }, 60000))
            fail(QStringLiteral("the main window did not appear"));
        pause(1500); // the start panel's text cursor blinks: no waiting for rest here
    }

    ~Game()
    {
        m_x.requestClose(m_window);
        if (!m_process.waitForFinished(15000))
            m_process.kill();
        m_process.waitForFinished(5000);
    }

    Window window() const { return m_window; }
    qint64 pid() const { return m_process.processId(); }
    QPoint at(QPoint points) const { return QPoint(qRound(points.x() * m_scale), qRound(points.y() * m_scale)); }

    // Waits until the board (right of the sidebar, whose clock runs on) has
    // not changed for quietMs; false when it did not come to rest in time.
    bool settle(int quietMs, int timeoutMs = 30000)
    {
        const QRect board(at(QPoint(240, 0)), at(QPoint(1100, 700)));
        QImage shown = m_x.grab(m_window).copy(board);
        QElapsedTimer unchanged;
        unchanged.start();
        return waitFor([&] {
                const QImage now = m_x.grab(m_window).copy(board);
                if (now != shown) {
                    shown = now;
                    unchanged.restart();
                }
                return unchanged.elapsed() >= quietMs;
            }, timeoutMs);
    }

    void mustSettle(int quietMs)
    {
        if (!settle(quietMs))
            fail(QStringLiteral("the board did not come to rest"));
    }

    QImage picture(int card) const
    {
        const QPoint centre = at(firstCentre + QPoint(card % columns, card / columns) * cardStep);
        const int side = qRound(pictureSide * m_scale);
        return m_x.grab(m_window).copy(centre.x() - side / 2, centre.y() - side / 2, side, side);
    }

    // Turns the card and returns its picture once it lies still.
    QImage turn(int card)
    {
        const QImage before = picture(card);
        if (m_back.isNull())
            m_back = before;
        m_x.click(m_window, at(firstCentre + QPoint(card % columns, card / columns) * cardStep));
        if (!waitFor([&] { return picture(card) != before; }, 20000))
            fail(QStringLiteral("card %1 did not turn").arg(card));
        // The last card of a round brings the summary or the end card, which need not rest.
        settle(600, 3000);
        return picture(card);
    }

    // Clicks the card without waiting for it to turn.
    void click(int card)
    {
        m_x.click(m_window, at(firstCentre + QPoint(card % columns, card / columns) * cardStep));
    }

    // What a face-down card shows.
    QImage back() const { return m_back; }

private:
    QTemporaryDir m_home;
    QImage m_back;
    X11Session &m_x;
    double m_scale;
    QProcess m_process;
    Window m_window = 0;
};

// How far two pictures are apart, per colour channel on average: two cards
// of one motif differ only where they sit on the pixel grid.
int distance(const QImage &a, const QImage &b)
{
    const QImage sa = a.scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    const QImage sb = b.scaled(12, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32);
    qint64 difference = 0;
    for (int y = 0; y < 12; ++y) {
        for (int x = 0; x < 12; ++x) {
            const QRgb p = sa.pixel(x, y), q = sb.pixel(x, y);
            difference += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    }
    return int(difference / (12 * 12 * 3));
}

bool samePicture(const QImage &a, const QImage &b)
{
    return distance(a, b) < 4;
}

// Moments of a game to take pictures of while it is played.
struct Moments
{
    // Half-way through a pair's celebration: the first move whose second card
    // is a known partner, once celebrateAfter pairs have been found. Called with false when the game
    // took the two for a miss after all: the moment is taken again later.
    std::function<void(bool pair)> celebrating;
    int celebrateAfter = 0;
    // Shortly after the board's last pair, instead of the long wait.
    std::function<void()> afterLastPair;
};

// Plays until pairs pairs are found, as a player with a perfect memory: the
// first card of a move is a new one, the second its known partner or a new one.
// Returns each move's outcome, true for a pair, in order.
QList<bool> play(Game &game, int pairs, const Moments &moments = {})
{
    QList<bool> moves;
    bool celebrated = false;
    QList<std::optional<QImage>> seen(cardCount);
    QList<bool> found(cardCount, false);
    QSet<std::pair<int, int>> misses; // looked alike to the comparison, but the game said no
    int foundPairs = 0;
    // The seen card most like image; only a close one unless closest is asked for.
    const auto partnerOf = [&](int card, const QImage &image, bool closest = false) -> int {
        int best = -1, bestDistance = 0;
        for (int other = 0; other < cardCount; ++other) {
            if (other == card || found[other] || !seen[other] || misses.contains({card, other}))
                continue;
            const int d = distance(*seen[other], image);
            if (best < 0 || d < bestDistance) {
                best = other;
                bestDistance = d;
            }
        }
        return closest || (best >= 0 && bestDistance < 4) ? best : -1;
    };
    const auto nextUnseen = [&](int except) {
        for (int card = 0; card < cardCount; ++card) {
            if (card != except && !found[card] && !seen[card])
                return card;
        }
        return -1;
    };
    // What the game made of the move: both cards still show their pictures
    // after a pair; a miss is remembered, so that the two are not tried again.
    const auto judge = [&](int first, int second) {
        const bool pair = !samePicture(game.picture(second), game.back()) && !samePicture(game.picture(first), game.back());
        moves.append(pair);
        if (pair) {
            found[first] = found[second] = true;
            ++foundPairs;
        } else {
            misses.insert({first, second});
            misses.insert({second, first});
        }
        return pair;
    };
    while (foundPairs < pairs) {
        if (moments.afterLastPair && foundPairs == cardCount / 2 - 1) {
            // The two cards left are the board's last pair; what follows comes
            // on the game's clock, so nothing waits for the board to rest.
            QList<int> left;
            for (int card = 0; card < cardCount; ++card) {
                if (!found[card])
                    left.append(card);
            }
            if (left.size() != 2)
                fail(QStringLiteral("the last pair is not two cards"));
            game.click(left.at(0));
            pause(700);
            game.click(left.at(1));
            pause(1200);
            moments.afterLastPair();
            found[left.at(0)] = found[left.at(1)] = true;
            ++foundPairs;
            moves.append(true);
            continue;
        }
        // A pair both of whose cards are known.
        int first = -1, second = -1;
        for (int card = 0; card < cardCount && first < 0; ++card) {
            if (!found[card] && seen[card] && partnerOf(card, *seen[card]) >= 0) {
                first = card;
                second = partnerOf(card, *seen[card]);
            }
        }
        bool knownPartner = true;
        if (first < 0) {
            first = nextUnseen(-1);
            for (int card = 0; card < cardCount && first < 0; ++card) {
                if (!found[card])
                    first = card; // all seen: the closest partner follows
            }
            if (first < 0)
                fail(QStringLiteral("no card left to turn"));
            seen[first] = game.turn(first);
            second = partnerOf(first, *seen[first]);
            knownPartner = second >= 0;
            if (second < 0)
                second = nextUnseen(first);
            if (second < 0) // all seen: the likeliest partner
                second = partnerOf(first, *seen[first], true);
        } else {
            game.turn(first);
        }
        if (knownPartner && moments.celebrating && !celebrated && foundPairs >= moments.celebrateAfter
            && foundPairs < cardCount / 2 - 1) {
            celebrated = true;
            // A known partner: the second card turns (450 ms), then both glow
            // and spark. Pictures alike to the comparison may still be two:
            // the game tells, and a miss is taken again at the next known pair.
            game.click(second);
            pause(700);
            moments.celebrating(true);
            game.mustSettle(1600);
            if (!judge(first, second)) {
                moments.celebrating(false);
                celebrated = false;
            }
            continue;
        }
        if (second < 0)
            fail(QStringLiteral("no second card left to turn"));
        seen[second] = game.turn(second);
        // The game tells: a miss turns back after a second, a pair stays. The
        // last pair brings the round's summary or the end card, which come and
        // go on the game's clock: no rest to wait for then.
        if (foundPairs == cardCount / 2 - 1)
            pause(2500);
        else
            game.mustSettle(1600);
        judge(first, second);
    }
    return moves;
}

void save(const QImage &image, const QString &file)
{
    // No alpha and the strongest compression: the software centre downloads them.
    if (!X11Session::hasContent(image) || !image.convertToFormat(QImage::Format_RGB888).save(file, "PNG", 0))
        fail(QStringLiteral("could not write %1").arg(file));
    std::printf("%s: %d x %d\n", qPrintable(file), image.width(), image.height());
}

} // namespace

int takeScreenshots(int argc, char *argv[]);

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    try {
        return takeScreenshots(argc, argv);
    } catch (const Failure &failure) {
        std::fprintf(stderr, "take-screenshots: %s\n", qPrintable(failure.why));
        return 1;
    }
}

int takeScreenshots(int argc, char *argv[])
{
    if (argc != 3)
        fail(QStringLiteral("usage: take-screenshots GAME OUTDIR"));
    const QString binary = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));

    X11Session x;
    QString error;
    if (!x.start(QSize(2400, 1600), true, &error))
        fail(error);

    // Where the pointer rests for a picture: the empty foot of the sidebar, so
    // that nothing shows a hover.
    const QPoint restingPointer(120, 680);
    {
        // Solo over two rounds: in the middle of the first a pair celebrated, the
        // rest face down; the summary at its end; after the second, the end card
        // closed and the first screen back, with the name and the new best time
        // on its board tile.
        Game game(x, binary, 1, 2);
        x.type(QStringLiteral("Ada\n"));
        game.mustSettle(1000);
        QImage celebration;
        Moments moments;
        moments.celebrateAfter = 2;
        moments.celebrating = [&](bool pair) {
            celebration = pair ? x.grab(game.window()) : QImage();
        };
        moments.afterLastPair = [&] {
            save(x.grab(game.window()), out.filePath(QStringLiteral("round-summary.png")));
        };
        play(game, 6, moments);
        if (celebration.isNull())
            fail(QStringLiteral("no pair was celebrated"));
        save(celebration, out.filePath(QStringLiteral("solo-game.png")));
        // The summary goes after a while; then the next board is dealt.
        pause(2000);
        game.mustSettle(1000);
        play(game, 6);
        // The end card over the finished board; Esc closes it.
        x.pressChord({QStringLiteral("Escape")});
        pause(1500);
        x.movePointer(game.window(), game.at(restingPointer));
        pause(800);
        save(x.grab(game.window()), out.filePath(QStringLiteral("first-screen.png")));
    }
    {
        // 1 vs 1 to the end: the end card over the finished board, both scores
        // and the winner on it.
        Game game(x, binary, 1);
        // "Two players" on the start panel, right of "Solo" at the top of the main area.
        x.click(game.window(), game.at(twoPlayersChoice));
        pause(1000);
        // The versus panel's first field takes the keyboard; Return starts.
        x.type(QStringLiteral("Ada"));
        x.pressChord({QStringLiteral("Tab")});
        x.type(QStringLiteral("Lin"));
        x.type(QStringLiteral("\n"));
        // A draw has no winner to show: "Play again" (Return) until one wins.
        for (int attempt = 1;; ++attempt) {
            pause(1000);
            game.mustSettle(1000);
            // A pair lets the player go on, a miss passes the turn; the first
            // name begins.
            int scores[2] = {0, 0}, player = 0;
            for (bool pair : play(game, 6)) {
                if (pair)
                    ++scores[player];
                else
                    player = 1 - player;
            }
            if (scores[0] != scores[1])
                break;
            if (attempt == 4)
                fail(QStringLiteral("four draws in a row"));
            x.pressChord({QStringLiteral("Return")});
        }
        x.movePointer(game.window(), game.at(restingPointer));
        pause(1500);
        save(x.grab(game.window()), out.filePath(QStringLiteral("versus-result.png")));
    }
    {
        // The preferences panel, at twice the size: it is small.
        Game game(x, binary, 2);
        x.pressChord({QStringLiteral("Control_L"), QStringLiteral("comma")});
        Window panel = 0;
        if (!waitFor([&] { return (panel = x.drawnWindowOf(game.pid(), game.window())) != 0; }, 20000))
            fail(QStringLiteral("the preferences did not open"));
        pause(1500); // drawn completely
        // The focused field's text cursor blinks: of a few pictures over more
        // than one blink, the lightest is the one without it.
        QImage lightest;
        qint64 lightness = -1;
        for (int i = 0; i < 6; ++i) {
            const QImage shown = x.grab(panel).convertToFormat(QImage::Format_RGB32);
            qint64 sum = 0;
            for (int y = 0; y < shown.height(); ++y) {
                const QRgb *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
                for (int column = 0; column < shown.width(); ++column)
                    sum += qGray(line[column]);
            }
            if (sum > lightness) {
                lightness = sum;
                lightest = shown;
            }
            pause(230);
        }
        save(lightest, out.filePath(QStringLiteral("preferences.png")));
    }
    return 0;
}
