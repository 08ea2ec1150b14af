// The formulas and texts the views draw from, checked without a window.
#include "BoardGeometry.h"
#include "CardFace.h"
#include "CardImageProvider.h"
#include "CardListModel.h"
#include "EndCardText.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "NameText.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "SidebarText.h"
#include "HighscoreStore.h"
#include "MinutesAndSeconds.h"
#include "StartChoices.h"
#include "TestServices.h"
#include "ViewSupport.h"

#include <QDir>
#include <QPainter>
#include <QQuickTextureFactory>
#include <QScopeGuard>
#include <QtTest>
#include <functional>
#include <memory>

// Compares geometry, card faces, drawn pictures and displayed texts with expected values written
// out by hand or worked out beside the check. Most tests come in pairs: a _data slot fills a
// table, and the slot of the same name fetches one row at a time. The picture tests sample single
// pixels or compare whole images, while the last groups run a real MemoryGame on TestServices. The
// texts depend on the language installed at the start, so a test that changes it has to put it
// back. The two metatypes let whole CardFaceValues and SidebarLine objects stand in table columns.
Q_DECLARE_METATYPE(CardFaceValues)
Q_DECLARE_METATYPE(SidebarLine)

class ViewLogicTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order declared, after initTestCase. A slot ending in _data
    // supplies the rows for the slot without that ending, so the two have to be renamed together.
    void initTestCase();
    void boardTilesShowTheNamedPlayersBestTime();
    void cardSize_data();
    void cardSize();
    void gridTop_data();
    void gridTop();
    void arrowKeys_data();
    void arrowKeys();
    void faceValues_data();
    void faceValues();
    void rotationNarrowsWithPerspective_data();
    void rotationNarrowsWithPerspective();
    void frontTurnCancelsMirroring();
    void roundedPictureFillsAndCrops_data();
    void roundedPictureFillsAndCrops();
    void providerServesTheCardsPicture();
    void backProviderDrawsEachSizeOnce();
    void logoProviderServesTheLogoAtTheAskedSize();
    void cardBackIsOnePicture_data();
    void cardBackIsOnePicture();
    void smallCardBackShowsTheEmblemAlone();
    void bestTimeComparison_data();
    void bestTimeComparison();
    void sidebarLines_data();
    void sidebarLines();
    void statusLines_data();
    void statusLines();
    void namesInLines_data();
    void namesInLines();
    void cardNames_data();
    void cardNames();
    void removeMatchIsReadWhenTheBoardChanges();
};

void ViewLogicTest::initTestCase()
{
    // This runs before the _data slots as well, which matters because sidebarLines_data and
    // statusLines_data already build their translated texts while filling the table. Without it
    // the expected English would depend on the machine's language.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
}

// The expected sides fit the smaller of two shares, with gaps of 20 between cards: the window's
// height less 160 and the gaps, divided by the rows, and its width less 300 and the gaps, divided
// by the columns. For 4x3 in 1100x700 that is (700 - 160 - 40) / 3 = 166.67 by height against
// (1100 - 300 - 60) / 4 = 185 by width.
void ViewLogicTest::cardSize_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QSizeF>("window");
    // The column holds doubles, so every side is written as a floating-point value; Qt Test
    // rejects a row whose value has another type than its column.
    QTest::addColumn<double>("side");

    QTest::newRow("4x3 in 1100x700: height share") << 1 << QSizeF(1100, 700) << 500.0 / 3;
    QTest::newRow("4x4 in 1150x760") << 2 << QSizeF(1150, 760) << 135.0;
    QTest::newRow("5x4 in 1220x760") << 3 << QSizeF(1220, 760) << 135.0;
    QTest::newRow("6x4 in 1320x760") << 4 << QSizeF(1320, 760) << 135.0;
    QTest::newRow("7x4 in 1420x760") << 5 << QSizeF(1420, 760) << 135.0;
    QTest::newRow("8x5 in 1580x900") << 6 << QSizeF(1580, 900) << 132.0;
    // Both shares nearly meet here: (650 - 160 - 80) / 5 = 82 by height and (1100 - 300 - 140) / 8
    // = 82.5 by width. A small change to either allowance would switch the share that decides.
    QTest::newRow("8x5 in the minimum 1100x650") << 6 << QSizeF(1100, 650) << 82.0;
    QTest::newRow("4x3 wide and low: height share") << 1 << QSizeF(2000, 650) << 150.0;
    QTest::newRow("4x3 narrow and high: width share") << 1 << QSizeF(1100, 1400) << 185.0;
    // The height would allow (1200 - 160 - 80) / 5 = 192, so the width decides: (1920 - 300 - 140)
    // / 8 = 185.
    QTest::newRow("full screen grows the cards") << 6 << QSizeF(1920, 1200) << 185.0;
    // The height share would be (300 - 160 - 80) / 5 = 12, so the lower limit takes over even
    // though such a board no longer fits the window.
    QTest::newRow("never below 70") << 6 << QSizeF(400, 300) << 70.0;
}

void ViewLogicTest::cardSize()
{
    QFETCH(int, layout);
    QFETCH(QSizeF, window);
    QFETCH(double, side);
    const CardLayout board = cardLayoutFor(layout);
    // An absolute tolerance, because thirds such as 500 / 3 have no exact binary value and the
    // order of the divisions may change the last digits.
    QVERIFY(qAbs(calculateCardSize(window, board.columns, board.rows) - side) < 1e-9);
}

// The free height in the row names is stack - grid - 40, and the expected top is 20 plus the gap
// above the grid. In the first row 616 - 540 - 40 = 36 is free; half of it, 18, would leave less
// than 20 below, so 20 stay below and 16 go above: 20 + 16 = 36.
void ViewLogicTest::gridTop_data()
{
    QTest::addColumn<double>("stack");
    QTest::addColumn<double>("grid");
    QTest::addColumn<double>("top");

    // 1100x700, 4x3: the stack is 700 - 60 - 24 high, the grid 3 * 166.67 + 40.
    QTest::newRow("free 36: bottom gap kept at 20") << 616.0 << 540.0 << 36.0;
    // Here 700 - 500 - 40 = 160, so each gap gets 80 and the top is 20 + 80 = 100.
    QTest::newRow("free 160: shared equally") << 700.0 << 500.0 << 100.0;
    QTest::newRow("free 40: both 20") << 580.0 << 500.0 << 40.0;
    // The minimum gaps are 10 above and 20 below, which use up the 30 exactly: 20 + 10 = 30.
    QTest::newRow("free 30: both at their minimum") << 570.0 << 500.0 << 30.0;
    // Free is 100 - 100 - 40 = -40, which is 70 short of the two minimum gaps. Half of that, 35,
    // is taken from the gap above: 20 + 10 - 35 = -5. A negative top is therefore a valid result,
    // not an error value.
    QTest::newRow("too little room: overflows both edges") << 100.0 << 100.0 << -5.0;
}

void ViewLogicTest::gridTop()
{
    QFETCH(double, stack);
    QFETCH(double, grid);
    QFETCH(double, top);
    QCOMPARE(boardGridTop(stack, grid), top);
}

