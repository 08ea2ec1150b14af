// Renders the main window in its states and layouts, saves each picture in the
// build tree (tests/views/screenshots) and checks that it is not blank and that
// the cards sit where the layout puts them, showing what their state says.
#include "DarkPalette.h"
#include "HighscoreJson.h"
#include "Localization.h"
#include "NotificationCenter.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "GameDriver.h"
#include "ViewHarness.h"
#include "ViewMetrics.h"

#include <QGuiApplication>
#include <QFontMetricsF>
#include <QJSValue>
#include <QPalette>
#include <QTextLayout>
#include <QtTest>
#include <tuple>

namespace {

// One grabbed picture together with the background colour the pixel checks compare against. The
// two belong together: the checks judge gaps, veils and tints relative to this picture's own
// background, so the same code serves a light and a dark palette.
struct Shot
{
    QImage image;
    QColor background;
};

// Grabs the window as it stands at this moment, so callers let animations settle first, or stop
// them part-way on purpose. The picture is saved before a check can fail, which leaves it on disk
// to look at after a failed run. In an image of 1100 x 700 pixels the background is read at
// 1096,696.
Shot take(ViewHarness &h, const QString &name)
{
    Shot shot{h.grab(), QColor()};
    h.save(shot.image, name);
    // Below the board and the sidebar's content there is only the window's background.
    shot.background = shot.image.pixelColor(shot.image.width() - 4, shot.image.height() - 4);
    return shot;
}

// Builds the text for a failed pixel check: the part looked at, the card's index on the board and
// the point in window coordinates, to be found again in the saved picture.
QString where(const QString &what, int index, QPointF p)
{
    return QStringLiteral("%1 of card %2 at %3,%4").arg(what).arg(index).arg(p.x()).arg(p.y());
}

// Every card of the board shows what its flags say, at the place the layout gives it,
// with background in the gaps; the cells of the board sit at the same places.
void checkBoard(ViewHarness &h, const Shot &shot, bool removeMatch = false)
{
    const QList<MemoryCard> &cards = h.game->cards();
    const QList<QQuickItem *> cells = h.cells();
    // A failed check in a helper returns from the helper and not from the test that called it, so
    // the test goes on to its next statement with the failure recorded. The counts are compared
    // first because the loop below reads both lists with the same index.
    QCOMPARE(cells.size(), cards.size());
    for (int i = 0; i < cards.size(); ++i) {
        // The expected rectangle is compared with the cell's place in the scene, with half a point
        // allowed for rounding in x and y. The width gets a far tighter limit because no mapping
        // is involved in it.
        const QRectF r = h.expectedRect(i);
        const QPointF cellAt = cells.at(i)->mapToScene(QPointF(0, 0));
        QVERIFY2(qAbs(cellAt.x() - r.x()) < 0.5 && qAbs(cellAt.y() - r.y()) < 0.5, qPrintable(where("cell", i, cellAt)));
        QVERIFY(qAbs(cells.at(i)->width() - r.width()) < 1e-6);

        // Turns a place given as fractions of the card into a pixel: 0,0 is the upper left corner
        // and 1,1 the lower right. For a card at 300,100 that is 132 points square, at(0.5, 0.5)
        // gives 366,166.
        const auto at = [&](double u, double v) { return QPoint(int(r.x() + u * r.width()), int(r.y() + v * r.height())); };
        const MemoryCard &card = cards.at(i);
        // This case has to come before the next one: a removed card is matched too, and would
        // otherwise be looked at as a veiled picture. When pairs are removed, its middle must show
        // bare background.
        if (card.isMatched && removeMatch) {
            QVERIFY2(Pixels::near(shot.image.pixel(at(0.5, 0.5)), shot.background, 4), qPrintable(where("gap", i, at(0.5, 0.5))));
        } else if (card.isFaceUp || card.isMatched) {
            // The picture, the right way round: the fixture's dot is in the upper left.
            // A found pair is veiled with the background at 50 %.
            const auto shown = [&](QColor c) {
                // An unmatched card shows its colours unchanged. For a matched one each channel
                // becomes the mean of the picture and the background, so a red of 200 on a
                // background of 240 is expected as 220.
                if (!card.isMatched)
                    return c;
                const QColor b = shot.background;
                return QColor((c.red() + b.red()) / 2, (c.green() + b.green()) / 2, (c.blue() + b.blue()) / 2);
            };
            const QColor picture = shown(ViewHarness::pictureColour(card.image));
            // The picture starts 8 points inside the card, given here as a fraction of the width.
            // The same fraction is used for the height, which makes 8 points there as well as long
            // as the card is square.
            const double inset = 8 / r.width();
            const auto inPicture = [&](double u, double v) { return at(inset + u * (1 - 2 * inset), inset + v * (1 - 2 * inset)); };
            QVERIFY2(Pixels::near(shot.image.pixel(inPicture(0.5, 0.5)), picture, 24), qPrintable(where("picture", i, inPicture(0.5, 0.5))));
            // The white dot is looked for at 0.1875 of the picture's width, and the next check
            // looks at 0.8125, which is 1 - 0.1875. A picture drawn mirrored would put the dot
            // there, so the two checks together tell a turned card from one seen from behind.
            QVERIFY2(Pixels::near(shot.image.pixel(inPicture(0.1875, 0.25)), shown(Qt::white), 40), qPrintable(where("dot", i, inPicture(0.1875, 0.25))));
            QVERIFY2(Pixels::near(shot.image.pixel(inPicture(0.8125, 0.25)), picture, 24), qPrintable(where("mirror", i, inPicture(0.8125, 0.25))));
            // The outline: yellow when matched.
            const QRgb outline = shot.image.pixel(at(0, 0.5) + QPoint(1, 0));
            // The sample lies one pixel inside the left edge at half height. Matched means strong
            // red and green with little blue. For an open card that is not matched the test is
            // looser: the outline just must not combine strong red with little blue.
            if (card.isMatched)
                QVERIFY2(qRed(outline) > 180 && qGreen(outline) > 150 && qBlue(outline) < 90, qPrintable(where("outline", i, at(0, 0.5))));
            else
                QVERIFY2(!(qRed(outline) > 180 && qBlue(outline) < 90), qPrintable(where("outline", i, at(0, 0.5))));
        } else {
            // The back's gradient runs from the top left to the bottom right.
            for (const QPointF uv : {QPointF(0.15, 0.5), QPointF(0.5, 0.15), QPointF(0.85, 0.5), QPointF(0.5, 0.85)}) {
                const QPoint p = at(uv.x(), uv.y());
                // The expected colour is worked out for the same fractions as the sampled pixel.
                // With points near all four sides, a gradient that runs along one axis or in the
                // opposite direction does not fit at all of them.
                QVERIFY2(Pixels::near(shot.image.pixel(p), Pixels::backGradientAt(uv.x(), uv.y()), 12), qPrintable(where("back", i, p)));
            }
        }
        // The gap to the right and the one below are empty.
        const QPoint right = at(1, 0.5) + QPoint(10, 0);
        // Ten points beyond the card's edge, so the space between cards must be wider than that.
        // The check applies to matched, open and face-down cards alike and catches a card that is
        // drawn larger than its cell or has not come to rest.
        const QPoint below = at(0.5, 1) + QPoint(0, 10);
        QVERIFY2(Pixels::near(shot.image.pixel(right), shot.background, 4), qPrintable(where("right gap", i, right)));
        QVERIFY2(Pixels::near(shot.image.pixel(below), shot.background, 4), qPrintable(where("gap below", i, below)));
    }
}

// The divider at x = 236 over the whole height, and the header text centred
// between 236 and W - 16 in the band's 60 points.
void checkFrame(const Shot &shot, bool headerHasText = true)
{
    const QImage &img = shot.image;
    // Four heights: two in the header band, one in the middle and one near the bottom. At x = 236
    // the divider has to differ from the background; two pixels further right the background must
    // be back, except above y = 60, where the header band may have a colour of its own.
    for (int y : {5, 30, img.height() / 2, img.height() - 5}) {
        QVERIFY2(!Pixels::near(img.pixel(236, y), shot.background, 6), qPrintable(QStringLiteral("divider at y %1").arg(y)));
        QVERIFY(Pixels::near(img.pixel(238, y), shot.background, 4) || y < 60);
    }
    // The search starts with left beyond the image and right at -1, so an empty header leaves
    // right at -1. Both the check for no text and the check for missing text rely on that.
    int left = img.width();
    int right = -1;
    for (int y = 0; y < 60; ++y) {
        for (int x = 240; x < img.width(); ++x) {
            // The text is in the label's grey; a player's coloured shape beside it is not text.
            const QColor c = QColor::fromRgb(img.pixel(x, y));
            // Grey means that the strongest and the weakest channel lie less than 40 apart. A
            // pixel of 60,60,64 counts as text, while 200,40,40 is 160 apart and is passed over.
            const bool grey = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) < 40;
            // Text has to be more than 80 grey levels darker than the background: on a background
            // of 240 a pixel counts below 160. That finds dark text on light, so this helper does
            // not suit a dark palette, where the text is the lighter of the two.
            if (grey && qGray(img.pixel(x, y)) < qGray(shot.background.rgb()) - 80) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (!headerHasText) {
        QCOMPARE(right, -1);
        return;
    }
    QVERIFY2(right > left, "no header text");
    // The 1 is added because right is the last text pixel itself and not the one after it: text
    // from 600 to 719 covers 120 pixels with its centre at 660. In a window 1100 wide the expected
    // centre is (236 + 1084) / 2, also 660.
    const double centre = (left + right + 1) / 2.0;
    QVERIFY2(qAbs(centre - (236 + img.width() - 16) / 2.0) <= 3, qPrintable(QStringLiteral("header centred at %1").arg(centre)));
}

// The header line shows the model's whole text inside its padding: nothing
// cut, at most two lines in the band, and every dark pixel between 252 and W - 32.
void checkHeaderWhole(ViewHarness &h, const Shot &shot)
{
    // Looks at the header in two ways, first through the label's own measurements and then through
    // the pixels. The label could report a fitting size and still be drawn elsewhere, and the
    // pixels alone could not show that a text was cut short.
    QQuickItem *label = h.item("headerText");
    QCOMPARE(label->property("text").toString(), h.game->headerText());
    QVERIFY(!label->property("truncated").toBool());
    const int lines = label->property("lineCount").toInt();
    QVERIFY2(lines >= 1 && lines <= 3, qPrintable(QString::number(lines)));
    QVERIFY2(label->property("contentWidth").toReal() <= label->width() + 0.5,
             qPrintable(QString::number(label->property("contentWidth").toReal())));
    QVERIFY(label->property("contentHeight").toReal() <= label->height() + 0.5);
    const QPointF at = label->mapToScene(QPointF(0, 0));
    // The label starts 16 points right of the divider's 236, and its right end is 32 points from
    // the window's edge. In a window 1100 wide it runs from 252 to 1068.
    QCOMPARE(at.x(), 236.0 + 16);
    QCOMPARE(at.x() + label->width(), h.windowSize().width() - 16.0 - 16);
    const QImage &img = shot.image;
    for (int y = 0; y < 60; ++y) {
        for (int x = 240; x < img.width(); ++x) {
            // There is no test for grey here, unlike in checkFrame: a coloured pixel that is dark
            // enough must also lie between the label's two ends.
            if (qGray(img.pixel(x, y)) < qGray(shot.background.rgb()) - 80)
                QVERIFY2(x >= 252 && x < img.width() - 32, qPrintable(QStringLiteral("text at %1,%2").arg(x).arg(y)));
        }
    }
}

// Window sizes indexed by layout number. Layouts count from 1, so the first entry is a filler that
// keeps the index equal to the number; a new layout needs its size added at the end.
const QSize windowForLayout[] = {{1100, 700}, {1100, 700}, {1150, 760}, {1220, 760}, {1320, 760}, {1420, 760}, {1580, 900}};

} // namespace

// Each test slot builds its own ViewHarness, so games and settings do not carry over from one to
// the next. The palette and the installed language belong to the whole process instead, and a slot
// that changes one of them puts it back. Qt Test runs a slot ending in _data first, to fill the
// rows for the slot of the same name.
class ScreenshotTest : public QObject
{
    Q_OBJECT

private slots:
    void soloStartPanel();
    void versusStartPanel();
    void firstScreenFits_data();
    void firstScreenFits();
    void boardWithOneCardFaceUp();
    void flipInProgressShowsPerspective();
    void matchedPair();
    void removeMatchBoard();
    void removeMatchPairIsSeenBeforeItGoes();
    void lateBoardRecedesFoundPairs();
    void versusBoard();
    void finishedGame();
    void finishedGameHighlightsItsRecord_data();
    void finishedGameHighlightsItsRecord();
    void keyboardFocusRing();
    void darkPalette();
    void layouts_data();
    void layouts();
    void longResultStaysWhole_data();
    void longResultStaysWhole();
    void versusWithLongNames();
    void everyLanguageFits_data();
    void everyLanguageFits();
    void sidebarGrowsInFullScreen_data();
    void sidebarGrowsInFullScreen();
    void moments_data();
    void moments();
    void deckNamesReadWhole_data();
    void deckNamesReadWhole();
};

void ScreenshotTest::soloStartPanel()
{
    ViewHarness h;
    QVERIFY(h.show());
    const Shot shot = take(h, QStringLiteral("01-solo-start"));
    // A window that was never drawn has one colour or few. More than 20 shows that text and
    // controls were rendered, whatever they look like in detail.
    QVERIFY(Pixels::distinctColours(shot.image) > 20);
    checkFrame(shot);
    QVERIFY(h.item("playerNameField")->isVisible());
}

void ScreenshotTest::versusStartPanel()
{
    ViewHarness h;
    // The mode and the first name are set on the model before the window is shown, so the first
    // frame already has the versus panel. The second name stays unset.
    h.game->setIsVersusMode(true);
    h.game->setPlayerOneName(QStringLiteral("Ann"));
    QVERIFY(h.show());
    const Shot shot = take(h, QStringLiteral("02-versus-start"));
    QVERIFY(Pixels::distinctColours(shot.image) > 20);
    checkFrame(shot);
    QVERIFY(h.item("playerTwoField")->isVisible());
}

void ScreenshotTest::firstScreenFits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("versus");
    // Two sizes, two palettes and two modes make eight rows. The tag, such as "1100x700 dark
    // versus", names the row in the test's output.
    for (const QSize size : {QSize(1100, 700), QSize(1366, 768)}) {
        for (const bool dark : {false, true}) {
            for (const bool versus : {false, true}) {
                QTest::addRow("%dx%d %s%s", size.width(), size.height(), dark ? "dark" : "light", versus ? " versus" : "")
                    << size << dark << versus;
            }
        }
    }
}

