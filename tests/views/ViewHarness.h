#pragma once

#include "MemoryGame.h"
#include "MemoryGameInternals.h"
#include "PicturesFolderLibrary.h"
#include "TestServices.h"

#include <QAbstractAnimation>
#include <QVariantAnimation>
#include <QImage>
#include <QQuickItem>
#include <QQuickView>
#include <QRectF>
#include <memory>

// The QML animation clock, moved only by the test: animations run in the GUI
// thread and read their time from here, so a test can stop a card half-way.
class AnimationClock final : public QAnimationDriver
{
public:
    // Since the driver was started, as Qt's own driver counts.
    qint64 elapsed() const override { return m_now - m_startedAt; }
    // Moves the clock in frame-sized steps, as a running window would.
    void step(qint64 ms);
    // Installs the clock and keeps it running until uninstalled. Qt's animation
    // timer stops an idle driver and, when animations start again, adds the
    // wall-clock time of the pause: the first frame of a new animation would
    // jump by however long the machine took meanwhile (much under load). An
    // endless animation of no object keeps the timer from ever pausing.
    void installRunning();
    void uninstallRunning();

protected:
    void start() override
    {
        m_startedAt = m_now;
        QAnimationDriver::start();
    }

private:
    qint64 m_now = 0;
    qint64 m_startedAt = 0;
    QVariantAnimation m_keepRunning;
};

// Where a card of the board must sit in a window of this size, computed from the
// layout's own numbers (independently of the views' code).
QRectF expectedCardRect(QSizeF window, int columns, int rows, int index);

// A window with ContentView over a model with a fixture deck (pictures wider than
// high with black bands at both ends and a white dot in the upper left of what
// stays after cropping), on the manual scheduler and the manual animation clock.
class ViewHarness
{
public:
    // picturesFolder: when given, the photo library is the real Pictures-folder
    // library over that folder, with access granted, instead of the fake one.
    explicit ViewHarness(int layout = 1, QSize window = QSize(1100, 700), const QString &picturesFolder = QString());
    ~ViewHarness();

    // Shows the window and waits until it is exposed and active.
    bool show();
    QQuickItem *root() const;
    QQuickItem *item(const char *objectName) const;
    // The board's cells in model order (empty without a board).
    QList<QQuickItem *> cells() const;
    QQuickItem *cardView(int index) const;
    // Lets queued work run and moves the animation clock on (every card settles in 450 ms).
    void settle(qint64 ms = 500);
    // A found pair turns open (450 ms), pulses (300 ms), then recedes or fades (450 ms).
    static constexpr qint64 pairSettles = 450 + 300 + 450 + 16;
    // A finished game's end card has come in over the last board (its delay and fade).
    static constexpr qint64 endCardShows = 700 + 250 + 16;
    // A round's summary has come in (the last pair's turn, then its fade).
    static constexpr qint64 summaryShows = 450 + 200 + 16;
    // Lets the end card come in and closes it with a click on its Close
    // button; the start panel returns. False when there was no card to close.
    bool closeEndCard();
    // Waits for pictures still loading and a frame drawn with them, then grabs.
    QImage grab();
    // Saves into the build tree's screenshots folder and returns the path.
    QString save(const QImage &image, const QString &name) const;

    void startSolo(const QString &name = QStringLiteral("Ann"));
    void startVersus(const QString &one = QStringLiteral("Ann"), const QString &two = QStringLiteral("Ben"));
    // Turns every pair of the board on show not yet found, through the model.
    void findAllPairs();
    // The index of the other card of index's pair.
    int partnerOf(int index) const;
    // A card that does not pair with index.
    int strangerOf(int index) const;
    QRectF expectedRect(int index) const;
    QSize windowSize() const { return m_window; }
    int columns() const { return game->cardColumns(); }

    // The colour the fixture picture of a card shows in its middle.
    static QColor pictureColour(const QImage &picture);

    TestServices services;
    std::unique_ptr<PicturesFolderLibrary> picturesFolder;
    std::unique_ptr<MemoryGame> game;
    std::unique_ptr<QQuickView> view;
    AnimationClock clock;

private:
    QSize m_window;
};

// Types text into the window's focus item, one key at a time.
void typeText(QWindow *window, const QString &text);

// Shared checks of a screenshot.
namespace Pixels {
bool near(QRgb pixel, QColor colour, int tolerance = 16);
// The colour of the card back's gradient at (u, v) of the card, 0..1 each.
QColor backGradientAt(double u, double v);
// Distinct colours in a coarse sample; a blank window has one or two.
int distinctColours(const QImage &image);
}

// Eight bits per channel whatever the screen's depth: on a 16-bit screen the
// window would draw with dithering, and a text would differ from its twin
// elsewhere in the window by its place in the dither pattern.
void useFixedColourDepth();

// QSG_RENDER_LOOP=basic: the scene renders in the GUI thread, so grabbing
// and the manual animation clock see the same frame.
#define VIEWS_TEST_MAIN(TestClass)                                                                   \
    int main(int argc, char *argv[])                                                                 \
    {                                                                                                \
        qputenv("QSG_RENDER_LOOP", "basic");                                                         \
        useFixedColourDepth();                                                                       \
        QGuiApplication app(argc, argv);                                                             \
        Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));                     \
        TestClass test;                                                                              \
        return QTest::qExec(&test, argc, argv);                                                      \
    }