void ViewLogicTest::arrowKeys_data()
{
    QTest::addColumn<int>("index");
    // Keys are kept as int, hence the cast in every row: a Qt::Key put in directly would not match
    // the column's type.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("expected");

    // A 4 x 3 board: 0..3, 4..7, 8..11.
    QTest::newRow("right") << 5 << int(Qt::Key_Right) << 6;
    // Card 8 exists, but it starts the next row; moving right must not wrap onto it.
    QTest::newRow("right at the row's end stays") << 7 << int(Qt::Key_Right) << 7;
    QTest::newRow("left") << 5 << int(Qt::Key_Left) << 4;
    QTest::newRow("left at the row's start stays") << 4 << int(Qt::Key_Left) << 4;
    QTest::newRow("up") << 5 << int(Qt::Key_Up) << 1;
    QTest::newRow("up in the first row stays") << 2 << int(Qt::Key_Up) << 2;
    QTest::newRow("down") << 5 << int(Qt::Key_Down) << 9;
    QTest::newRow("down in the last row stays") << 10 << int(Qt::Key_Down) << 10;
    QTest::newRow("other keys") << 5 << int(Qt::Key_A) << 5;
    // An index of -1 stands for no current card and has to come back unchanged. Treated as a
    // position, -1 + 1 would select card 0.
    QTest::newRow("no current card") << -1 << int(Qt::Key_Right) << -1;
}

void ViewLogicTest::arrowKeys()
{
    QFETCH(int, index);
    QFETCH(int, key);
    QFETCH(int, expected);
    // 12 cards in 4 columns, the board the rows were written for; up and down therefore move by 4,
    // as from 5 to 1 or 9.
    QCOMPARE(neighbourCard(index, 12, 4, key), expected);
}

void ViewLogicTest::faceValues_data()
{
    QTest::addColumn<bool>("faceUp");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("removeMatch");
    QTest::addColumn<CardFaceValues>("expected");

    // The braces fill CardFaceValues by position, so changing the order of its members changes
    // what all these rows expect.
    const CardFaceValues down{0, 1, 0, 1, 2, false};
    const CardFaceValues up{180, 0, 1, 1, 2, false};
    const CardFaceValues matched{180, 0, 1, 1, 5, true};
    // Unlike the matched card, a removed one turns back to angle 0 and has nothing left to show,
    // yet it keeps the wide matched outline values.
    const CardFaceValues removed{0, 0, 0, 0, 5, true};
    QTest::newRow("face down") << false << false << false << down;
    QTest::newRow("face down, remove on") << false << false << true << down;
    QTest::newRow("face up") << true << false << false << up;
    QTest::newRow("face up, remove on") << true << false << true << up;
    QTest::newRow("matched") << true << true << false << matched;
    QTest::newRow("matched, remove on") << true << true << true << removed;
    // The matched state wins over faceUp: a found card must look the same whether or not it is
    // still marked as face up.
    QTest::newRow("matched without face up") << false << true << false << matched;
    QTest::newRow("matched without face up, remove on") << false << true << true << removed;
}

void ViewLogicTest::faceValues()
{
    QFETCH(bool, faceUp);
    QFETCH(bool, matched);
    QFETCH(bool, removeMatch);
    QFETCH(CardFaceValues, expected);
    const CardFaceValues v = cardFaceValues(faceUp, matched, removeMatch);
    // Compared member by member, so that a failure names the value that differs.
    QCOMPARE(v.angle, expected.angle);
    QCOMPARE(v.back, expected.back);
    QCOMPARE(v.front, expected.front);
    QCOMPARE(v.opacity, expected.opacity);
    QCOMPARE(v.outlineWidth, expected.outlineWidth);
    QCOMPARE(v.matchedOutline, expected.matchedOutline);
}

namespace {
// QMatrix4x4 calculates in single precision, so mapped points are compared within a thousandth of
// a pixel rather than exactly.
bool samePoint(QPointF a, QPointF b)
{
    return qAbs(a.x() - b.x()) < 1e-3 && qAbs(a.y() - b.y()) < 1e-3;
}

// Projected height of the card's vertical edge at x.
double edgeHeight(const QMatrix4x4 &m, double x, double h)
{
    // Under perspective the top and the bottom of an edge both move, so its height is the
    // difference of the two mapped points, not the lower one's y alone.
    return m.map(QPointF(x, h)).y() - m.map(QPointF(x, 0)).y();
}
} // namespace

void ViewLogicTest::rotationNarrowsWithPerspective_data()
{
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("side");

    // Two sides show that the perspective scales with the card: a fixed viewing distance could
    // satisfy one of them, but not both.
    for (double side : {70.0, 166.0}) {
        for (double angle : {0.0, 30.0, 60.0, 90.0, 135.0, 180.0})
            QTest::addRow("%g degrees, side %g", angle, side) << angle << side;
    }
}

void ViewLogicTest::rotationNarrowsWithPerspective()
{
    QFETCH(double, angle);
    QFETCH(double, side);
    const QMatrix4x4 m = cardRotationMatrix(angle, QSizeF(side, side));
    const double c = side / 2;
    const double a = qDegreesToRadians(angle);

    // The centre line stays where it is.
    QVERIFY(samePoint(m.map(QPointF(c, 0)), QPointF(c, 0)));
    QVERIFY(samePoint(m.map(QPointF(c, side)), QPointF(c, side)));

    // The vanishing point sits one card side away: an edge at distance c from the
    // axis is seen at c cos(a) / (1 ± sin(a) / 2), and its height scales alike.
    const double far = 1 + std::sin(a) / 2;
    const double near = 1 - std::sin(a) / 2;
    // For side 70 at 30 degrees c is 35, far is 1.25 and near is 0.75. The right edge lands at 35
    // + 30.31 / 1.25 = 59.25 with a height of 70 / 1.25 = 56, the left one at 35 - 30.31 / 0.75 =
    // -5.41 with a height of 70 / 0.75 = 93.33.
    QVERIFY(qAbs(m.map(QPointF(side, c)).x() - (c + c * std::cos(a) / far)) < 1e-3);
    QVERIFY(qAbs(m.map(QPointF(0, c)).x() - (c - c * std::cos(a) / near)) < 1e-3);
    QVERIFY(qAbs(edgeHeight(m, side, side) - side / far) < 1e-3);
    QVERIFY(qAbs(edgeHeight(m, 0, side) - side / near) < 1e-3);
    // Comparing a double exactly works here because the angle is taken unchanged from the row, not
    // calculated.
    if (angle == 90) // edge-on: a line
        QVERIFY(qAbs(m.map(QPointF(side, c)).x() - m.map(QPointF(0, c)).x()) < 1e-3);
    if (angle == 180) // the mirror image, flat again
        QVERIFY(samePoint(m.map(QPointF(0, 10)), QPointF(side, 10)));
}