// The choices, the name fields and the start button all lie in the main area,
// one below the other, none over another; the current board and deck are marked.
void ScreenshotTest::firstScreenFits()
{
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    QFETCH(bool, versus);
    const QPalette light = QGuiApplication::palette();
    // The palette belongs to the application and outlives this test. A failed check returns from
    // the middle of the function, so the restoring is tied to leaving the scope and not to a line
    // at the end.
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(light); });
    if (dark) {
        // The leading colons are needed: inside this class the plain name darkPalette means the
        // test slot of that name, which returns nothing, and not the function that makes the
        // palette.
        QGuiApplication::setPalette(::darkPalette());
    }
    ViewHarness h(1, size);
    // As the preferences choose a board: stored, then announced.
    h.services.settings->setInteger(SettingsKeys::amountCards, 3);
    h.services.notifications.post(Notifications::gameLayoutChanged);
    h.game->setIsVersusMode(versus);
    QVERIFY(h.show());
    h.settle(0);
    const Shot shot = take(h, QStringLiteral("00-first-screen-%1x%2-%3%4")
                                  .arg(size.width()).arg(size.height())
                                  .arg(QLatin1String(dark ? "dark" : "light"), QLatin1String(versus ? "-versus" : "")));
    // Makes sure that the palette reached the picture: the background must be darker than 80 in
    // the dark rows and must not be in the light ones. Without this the dark rows could pass while
    // showing a light window.
    QCOMPARE(qGray(shot.background.rgb()) < 80, dark);
    // The area right of the sidebar and below the header. One more point is left out for the
    // divider, so a control that touches the divider counts as outside.
    const QRectF mainArea(ViewMetrics::sidebarWidth() + 1, ViewMetrics::headerHeight(),
                          size.width() - ViewMetrics::sidebarWidth() - 1, size.height() - ViewMetrics::headerHeight());
    const QStringList names = versus
        ? QStringList{"soloChoice", "twoPlayersChoice", "boardTile1", "boardTile6", "deckTiles", "playerOneField",
                      "playerTwoField", "startVersusButton"}
        : QStringList{"soloChoice", "twoPlayersChoice", "boardTile1", "boardTile6", "deckTiles", "playerNameField",
                      "startGameButton"};
    QList<QRectF> areas;
    for (const QString &name : names) {
        QQuickItem *item = h.item(name.toLatin1().constData());
        QVERIFY2(item && item->isVisible(), qPrintable(name));
        const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        QVERIFY2(mainArea.contains(area), qPrintable(name));
        areas.append(area);
    }
    // Top to bottom: mode, boards, decks, fields, button.
    for (qsizetype i = 2; i + 1 < areas.size(); ++i) {
        // The loop compares each item with the next one in the list, and tiles 1 and 6 are
        // neighbours there while they stand in one row. The comparisons that remain are tile 6
        // with the decks, the decks with the first field, and so on down to the button.
        if (names.at(i) == QLatin1String("boardTile1"))
            continue; // beside tile 6
        QVERIFY2(areas.at(i).bottom() <= areas.at(i + 1).top(), qPrintable(names.at(i)));
    }
    // The loop starts at the board tiles and leaves out the two mode choices, so this check places
    // the first choice above the boards.
    QVERIFY(areas.at(0).bottom() <= areas.at(2).top());
    // Tile 3 is current because board 3 was stored in the settings and announced before the window
    // was shown. Tile 1 is checked as well, to catch a mark that shows on more tiles than the
    // chosen one.
    QVERIFY(h.item("boardTile3")->property("current").toBool());
    QVERIFY(!h.item("boardTile1")->property("current").toBool());
    QCOMPARE(h.item(versus ? "twoPlayersChoice" : "soloChoice")->property("current").toBool(), true);
    // The mark of the current board is drawn: its border differs from another tile's.
    const QRectF marked = h.item("boardTile3")->mapRectToScene(QRectF(0, 0, 10, 10));
    const QRectF plain = h.item("boardTile4")->mapRectToScene(QRectF(0, 0, 10, 10));
    // A point on the tile's left border, one in from the edge and 40 down. The same point is taken
    // on tile 4, so the two pixels differ through the mark and not through their place in the
    // tile.
    const QPoint edge(int(marked.left() + 1), int(marked.top() + 40));
    const QPoint plainEdge(int(plain.left() + 1), int(plain.top() + 40));
    QVERIFY(!Pixels::near(shot.image.pixel(edge), shot.image.pixelColor(plainEdge), 30));

    // The disabled start button stays readable: its strongest text pixel
    // against the button's face, 3:1 at the least.
    QQuickItem *start = h.item(versus ? "startVersusButton" : "startGameButton");
    // No player name has been entered, so the button has to be disabled at this point. The
    // contrast measured below would say nothing about the disabled look if it were enabled.
    QVERIFY(!start->isEnabled());
    const QRect button = start->mapRectToScene(QRectF(0, 0, start->width(), start->height())).toAlignedRect();
    // The button's plain colour is read 4 pixels in from its left side at half height, clear of
    // the border and left of the centred text.
    const QColor face = shot.image.pixelColor(button.left() + 4, button.center().y());
    const auto luminance = [](QColor c) {
        // Makes an sRGB channel linear, as the WCAG definition of relative luminance asks for: a
        // straight line near black, a power curve above it. The three channels are then weighted
        // by how bright they look, green the most.
        const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    // A colour has a contrast of 1 with itself, so this is the value a button without visible text
    // would keep, and it fails the check below.
    double strongest = 1;
    for (int y = button.top() + 3; y < button.bottom() - 3; ++y) {
        for (int x = button.left() + 3; x < button.right() - 3; ++x) {
            const double a = luminance(shot.image.pixelColor(x, y)), b = luminance(face);
            // The brighter of the two goes on top, so the ratio is right for dark text on light
            // and for light on dark. Luminances of 0.8 and 0.2 give 0.85 / 0.25 = 3.4. The best
            // pixel counts, because the edges of letters are blended with the face and would pull
            // an average down.
            strongest = std::max(strongest, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
        }
    }
    qInfo("disabled start button: text %.2f:1 on its face", strongest);
    QVERIFY2(strongest >= 3, qPrintable(QString::number(strongest)));
}

void ScreenshotTest::boardWithOneCardFaceUp()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    h.game->flipCard(h.game->cards().at(5));
    h.settle();
    const Shot shot = take(h, QStringLiteral("03-board-one-face-up"));
    checkFrame(shot);
    checkBoard(h, shot);
}

