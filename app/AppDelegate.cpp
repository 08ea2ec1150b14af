#include "AppDelegate.h"

#include "AlertQueue.h"
#include "DesktopServices.h"
#include "InstallViews.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "PicturesFolderLibrary.h"
#include "ModuleAudioPlayerFactory.h"
#include "ResourceLocator.h"
#include "Scheduler.h"
#include "Settings.h"
#include "SoundEffects.h"
#include "StatisticsModel.h"
#include "SettingsStore.h"
#include "StartChoices.h"
#include "UrlOpener.h"
#include "ViewMetrics.h"
#include "Worker.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <QTimer>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <algorithm>
#include <malloc.h>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

xcb_connection_t *x11Connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// onlyIfExists: NONE when no client (a window manager) has made the atom.
xcb_atom_t atom(xcb_connection_t *connection, const char *name, bool onlyIfExists = false)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, onlyIfExists, uint16_t(std::strlen(name)), name), nullptr);
    if (!reply)
        return XCB_ATOM_NONE;
    const xcb_atom_t atom = reply->atom;
    free(reply);
    return atom;
}

} // namespace

QByteArray startupRemoveMessage(const QByteArray &startupId)
{
    // A value is quoted and its quotes and backslashes escaped, as the
    // protocol asks; the tokens that arrive hold no spaces.
    QByteArray quoted;
    for (const char c : startupId) {
        if (c == '"' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    return "remove: ID=\"" + quoted + '"';
}

// The game found through the main window's main view, as the panel reaches it.
class AppDelegate::GameLink final : public HighscoreReloading
{
public:
    void reloadHighscoresForCurrentSettings() override
    {
        if (game)
            game->reloadHighscoresForCurrentSettings();
    }
    QPointer<MemoryGame> game;
};

namespace {

constexpr QSize initialContentSize = ViewMetrics::defaultContentSize().toSize();

void exitEventLoop()
{
    QCoreApplication::exit(0);
}
// The largest window side Qt accepts (QWINDOWSIZE_MAX).
constexpr int maximumWindowExtent = (1 << 24) - 1;

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), m_desktop(std::make_unique<DesktopServices>()), m_services(m_desktop->services()),
      m_terminate(exitEventLoop)
{
    m_desktop->photoLibrary().setAccessQuestion(
        [this](std::function<void(std::optional<bool>)> answer) { askPhotoAccess(std::move(answer)); });
    // Jobs (the highscore file's first read) wait for the first frame, or at
    // most a moment in case no frame comes (a window started hidden).
    m_desktop->worker().hold();
    runAfterFirstFrame([this] { m_desktop->worker().release(); });
    QTimer::singleShot(2000, this, [this] { m_desktop->worker().release(); });
    // The sound stack is loaded, the effects decoded and the audio device
    // opened after the first frame, while the player looks at the board: the
    // window does not wait for it, nor the first flip. With sound off it is
    // loaded only if sound is switched on.
    runAfterFirstFrame([this] {
        if (m_services.settings->integer(SettingsKeys::playSounds) == 1)
            SoundEffects::preload(&m_desktop->audio(), m_services.resourceDirectory);
    });
}

AppDelegate::AppDelegate(const Services &services, std::function<void()> terminate, QObject *parent)
    : QObject(parent), m_services(services), m_terminate(terminate ? std::move(terminate) : exitEventLoop)
{
}

AppDelegate::~AppDelegate()
{
    // Windows go before the engine that made them and the game they show.
    m_window.clear();
    m_mainWindow.reset();
    m_preferencesWindow.reset();
    m_statisticsWindow.reset();
    m_statistics.reset();
}

bool AppDelegate::applicationDidFinishLaunching()
{
    // A fixed bound: glibc otherwise raises it to the largest block freed so
    // far (up to 32 MB), after which a large read's buffers sit in a worker
    // thread's heap, whose free top malloc_trim never gives back.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    SettingsStore &settings = *m_services.settings;
    createDefaultSettings(settings);
    m_game = std::make_unique<MemoryGame>(m_services);
    m_gameLink = std::make_unique<GameLink>();

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    installViews(*m_engine, *m_game, m_services.resourceDirectory);
    // The start panel's tiles choose as the preferences do: same settings,
    // same window size, same highscore lists.
    if (StartChoices *choices = StartChoices::forEngine(m_engine.get())) {
        choices->setBoardChooser([this](int layout) { preferencesController()->chooseBoard(layout); });
        choices->setDeckChooser([this](const QString &deck) { preferencesController()->chooseCardDeck(deck); });
    }
    QQuickWindow *window = createWindow(QStringLiteral("MainWindow.qml"),
                                        {{QStringLiteral("game"), QVariant::fromValue(m_game.get())},
                                         {QStringLiteral("delegate"), QVariant::fromValue(this)},
                                         {QStringLiteral("alerts"), QVariant::fromValue(m_services.alerts)}});
    if (!window)
        return false;
    m_mainWindow.reset(window);
    window->resize(initialContentSize);
    centreOnScreen(window, initialContentSize);
    window->setTitle(QString());

    // Sized for the layout after centring; the window is not centred again,
    // only kept on the screen as far as it fits.
    const QSize layoutSize = layoutContentSize();
    setFixedContentSize(layoutSize);
    keepOnScreen(window, window->position(), layoutSize);

    window->installEventFilter(this);
    // Swapped on the render thread when the loop is threaded; the actions run here.
    auto firstFrame = std::make_shared<QMetaObject::Connection>();
    *firstFrame = connect(window, &QQuickWindow::frameSwapped, this, [this, firstFrame] {
        disconnect(*firstFrame);
        if (m_firstFrameShown)
            return;
        m_firstFrameShown = true;
        const QList<std::function<void()>> actions = std::exchange(m_afterFirstFrame, {});
        for (const auto &action : actions)
            action();
    }, Qt::QueuedConnection);
    connect(window, &QWindow::windowStateChanged, this, [this](Qt::WindowState) {
        followWindowState(m_mainWindow->windowStates());
    });
    window->show();
    window->raise();
    window->requestActivate();

    const bool fullScreen = m_launchFullScreen ? *m_launchFullScreen
                                               : settings.integer(SettingsKeys::launchInFullscreen) == 1;
    // Asked once the window is shown on the screen: a request that reaches the
    // window manager before it manages the window is granted within the
    // window's first size limits, or not at all.
    m_fullScreenWhenExposed = fullScreen;
    if (fullScreen && window->isExposed())
        askFullScreenOnce();

    m_window = window;
    return true;
}

void AppDelegate::runAfterFirstFrame(std::function<void()> action)
{
    if (m_firstFrameShown)
        action();
    else
        m_afterFirstFrame.append(std::move(action));
}

QQuickWindow *AppDelegate::createWindow(const QString &file, const QVariantMap &properties)
{
    QQmlComponent component(m_engine.get(), QUrl(QStringLiteral("qrc:/Vendralo/App/qml/") + file));
    QObject *object = component.isReady() ? component.createWithInitialProperties(properties) : nullptr;
    auto *window = qobject_cast<QQuickWindow *>(object);
    if (!window) {
        QTextStream err(stderr);
        for (const QQmlError &error : component.errors())
            err << error.toString() << '\n';
        delete object;
    }
    return window;
}

QSize AppDelegate::layoutContentSize() const
{
    const QSize size = ViewMetrics::windowContentSize(m_services.settings->integer(SettingsKeys::amountCards));
    QScreen *screen = m_mainWindow->screen() ? m_mainWindow->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return size;
    // A window larger than the screen hides its title bar and last row; the
    // board's card size follows the smaller window.
    const QRect area = screen->availableGeometry();
    const QSize room(area.width() - m_frameMargins.left() - m_frameMargins.right(),
                     area.height() - m_frameMargins.top() - m_frameMargins.bottom());
    return room.isValid() ? size.boundedTo(room) : size;
}

void AppDelegate::setFixedContentSize(const QSize &size)
{
    fixWindowSize(m_mainWindow.get(), size.width(), size.height());
}

void AppDelegate::fixWindowSize(QWindow *window, int width, int height)
{
    // The limits never cross on the way, or the window manager refuses the new size.
    const QSize size(width, height);
    window->setMinimumSize(size.boundedTo(window->minimumSize()));
    window->setMaximumSize(size);
    window->setMinimumSize(size);
    window->resize(size);
}

// Positions below are of the frame, set through the content's position: the
// frame-inclusive policy would stay with the window and shift later resizes.
// They take the size just asked for: the window's own size changes only when
// the window manager's answer arrives, which may still be the full screen's.
QMargins AppDelegate::knownFrameMargins(QQuickWindow *window) const
{
    // Undecorated in full screen, the window reports no frame until the manager puts it back.
    const QMargins m = window->frameMargins();
    return m.isNull() && window == m_mainWindow.get() ? m_frameMargins : m;
}

void AppDelegate::centreOnScreen(QQuickWindow *window, QSize contentSize)
{
    placeFrame(window, contentSize, [](QRect area, QSize frame) {
        return area.topLeft() + QPoint((area.width() - frame.width()) / 2, (area.height() - frame.height()) / 2);
    });
}

void AppDelegate::keepOnScreen(QQuickWindow *window, QPoint contentPosition, QSize contentSize)
{
    const QMargins m = knownFrameMargins(window);
    const QPoint at = contentPosition - QPoint(m.left(), m.top());
    placeFrame(window, contentSize, [at](QRect area, QSize frame) {
        return QPoint(std::max(area.x(), std::min(at.x(), area.x() + area.width() - frame.width())),
                      std::max(area.y(), std::min(at.y(), area.y() + area.height() - frame.height())));
    });
}

void AppDelegate::placeFrame(QQuickWindow *window, QSize contentSize,
                             const std::function<QPoint(QRect area, QSize frame)> &frameAt)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins m = knownFrameMargins(window);
    window->setPosition(frameAt(screen->availableGeometry(), contentSize.grownBy(m)) + QPoint(m.left(), m.top()));
}

bool AppDelegate::isFullScreen() const
{
    return m_window && (m_window->windowStates() & Qt::WindowFullScreen);
}

void AppDelegate::toggleFullScreen()
{
    if (!m_window)
        return;
    if (isFullScreen()) {
        m_fullScreenAsked = false;
        m_window->showNormal();
        followWindowState(m_window->windowStates());
    } else {
        rememberNormalPosition();
        liftSizeLimits();
        m_fullScreenAsked = true;
        m_window->showFullScreen();
        followWindowState(m_window->windowStates());
    }
}

void AppDelegate::askFullScreenOnce()
{
    if (!m_fullScreenWhenExposed)
        return;
    m_fullScreenWhenExposed = false;
    m_services.scheduler->post([this] {
        if (!isFullScreen())
            toggleFullScreen();
    });
}

void AppDelegate::liftSizeLimits()
{
    // Window managers keep a window within its size limits, full screen too.
    m_sizeLimitsLifted = true;
    m_mainWindow->setMinimumSize(QSize(0, 0));
    m_mainWindow->setMaximumSize(QSize(maximumWindowExtent, maximumWindowExtent));
}

void AppDelegate::followWindowState(Qt::WindowStates states)
{
    if (!m_mainWindow)
        return;
    if (states & Qt::WindowFullScreen) {
        m_fullScreenAsked = false;
        if (!m_sizeLimitsLifted) {
            // Asked by the window manager: it granted full screen within our
            // limits, so ask once more for the whole screen now that none hold.
            liftSizeLimits();
        }
    } else if (m_fullScreenAsked) {
        // Our own request is still on its way to the window manager: a state
        // read before it arrived must not put the size limits back, or the
        // manager grants full screen within them.
    } else if (m_sizeLimitsLifted && !(states & Qt::WindowMinimized)) {
        m_sizeLimitsLifted = false;
        // The layout may have changed while the screen was filled.
        const QSize size = layoutContentSize();
        setFixedContentSize(size);
        keepOnScreen(m_mainWindow.get(), m_hasNormalPosition ? m_normalPosition : m_mainWindow->position(), size);
    }
    emit fullScreenChanged();
}

void AppDelegate::rememberNormalPosition()
{
    if (!m_mainWindow || m_sizeLimitsLifted || (m_mainWindow->windowStates() & Qt::WindowFullScreen))
        return;
    // The manager may move the window to the screen's corner before it reports full screen.
    QScreen *screen = m_mainWindow->screen();
    if (screen && m_mainWindow->geometry() == screen->geometry())
        return;
    // A framed window whose content sits in the screen's corner has its title
    // bar off the screen: that is the manager's first step into full screen.
    if (screen && !m_frameMargins.isNull() && m_mainWindow->position() == screen->geometry().topLeft())
        return;
    m_normalPosition = m_mainWindow->position();
    m_hasNormalPosition = true;
}

void AppDelegate::frameMayHaveChanged()
{
    const QMargins margins = m_mainWindow->frameMargins();
    if (margins == m_frameMargins || m_sizeLimitsLifted || (m_mainWindow->windowStates() & Qt::WindowFullScreen))
        return;
    // A frame that goes is the manager's step into or out of full screen, whose
    // state may reach us after it: the window keeps the frame it had.
    if (margins.isNull() && !m_frameMargins.isNull())
        return;
    // The window manager framed the window: the frame, too, has to fit on the screen.
    m_frameMargins = margins;
    const QSize size = layoutContentSize();
    if (size != m_mainWindow->size())
        setFixedContentSize(size);
    keepOnScreen(m_mainWindow.get(), m_mainWindow->position(), size);
}

bool AppDelegate::windowShouldClose()
{
    m_services.settings->setInteger(SettingsKeys::gameIsActive, 0);
    m_services.notifications->post(Notifications::gameStatusChanged);
    m_terminate();
    return true;
}

void AppDelegate::applicationWillTerminate()
{
    m_services.settings->setInteger(SettingsKeys::gameIsActive, 0);
}

bool AppDelegate::bringToFront(const QByteArray &xdgActivationToken, const QByteArray &startupId)
{
    if (!m_window)
        return true; // still launching: the window comes to the front when it is shown
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    // Not show(): it is showNormal(), which would end full screen.
    m_window->raise();
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return askCompositorToActivate(m_window, xdgActivationToken);
    // With a window manager, this is its _NET_ACTIVE_WINDOW request.
    m_window->requestActivate();
    const bool asked = askWindowManagerToActivate(m_window);
    endStartupNotification(m_window, startupId);
    return asked;
}

bool AppDelegate::askCompositorToActivate(QWindow *window, const QByteArray &token)
{
    // A compositor activates a window only with a token of the user's action,
    // here the later launch's. Qt's xdg-shell hands the compositor the token it
    // finds in the environment when it is asked to activate and then removes
    // it; a token still there afterwards was not used: the compositor offers
    // no activation.
    if (token.isEmpty()) {
        qunsetenv("XDG_ACTIVATION_TOKEN");
        window->requestActivate();
        return false;
    }
    qputenv("XDG_ACTIVATION_TOKEN", token);
    window->requestActivate();
    const bool asked = !qEnvironmentVariableIsSet("XDG_ACTIVATION_TOKEN");
    // Never left behind for a later request it does not belong to.
    qunsetenv("XDG_ACTIVATION_TOKEN");
    return asked;
}

bool AppDelegate::askWindowManagerToActivate(QWindow *window)
{
    // Qt asks as an application, with the time of the last event it saw, and a
    // window manager weighs that against the user's input elsewhere since: the
    // request may be refused and the title only flash. A later launch is the
    // user asking for the game, so say so, as a taskbar does.
    xcb_connection_t *connection = x11Connection();
    if (!connection)
        return false;
    const xcb_atom_t activeWindow = atom(connection, "_NET_ACTIVE_WINDOW", true);
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (activeWindow == XCB_ATOM_NONE || !screen)
        return false;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = static_cast<xcb_window_t>(window->winId());
    event.type = activeWindow;
    event.data.data32[0] = 2; // a direct request of the user's
    event.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection);
    return true;
}