// The front is turned by 180 degrees in advance, so that once the card itself has turned by 180
// the two turns cancel and the picture reads the right way round. At side 120 the point (30, 90)
// goes to (90, 90) and back to (30, 90).
void ViewLogicTest::frontTurnCancelsMirroring()
{
    const QSizeF size(120, 120);
    const QMatrix4x4 front = cardRotationMatrix(180, size);
    const QMatrix4x4 open = cardRotationMatrix(180, size) * front;
    for (const QPointF p : {QPointF(0, 0), QPointF(30, 90), QPointF(120, 120)})
        QVERIFY(samePoint(open.map(p), p));
    // Flat at rest, so the scene graph can keep batching the board.
    QVERIFY(cardRotationMatrix(0, size).isIdentity());
    // isAffine looks for exact zeros in the perspective row. The sine of pi comes out as about
    // 1.2e-16 in floating point, and even such a remainder there would make the turned card count
    // as a perspective one.
    QVERIFY(front.isAffine());
}

namespace {
// A picture with black bands at both ends of its long side and a colour between.
QImage bandedPicture(QSize size, QColor middle)
{
    // A format without alpha, so that transparency in a result can only come from the rounding.
    QImage image(size, QImage::Format_RGB32);
    image.fill(middle);
    QPainter p(&image);
    // Each band is half of what the long side has over the short one, which leaves a coloured
    // square in the middle: 300x100 gets bands of 100 around a 100x100 square.
    const int band = (std::max(size.width(), size.height()) - std::min(size.width(), size.height())) / 2;
    if (size.width() > size.height()) {
        p.fillRect(0, 0, band, size.height(), Qt::black);
        p.fillRect(size.width() - band, 0, band, size.height(), Qt::black);
    } else {
        // Square pictures come here too; their band is 0, so nothing is painted over the colour.
        p.fillRect(0, 0, size.width(), band, Qt::black);
        p.fillRect(0, size.height() - band, size.width(), band, Qt::black);
    }
    return image;
}

// Compares channel by channel and ignores alpha. The default tolerance leaves room for the
// blending that smooth scaling causes next to a band.
bool near(QRgb a, QColor b, int tolerance = 24)
{
    return qAbs(qRed(a) - b.red()) <= tolerance && qAbs(qGreen(a) - b.green()) <= tolerance
           && qAbs(qBlue(a) - b.blue()) <= tolerance;
}
} // namespace

void ViewLogicTest::roundedPictureFillsAndCrops_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("target");

    // Filling 60x60 scales the picture to 180x60, and 60 columns are cut from each side. The
    // bands, 100 wide before and 60 after scaling, disappear exactly.
    QTest::newRow("wider than high") << QSize(300, 100) << QSize(60, 60);
    QTest::newRow("higher than wide") << QSize(100, 300) << QSize(60, 60);
    // A picture smaller than the target has to be enlarged; handing it back at its own size would
    // leave part of the card empty.
    QTest::newRow("square, smaller than asked") << QSize(20, 20) << QSize(54, 54);
    QTest::newRow("square target from a wide picture, oblong target") << QSize(300, 100) << QSize(90, 60);
}

void ViewLogicTest::roundedPictureFillsAndCrops()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, target);
    const QColor green(40, 200, 60);
    const QImage source = bandedPicture(picture, green);
    const QImage out = roundedPicture(source, target, 6);
    QCOMPARE(out.size(), target);
    // The source has no alpha channel, so the result needs a format of its own; otherwise the cut
    // corners would come out opaque.
    QVERIFY(out.hasAlphaChannel());

    // The corners are cut away, anti-aliased: transparent at the very corner,
    // opaque a radius in along the edge.
    for (const QPoint corner : {QPoint(0, 0), QPoint(target.width() - 1, 0), QPoint(0, target.height() - 1),
                                QPoint(target.width() - 1, target.height() - 1)})
        QCOMPARE(qAlpha(out.pixel(corner)), 0);
    QCOMPARE(qAlpha(out.pixel(target.width() / 2, 0)), 255);
    QCOMPARE(qAlpha(out.pixel(0, target.height() / 2)), 255);

    // Scaled to fill, never stretched: for a square target only the middle of the
    // picture shows, so the black bands are cut off on both sides.
    if (target.width() == target.height()) {
        for (const QPoint p : {QPoint(target.width() / 2, target.height() / 2), QPoint(1, target.height() / 2),
                               QPoint(target.width() - 2, target.height() / 2), QPoint(target.width() / 2, 1),
                               QPoint(target.width() / 2, target.height() - 2)})
            QVERIFY2(near(out.pixel(p), green), qPrintable(QStringLiteral("at %1,%2").arg(p.x()).arg(p.y())));
    } else {
        // 300x100 filled into 90x60 becomes 180x60: a band of 30 on each side is
        // cut, so 15 black columns remain at each edge.
        QVERIFY(near(out.pixel(5, 30), Qt::black));
        QVERIFY(near(out.pixel(45, 30), green));
    }
    // No picture in gives no picture out, rather than a transparent one of the target's size, so
    // callers can tell the two apart with isNull.
    QVERIFY(roundedPicture(QImage(), target, 6).isNull());
}

namespace {
// Holds what the tests need by value, because the response and its texture factory are gone once
// answerOf returns.
struct ProviderAnswer
{
    QImage image;
    QString error;
    // Stays null when the wait ran out or the response was not a CardPictureResponse. It is only
    // compared with the current thread, not used.
    QThread *drawnOn = nullptr;
};

// Asks the provider for id and waits for its answer; cancelled at once when cancel is set.
// before runs between the request and the answer.
ProviderAnswer answerOf(CardPictureProvider &provider, const QString &id, QSize size, bool cancel = false,
                        const std::function<void()> &before = {})
{
    // The caller owns the response that an image provider returns, and likewise the texture
    // factory further down, so both are held in unique pointers.
    std::unique_ptr<QQuickImageResponse> response(provider.requestImageResponse(id, size));
    // The spy's wait() reports only a signal that arrives while it waits, by running this thread's
    // event loop. No events may therefore be processed between the request and the wait, in
    // before() either.
    QSignalSpy finished(response.get(), &QQuickImageResponse::finished);
    if (cancel)
        response->cancel();
    if (before)
        before();
    if (!finished.wait(20000))
        return {};
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    const auto *card = qobject_cast<CardPictureResponse *>(response.get());
    // Read while the response is still alive: the image is copied out of the factory, and the
    // error text and the thread come from the response itself.
    return {factory ? factory->image() : QImage(), response->errorString(), card ? card->drawnOn() : nullptr};
}

QString cardIdAt(const CardListModel &cards, int row)
{
    // The provider's ids are the card's UUID without braces; the test for an unknown card writes
    // its id in the same form.
    return cards.cards().at(row).id.toString(QUuid::WithoutBraces);
}
} // namespace