void ScreenshotTest::flipInProgressShowsPerspective()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    h.game->flipCard(h.game->cards().at(0));
    // Stops in the middle of the turn. The angle is then read from the card and not assumed, since
    // the exact moment of the grab may vary; it has to be between 20 and 70 degrees for the slant
    // to be measurable.
    h.settle(150);
    const Shot shot = take(h, QStringLiteral("04-flip-in-progress"));
    const double angle = h.cardView(0)->property("angle").toDouble();
    QVERIFY2(angle > 20 && angle < 70, qPrintable(QString::number(angle)));

    // Turned part-way: narrower than the card, the edge coming towards the viewer
    // reaching above the card's top, the other one below it.
    const QRectF r = h.expectedRect(0);
    const int mid = int(r.center().y());
    int left = shot.image.width();
    int right = -1;
    // Walks along the card's middle row and notes the first and last pixel that is not background.
    // It ends less than 10 points beyond the card, before the next card in the row could be taken
    // for part of this one.
    for (int x = int(r.left()) - 30; x < int(r.right()) + 10; ++x) {
        if (!Pixels::near(shot.image.pixel(x, mid), shot.background, 6)) {
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Seen from one card side away, the card spans c cos(a) (1 / (1 - sin(a) / 2) + 1 / (1 + sin(a) / 2)),
    // plus the shadow's three points on each side.
    const double a = qDegreesToRadians(angle);
    // The two fractions of the formula brought together: their sum is 2 / (1 - sin²(a) / 4). A
    // card 132 wide at 45 degrees gives 66 x 0.707 x 2 / 0.875, about 106.7, and 112.7 with the
    // shadow.
    const double projected = r.width() / 2 * std::cos(a) * 2 / (1 - std::sin(a) * std::sin(a) / 4) + 6;
    QVERIFY2(qAbs((right - left + 1) - projected) < 4,
             qPrintable(QStringLiteral("width %1, expected %2 at %3 degrees").arg(right - left + 1).arg(projected).arg(angle)));
    QVERIFY(projected < r.width());
    // Above the first row there is only the header band's empty left part.
    const auto topAt = [&](int x) {
        // Goes down one column from 40 points above the card and returns the first row that is not
        // background. A column with nothing in it gives the card's middle row, which fails the
        // check for the near edge.
        for (int y = int(r.top()) - 40; y < mid; ++y) {
            if (!Pixels::near(shot.image.pixel(x, y), shot.background, 6))
                return y;
        }
        return mid;
    };
    // Four pixels in from each measured end, to be on the card and not in its shadow. With
    // perspective the near edge is drawn taller than the card and the far one shorter; a card that
    // was merely squeezed in width would start at the same height on both sides.
    const int nearTop = topAt(left + 4);
    const int farTop = topAt(right - 4);
    QVERIFY2(nearTop < r.top() - 4 && farTop > r.top() + 4,
             qPrintable(QStringLiteral("edges start at %1 and %2, the card at %3").arg(nearTop).arg(farTop).arg(r.top())));
}

void ScreenshotTest::matchedPair()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    const int partner = h.partnerOf(0);
    h.game->flipCard(h.game->cards().at(0));
    h.game->flipCard(h.game->cards().at(partner));
    // The veil and the yellow outline appear through animations, while the model has marked the
    // pair already. Without this wait the picture would show a state in between, which checkBoard
    // does not accept.
    h.settle(ViewHarness::pairSettles);
    QVERIFY(h.game->cards().at(0).isMatched);
    const Shot shot = take(h, QStringLiteral("05-matched-pair"));
    checkFrame(shot);
    checkBoard(h, shot);
}

void ScreenshotTest::removeMatchBoard()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::removeMatch, 1);
    QVERIFY(h.show());
    h.startSolo();
    for (int first : {0, 1}) {
        // Cards 0 and 1 can be each other's partner. Then the first pass has found both, and
        // turning a matched card again would add nothing, so the board ends up with one empty pair
        // of places and not two.
        if (h.game->cards().at(first).isMatched)
            continue;
        h.game->flipCard(h.game->cards().at(first));
        h.game->flipCard(h.game->cards().at(h.partnerOf(first)));
    }
    h.settle(ViewHarness::pairSettles);
    const Shot shot = take(h, QStringLiteral("06-remove-match"));
    checkFrame(shot);
    checkBoard(h, shot, true);
}

void ScreenshotTest::removeMatchPairIsSeenBeforeItGoes()
{
    ViewHarness h;
    h.services.settings->setInteger(SettingsKeys::removeMatch, 1);
    QVERIFY(h.show());
    h.startSolo();
    const int first = 0;
    const int partner = h.partnerOf(first);
    h.game->flipCard(h.game->cards().at(first));
    // The first card is let come to rest before the second is turned, so what is measured
    // afterwards is the second card's turn and what follows it.
    h.settle();
    h.game->flipCard(h.game->cards().at(partner));
    // The second card has turned open and the pair swells before it goes.
    h.settle(450 + 150);
    QQuickItem *second = h.cardView(partner);
    // Exactly 180 degrees means that the turn is over, and the two opacities of 1 mean that fading
    // has not begun. This is the moment in which the player can see what the second card was,
    // although the model counts the pair as found.
    QCOMPARE(second->property("angle").toDouble(), 180.0);
    QCOMPARE(second->property("frontOpacity").toDouble(), 1.0);
    QCOMPARE(second->property("cardOpacity").toDouble(), 1.0);
    const Shot shot = take(h, QStringLiteral("06-remove-match-pair-seen"));
    for (int i : {first, partner}) {
        const QRectF r = h.expectedRect(i);
        const QColor picture = ViewHarness::pictureColour(h.game->cards().at(i).image);
        // The middle of the picture and, the right way round, its right-hand part without the dot.
        for (const QPointF uv : {QPointF(0.5, 0.5), QPointF(0.75, 0.3)}) {
            // Both points are plain picture. The second lies in the upper right, opposite the
            // white dot, so a dot found there would mean a mirrored picture.
            const QPoint p(int(r.x() + uv.x() * r.width()), int(r.y() + uv.y() * r.height()));
            QVERIFY2(Pixels::near(shot.image.pixel(p), picture, 24), qPrintable(where("picture", i, p)));
        }
    }
    // Then the pair fades and its places stay empty.
    h.settle(ViewHarness::pairSettles);
    const Shot after = take(h, QStringLiteral("06-remove-match-pair-gone"));
    checkBoard(h, after, true);
}

