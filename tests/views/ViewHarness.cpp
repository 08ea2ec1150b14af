/*
 * Builds fixture files, settings, a game model and the QML view over it in the constructor; show()
 * then opens the window and puts Qt Quick's animations on a hand-moved clock. From there a test
 * changes the model or sends input, calls settle() to let queued work and animation frames run,
 * and looks at items, cells or a grabbed picture. The model's timers are a second, separate time:
 * tests move them through services.scheduler, and settle() does not. The free functions supply
 * expected geometry and colours to compare the result with.
 */
#include "ViewHarness.h"

#include "InstallViews.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QMetaProperty>
#include <QPainter>
#include <QSurfaceFormat>
#include <QQmlEngine>
#include <QSet>
#include <QtQml/qqmlextensionplugin.h>
#include <QtTest>
#include <algorithm>

// A statically linked QML plugin has to be named in the program, or the linker may drop it and the
// module's types would be missing at run time. The macro belongs at global scope.
Q_IMPORT_QML_PLUGIN(VendraloPlugin)

void AnimationClock::step(qint64 ms)
{
    // Each advance() makes the running animations read elapsed() again, so they see the values in
    // between, not just the last. 40 ms becomes steps of 16, 16 and 8; zero or less does nothing.
    while (ms > 0) {
        const qint64 delta = std::min<qint64>(ms, 16);
        m_now += delta;
        ms -= delta;
        advance();
    }
}

void AnimationClock::installRunning()
{
    // Installed before the endless animation starts, so that the animation is timed by this clock
    // from its first frame.
    install();
    m_keepRunning.setStartValue(0.0);
    m_keepRunning.setEndValue(1.0);
    m_keepRunning.setDuration(1000);
    m_keepRunning.setLoopCount(-1);
    m_keepRunning.start();
}

void AnimationClock::uninstallRunning()
{
    // The endless animation has to stop first: while it runs, the timer never becomes idle and
    // would not stop the driver in the event rounds below.
    m_keepRunning.stop();
    // Let Qt's timer stop this driver itself, before it goes.
    for (int i = 0; i < 2; ++i)
        QCoreApplication::processEvents();
    uninstall();
}

// For 1920 x 1200 with 8 columns and 5 rows, the width allows (1920 - 300 - 140) / 8 = 185 and the
// height (1200 - 160 - 80) / 5 = 192, so the side is 185. The grid is then 1620 x 1005 and starts
// at (268, 127.5). Index 9 is column 1, row 1, one step of 205 further each way: (473, 332.5).
QRectF expectedCardRect(QSizeF window, int columns, int rows, int index)
{
    const double W = window.width();
    const double H = window.height();
    // The tighter direction decides the side. Below 70 the cards stop shrinking, and the grid may
    // then need more room than the window has.
    const double side = std::max(70.0, std::min((W - 220 - 80 - 20.0 * (columns - 1)) / columns,
                                                 (H - 60 - 60 - 40 - 20.0 * (rows - 1)) / rows));
    const double gridWidth = columns * side + 20.0 * (columns - 1);
    const double gridHeight = rows * side + 20.0 * (rows - 1);
    // Main area from x 236 and y 60; the board inset by 24 and 12 in it.
    const double left = 236 + 24 + (W - 236 - 48 - gridWidth) / 2;
    const double stack = H - 60 - 24;
    const double free = stack - gridHeight - 40;
    // With 40 or more to spare the board is centred; with less, 20 is kept back for the space
    // below, and the gap never falls under 10. Both rules give 20 at exactly 40, so the board does
    // not jump there. At 1580 x 900 with 8 x 5 cards, 36 is free and the gap is 16.
    const double topGap = free >= 40 ? free / 2 : std::max(free - 20, 10.0);
    const double top = 60 + 12 + topGap + 20;
    return QRectF(left + (index % columns) * (side + 20), top + (index / columns) * (side + 20), side, side);
}

namespace {
// Cropped to its middle 80 x 80, the picture loses both black bands, and the dot at (35, 20) lands
// at (15/80, 20/80) = (0.1875, 0.25), where the tests sample it. A stretched picture would show
// black at the sides, a mirrored one would have its dot on the right.
QImage fixturePicture(int i)
{
    QImage image(120, 80, QImage::Format_RGB32);
    // 47 and 360 share no factor, so no hue repeats within the deck: 0, 47, 94 and so on, with
    // picture 8 wrapping round to 16.
    image.fill(QColor::fromHsv((i * 47) % 360, 190, 200));
    QPainter p(&image);
    p.fillRect(0, 0, 20, 80, Qt::black);
    p.fillRect(100, 0, 20, 80, Qt::black);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(35, 20), 7, 7);
    return image;
}