void AppDelegate::endStartupNotification(QWindow *window, const QByteArray &startupId)
{
    // The launcher that started the later launch shows a busy cursor until a
    // window answers its startup id: the game's window does, with the
    // startup-notification protocol's "remove" message, sent to the root
    // window in pieces of 20 bytes, the first of them marked as the beginning.
    xcb_connection_t *connection = x11Connection();
    if (!connection || startupId.isEmpty())
        return;
    const xcb_atom_t begin = atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom(connection, "_NET_STARTUP_INFO");
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE || !screen)
        return;
    QByteArray message = startupRemoveMessage(startupId);
    message.append('\0'); // the end of the message
    for (qsizetype at = 0; at < message.size(); at += 20) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = static_cast<xcb_window_t>(window->winId());
        event.type = at == 0 ? begin : more;
        const QByteArray piece = message.mid(at, 20);
        std::memcpy(event.data.data8, piece.constData(), size_t(piece.size()));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char *>(&event));
    }
    xcb_flush(connection);
}

void AppDelegate::quit()
{
    m_terminate();
}

void AppDelegate::updateWindowSizeForCurrentLayout()
{
    if (!m_window)
        return;
    if (isFullScreen()) {
        // The content follows the layout through its bindings; draw it at once.
        m_window->contentItem()->polish();
        m_window->update();
    } else {
        const QSize size = layoutContentSize();
        setFixedContentSize(size);
        centreOnScreen(m_window, size);
    }
    m_services.notifications->post(Notifications::gameLayoutChanged);
}