void ScreenshotTest::lateBoardRecedesFoundPairs()
{
    ViewHarness h(2, windowForLayout[2]);
    QVERIFY(h.show());
    h.startSolo();
    // All pairs found but two, and one card of those turned.
    int found = 0;
    // Stopping at pairs - 2 leaves four cards. On a board of 10 pairs, 8 are found. The skip at
    // the top of the loop passes over the second card of a pair found earlier, so found counts
    // pairs and not cards.
    const int pairs = int(h.game->cards().size() / 2);
    for (int i = 0; i < h.game->cards().size() && found < pairs - 2; ++i) {
        if (h.game->cards().at(i).isMatched)
            continue;
        h.game->flipCard(h.game->cards().at(i));
        h.game->flipCard(h.game->cards().at(h.partnerOf(i)));
        ++found;
    }
    for (int i = 0; i < h.game->cards().size(); ++i) {
        // Turns the first card left and stops, so the picture holds all three looks at once:
        // veiled pairs, one open card and three backs.
        if (!h.game->cards().at(i).isMatched) {
            h.game->flipCard(h.game->cards().at(i));
            break;
        }
    }
    h.settle(ViewHarness::pairSettles);
    const Shot shot = take(h, QStringLiteral("11-late-board-receded"));
    checkFrame(shot);
    // Found pairs veiled (see checkBoard), the turned card and the backs clear.
    checkBoard(h, shot);
}

void ScreenshotTest::versusBoard()
{
    ViewHarness h;
    h.game->setIsVersusMode(true);
    h.game->setPlayerOneName(QStringLiteral("Ann"));
    h.game->setPlayerTwoName(QStringLiteral("Bo"));
    QVERIFY(h.show());
    h.game->startNewGame();
    const int partner = h.partnerOf(0);
    h.game->flipCard(h.game->cards().at(0));
    h.game->flipCard(h.game->cards().at(partner));
    h.settle(ViewHarness::pairSettles);
    const Shot shot = take(h, QStringLiteral("07-versus-board"));
    checkFrame(shot);
    checkBoard(h, shot);
    // The name stands between the characters U+2068 and U+2069, which isolate its writing
    // direction. A name written from right to left then cannot pull the colon and the score to its
    // other side.
    QCOMPARE(h.item("playerOneScoreLine")->property("text").toString(), QStringLiteral("\u2068Ann\u2069: 1"));
}

void ScreenshotTest::finishedGame()
{
    ViewHarness h;
    QList<HighscoreEntry> times;
    QList<HighscoreEntry> failures;
    for (int i = 0; i < 10; ++i) {
        HighscoreEntry e;
        e.gameMode = QStringLiteral("single");
        e.playerName = i == 9 ? QStringLiteral("A player with a very long name indeed") : QStringLiteral("Player %1").arg(i + 1);
        // Makes times from 40 seconds for the first entry up to 40 + 23 x 9 = 247 for the tenth,
        // with 0 to 9 failed attempts. The last entry also has a name too long for the sidebar.
        e.elapsedSeconds = 40 + 23 * i;
        e.failedAttempts = i;
        times.append(e);
        failures.append(e);
    }
    QVERIFY(h.show());
    h.startSolo();
    h.game->flipCard(h.game->cards().at(0));
    // The scheduler counts in milliseconds, and the 75000 pass while a card is open. They become
    // the "Time: 01:15" that is checked below; no real time goes by.
    h.services.scheduler.advance(75000);
    h.findAllPairs();
    QVERIFY(!h.game->bestTimeScores().isEmpty()); // the result is stored
    // Full lists, to see that the actions stay in the window below them.
    MemoryGameInternals::setHighscores(*h.game, times, failures, {});
    // The end card lies over the board once a game is finished. It is closed here because the
    // checks below are about the start panel and the sidebar.
    QVERIFY(h.closeEndCard());
    QVERIFY(h.game->gameCompleted());
    QVERIFY(!h.game->isGameActive());
    const Shot shot = take(h, QStringLiteral("08-finished-game"));
    checkFrame(shot);
    QCOMPARE(h.item("headerText")->property("text").toString(), h.game->winnerText());
    QVERIFY(h.item("playerNameField")->isVisible());
    QCOMPARE(h.item("timeLine")->property("text").toString(), QStringLiteral("Time: 01:15"));
    QQuickItem *toggle = h.item("versusModeCheckBox");
    // The check box stands below the result lists, so with full lists its lower edge shows whether
    // the sidebar's content still fits the window's height.
    QVERIFY(toggle->mapToScene(QPointF(0, toggle->height())).y() <= h.windowSize().height());
}

void ScreenshotTest::finishedGameHighlightsItsRecord_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("versus");
    QTest::addColumn<bool>("entersNoList");
    QTest::addColumn<QString>("text");
    // The texts follow from the game played below: 45 seconds and no failed attempt. Stored are
    // Bea with 30 seconds and 2 failures and Cid with 90 seconds and 1, which makes the new result
    // second in time and first in failures.
    QTest::addRow("solo, light") << false << false << false << "Place 2 in the best times!\nFewest failed attempts!";
    QTest::addRow("solo, dark") << true << false << false << "Place 2 in the best times!\nFewest failed attempts!";
    // Here ten results of 5 to 14 seconds without failures are stored. A game of 45 seconds is
    // slower than all of them and cannot do better than their 0 failures, so it enters neither
    // list and the text stays empty.
    QTest::addRow("solo, enters no list") << false << false << true << QString();
    QTest::addRow("versus") << false << true << false << "New top-10 result!";
}