void ViewLogicTest::providerServesTheCardsPicture()
{
    CardListModel cards;
    // One wide and one high picture of different colours, so that an answer with the wrong card or
    // swapped sides is noticed.
    const QImage red = bandedPicture(QSize(200, 100), QColor(200, 40, 40));
    const QImage blue = bandedPicture(QSize(100, 200), QColor(40, 40, 200));
    cards.setCards({MemoryCard(red, QUuid::createUuid()), MemoryCard(blue, QUuid::createUuid())});
    // The ids are read now because the rows are dealt anew later; the old ones are then used to
    // ask for cards that are gone.
    const QString redId = cardIdAt(cards, 0);
    const QString blueId = cardIdAt(cards, 1);
    CardPictureProvider provider(&cards);

    // Drawn on the provider's own thread, the picture of the card asked for.
    const ProviderAnswer out = answerOf(provider, redId + QStringLiteral("?corner=0.25"), QSize(40, 40));
    QVERIFY(out.drawnOn);
    // Drawing on this thread would hold up the interface while a whole board of pictures is
    // scaled.
    QVERIFY(out.drawnOn != QThread::currentThread());
    QCOMPARE(out.image.size(), QSize(40, 40));
    // The corner in the id is a share of the side: 0.25 of 40 gives the radius of 10.
    QCOMPARE(out.image, roundedPicture(red, QSize(40, 40), 10));
    // A radius of 10: a point 1 in along the diagonal is outside the curve, the middle of an edge inside.
    QCOMPARE(qAlpha(out.image.pixel(1, 1)), 0);
    QCOMPARE(qAlpha(out.image.pixel(20, 0)), 255);
    QVERIFY(near(out.image.pixel(20, 20), QColor(200, 40, 40)));

    // Cancelled: Qt may keep what a cancelled answer delivers, so it is still the right picture.
    const ProviderAnswer cancelled = answerOf(provider, blueId + QStringLiteral("?corner=0.25"), QSize(40, 40), true);
    QVERIFY(cancelled.drawnOn && cancelled.drawnOn != QThread::currentThread());
    QCOMPARE(cancelled.image, roundedPicture(blue, QSize(40, 40), 10));

    // Without a size: the picture's own.
    QCOMPARE(answerOf(provider, blueId, QSize()).image.size(), blue.size());
    // An unknown card: an error, no picture.
    const ProviderAnswer unknown = answerOf(provider, QUuid::createUuid().toString(QUuid::WithoutBraces), QSize(40, 40));
    QVERIFY(unknown.image.isNull());
    QVERIFY(!unknown.error.isEmpty());

    // A board dealt anew over the old rows while an answer is on its way: that
    // answer keeps the picture of the card it was asked for, later ones see the new board.
    const QImage green = bandedPicture(QSize(120, 120), QColor(40, 200, 60));
    // The order is request, cancel, new board, wait. The right picture can only come out if it was
    // taken from the model when the request was made, not when it is drawn.
    const ProviderAnswer during = answerOf(provider, redId, QSize(30, 30), true, [&] {
        cards.setCards({MemoryCard(green, QUuid::createUuid()), MemoryCard(green, QUuid::createUuid())});
    });
    // This id carried no corner, so the expected radius is 0.
    QCOMPARE(during.image, roundedPicture(red, QSize(30, 30), 0));
    QVERIFY(answerOf(provider, redId, QSize(30, 30)).image.isNull());
    // Both new cards carry the same green picture but different ids, so the second row is found by
    // its own id.
    QCOMPARE(answerOf(provider, cardIdAt(cards, 1), QSize(30, 30)).image, roundedPicture(green, QSize(30, 30), 0));
    const QString greenId = cardIdAt(cards, 0);
    cards.setCards({});
    // An emptied board answers like an unknown card, although this id was valid a moment before.
    QVERIFY(answerOf(provider, greenId, QSize(30, 30)).image.isNull());
}

void ViewLogicTest::backProviderDrawsEachSizeOnce()
{
    QImage logo(40, 40, QImage::Format_ARGB32_Premultiplied);
    logo.fill(QColor(250, 120, 20));
    // The process id in the name keeps test programs running at the same time from overwriting
    // each other's file.
    const QString logoFile = QDir::temp().filePath(QStringLiteral("vendralo-back-logo-%1.png").arg(QCoreApplication::applicationPid()));
    QVERIFY(logo.save(logoFile));
    // A failing QVERIFY or QCOMPARE returns from the function at once; the guard removes the file
    // on that way out too.
    const auto removeLogo = qScopeGuard([&] { QFile::remove(logoFile); });
    CardBackProvider provider(logoFile);

    QSize size;
    const QImage back = provider.requestImage(QStringLiteral("card?side=70&margin=6"), &size, QSize(164, 164));
    QCOMPARE(size, QSize(164, 164));
    // The scale follows from the size asked for: the picture covers 70 + 2 * 6 = 82 units, and 164
    // / 82 = 2. The expected picture reads the logo from the file again, so that both are drawn
    // from the same decoded pixels.
    QCOMPARE(back, cardBackImage(70, 6, 2, QImage(logoFile)));
    // Asked again, by every other card: the same picture, not drawn anew.
    QCOMPARE(provider.requestImage(QStringLiteral("card?side=70&margin=6"), &size, QSize(164, 164)).cacheKey(),
             back.cacheKey());
    // Another size is another picture.
    const QImage larger = provider.requestImage(QStringLiteral("card?side=100&margin=6"), &size, QSize(112, 112));
    QCOMPARE(larger.size(), QSize(112, 112));
    // 100 + 2 * 6 = 112 units for 112 pixels, so the scale is 1 here.
    QCOMPARE(larger, cardBackImage(100, 6, 1, QImage(logoFile)));
}

void ViewLogicTest::logoProviderServesTheLogoAtTheAskedSize()
{
    QImage logo(60, 40, QImage::Format_ARGB32);
    logo.fill(QColor(20, 120, 250));
    // A single different pixel in one corner makes a mirrored, turned or smoothed copy fail the
    // comparison with the original.
    logo.setPixelColor(0, 0, QColor(250, 20, 20));
    const QString logoFile = QDir::temp().filePath(QStringLiteral("vendralo-logo-%1.png").arg(QCoreApplication::applicationPid()));
    QVERIFY(logo.save(logoFile));
    const auto removeLogo = qScopeGuard([&] { QFile::remove(logoFile); });
    LogoProvider provider(logoFile);

    QSize size;
    // Unscaled when no size is asked: the file's own pixels.
    QCOMPARE(provider.requestImage(QStringLiteral("Vendralo"), &size, QSize()).convertToFormat(QImage::Format_ARGB32), logo);
    QCOMPARE(size, QSize(60, 40));
    // Fitted into the asked size, its proportions kept.
    QCOMPARE(provider.requestImage(QStringLiteral("Vendralo"), &size, QSize(30, 30)).size(), QSize(30, 20));
    QCOMPARE(size, QSize(30, 20));

    // A logo that does not read is no picture, at any size.
    LogoProvider missing(logoFile + QStringLiteral(".missing"));
    QVERIFY(missing.requestImage(QStringLiteral("Vendralo"), &size, QSize(30, 30)).isNull());
    // The size is written on failure too; otherwise the 30x20 of the earlier request would still
    // stand in it.
    QCOMPARE(size, QSize(0, 0));
}