QImage fixtureLogo()
{
    QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the area outside the circle has to be cleared
    // explicitly.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 14));
    p.setBrush(QColor(20, 60, 90));
    p.drawEllipse(QRectF(16, 16, 224, 224));
    p.setPen(QPen(Qt::white, 22, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(78, 80), QPointF(128, 180));
    p.drawLine(QPointF(128, 180), QPointF(178, 80));
    return image;
}
} // namespace

// The window is not shown yet, so a test can still change settings or the model before show(). The
// files are written first because the model and the view are built over the same resource
// directory.
ViewHarness::ViewHarness(int layout, QSize window, const QString &picturesFolderPath) : m_window(window)
{
    const QString deck = services.resourceDirectory + QStringLiteral("/Cards/") + defaultCardDeck;
    QDir().mkpath(deck);
    for (int i = 0; i < 24; ++i)
        fixturePicture(i).save(QStringLiteral("%1/picture%2.png").arg(deck).arg(i, 2, 10, QLatin1Char('0')));
    const QString logo = services.resourceDirectory + QStringLiteral("/Vendralo.png");
    const QString shippedLogo = QStringLiteral(VENDRALO_SOURCE_DIR "/resources/Vendralo.png");
    // The drawn logo is saved only when there is no file to copy or the copy fails.
    if (!QFile::exists(shippedLogo) || !QFile::copy(shippedLogo, logo))
        fixtureLogo().save(logo);

    services.makeSounds();
    // The defaults go in first so that the layout and the single round set next are not
    // overwritten. With one round, the last pair ends the game instead of starting a round break.
    createDefaultSettings(*services.settings);
    services.settings->setInteger(SettingsKeys::amountCards, layout);
    services.settings->setInteger(SettingsKeys::amountRounds, 1);
    Services bundle = services.services();
    // The bundle holds a bare pointer to the library, and it must be exchanged before the game is
    // built from the bundle. The picturesFolder member is declared before game, so it is destroyed
    // after it.
    if (!picturesFolderPath.isEmpty()) {
        services.settings->setString(PicturesFolderLibrary::accessKey, QStringLiteral("authorized"));
        picturesFolder = std::make_unique<PicturesFolderLibrary>(services.settings.get(), picturesFolderPath);
        bundle.photoLibrary = picturesFolder.get();
    }
    game = std::make_unique<MemoryGame>(bundle);

    view = std::make_unique<QQuickView>();
    // The engine is prepared and the initial properties are set before setSource(), which creates
    // the root object; properties given later would not reach its creation.
    installViews(*view->engine(), *game, services.resourceDirectory);
    view->setResizeMode(QQuickView::SizeRootObjectToView);
    view->setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(game.get())}});
    view->setSource(QUrl(QStringLiteral("qrc:/Vendralo/ContentView.qml")));
    view->resize(window);
    // Equal minimum and maximum sizes keep a window manager from resizing the window. A test that
    // wants it larger has to raise the maximum first.
    view->setMinimumSize(window);
    view->setMaximumSize(window);
}

// The view goes while the clock object still exists. Left to member order, the clock, declared
// last, would be destroyed before the view and its animations.
ViewHarness::~ViewHarness()
{
    clock.uninstallRunning();
    view.reset();
}

// False when the QML did not load, with its errors printed, or when the window was not exposed or
// active in time. Key events and focus checks depend on the active window.
bool ViewHarness::show()
{
    if (view->status() != QQuickView::Ready) {
        for (const QQmlError &e : view->errors())
            qWarning().noquote() << e.toString();
        return false;
    }
    view->show();
    view->requestActivate();
    if (!QTest::qWaitForWindowExposed(view.get()) || !QTest::qWaitForWindowActive(view.get()))
        return false;
    // From here on animations stand still until settle() or the clock moves them.
    clock.installRunning();
    settle(0);
    return true;
}

QQuickItem *ViewHarness::root() const
{
    return view->rootObject();
}

// Null when no item of that name is in the window. The root must have loaded. Results should be
// looked up again after a panel change, since the old item may be on its way out.
QQuickItem *ViewHarness::item(const char *objectName) const
{
    // A panel the main area has just replaced waits for its deletion outside the window.
    for (QQuickItem *found : root()->findChildren<QQuickItem *>(QLatin1String(objectName))) {
        if (found->window())
            return found;
    }
    // A repeater's items are children of the visual tree only.
    QList<QQuickItem *> pending{root()};
    // Breadth first: of several items with the same name, the one nearest the root is returned.
    while (!pending.isEmpty()) {
        QQuickItem *next = pending.takeFirst();
        if (next->objectName() == QLatin1String(objectName) && next->window())
            return next;
        pending.append(next->childItems());
    }
    return nullptr;
}