// The sidebar marks the line of the result the finished game has just stored
// and says what it entered; a result outside every list marks nothing.
void ScreenshotTest::finishedGameHighlightsItsRecord()
{
    QFETCH(bool, dark);
    QFETCH(bool, versus);
    QFETCH(bool, entersNoList);
    QFETCH(QString, text);
    const QPalette light = QGuiApplication::palette();
    if (dark) {
        QGuiApplication::setPalette(::darkPalette());
    }
    const auto restore = qScopeGuard([&] { QGuiApplication::setPalette(light); });

    ViewHarness h;
    const auto entry = [](const char *name, qint64 seconds, qint64 failures) {
        HighscoreEntry e;
        e.gameMode = QStringLiteral("solo");
        e.playerName = QString::fromLatin1(name);
        e.elapsedSeconds = seconds;
        e.failedAttempts = failures;
        return e;
    };
    QList<HighscoreEntry> stored;
    if (versus) {
        HighscoreEntry e = entry("Cleo", 60, 0);
        e.gameMode = QStringLiteral("versus");
        e.secondPlayerName = QStringLiteral("Dan");
        e.firstPlayerScore = 3;
        e.secondPlayerScore = 3;
        stored.append(e);
    } else if (entersNoList) {
        for (int i = 0; i < 10; ++i)
            stored.append(entry("Quick", 5 + i, 0));
    } else {
        stored = {entry("Bea", 30, 2), entry("Cid", 90, 1)};
    }
    {
        QDir().mkpath(QFileInfo(h.services.highscoreFile()).path());
        // The inner block matters: the file object is destroyed at its end, which closes the file
        // and writes out what is still buffered. The model reads the file right after the block
        // and could otherwise find it incomplete.
        QFile f(h.services.highscoreFile());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(HighscoreJson::encode(stored));
    }
    // The results were written behind the model's back, so it has to be told to read them again
    // before the game is played.
    h.game->reloadHighscoresForCurrentSettings();
    QVERIFY(h.show());
    if (versus) {
        h.startVersus();
        h.settle();
    } else {
        h.startSolo();
    }
    h.game->flipCard(h.game->cards().at(0));
    // With a card open, 45 seconds pass, which places the result between the stored 30 and 90. The
    // pairs are then found without a miss, which gives the 0 failed attempts.
    h.services.scheduler.advance(45000);
    h.findAllPairs();
    QVERIFY(h.closeEndCard());
    QVERIFY(h.game->gameCompleted());
    QCOMPARE(h.game->recordText(), text);
    // Makes a file name out of the row's tag. The comma with its blank is replaced first: "solo,
    // enters no list" becomes "solo-enters-no-list", while replacing blanks first would leave the
    // comma in.
    const QString name = QStringLiteral("10-record-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1String(", "), QLatin1String("-")).replace(u' ', u'-'));
    const Shot shot = take(h, name);
    if (!dark)
        checkFrame(shot); // it looks for dark text on a light header

    QQuickItem *note = h.item("recordText");
    QCOMPARE(note->isVisible(), !text.isEmpty());
    QCOMPARE(note->property("text").toString(), text);
    // A point of the line just after its figure, where no glyph is.
    const auto afterText = [](QQuickItem *line) {
        // The child named tail holds the figure. Its contentWidth is the width of the drawn text,
        // which can be less than the item's, so the point 6 further right is just beyond the last
        // digit.
        QQuickItem *tail = line->findChild<QQuickItem *>(QStringLiteral("tail"));
        return tail->mapToScene(QPointF(tail->property("contentWidth").toReal() + 6, tail->height() / 2)).toPoint();
    };
    const auto lineAt = [&](const char *list, int index) {
        QQuickItem *line = nullptr;
        // itemAt belongs to the QML type and is called by name. The pointer starts as null and
        // stays null if the call or the index does not work, which the callers check or which the
        // expected list rules out.
        QMetaObject::invokeMethod(h.item(list), "itemAt", Q_RETURN_ARG(QQuickItem *, line), Q_ARG(int, index));
        return line;
    };
    // Which lines are marked: list, index, marked.
    QList<std::tuple<const char *, int, bool>> expected;
    if (versus)
        expected = {{"versusList", 0, true}, {"versusList", 1, false}};
    else if (entersNoList)
        for (int i = 0; i < 10; ++i)
            expected.append({"bestTimesList", i, false});
    else
        expected = {{"bestTimesList", 0, false}, {"bestTimesList", 1, true}, {"bestTimesList", 2, false},
                    {"fewestFailuresList", 0, true}, {"fewestFailuresList", 1, false}};
    for (const auto &[list, index, marked] : expected) {
        QQuickItem *line = lineAt(list, index);
        QVERIFY2(line, list);
        const QString where = QStringLiteral("%1 %2").arg(QLatin1String(list)).arg(index);
        // The mark has to agree in three places: the line's own flag, the visible highlight behind
        // it, and the name. The stored entries belong to other players, so a line with Ann in it
        // is the game just played.
        QCOMPARE(line->property("record").toBool(), marked);
        QCOMPARE(line->findChild<QQuickItem *>(QStringLiteral("recordHighlight"))->isVisible(), marked);
        QCOMPARE(line->property("text").toString().contains(QLatin1String("Ann")), marked);
        // Drawn: a yellow tint just after the figure, or the window's background.
        const QRgb pixel = shot.image.pixel(afterText(line));
        // Yellow is recognised by red and green both standing more than 30 above blue. A pale tint
        // of 250,240,180 passes, a neutral grey does not, and the exact shade may change with the
        // palette.
        if (marked)
            QVERIFY2(qRed(pixel) > qBlue(pixel) + 30 && qGreen(pixel) > qBlue(pixel) + 30,
                     qPrintable(where + QLatin1Char(' ') + QString::number(pixel, 16)));
        else
            QVERIFY2(Pixels::near(pixel, shot.background, 6), qPrintable(where + QLatin1Char(' ') + QString::number(pixel, 16)));
    }
    if (!text.isEmpty()) {
        // The label stays readable on the tint: a contrast of at least 4.5 : 1.
        QQuickItem *line = lineAt(versus ? "versusList" : "fewestFailuresList", 0);
        // The line looked at is one the game has just marked: the first in the versus list, or the
        // first among the fewest failures in a solo game.
        const QColor label = QGuiApplication::palette().color(QPalette::WindowText);
        const auto luminance = [](const QColor &c) {
            const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
        };
        // Where the tint is strongest (its start) and where the figure ends.
        for (const QPoint p : {line->mapToScene(QPointF(0, line->height() / 2)).toPoint(), afterText(line)}) {
            const double a = luminance(shot.image.pixelColor(p)), b = luminance(label);
            const double contrast = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
            qInfo("label on the record tint at x %d: contrast %.2f", p.x(), contrast);
            QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
        }
    }

    // The next game forgets it.
    h.game->startNewGame();
    h.settle();
    QVERIFY(!h.item("recordText")->isVisible());
    // Looks at the same lines that were marked before: the first in the versus list or the second
    // among the best times. In the row without a record there was no mark that could be left over.
    if (!entersNoList)
        QVERIFY(!lineAt(versus ? "versusList" : "bestTimesList", versus ? 0 : 1)->property("record").toBool());
}

void ScreenshotTest::keyboardFocusRing()
{
    ViewHarness h;
    QVERIFY(h.show());
    h.startSolo();
    // From card 0, Down goes one row of four further and Right one card more, which is card 5. The
    // ring is shown because keys were used, and Space turns the card, so the board check sees an
    // open card with a ring around it.
    QTest::keyClick(h.view.get(), Qt::Key_Down);
    QTest::keyClick(h.view.get(), Qt::Key_Right);
    QTest::keyClick(h.view.get(), Qt::Key_Space);
    h.settle();
    const Shot shot = take(h, QStringLiteral("09-keyboard-focus"));
    checkBoard(h, shot);
    // The ring around card 5, in the palette's highlight colour, 4.5 points outside the card.
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    const QRectF r = h.expectedRect(5);
    for (const QPoint p : {QPoint(int(r.left() - 4.5), int(r.center().y())), QPoint(int(r.center().x()), int(r.bottom() + 4.5))})
        QVERIFY2(Pixels::near(shot.image.pixel(p), highlight, 30), qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
    // The point left of card 6 lies in the gap between cards 5 and 6. Finding background there
    // shows that the ring keeps to its own card and does not fill the gap.
    const QRectF other = h.expectedRect(6);
    QVERIFY(Pixels::near(shot.image.pixel(int(other.left() - 4.5), int(other.center().y())), shot.background, 4));
}

void ScreenshotTest::darkPalette()
{
    const QPalette light = QGuiApplication::palette();
    QGuiApplication::setPalette(::darkPalette());
    {
        ViewHarness h;
        QVERIFY(h.show());
        h.startSolo();
        h.game->flipCard(h.game->cards().at(0));
        h.game->flipCard(h.game->cards().at(h.partnerOf(0)));
        // After the pair, one card of another pair is turned and stays open, as the move has no
        // second card yet. Veiled, open and face-down cards can then all be checked on the dark
        // background.
        h.game->flipCard(h.game->cards().at(h.strangerOf(0)));
        h.settle(ViewHarness::pairSettles);
        const Shot shot = take(h, QStringLiteral("09-dark-palette"));
        QVERIFY(qGray(shot.background.rgb()) < 60);
        checkBoard(h, shot);
        // Light header text on the dark band.
        int brightest = 0;
        // checkFrame looks for dark text and would not find this header. Here it is enough that
        // the brightest pixel in the band's middle row is above 200, which the dark background is
        // not.
        for (int x = 240; x < shot.image.width(); x += 2)
            brightest = std::max(brightest, qGray(shot.image.pixel(x, 30)));
        QVERIFY(brightest > 200);
    }
    // The harness lives in the block above and is gone by now, so the window is not repainted by
    // this change back.
    QGuiApplication::setPalette(light);
}

void ScreenshotTest::layouts_data()
{
    QTest::addColumn<int>("layout");
    for (int layout = 1; layout <= 6; ++layout)
        QTest::addRow("layout %d", layout) << layout;
}

void ScreenshotTest::layouts()
{
    QFETCH(int, layout);
    ViewHarness h(layout, windowForLayout[layout]);
    QVERIFY(h.show());
    h.startSolo();
    h.settle();
    const CardLayout board = cardLayoutFor(layout);
    // The number of cards must match the layout before the places are compared; otherwise a board
    // with too few cards could have all of them in the right spot.
    QCOMPARE(h.game->cards().size(), board.columns * board.rows);
    const Shot shot = take(h, QStringLiteral("10-layout-%1").arg(layout));
    checkFrame(shot);
    checkBoard(h, shot);
    if (layout == 6)
        QCOMPARE(h.expectedRect(0).width(), 132.0);
}

void ScreenshotTest::longResultStaysWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("fewestLines"); // with any font
    // 30 characters as a player might type them shrink the line; 30 of the
    // widest letters, also as one word, wrap it where the font is wide enough.
    QTest::addRow("en 30") << "en" << "Ada Augusta Lovelace-Byron Kin" << 3 << 1;
    QTest::addRow("de 30") << "de" << "Ada Augusta Lovelace-Byron Kin" << 12 << 1;
    QTest::addRow("en short") << "en" << "Ada Lovelace" << 1 << 1;
    QTest::addRow("de wide") << "de" << "WWWWWWW MMMMMMM WWWWWWW MMMMMM" << 12 << 1;
    QTest::addRow("en one word") << "en" << "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWM" << 7 << 1;
    // The pattern has 31 characters with its closing blank, which keeps the repeats apart as
    // words. Three times that, less the last blank, is 92 characters of mostly wide letters, so at
    // least two lines are expected with any font.
    QTest::addRow("de 90") << "de" << QString(QStringLiteral("WWWWWWW MMMMMMM WWWWWWW MMMMMM ")).repeated(3).trimmed() << 12 << 2;
}

namespace {
// A solo game by name with that many misses a second apart, all pairs found
// 52 seconds on: a result line with every figure long.
void finishWithMisses(ViewHarness &h, const QString &name, int misses)
{
    h.startSolo(name);
    for (int i = 0; i < misses; ++i) {
        h.game->flipCard(h.game->cards().at(0));
        // Card 0 and a card of another pair make one failed attempt. The second that passes
        // afterwards lets both turn back, which is needed before card 0 can be turned again in the
        // next round of the loop.
        h.game->flipCard(h.game->cards().at(h.strangerOf(0)));
        h.services.scheduler.advance(1000);
    }
    // Added to the second for each miss: with 12 misses the scheduler moves on by 12 + 52 = 64
    // seconds in all.
    h.services.scheduler.advance(52000);
    h.findAllPairs();
    h.settle();
}

// The lines the header's text takes laid out on its own: on one line while it
// fits at the smallest size, otherwise wrapped at the label's width in the
// font size the label shrank to. Taken from the font's metrics, so the
// expectation holds with whichever fonts the machine has.
int expectedHeaderLines(QQuickItem *label)
{
    const QString text = label->property("text").toString();
    QFont font = label->property("font").value<QFont>();
    // Tries the smallest size first. A text that fits on one line there can be shown on one line
    // at some size, and the size the label chose does not matter.
    font.setPixelSize(int(ViewMetrics::headerMinimumFontSize()));
    if (QFontMetricsF(font).horizontalAdvance(text) <= label->width())
        return 1;
    // The font property holds the size asked for, while fontInfo tells the size really used after
    // shrinking. It is a QML value, so it goes through QJSValue to a map before its pixelSize can
    // be read.
    const QVariantMap used = label->property("fontInfo").value<QJSValue>().toVariant().toMap();
    font.setPixelSize(used.value(QStringLiteral("pixelSize")).toInt());
    QTextLayout layout(text, font);
    QTextOption option;
    // Has to be the way the label itself wraps. A name of 30 letters without a blank can be broken
    // at any place in this mode; with breaks at words alone it would count as one line that is too
    // long.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    // createLine gives an invalid line once the text is used up, which ends the loop. The width
    // has to be set before the next line is asked for, because it decides how much of the text
    // this one takes.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        ++lines;
    }
    layout.endLayout();
    return lines;
}
} // namespace