void ViewLogicTest::cardBackIsOnePicture_data()
{
    QTest::addColumn<double>("side");
    QTest::addColumn<double>("scale");

    QTest::newRow("smallest card") << 70.0 << 1.0;
    // A side that is not whole: 166.67 + 12 = 178.67 has to be rounded up to 179 pixels, or the
    // shadow's last column would be lost.
    QTest::newRow("4 x 3 board") << 500.0 / 3 << 1.0;
    QTest::newRow("twice the pixels") << 132.0 << 2.0;
}

void ViewLogicTest::cardBackIsOnePicture()
{
    QFETCH(double, side);
    QFETCH(double, scale);
    // A logo of one colour in its middle, transparent around it.
    QImage logo(40, 40, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    // The painter is a temporary that ends with this statement, so the logo is no longer being
    // painted on when it is used below.
    QPainter(&logo).fillRect(10, 10, 20, 20, QColor(250, 120, 20));
    const double margin = 6;
    const QImage back = cardBackImage(side, margin, scale, logo);
    QCOMPARE(back.width(), int(std::ceil((side + 2 * margin) * scale)));

    // Turns a position within the card, from 0 to 1 on both axes, into a pixel of the whole
    // picture, which starts one margin further out. For side 70 at scale 1 the card's middle is
    // pixel int(6 + 35) = 41.
    const auto at = [&](double u, double v) {
        return back.pixel(int((margin + u * side) * scale), int((margin + v * side) * scale));
    };
    // The gradient runs from the top left to the bottom right: the same colour
    // along each anti-diagonal.
    for (const QPointF uv : {QPointF(0.15, 0.5), QPointF(0.5, 0.15), QPointF(0.85, 0.5), QPointF(0.3, 0.3),
                             QPointF(0.7, 0.75)}) {
        // The points avoid the middle 35 %, from 0.325 to 0.675, where the logo lies. (0.15, 0.5)
        // and (0.5, 0.15) both give t = 0.325 and so the same green share, 0.66 - 0.24 * 0.325 =
        // 0.582.
        const double t = (uv.x() + uv.y()) / 2;
        const QColor expected = QColor::fromRgbF(float(0.08 - 0.05 * t), float(0.66 - 0.24 * t), float(0.74 - 0.20 * t));
        QVERIFY2(near(at(uv.x(), uv.y()), expected, 3), qPrintable(QStringLiteral("at %1,%2").arg(uv.x()).arg(uv.y())));
        QCOMPARE(qAlpha(at(uv.x(), uv.y())), 255);
    }
    // The logo fits the middle 35 %: its coloured half (the middle 17.5 %) shows there.
    QVERIFY(near(at(0.5, 0.5), QColor(250, 120, 20), 8));
    // This point is at height 0.295, just above the logo's box that begins at 0.325, so a logo
    // drawn too large or too high shows up here.
    QVERIFY(!near(at(0.5, 0.5 - 0.35 / 2 - 0.03), QColor(250, 120, 20), 60));
    // The light outline on the edge, lighter than the gradient inside it.
    QVERIFY(qGreen(at(0.5, 0)) > qGreen(at(0.5, 0.05)));
    // The shadow: dark, translucent and fading outwards beyond the card; nothing at the picture's corner.
    const int mid = back.width() / 2;
    // Sampled 1 and 2 units outside the card's top edge, halfway along it, where the rounded
    // corners have no influence.
    const QRgb justOutside = back.pixel(mid, int((margin - 1) * scale));
    const QRgb further = back.pixel(mid, int((margin - 2) * scale));
    QVERIFY(qAlpha(justOutside) > qAlpha(further));
    // Some shadow has to remain 2 units out, so one that ends abruptly at the card's edge fails as
    // well.
    QVERIFY(qAlpha(further) > 0 && qAlpha(justOutside) < 128);
    QCOMPARE(qAlpha(back.pixel(0, 0)), 0);
    // Rounded corners: the outline's corner lies inside the card's square.
    QVERIFY(qAlpha(at(0.01, 0.01)) < 128);
    // Without a logo, still a back.
    const QImage plain = cardBackImage(side, margin, scale, QImage());
    // The centre has t = 0.5, and so has (0.2, 0.8), which lies outside the logo. The back with a
    // logo therefore supplies the colour expected in the middle of the one without.
    QVERIFY(near(plain.pixel(plain.width() / 2, plain.height() / 2), QColor::fromRgb(at(0.2, 0.8)), 2));
}

namespace {
// The Unicode characters first strong isolate and pop directional isolate. They are invisible, so
// the expected texts use these names rather than literals nobody could see.
const QString fsi = QStringLiteral("\u2068");
const QString pdi = QStringLiteral("\u2069");

QString iso(const QString &name)
{
    return fsi + name + pdi;
}

// Only the members the solo lines are checked with are filled; the others keep their defaults.
HighscoreEntry solo(const QString &name, qint64 seconds, qint64 failures)
{
    HighscoreEntry e;
    e.gameMode = QStringLiteral("solo");
    e.playerName = name;
    e.elapsedSeconds = seconds;
    e.failedAttempts = failures;
    return e;
}

// The second name and both scores are optional, so that an entry without them can be built too.
HighscoreEntry versus(const QString &one, std::optional<QString> two, std::optional<qint64> s1,
                      std::optional<qint64> s2)
{
    HighscoreEntry e;
    e.gameMode = QStringLiteral("versus");
    e.playerName = one;
    e.secondPlayerName = two;
    e.firstPlayerScore = s1;
    e.secondPlayerScore = s2;
    return e;
}
} // namespace

void ViewLogicTest::sidebarLines_data()
{
    QTest::addColumn<SidebarLine>("line");
    QTest::addColumn<QString>("lead");
    QTest::addColumn<QString>("tail");

    const QString dash = QStringLiteral(" \u2013 ");
    const QString ann = QStringLiteral("Ann");
    // The dash belongs to the tail, not to the lead. That split lets a view shorten a long name
    // and still show the figure whole.
    QTest::newRow("best time") << SidebarText::bestTimeLine(1, solo(ann, 75, 0)) << "1. " + iso(ann) << dash + "01:15";
    QTest::newRow("minutes beyond two digits")
        << SidebarText::bestTimeLine(10, solo("Bo", 6000, 0)) << "10. " + iso("Bo") << dash + "100:00";
    QTest::newRow("62:05") << SidebarText::bestTimeLine(2, solo("Cy", 3725, 0)) << "2. " + iso("Cy") << dash + "62:05";
    QTest::newRow("fewest failures")
        << SidebarText::fewestFailuresLine(3, solo("Di", 0, 4)) << "3. " + iso("Di") << dash + "4";
    QTest::newRow("versus")
        << SidebarText::versusLine(1, versus(ann, QStringLiteral("Bo"), 4, 2)) << "1. " + iso(ann) + " vs " + iso("Bo")
        << dash + "4:2";
    QTest::newRow("versus without second name and scores")
        << SidebarText::versusLine(2, versus(ann, std::nullopt, std::nullopt, std::nullopt))
        << "2. " + iso(ann) + " vs " + iso("Player 2") << dash + "0:0";
    QTest::newRow("64-bit numbers")
        << SidebarText::fewestFailuresLine(1, solo("Ed", 0, 5000000000LL)) << "1. " + iso("Ed") << dash + "5000000000";
    // The largest 64-bit number, 9223372036854775807, is 153722867280912930 minutes and 7 seconds.
    // Narrowing to int or rounding through a double on the way would change these digits.
    QTest::newRow("largest time")
        << SidebarText::bestTimeLine(1, solo("Ed", std::numeric_limits<qint64>::max(), 0)) << "1. " + iso("Ed")
        << dash + "153722867280912930:07";
    // Filling the placeholders one after the other would find the %2 inside the first name and put
    // the second name there; they have to be filled in one go.
    QTest::newRow("names that look like formats stay as typed")
        << SidebarText::versusLine(1, versus("%2", QStringLiteral("%1"), 1, 0)) << "1. " + iso("%2") + " vs " + iso("%1")
        << dash + "1:0";
    // The name keeps its own direction inside its isolate; the rank, the dash and
    // the figure stay outside it.
    QTest::newRow("right-to-left name")
        << SidebarText::bestTimeLine(10, solo(QStringLiteral("שלום עולם"), 39, 0))
        << "10. " + iso(QStringLiteral("שלום עולם")) << dash + "00:39";
    QTest::newRow("override in a name is shown, not obeyed")
        << SidebarText::bestTimeLine(1, solo(QStringLiteral("Eve\u202E"), 12, 0)) << "1. " + iso("Eve\uFFFD")
        << dash + "00:12";
    QTest::newRow("line break in a name")
        << SidebarText::fewestFailuresLine(2, solo(QStringLiteral("Ann\nBo"), 0, 3)) << "2. " + iso("Ann Bo")
        << dash + "3";
    QTest::newRow("versus score") << SidebarText::versusScore(QStringLiteral("Bo"), 7) << iso("Bo") << ": 7";
    // An unreplaced closing isolate would end the name's own isolate early, and the override after
    // it would then turn the rest of the line around.
    QTest::newRow("versus score of a name with a closing isolate")
        << SidebarText::versusScore(QStringLiteral("Bo\u2069\u202E"), 7) << iso("Bo\uFFFD\uFFFD") << ": 7";
}

void ViewLogicTest::sidebarLines()
{
    QFETCH(SidebarLine, line);
    QFETCH(QString, lead);
    QFETCH(QString, tail);
    QCOMPARE(line.lead, lead);
    QCOMPARE(line.tail, tail);
    // The joined text must add nothing between its two parts; the spacing is already in the tail.
    QCOMPARE(line.text(), lead + tail);
}

void ViewLogicTest::statusLines_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("expected");

    QTest::newRow("time status") << SidebarText::timeStatus(QStringLiteral("01:15")) << "Time: 01:15";
    QTest::newRow("failed attempts status") << SidebarText::failedAttemptsStatus(3) << "Failed attempts: 3";
    QTest::newRow("versus names") << SidebarText::versusNames({QStringLiteral("Ann"), QStringLiteral("%1")})
                                  << iso("Ann") + " vs " + iso("%1");
    // The single name is isolated too, although no other text stands beside it in this line.
    QTest::newRow("solo name") << SidebarText::nameLine(QStringLiteral("שלום")) << iso(QStringLiteral("שלום"));
    QTest::newRow("solo name with a paragraph separator")
        << SidebarText::nameLine(QStringLiteral("Ann\u2029Bo")) << iso("Ann Bo");
}