QList<QQuickItem *> ViewHarness::cells() const
{
    QList<QQuickItem *> found;
    QQuickItem *grid = item("cardGrid");
    if (!grid)
        return found;
    QQuickItem *content = grid->property("contentItem").value<QQuickItem *>();
    for (QQuickItem *child : content->childItems()) {
        // The content item can hold children that are not cards; only those with a cardId property
        // count.
        if (child->property("cardId").isValid())
            found.append(child);
    }
    // The order of child items need not be the model's, so the index property decides.
    std::sort(found.begin(), found.end(), [](QQuickItem *a, QQuickItem *b) {
        return a->property("index").toInt() < b->property("index").toInt();
    });
    return found;
}

// Null past the end of the board, or without one; index must not be negative.
QQuickItem *ViewHarness::cardView(int index) const
{
    const QList<QQuickItem *> all = cells();
    return index < all.size() ? all.at(index)->findChild<QQuickItem *>(QStringLiteral("cardView")) : nullptr;
}

namespace {
// A new animation starts through two queued calls (QML's timer, then the unified one).
void startNewAnimations()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}
} // namespace

// With 0, only queued work runs and no animation time passes. settle(225) gives 14 frames of 16 ms
// and one of 1 ms.
void ViewHarness::settle(qint64 ms)
{
    startNewAnimations();
    services.scheduler.runPosted();
    // Frame by frame, with the queued work between frames as a running window
    // has it: an animation that one frame starts (a found pair's cards turning
    // back once their pulse is over) runs from the next frame on.
    while (ms > 0) {
        const qint64 frame = std::min<qint64>(ms, 16);
        clock.step(frame);
        ms -= frame;
        startNewAnimations();
    }
}

// The click goes through the window to the button's centre in scene coordinates, so it also fails
// to close the card if something lies over the button.
bool ViewHarness::closeEndCard()
{
    settle(endCardShows);
    QQuickItem *close = item("closeEndCardButton");
    if (!close || !close->isVisible())
        return false;
    QTest::mouseClick(view.get(), Qt::LeftButton, {},
                      close->mapToScene(QPointF(close->width() / 2, close->height() / 2)).toPoint());
    settle(0);
    return true;
}

namespace {
// Card fronts arrive from the image provider's threads: an Image still loading
// would be drawn empty. Delegates are children in the scene, not always QObject
// children, so this walks the scene.
bool picturesLoading(QQuickItem *item)
{
    const QMetaObject *meta = item->metaObject();
    const int status = meta->indexOfProperty("status");
    // The class and the enum value are looked up by name, which needs no private Qt Quick header.
    // The class check leaves out other items that happen to have a status property.
    if (item->inherits("QQuickImageBase") && status >= 0) {
        const QMetaProperty property = meta->property(status);
        if (property.isEnumType() && property.read(item).toInt() == property.enumerator().keyToValue("Loading"))
            return true;
    }
    const QList<QQuickItem *> children = item->childItems();
    return std::any_of(children.begin(), children.end(), picturesLoading);
}
} // namespace

QImage ViewHarness::grab()
{
    QCoreApplication::processEvents();
    if (!QTest::qWaitFor([this] { return !picturesLoading(view->contentItem()); }, 20000))
        qWarning("ViewHarness: pictures still loading after 20 s");
    // Then a frame drawn with them.
    QSignalSpy swapped(view.get(), &QQuickWindow::frameSwapped);
    // The spy above is connected before the update is requested, so the swap cannot be missed. A
    // timeout only warns, and the picture is grabbed all the same.
    view->update();
    if (!swapped.wait(20000))
        qWarning("ViewHarness: no frame swapped after 20 s");
    return view->grabWindow();
}