void ScreenshotTest::longResultStaysWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QFETCH(int, failures);
    QFETCH(int, fewestLines);
    Localization::install(QLocale(language));
    ViewHarness h;
    QVERIFY(h.show());
    finishWithMisses(h, name, failures);
    // English is put back as soon as the game is over, since each check below can leave the
    // function.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(h.game->gameCompleted());
    const QString result = h.game->headerText();
    QVERIFY(result.contains(name));
    QVERIFY(result.contains(QString::number(failures)));
    const Shot shot = take(h, QStringLiteral("11-long-result-%1").arg(QString::fromLatin1(QTest::currentDataTag()).replace(u' ', u'-')));
    checkFrame(shot);
    checkHeaderWhole(h, shot);
    QQuickItem *label = h.item("headerText");
    const int lines = label->property("lineCount").toInt();
    QCOMPARE(lines, expectedHeaderLines(label));
    // A lower limit that does not depend on the calculation above: if the label and
    // expectedHeaderLines agreed on too few lines, the row with the long name would still fail.
    QVERIFY2(lines >= fewestLines, qPrintable(QString::number(lines)));
}

void ScreenshotTest::everyLanguageFits_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"fr", "es", "it", "nl"})
        QTest::addRow("%s", language) << QString::fromLatin1(language);
}

// The start panel and a result with a 30-character name, in each language
// beyond English and German: every text inside its place, no figure cut.
void ScreenshotTest::everyLanguageFits()
{
    QFETCH(QString, language);
    // The first test services of the process put English in place once; the
    // language goes over it, before the model writes its first header.
    { const TestServices first; }
    Localization::install(QLocale(language));
    ViewHarness h;
    QVERIFY(h.show());
    QCOMPARE(h.item("headerText")->property("text").toString(), qtTrId("enter_name"));
    // The comparison before this one would also hold if both sides were English. This one makes
    // sure that the language was really installed and has a text of its own.
    QVERIFY(qtTrId("enter_name") != QLatin1String("Enter your name"));
    const Shot start = take(h, QStringLiteral("14-start-%1").arg(language));
    checkFrame(start);
    checkHeaderWhole(h, start);
    QQuickItem *button = h.item("startGameButton");
    QVERIFY(button);
    // implicitWidth is the room the button needs for its text. If a translation needs more than
    // the button is given, the text would be cut or run over the edge.
    QVERIFY(button->implicitWidth() <= button->width() + 0.5);

    const QString name = QStringLiteral("Ada Augusta Lovelace-Byron Kin");
    finishWithMisses(h, name, 12);
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(h.game->gameCompleted());
    const QString result = h.game->headerText();
    QVERIFY(result.contains(name));
    QVERIFY(result.contains(QStringLiteral("12")));
    QVERIFY(result.contains(h.game->formattedElapsedTime()));
    const Shot shot = take(h, QStringLiteral("14-result-%1").arg(language));
    checkFrame(shot);
    checkHeaderWhole(h, shot);
}

void ScreenshotTest::versusWithLongNames()
{
    ViewHarness h;
    h.game->setIsVersusMode(true);
    const QString one = QStringLiteral("Alexandra Longname-Smithy"); // 25 characters
    const QString two = QStringLiteral("Bartholomew Oakenshield-J");
    QCOMPARE(one.size(), 25);
    h.game->setPlayerOneName(one);
    h.game->setPlayerTwoName(two);
    QVERIFY(h.show());
    // Before the game the header asks for what versus mode needs.
    QCOMPARE(h.item("headerText")->property("text").toString(), Localization::text("enter_player_names"));
    h.game->startNewGame();
    // This short wait comes before the flips below, which go straight to the model and not through
    // the window.
    h.settle(16); // the board is drawn before a player can turn a card
    // Player one finds two pairs, misses, and it is player two's turn.
    for (int round = 0; round < 2; ++round) {
        int first = 0;
        // Finds the lowest card not yet matched. A player who finds a pair keeps the turn, so both
        // passes of the loop count for player one and give the score 2 to 0 checked below.
        while (h.game->cards().at(first).isMatched)
            ++first;
        h.game->flipCard(h.game->cards().at(first));
        h.game->flipCard(h.game->cards().at(h.partnerOf(first)));
        h.services.scheduler.advance(1000);
    }
    int first = 0;
    while (h.game->cards().at(first).isMatched)
        ++first;
    // Since first is the lowest unmatched card, all the others still in play come after it, and
    // searching upwards is enough. The partner is left out because the move has to be a miss.
    int stranger = first + 1;
    while (h.game->cards().at(stranger).isMatched || h.partnerOf(first) == stranger)
        ++stranger;
    h.game->flipCard(h.game->cards().at(first));
    h.game->flipCard(h.game->cards().at(stranger));
    // The turn passes when the missed cards turn back, a second after the move. Without this the
    // current player would still be the first.
    h.services.scheduler.advance(1000);
    h.settle();
    QCOMPARE(h.game->playerScores(), QList<int>({2, 0}));
    QCOMPARE(h.game->currentPlayerIndex(), 1);
    const Shot shot = take(h, QStringLiteral("12-versus-long-names"));
    checkFrame(shot);
    checkHeaderWhole(h, shot);

    // The score lines cut the name, never the score; the turn is marked.
    for (const auto &[lineName, score, current] : {std::tuple{"playerOneScoreLine", "2", false},
                                                  std::tuple{"playerTwoScoreLine", "0", true}}) {
        QQuickItem *line = h.item(lineName);
        // A score line is made of two texts: lead with the name, which may be cut, and tail with
        // the figure, which may not. Both names have 25 characters, too long for the sidebar, so
        // lead has to be cut here.
        QQuickItem *tail = line->findChild<QQuickItem *>(QStringLiteral("tail"));
        QQuickItem *lead = line->findChild<QQuickItem *>(QStringLiteral("lead"));
        QVERIFY(tail->property("text").toString().endsWith(QLatin1String(score)));
        QVERIFY2(lead->property("truncated").toBool(), lineName);
        // Compares the end of the drawn figure with the line's right end, both in scene
        // coordinates, with half a point for rounding.
        QVERIFY(tail->mapToScene(QPointF(tail->property("contentWidth").toReal(), 0)).x()
                <= line->mapToScene(QPointF(line->width(), 0)).x() + 0.5);
        QVERIFY(!tail->property("truncated").toBool());
        QCOMPARE(line->findChild<QQuickItem *>(QStringLiteral("turnHighlight"))->isVisible(), current);
    }
    // The highlight is drawn: blue behind player two's line.
    QQuickItem *two2 = h.item("playerTwoScoreLine");
    // Two points in from the upper right corner, where the line has its highlight but no text. The
    // same spot in player one's line must show plain background, so the tint is known to belong to
    // the turn.
    const QPoint inside = two2->mapToScene(QPointF(two2->width() - 2, 2)).toPoint();
    const QRgb tint = shot.image.pixel(inside);
    QVERIFY2(qBlue(tint) > qRed(tint) + 20, qPrintable(QString::number(tint, 16)));
    QVERIFY(Pixels::near(shot.image.pixel(h.item("playerOneScoreLine")->mapToScene(QPointF(h.item("playerOneScoreLine")->width() - 2, 2)).toPoint()),
                         shot.background, 6));
    // An empty versus list says so.
    QVERIFY(h.item("versusEmpty")->isVisible());
    QCOMPARE(h.item("versusEmpty")->property("text").toString(), QStringLiteral("No results yet"));
}