void ViewLogicTest::statusLines()
{
    QFETCH(QString, line);
    QFETCH(QString, expected);
    QCOMPARE(line, expected);
}

void ViewLogicTest::namesInLines_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("visible");

    const QString r = QStringLiteral("\uFFFD");
    QTest::newRow("plain") << QStringLiteral("Ann") << QStringLiteral("Ann");
    // An empty name is valid and stays empty; isolated, it is just the two marks.
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("markup stays as typed") << QStringLiteral("<b>x</b> & <img src=\"a.png\">")
                                           << QStringLiteral("<b>x</b> & <img src=\"a.png\">");
    QTest::newRow("right-to-left stays") << QStringLiteral("مرحبا") << QStringLiteral("مرحبا");
    QTest::newRow("line breaks and tab are spaces")
        << QStringLiteral("a\nb\rc\td\u2028e\u2029f\u0085g\u000Bh\u000Ci") << QStringLiteral("a b c d e f g h i");
    QTest::newRow("other controls are replaced") << QStringLiteral("a\u0000b\u0007c\u001Bd\u007Fe\u009Bf")
                                                 << "a" + r + "b" + r + "c" + r + "d" + r + "e" + r + "f";
    QTest::newRow("embeddings and overrides are replaced")
        << QStringLiteral("\u202Aa\u202Bb\u202Cc\u202Dd\u202Ee") << r + "a" + r + "b" + r + "c" + r + "d" + r + "e";
    QTest::newRow("isolates and marks are replaced")
        << QStringLiteral("\u2066a\u2067b\u2068c\u2069d\u200Ee\u200Ff\u061Cg")
        << r + "a" + r + "b" + r + "c" + r + "d" + r + "e" + r + "f" + r + "g";
    QTest::newRow("other format characters are replaced")
        << QStringLiteral("a\u00ADb\u2060c\uFEFFd\u200Be") << "a" + r + "b" + r + "c" + r + "d" + r + "e";
    // One character stored as two UTF-16 units. It has to be judged as a whole and gives a single
    // replacement, not two.
    QTest::newRow("format characters beyond the first plane")
        << QStringLiteral("a") + QString::fromUcs4(U"\U0001D173") + "b" << "a" + r + "b";
    QTest::newRow("joiners of letters and emoji stay")
        << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F468\u200D\U0001F469")
        << QStringLiteral("\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645 \U0001F468\u200D\U0001F469");
    // The tag characters after the flag are format characters as well, but removing them would
    // leave a plain black flag.
    QTest::newRow("subdivision flag stays")
        << QString::fromUcs4(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F")
        << QString::fromUcs4(U"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F");
    // Built from QChar values because a string literal may not contain half a surrogate pair. One
    // stands at the start and one at the end, where there is no neighbour to look at.
    QTest::newRow("lone surrogates are replaced")
        << QString(QChar(0xD800)) + "a" + QChar(0xDC00) << r + "a" + r;
    // The last character is a full pair, so looking for its second half must still work right at
    // the end of the text.
    QTest::newRow("surrogate pair at the end stays") << QStringLiteral("a\U0001F600") << QStringLiteral("a\U0001F600");
}