QString ViewHarness::save(const QImage &image, const QString &name) const
{
    // A run under a window manager keeps its pictures apart.
    const QString folder = qEnvironmentVariableIsEmpty("VENDRALO_SCREENSHOT_DIR")
        ? QStringLiteral(VIEWS_SCREENSHOT_DIR) : qEnvironmentVariable("VENDRALO_SCREENSHOT_DIR");
    QDir().mkpath(folder);
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

// The mode is set before the start because it decides which names the model asks for. settle(0)
// then puts the board on show without moving its animations.
void ViewHarness::startSolo(const QString &name)
{
    game->setIsVersusMode(false);
    game->setPlayerName(name);
    game->startNewGame();
    settle(0);
}

void ViewHarness::startVersus(const QString &one, const QString &two)
{
    game->setIsVersusMode(true);
    game->setPlayerOneName(one);
    game->setPlayerTwoName(two);
    game->startNewGame();
    settle(0);
}

void ViewHarness::findAllPairs()
{
    // The board as it is now: its last pair deals the next round's board at once,
    // whose cards are not this call's to turn.
    const QList<MemoryCard> board = game->cards();
    QSet<QUuid> found;
    for (const MemoryCard &card : board) {
        // The second card of a pair turned here is skipped through found, because isMatched in
        // this copy of the board does not change. A card already open should be the first unfound
        // one, so that its partner is the next card turned; otherwise the first flip would
        // complete a miss.
        if (card.isMatched || found.contains(card.pairID))
            continue;
        found.insert(card.pairID);
        const auto partner = std::find_if(board.begin(), board.end(), [&card](const MemoryCard &other) {
            return other.pairID == card.pairID && other.id != card.id;
        });
        game->flipCard(card);
        // Dereferenced without a check: this relies on each pairID being on two cards of the
        // board.
        game->flipCard(*partner);
    }
}

// Returns -1 when no other card shares the pairID; index must be on the board.
int ViewHarness::partnerOf(int index) const
{
    const QList<MemoryCard> &cards = game->cards();
    for (int i = 0; i < cards.size(); ++i) {
        if (i != index && cards.at(i).pairID == cards.at(index).pairID)
            return i;
    }
    return -1;
}

// Takes the lowest index that is unmatched and of another pair, so the answer is repeatable for a
// given board. It is -1 once no other pair is left to find.
int ViewHarness::strangerOf(int index) const
{
    const QList<MemoryCard> &cards = game->cards();
    for (int i = 0; i < cards.size(); ++i) {
        if (cards.at(i).pairID != cards.at(index).pairID && !cards.at(i).isMatched)
            return i;
    }
    return -1;
}

// Rows are rounded up: 12 cards in 5 columns give (12 + 4) / 5 = 3. The size is the one given at
// construction, so after resizing the window a test calls expectedCardRect() with the new size.
QRectF ViewHarness::expectedRect(int index) const
{
    const int c = game->cardColumns();
    const int rows = int((game->cards().size() + c - 1) / c);
    return expectedCardRect(QSizeF(m_window), c, rows, index);
}

QColor ViewHarness::pictureColour(const QImage &picture)
{
    // In a fixture picture this is (60, 40), clear of the bands and the dot, so it is the plain
    // fill colour.
    return picture.pixelColor(picture.width() / 2, picture.height() / 2);
}

void typeText(QWindow *window, const QString &text)
{
    // The text must stay within Latin-1; toLatin1() yields 0 for other characters.
    for (const QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

namespace Pixels {

// Each channel is compared by itself, limit included, and alpha is ignored: with 16, a red of 100
// matches 116 but not 117.
bool near(QRgb pixel, QColor colour, int tolerance)
{
    return qAbs(qRed(pixel) - colour.red()) <= tolerance && qAbs(qGreen(pixel) - colour.green()) <= tolerance
           && qAbs(qBlue(pixel) - colour.blue()) <= tolerance;
}

QColor backGradientAt(double u, double v)
{
    // The gradient runs along the diagonal, from t = 0 at the top left to 1 at the bottom right.
    // At (0.15, 0.5), t is 0.325 and green is 0.66 - 0.24 * 0.325 = 0.582.
    const double t = (u + v) / 2;
    return QColor::fromRgbF(float(0.08 + (0.03 - 0.08) * t), float(0.66 + (0.42 - 0.66) * t),
                            float(0.74 + (0.54 - 0.74) * t));
}

// Samples every seventh pixel each way and keeps the upper four bits of each channel, so slight
// shading mostly counts as one colour: 0x12 and 0x1f are the same, 0x1f and 0x20 are not.
int distinctColours(const QImage &image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 7) {
        for (int x = 0; x < image.width(); x += 7)
            colours.insert(image.pixel(x, y) & 0xf0f0f0);
    }
    return int(colours.size());
}

} // namespace Pixels

// Has to run before the windows are created, since they take the default format then;
// VIEWS_TEST_MAIN calls it even before the application object exists.
void useFixedColourDepth()
{
    QSurfaceFormat format = QSurfaceFormat::defaultFormat();
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    // With alpha the window takes a 32-bit visual, which X servers offer on
    // a 16-bit screen too.
    format.setAlphaBufferSize(8);
    QSurfaceFormat::setDefaultFormat(format);
}