// The sidebar's type grows with the window's height, up to 1.4 times its
// size, and stays inside its column in every language.
void ScreenshotTest::sidebarGrowsInFullScreen_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("scale");
    // The scale is the height divided by 700, kept between 1 and 1.4. A height of 650 would give
    // 0.93 and stays at 1, 910 gives 1.3, and 1200 would give 1.71 and stops at 1.4.
    QTest::addRow("en 700") << "en" << 700 << 1.0;
    QTest::addRow("en 650") << "en" << 650 << 1.0;
    QTest::addRow("en 910") << "en" << 910 << 1.3;
    for (const char *language : {"en", "de", "fr", "es", "it", "nl"})
        QTest::addRow("%s 1200", language) << language << 1200 << 1.4;
}

void ScreenshotTest::sidebarGrowsInFullScreen()
{
    QFETCH(QString, language);
    QFETCH(int, height);
    QFETCH(double, scale);
    Localization::install(QLocale(language));
    ViewHarness h(1, QSize(1600, height));
    QVERIFY(h.show());
    h.game->setPlayerName(QStringLiteral("Kim"));
    // Puts a finished result in place without playing: the 12 is the number of failed attempts
    // looked for below. The lists stay empty, so their "no results" lines can be checked as well.
    MemoryGameInternals::setResult(*h.game, 75, 12);
    h.settle(0);
    QCOMPARE(h.item("sidebar")->property("textScale").toReal(), scale);
    const QFont timeFont = h.item("timeLine")->property("font").value<QFont>();
    // Font sizes are whole pixels. At a scale of 1.3 the time line gets 18.2, rounded to 18, and
    // at 1.4 it gets 19.6, rounded to 20; the buttons start from 12 and get 16 and 17.
    QCOMPARE(timeFont.pixelSize(), qRound(14 * scale));
    const QFont buttonFont = h.item("resetHighscoresButton")->property("font").value<QFont>();
    QCOMPARE(buttonFont.pixelSize(), qRound(12 * scale));
    // Both empty lists say so.
    QVERIFY(h.item("bestTimesEmpty")->isVisible());
    QVERIFY(h.item("fewestFailuresEmpty")->isVisible());
    QCOMPARE(h.item("bestTimesEmpty")->property("text").toString(), Localization::text("no_results_yet"));
    // Nothing crosses the divider; the figures are whole.
    for (const char *name : {"timeLine", "failedAttemptsLine", "bestTimesEmpty", "resetHighscoresButton",
                             "openHighscoresButton", "versusModeCheckBox"}) {
        QQuickItem *item = h.item(name);
        // A text item may be wider than its text, so the smaller of the two widths counts for it.
        // Buttons and the check box may have no contentWidth and are then measured by their full
        // width.
        const qreal drawn = item->property("contentWidth").isValid()
            ? std::min(item->width(), item->property("contentWidth").toReal()) : item->width();
        QVERIFY2(item->mapToScene(QPointF(drawn, 0)).x() <= 236.5, name);
    }
    QQuickItem *failures = h.item("failedAttemptsLine");
    QVERIFY(failures->property("text").toString().contains(QLatin1String("12")));
    QVERIFY(failures->property("contentWidth").toReal() <= failures->width() + 0.5);
    QQuickItem *toggle = h.item("versusModeCheckBox");
    QVERIFY(toggle->mapToScene(QPointF(0, toggle->height())).y() <= height);
    if (height == 1200)
        take(h, QStringLiteral("13-sidebar-full-screen-%1").arg(language));
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
}

VIEWS_TEST_MAIN(ScreenshotTest)
void ScreenshotTest::moments_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light") << false;
    QTest::newRow("dark") << true;
}

namespace {
double luminance(QColor c)
{
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}
// The order of the two colours does not matter. The result runs from 1 for equal colours to 1.05 /
// 0.05 = 21 for black and white.
double contrast(QColor a, QColor b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
} // namespace

// The game's moments on the largest board in a small window: mid-game with a
// card in play, a miss, a pair's celebration, the round summary and the end
// cards, saved to look at.
void ScreenshotTest::moments()
{
    QFETCH(bool, dark);
    const QPalette light = QGuiApplication::palette();
    if (dark) {
        // A palette built for this test, apart from the one darkPalette() gives. setColor without
        // a colour group sets the role for active, inactive and disabled alike.
        QPalette p;
        p.setColor(QPalette::Window, QColor(40, 40, 42));
        p.setColor(QPalette::WindowText, QColor(235, 235, 240));
        p.setColor(QPalette::Base, QColor(28, 28, 30));
        p.setColor(QPalette::Text, QColor(235, 235, 240));
        p.setColor(QPalette::Button, QColor(60, 60, 64));
        p.setColor(QPalette::ButtonText, QColor(235, 235, 240));
        p.setColor(QPalette::Highlight, QColor(10, 132, 255));
        QGuiApplication::setPalette(p);
    }
    auto restore = qScopeGuard([&] { QGuiApplication::setPalette(light); });
    const QString theme = dark ? QStringLiteral("dark") : QStringLiteral("light");
    {
        ViewHarness h(6, QSize(1366, 768));
        // With two rounds set, clearing the first board leads to the round summary. With one round
        // the game would be over at that point and the end card would come.
        h.services.settings->setInteger(SettingsKeys::amountRounds, 2);
        QVERIFY(h.show());
        h.startSolo();
        h.settle();
        // Layout 6 has 8 x 5 = 40 cards, so 20 pairs, of which the loop finds 10. The picture then
        // shows about as many veiled cards as backs.
        const int pairs = int(h.game->cards().size() / 2);
        int found = 0;
        for (int i = 0; i < h.game->cards().size() && found < pairs / 2; ++i) {
            if (h.game->cards().at(i).isMatched)
                continue;
            h.game->flipCard(h.game->cards().at(i));
            h.game->flipCard(h.game->cards().at(h.partnerOf(i)));
            ++found;
        }
        h.settle(ViewHarness::pairSettles);
        int inPlay = 0;
        while (h.game->cards().at(inPlay).isMatched)
            ++inPlay;
        h.game->flipCard(h.game->cards().at(inPlay));
        h.settle(600);
        const Shot mid = take(h, QStringLiteral("20-midgame-8x5-%1").arg(theme));
        // The ring of the card in play, just outside its edge, stands out from the background.
        const QRectF r = h.expectedRect(inPlay);
        // The ring is read 4 pixels left of the card at half height. A contrast of at least 3 to 1
        // is asked for in both themes, as the ring is what tells which card is in play.
        const QColor ring = QColor::fromRgb(mid.image.pixel(int(r.left()) - 4, int(r.center().y())));
        QVERIFY2(contrast(ring, mid.background) >= 3.0,
                 qPrintable(QStringLiteral("ring %1 on %2").arg(ring.name(), mid.background.name())));
        // The back of a small card, enlarged to look at.
        int back = int(h.game->cards().size()) - 1;
        // Searches from the last card backwards for one still face down. Half of the pairs are
        // open at most by one card, so there is one to find before the index runs out.
        while (h.game->cards().at(back).isMatched || h.game->cards().at(back).isFaceUp)
            --back;
        // Takes in 8 points around the card to show its edge and shadow, and enlarges the cut-out
        // three times.
        const QRectF b = h.expectedRect(back).adjusted(-8, -8, 8, 8);
        h.save(mid.image.copy(b.toRect()).scaled(b.size().toSize() * 3, Qt::KeepAspectRatio, Qt::SmoothTransformation),
               QStringLiteral("21-small-card-back-%1").arg(theme));

        // A miss: both cards ringed in red at once.
        const int stranger = h.strangerOf(inPlay);
        // The card in play is still open from before, so this flip is the second of the move and
        // makes it a miss. The short wait that follows catches the picture before the cards turn
        // back.
        h.game->flipCard(h.game->cards().at(stranger));
        h.settle(120);
        take(h, QStringLiteral("22-miss-%1").arg(theme));
        // The missed cards turn back after this second. The card in play has to be face down
        // again, as it is turned once more for the pair below.
        h.services.scheduler.advance(1000);
        h.settle(500);

        // A pair's celebration, half-way.
        h.game->flipCard(h.game->cards().at(inPlay));
        h.game->flipCard(h.game->cards().at(h.partnerOf(inPlay)));
        // The celebration follows the second card's turn, so the whole flip time is waited for
        // first, and then a third of the celebration.
        h.settle(ViewMetrics::flipDuration() + ViewMetrics::celebrationDuration() / 3);
        take(h, QStringLiteral("23-pair-celebration-%1").arg(theme));

        // The round's summary over the cleared board.
        h.findAllPairs();
        h.settle(ViewHarness::summaryShows);
        QVERIFY(h.item("roundSummary")->isVisible());
        take(h, QStringLiteral("24-round-summary-%1").arg(theme));
    }
    {
        ViewHarness h;
        QVERIFY(h.show());
        // Two games in the same window, the second four seconds faster than the first. The picture
        // therefore shows the end card of a game that beats an earlier result.
        for (int seconds : {39, 35}) {
            h.startSolo();
            h.game->flipCard(h.game->cards().at(0));
            h.services.scheduler.advance(seconds * 1000);
            h.findAllPairs();
            h.settle(ViewHarness::endCardShows + 200);
        }
        QVERIFY(h.item("endCard")->isVisible());
        take(h, QStringLiteral("25-end-card-solo-%1").arg(theme));
    }
    {
        ViewHarness h;
        QVERIFY(h.show());
        h.startVersus();
        h.settle();
        h.game->flipCard(h.game->cards().at(0));
        h.game->flipCard(h.game->cards().at(h.partnerOf(0)));
        // The two positions of a miss depend on how the cards were dealt and on the pair already
        // found, so they are asked for after that pair. The result may be empty and is checked
        // before it is used.
        const auto miss = GameDriver::missPositions(*h.game);
        QVERIFY(miss);
        h.game->flipCard(h.game->cards().at(miss->first));
        h.game->flipCard(h.game->cards().at(miss->second));
        h.services.scheduler.advance(1000);
        h.settle(ViewHarness::pairSettles);
        take(h, QStringLiteral("26-versus-board-%1").arg(theme));
        h.findAllPairs();
        h.settle(ViewHarness::endCardShows + 200);
        QVERIFY(h.item("endCard")->isVisible());
        take(h, QStringLiteral("27-end-card-versus-%1").arg(theme));
    }
}

void ScreenshotTest::deckNamesReadWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("dark");
    // Six languages, two window sizes and two palettes make 24 rows.
    for (const char *language : {"en", "de", "fr", "es", "it", "nl"}) {
        for (const QSize size : {QSize(1100, 700), QSize(1366, 768)}) {
            for (const bool dark : {false, true}) {
                QTest::addRow("%s %dx%d %s", language, size.width(), size.height(), dark ? "dark" : "light")
                    << QString::fromLatin1(language) << size << dark;
            }
        }
    }
}