void ViewLogicTest::namesInLines()
{
    QFETCH(QString, name);
    QFETCH(QString, visible);
    QCOMPARE(NameText::visible(name), visible);
    const QString isolated = NameText::isolated(name);
    QCOMPARE(isolated, fsi + visible + pdi);
    // Whatever the name holds, nothing in the line acts on direction or breaks it
    // but the one isolate around it.
    for (qsizetype i = 1; i + 1 < isolated.size(); ++i) {
        // This looks at single UTF-16 units, so the halves of an emoji pass as surrogates. Format
        // characters beyond the first plane are caught by the exact comparison above instead.
        const QChar::Category c = isolated.at(i).category();
        QVERIFY2(c != QChar::Other_Control && c != QChar::Separator_Line && c != QChar::Separator_Paragraph,
                 qPrintable(QString::number(isolated.at(i).unicode(), 16)));
        const QChar::Direction d = isolated.at(i).direction();
        QVERIFY(d != QChar::DirLRE && d != QChar::DirRLE && d != QChar::DirLRO && d != QChar::DirRLO
                && d != QChar::DirPDF && d != QChar::DirLRI && d != QChar::DirRLI && d != QChar::DirFSI
                && d != QChar::DirPDI);
    }
}

void ViewLogicTest::cardNames_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("faceUp");
    QTest::addColumn<bool>("matched");
    QTest::addColumn<bool>("removeMatch");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("expected");

    // Without a picture name (a picture nobody named) the card tells its state only.
    QTest::newRow("face down") << "en" << false << false << false << "" << "Card 3 of 12, face down";
    QTest::newRow("face up") << "en" << true << false << false << "" << "Card 3 of 12, face up";
    QTest::newRow("matched") << "en" << true << true << false << "" << "Card 3 of 12, pair found";
    QTest::newRow("removed") << "en" << true << true << true << "" << "Card 3 of 12, pair found and removed";
    // Removing pairs is switched on, but the card is not matched, so the setting must not show in
    // its name.
    QTest::newRow("German, face down") << "de" << false << false << true << "" << "Karte 3 von 12, verdeckt";
    QTest::newRow("German, removed") << "de" << true << true << true << "" << "Karte 3 von 12, Paar gefunden und entfernt";

    // A card that shows its picture says what it shows; a face-down one never does.
    QTest::newRow("picture, face down") << "en" << false << false << false << "giraffe" << "Card 3 of 12, face down";
    QTest::newRow("picture, face up") << "en" << true << false << false << "giraffe" << "Card 3 of 12, giraffe, face up";
    QTest::newRow("picture, matched") << "en" << true << true << false << "giraffe" << "Card 3 of 12, giraffe, found";
    QTest::newRow("picture, removed") << "en" << true << true << true << "giraffe"
                                      << "Card 3 of 12, giraffe, found and removed";
    QTest::newRow("picture, German, face down") << "de" << false << false << false << "Giraffe" << "Karte 3 von 12, verdeckt";
    QTest::newRow("picture, German, face up") << "de" << true << false << false << "Giraffe"
                                              << "Karte 3 von 12, Giraffe, aufgedeckt";
    QTest::newRow("picture, French, matched") << "fr" << true << true << false << "girafe"
                                              << "Carte 3 sur 12, girafe, trouvée";
    QTest::newRow("picture, Dutch, removed") << "nl" << true << true << true << "giraf"
                                             << "Kaart 3 van 12, giraf, gevonden en weggehaald";
    // The name is a file's: taken as it is, placeholders and all, with no
    // control character acting on the line; a blank one is none.
    QTest::newRow("picture with a placeholder") << "en" << true << false << false << "%1 %2"
                                                << "Card 3 of 12, %1 %2, face up";
    QTest::newRow("picture with a line break") << "en" << true << false << false << "two\nlines\u202e"
                                               << "Card 3 of 12, two lines\ufffd, face up";
    // Only spaces count as no name, so the wording falls back to "pair found" instead of leaving
    // an empty place between commas.
    QTest::newRow("blank picture") << "en" << true << true << false << "  " << "Card 3 of 12, pair found";
}