HighscoreReloading *AppDelegate::mainWindowGame()
{
    if (!m_window)
        return nullptr;
    auto *view = m_window->findChild<QQuickItem *>(QStringLiteral("contentView"));
    if (!view)
        return nullptr;
    auto *game = qobject_cast<MemoryGame *>(view->property("game").value<QObject *>());
    if (!game)
        return nullptr;
    m_gameLink->game = game;
    return m_gameLink.get();
}

Preferences *AppDelegate::preferencesController()
{
    if (!m_preferences) {
        m_preferences = std::make_unique<Preferences>(*m_services.settings, *m_services.notifications,
                                                      m_services.photoLibrary, this);
        m_preferences->setVolumeSample([this] {
            // Its own player, so the sample never cuts off the game's effect.
            if (!m_volumeSample)
                m_volumeSample = std::make_unique<SoundEffects>(m_services.settings, m_services.audio,
                                                                m_services.resourceDirectory);
            m_volumeSample->play(QStringLiteral("card_done"));
        });
    }
    return m_preferences.get();
}

void AppDelegate::showPreferences()
{
    if (!m_engine)
        return;
    preferencesController();
    if (!m_preferencesWindow) {
        QQuickWindow *window = createWindow(QStringLiteral("PreferencesWindow.qml"),
                                            {{QStringLiteral("controller"), QVariant::fromValue(m_preferences.get())},
                                             {QStringLiteral("delegate"), QVariant::fromValue(this)}});
        if (!window)
            return;
        m_preferencesWindow.reset(window);
        window->setTransientParent(m_window);
        m_preferences->load(QSizeF(window->size()));
        connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
            if (visible)
                m_preferences->viewDidAppear(true);
        });
    }
    m_preferencesWindow->show();
    m_preferencesWindow->raise();
    m_preferencesWindow->requestActivate();
}