namespace {
// The drawn texts of a deck tile that show its name, whole or in part, its
// line breaks as breaks or as spaces.
QList<QQuickItem *> deckNameTexts(QQuickItem *tile)
{
    const auto oneLine = [](QString text) {
        // Turns each run of line breaks, the Unicode line and paragraph separators included, into
        // one blank: "Rome\n2019" and "Rome 2019" become the same. It works on its own copy, so
        // the item's text is left as it is.
        return text.replace(QRegularExpression(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+")), QStringLiteral(" "));
    };
    const QString name = oneLine(tile->property("deck").toMap().value(QStringLiteral("name")).toString());
    QList<QQuickItem *> texts;
    for (QQuickItem *item : tile->findChildren<QQuickItem *>()) {
        // Having a property named truncated is what marks an item as a text here. Invisible texts
        // are left out, as a tile may hold one that is not drawn.
        if (item->isVisible() && item->metaObject()->indexOfProperty("truncated") >= 0
            && oneLine(item->property("text").toString()) == name)
            texts.append(item);
    }
    return texts;
}

QRectF drawnRect(QQuickItem *text, QQuickItem *in)
{
    // Uses the larger of the item's size and its text's size. A text 95 wide in an item of 80 runs
    // over the item's edge, and the overlap checks have to see all 95.
    return text->mapRectToItem(in, QRectF(0, 0, std::max(text->width(), text->property("contentWidth").toReal()),
                                          std::max(text->height(), text->property("contentHeight").toReal())));
}

// The name's lines lie inside the tile, clear of the faces and of each other.
void checkNameOnTile(QQuickItem *tile, const QList<QQuickItem *> &texts)
{
    const auto content = tile->property("contentItem").value<QQuickItem *>();
    QVERIFY(content);
    QList<QRectF> others;
    for (QQuickItem *item : content->findChildren<QQuickItem *>()) {
        // Leaves out the name's own texts and whatever contains them. A container surrounds the
        // name and would count as overlapping it, though nothing is drawn over the text.
        const bool holdsName = std::any_of(texts.cbegin(), texts.cend(), [&](QQuickItem *t) { return t == item || item->isAncestorOf(t); });
        if (item->isVisible() && !holdsName && item->width() > 0 && item->height() > 0)
            others.append(item->mapRectToItem(tile, QRectF(0, 0, item->width(), item->height())));
    }
    // With an empty list the loop over the others would have nothing to compare and the tile would
    // pass without being checked.
    QVERIFY(!others.isEmpty());
    for (QQuickItem *text : texts) {
        const QRectF drawn = drawnRect(text, tile);
        const QString what = QStringLiteral("%1: %2,%3 %4x%5").arg(text->property("text").toString())
                                 .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height());
        QVERIFY2(QRectF(0, 0, tile->width(), tile->height()).contains(drawn), qPrintable(what));
        for (const QRectF &other : others)
            QVERIFY2(!other.intersects(drawn), qPrintable(what));
        for (QQuickItem *line : texts)
            QVERIFY2(line == text || !drawnRect(line, tile).intersects(drawn), qPrintable(what));
    }
}
} // namespace

// The shipped decks' names read whole on their tiles in every language; an
// album's name, a folder name of any length, may be cut but stays on its tile.
void ScreenshotTest::deckNamesReadWhole()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QFETCH(bool, dark);
    const QPalette light = QGuiApplication::palette();
    const auto restore = qScopeGuard([&] {
        // Puts back both the palette and the language, since this test has several ways out, the
        // early return in the loop among them.
        QGuiApplication::setPalette(light);
        Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    });
    if (dark)
        QGuiApplication::setPalette(::darkPalette());
    // Folder names: one long, one of many lines.
    QTemporaryDir pictures;
    const QStringList albums{QStringLiteral("Summer holidays at grandmother's house in Portugal 2023"),
                             QStringLiteral("Rome\n2019\nwith\nAnna\nand\nBen")};
    QImage picture(60, 40, QImage::Format_RGB32);
    picture.fill(QColor(40, 160, 200));
    for (const QString &album : albums) {
        QVERIFY(QDir(pictures.path()).mkpath(album));
        // One picture in each folder, so that there is an album to show. The second folder's name
        // has line breaks in it, which a tile has to cope with as well as with a long name.
        QVERIFY(picture.save(pictures.path() + u'/' + album + QStringLiteral("/beach.png")));
    }
    { const TestServices first; }
    // The temporary services above have installed English once for the process. This has to come
    // after them, and before the harness, so that the window is built in the row's language.
    Localization::install(QLocale(language));
    ViewHarness h(1, size, pictures.path());
    QVERIFY(h.show());
    h.settle(0);
    const QString shot = QStringLiteral("15-deck-names-%1-%2x%3-%4").arg(language).arg(size.width()).arg(size.height())
                             .arg(QLatin1String(dark ? "dark" : "light"));
    take(h, shot);

    QStringList shipped = builtInCardDecks;
    shipped.append(photoLibraryDeck);
    QStringList seen;
    QQuickItem *list = h.item("deckTiles");
    for (int i = 0; i < list->property("count").toInt(); ++i) {
        // A list view creates tiles for the part in view, so a tile further along may not exist
        // yet. Scrolling to it and letting the window settle makes sure that it can be found by
        // its name.
        QMetaObject::invokeMethod(list, "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4)); // ListView.Contain
        h.settle(0);
        QQuickItem *tile = h.item(qPrintable(QStringLiteral("deckTile%1").arg(i)));
        QVERIFY(tile);
        const QString title = tile->property("deck").toMap().value(QStringLiteral("title")).toString();
        const QList<QQuickItem *> texts = deckNameTexts(tile);
        QVERIFY2(!texts.isEmpty(), qPrintable(title));
        checkNameOnTile(tile, texts);
        // A failed check in checkNameOnTile ends that helper and not this function. Without this
        // return the loop would go on through the remaining tiles after a failure.
        if (QTest::currentTestFailed())
            return;
        if (shipped.contains(title)) {
            // A shipped deck's name is one text, shown with its own line breaks and not cut. This
            // comparison is exact, while deckNameTexts treats breaks and blanks alike; albums are
            // not held to either rule.
            QCOMPARE(texts.size(), 1);
            QCOMPARE(texts.constFirst()->property("text").toString(), tile->property("deck").toMap().value(QStringLiteral("name")).toString());
            QVERIFY2(!texts.constFirst()->property("truncated").toBool(), qPrintable(texts.constFirst()->property("text").toString()));
        }
        seen.append(title);
    }
    take(h, shot + QStringLiteral("-albums"));
    // The shipped decks come first and in their fixed order. What follows has to be the two albums
    // and nothing else; they are sorted before comparing, so their order among themselves is left
    // open.
    QCOMPARE(seen.mid(0, shipped.size()), shipped);
    QStringList albumDecks;
    for (const QString &album : albums)
        albumDecks.append(photoAlbumDeckPrefix + album);
    QStringList shownAlbums = seen.mid(shipped.size());
    shownAlbums.sort();
    albumDecks.sort();
    QCOMPARE(shownAlbums, albumDecks);
}

#include "tst_screenshots.moc"