void ViewLogicTest::cardNames()
{
    QFETCH(QString, language);
    QFETCH(bool, faceUp);
    QFETCH(bool, matched);
    QFETCH(bool, removeMatch);
    QFETCH(QString, picture);
    QFETCH(QString, expected);
    Localization::install(QLocale(language));
    // The position is passed as it is to be read out, counted from 1: 3 gives "Card 3", not "Card
    // 4".
    const QString name = SidebarText::cardAccessibleName(3, 12, faceUp, matched, removeMatch, picture);
    // English goes back in before the comparison, because a failing QCOMPARE leaves the function
    // at once and later tests would then run in this row's language.
    Localization::install(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(name, expected);
}

void ViewLogicTest::removeMatchIsReadWhenTheBoardChanges()
{
    // The services, the game and the view support are declared in this order so that each is
    // destroyed before what it was built on.
    TestServices services;
    services.makeDeck(defaultCardDeck, 6);
    createDefaultSettings(*services.settings);
    MemoryGame game(services.services());
    ViewSupport support(game);
    QCOMPARE(support.removeMatch(), false);

    // A change in the store alone does not reach the view ...
    services.settings->setInteger(SettingsKeys::removeMatch, 1);
    QCOMPARE(support.removeMatch(), false);
    // ... the next board does.
    QSignalSpy changed(&support, &ViewSupport::removeMatchChanged);
    // The spy exists only from here on, so the count below covers the start of the game and
    // nothing earlier.
    game.setPlayerName(QStringLiteral("Ann"));
    game.startNewGame();
    // Checked by itself, so that a game that did not start is not mistaken for a setting that was
    // not read.
    QVERIFY(game.isGameActive());
    QCOMPARE(support.removeMatch(), true);
    // Exactly one signal: starting the game may change the board in several steps, but the value
    // changes only once.
    QCOMPARE(changed.count(), 1);

    // Only 1 means on.
    services.settings->setInteger(SettingsKeys::removeMatch, 2);
    // Turning a card is a board change too, so the store is read again here without a new game.
    // The 2 then switches the setting off, although it is not zero.
    game.flipCard(game.cards().first());
    QCOMPARE(support.removeMatch(), false);
}

void ViewLogicTest::smallCardBackShowsTheEmblemAlone()
{
    // A logo with an emblem (orange square) over a word (a thin blue bar) and
    // a clear band between them.
    QImage logo(100, 100, QImage::Format_ARGB32_Premultiplied);
    logo.fill(Qt::transparent);
    {
        QPainter p(&logo);
        // The emblem covers rows 5 to 64 and the word rows 80 to 94. The 15 clear rows between
        // them are what separates the two.
        p.fillRect(20, 5, 60, 60, QColor(250, 120, 20));
        p.fillRect(10, 80, 80, 15, QColor(20, 40, 250));
    }
    const QImage emblem = logoEmblem(logo);
    // The clear border is cut away as well, leaving only the 60x60 square.
    QCOMPARE(emblem.size(), QSize(60, 60));
    QCOMPARE(QColor(emblem.pixel(30, 30)), QColor(250, 120, 20));
    // The word is 15 of 100 rows high. The tolerance allows for being one row off.
    QVERIFY(qAbs(logoWordFraction(logo) - 0.15) < 0.011);
    // No word: the whole drawing, and no fraction.
    QImage plain(50, 50, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    QPainter(&plain).fillRect(10, 10, 30, 30, Qt::red);
    QCOMPARE(logoEmblem(plain).size(), QSize(30, 30));
    QCOMPARE(logoWordFraction(plain), 0.0);

    const auto centreColumn = [](const QImage &back, qreal margin, qreal side, qreal v) {
        return QColor(back.pixel(int(margin + side / 2), int(margin + v * side)));
    };
    // Both colour tests use ranges instead of exact values, because scaling the logo blends its
    // edges with the gradient.
    const auto blue = [](const QColor &c) { return c.blue() > 200 && c.red() < 80; };
    const auto orange = [](const QColor &c) { return c.red() > 200 && c.green() > 90 && c.green() < 150 && c.blue() < 60; };
    // On a large card the word is big enough: the logo as it is, word included.
    const qreal large = 300;
    const QImage big = cardBackImage(large, 6, 1, logo);
    bool wordShown = false;
    // On this card the logo's box is 105 pixels high, from 0.325 to 0.675, which puts the word at
    // about 0.605 to 0.66. The search covers that range in steps of 1.5 pixels, and one blue hit
    // is enough.
    for (qreal v = 0.5; v < 0.7; v += 0.005)
        wordShown = wordShown || blue(centreColumn(big, 6, large, v));
    QVERIFY(wordShown);
    // At 8 x 5 on a small screen the word would be a few pixels: the emblem alone, larger.
    const qreal small = 90;
    const QImage tiny = cardBackImage(small, 6, 1, logo);
    // Steps of 0.9 pixels over a range wider than the logo's usual box, so a word that was merely
    // moved or shrunk would be found as well.
    for (qreal v = 0.2; v < 0.8; v += 0.01)
        QVERIFY2(!blue(centreColumn(tiny, 6, small, v)), qPrintable(QString::number(v)));
    QVERIFY(orange(centreColumn(tiny, 6, small, 0.5)));
    // The emblem fills more than the whole logo's middle 35 % would give it.
    QVERIFY(orange(centreColumn(tiny, 6, small, 0.5 - 0.2)));
}

void ViewLogicTest::bestTimeComparison_data()
{
    QTest::addColumn<int>("previousBest");
    QTest::addColumn<int>("elapsed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("newBest");
    // A previous best of -1 means that there is none yet, and the first result always counts as a
    // new best.
    QTest::newRow("first result") << -1 << 35 << QStringLiteral("First result on this board: 00:35") << true;
    QTest::newRow("faster") << 39 << 35 << QStringLiteral("Best 00:39 \u2014 you: 00:35, a new best!") << true;
    // An equal time gets a line of its own and is not a new best; only a lower one is.
    QTest::newRow("equal") << 39 << 39 << QStringLiteral("You matched the best time, 00:39") << false;
    QTest::newRow("seconds slower") << 39 << 41 << QStringLiteral("2 s slower than the best, 00:39") << false;
    // 104 - 39 = 65 seconds, so the difference changes from plain seconds to minutes and seconds,
    // 01:05.
    QTest::newRow("a minute slower or more") << 39 << 104 << QStringLiteral("01:05 slower than the best, 00:39") << false;
}

void ViewLogicTest::bestTimeComparison()
{
    QFETCH(int, previousBest);
    QFETCH(int, elapsed);
    QFETCH(QString, line);
    QFETCH(bool, newBest);
    QCOMPARE(EndCardText::bestComparison(previousBest, elapsed), line);
    QCOMPARE(EndCardText::isNewBest(previousBest, elapsed), newBest);
}

// The tiles' best times are reduced per name while the file is read; the
// player's are found by the trimmed name, letter case aside.
void ViewLogicTest::boardTilesShowTheNamedPlayersBestTime()
{
    TestServices services;
    services.makeDeck(defaultCardDeck, 6);
    createDefaultSettings(*services.settings);
    // The tiles show times for this number of rounds, which is why the record with 2 rounds below
    // must not count.
    services.settings->setInteger(SettingsKeys::amountRounds, 1);
    const auto record = [](const QString &mode, const QString &name, qint64 layout, qint64 rounds, qint64 seconds) {
        HighscoreEntry e;
        e.gameMode = mode;
        e.playerName = name;
        e.amountCards = layout;
        e.amountRounds = rounds;
        e.elapsedSeconds = seconds;
        return e;
    };
    const QString solo = QStringLiteral("solo");
    // Anna has 50, 40 and 45 on board 1, so 40 counts, and 60 and 70 on board 2 under two other
    // spellings, so 60 counts. Her times of 10, 5 and 1 are the lowest of all but must stay out: a
    // versus game, another number of rounds, and a board number beyond the six tiles.
    QVERIFY(HighscoreStore(services.supportDir()).write({
        record(solo, QStringLiteral("Anna"), 1, 1, 50),
        record(solo, QStringLiteral("Anna"), 1, 1, 40),
        record(solo, QStringLiteral("Anna"), 1, 1, 45),
        record(solo, QStringLiteral(" anna "), 2, 1, 60),
        record(solo, QStringLiteral("Ben"), 1, 1, 30),
        record(solo, QStringLiteral("ANNA"), 2, 1, 70),
        record(QStringLiteral("versus"), QStringLiteral("Anna"), 3, 1, 10),
        record(solo, QStringLiteral("Anna"), 3, 2, 5),
        record(solo, QStringLiteral("Anna"), 9, 1, 1),
    }));
    MemoryGame game(services.services());
    StartChoices choices(game, services.resourceDirectory);
    // The highscores are read as a job on the test's worker, which runs only when told to; the
    // tiles can have no times before this call.
    services.worker.runAll();
    // Asks for the boards afresh on each call, because their times depend on the player named at
    // that moment.
    const auto bests = [&] {
        QStringList out;
        for (const QVariant &board : choices.boards())
            out.append(board.toMap().value(QStringLiteral("best")).toString());
        return out;
    };
    const QString none;
    // Without a name the tiles show the best of all players, so Ben's 30 beats Anna's 40 on board
    // 1. A named player without results gets empty tiles, not the times of others.
    const struct
    {
        QString player;
        QStringList expected;
    } cases[] = {
        {QStringLiteral("anna"), {minutesAndSeconds(40), minutesAndSeconds(60), none, none, none, none}},
        {QString(), {minutesAndSeconds(30), minutesAndSeconds(60), none, none, none, none}},
        {QStringLiteral("Ben"), {minutesAndSeconds(30), none, none, none, none, none}},
        {QStringLiteral("Cem"), {none, none, none, none, none, none}},
    };
    for (const auto &c : cases) {
        // The worker is not run again after the name changes, so the times have to come from what
        // was already read.
        game.setPlayerName(c.player);
        QCOMPARE(bests(), c.expected);
    }
}

// Supplies main() with the application object the event loop needs. The .moc file has to be
// included after it because a class with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(ViewLogicTest)
#include "tst_viewlogic.moc"