void AppDelegate::showStatistics()
{
    if (!m_engine || !m_game)
        return;
    if (!m_statistics)
        m_statistics = std::make_unique<StatisticsModel>(*m_game);
    if (!m_statisticsWindow) {
        QQuickWindow *window = createWindow(QStringLiteral("StatisticsWindow.qml"),
                                            {{QStringLiteral("statistics"), QVariant::fromValue(m_statistics.get())}});
        if (!window)
            return;
        m_statisticsWindow.reset(window);
        window->setTransientParent(m_window);
    }
    if (!m_statisticsWindow->isVisible())
        m_statistics->selectCurrentBoard();
    m_statisticsWindow->show();
    m_statisticsWindow->raise();
    m_statisticsWindow->requestActivate();
}

void AppDelegate::askPhotoAccess(std::function<void(std::optional<bool>)> answer)
{
    if (!m_window) {
        answer(std::nullopt);
        return;
    }
    // The deal that asks waits for the answer; the dialog is modal, so the
    // board takes no taps meanwhile, and the window keeps drawing.
    const bool alreadyAsking = isAskingPhotoAccess();
    m_photoAccessAnswers.append(std::move(answer));
    if (!alreadyAsking)
        emit photoAccessQuestionChanged();
}

void AppDelegate::answerPhotoAccess(bool allowed)
{
    if (!isAskingPhotoAccess())
        return;
    const QList<std::function<void(std::optional<bool>)>> answers = std::exchange(m_photoAccessAnswers, {});
    emit photoAccessQuestionChanged();
    for (const auto &answer : answers)
        answer(allowed);
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The answer is always yes: the window goes on closing as usual.
    if (event->type() == QEvent::Close && watched == m_window)
        windowShouldClose();
    if (watched == m_mainWindow.get() && (event->type() == QEvent::Move || event->type() == QEvent::Expose)) {
        frameMayHaveChanged();
        rememberNormalPosition();
        if (event->type() == QEvent::Expose && m_mainWindow->isExposed())
            askFullScreenOnce();
    }
    return QObject::eventFilter(watched, event);
}
