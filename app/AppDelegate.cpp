#include "AppDelegate.h"

#include "AlertQueue.h"
#include "InstallViews.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "PicturesFolderLibrary.h"
#include "QtAudioPlayer.h"
#include "ResourceLocator.h"
#include "Scheduler.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTextStream>
#include <algorithm>
#include <array>

struct AppDelegate::Desktop
{
    QtAudioPlayerFactory audio; // before any other multimedia object
    SettingsStore settings;
    NotificationCenter notifications;
    QtScheduler scheduler;
    AlertQueue alerts{&scheduler};
    DesktopUrlOpener urlOpener;
    PicturesFolderLibrary photoLibrary{&settings};
};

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

const QSize initialContentSize(1100, 700);

void exitEventLoop()
{
    QCoreApplication::exit(0);
}
// The largest window side Qt accepts (QWINDOWSIZE_MAX).
constexpr int maximumWindowExtent = (1 << 24) - 1;

} // namespace

AppDelegate::AppDelegate(QObject *parent)
    : QObject(parent), m_desktop(std::make_unique<Desktop>()), m_terminate(exitEventLoop)
{
    m_services.settings = &m_desktop->settings;
    m_services.notifications = &m_desktop->notifications;
    m_services.scheduler = &m_desktop->scheduler;
    m_services.alerts = &m_desktop->alerts;
    m_services.urlOpener = &m_desktop->urlOpener;
    m_services.audio = &m_desktop->audio;
    m_services.photoLibrary = &m_desktop->photoLibrary;
    m_desktop->photoLibrary.setAccessQuestion([this] { return askPhotoAccess(); });
    m_services.resourceDirectory = ResourceLocator::resourceDirectory();
    m_services.applicationSupportDirectory = ResourceLocator::applicationSupportDirectory();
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
}

QSize AppDelegate::windowContentSize(qint64 amountCards)
{
    static constexpr std::array<int, 5> widths{1150, 1220, 1320, 1420, 1580};
    static constexpr std::array<int, 5> heights{760, 760, 760, 760, 900};
    if (amountCards < 2 || amountCards > 6)
        return initialContentSize;
    return QSize(widths[amountCards - 2], heights[amountCards - 2]);
}

bool AppDelegate::applicationDidFinishLaunching()
{
    SettingsStore &settings = *m_services.settings;
    createDefaultSettings(settings);
    m_game = std::make_unique<MemoryGame>(m_services);
    m_gameLink = std::make_unique<GameLink>();

    m_engine = std::make_unique<QQmlEngine>();
    m_engine->addImportPath(QStringLiteral("qrc:/"));
    installViews(*m_engine, *m_game, m_services.resourceDirectory);
    QQuickWindow *window = createWindow(QStringLiteral("MainWindow.qml"),
                                        {{QStringLiteral("game"), QVariant::fromValue(m_game.get())},
                                         {QStringLiteral("delegate"), QVariant::fromValue(this)},
                                         {QStringLiteral("alerts"), QVariant::fromValue(m_services.alerts)}});
    if (!window)
        return false;
    m_mainWindow.reset(window);
    window->resize(initialContentSize);
    centreOnScreen(window);
    window->setTitle(QString());

    // Sized for the layout after centring; the window is not centred again,
    // only kept on the screen as far as it fits.
    setFixedContentSize(windowContentSize(settings.integer(SettingsKeys::amountCards)));
    keepOnScreen(window);

    window->installEventFilter(this);
    connect(window, &QWindow::windowStateChanged, this, &AppDelegate::fullScreenChanged);
    window->show();
    window->raise();
    window->requestActivate();

    const bool fullScreen = m_launchFullScreen ? *m_launchFullScreen
                                               : settings.integer(SettingsKeys::launchInFullscreen) == 1;
    if (fullScreen)
        m_services.scheduler->post([this] { toggleFullScreen(); });

    m_window = window;
    return true;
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

void AppDelegate::setFixedContentSize(const QSize &size)
{
    // Limits first, so that the window manager accepts the new size.
    m_mainWindow->setMinimumSize(size);
    m_mainWindow->setMaximumSize(size);
    m_mainWindow->resize(size);
}

void AppDelegate::centreOnScreen(QQuickWindow *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    window->setPosition(area.x() + (area.width() - window->width()) / 2,
                        area.y() + (area.height() - window->height()) / 2);
}

void AppDelegate::keepOnScreen(QQuickWindow *window)
{
    QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const int x = std::max(area.x(), std::min(window->x(), area.x() + area.width() - window->width()));
    const int y = std::max(area.y(), std::min(window->y(), area.y() + area.height() - window->height()));
    window->setPosition(x, y);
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
        m_window->showNormal();
        // The layout may have changed while the screen was filled.
        setFixedContentSize(windowContentSize(m_services.settings->integer(SettingsKeys::amountCards)));
    } else {
        // Window managers keep a window within its size limits, full screen too.
        m_window->setMinimumSize(QSize(0, 0));
        m_window->setMaximumSize(QSize(maximumWindowExtent, maximumWindowExtent));
        m_window->showFullScreen();
    }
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

void AppDelegate::bringToFront()
{
    if (!m_window)
        return; // still launching: the window comes to the front when it is shown
    if (m_window->windowStates() & Qt::WindowMinimized)
        m_window->setWindowStates(m_window->windowStates() & ~Qt::WindowMinimized);
    // Not show(): it is showNormal(), which would end full screen.
    m_window->raise();
    // With a window manager, this is its _NET_ACTIVE_WINDOW request.
    m_window->requestActivate();
}

void AppDelegate::quit()
{
    m_terminate();
}

void AppDelegate::updateWindowSizeForCurrentLayout()
{
    if (!m_window)
        return;
    const QSize size = windowContentSize(m_services.settings->integer(SettingsKeys::amountCards));
    if (isFullScreen()) {
        // The content follows the layout through its bindings; draw it at once.
        m_window->contentItem()->polish();
        m_window->update();
    } else {
        setFixedContentSize(size);
        centreOnScreen(m_window);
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

void AppDelegate::showPreferences()
{
    if (!m_engine)
        return;
    if (!m_preferences) {
        m_preferences = std::make_unique<Preferences>(*m_services.settings, *m_services.notifications,
                                                      m_services.photoLibrary, this);
    }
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

std::optional<bool> AppDelegate::askPhotoAccess()
{
    if (!m_window || m_photoAccessLoop)
        return std::nullopt;
    // Dealing waits for the answer; the dialog is modal, so the board takes no taps meanwhile.
    QEventLoop loop;
    m_photoAccessLoop = &loop;
    m_photoAccessAnswer.reset();
    emit photoAccessQuestionChanged();
    loop.exec();
    m_photoAccessLoop = nullptr;
    emit photoAccessQuestionChanged();
    return m_photoAccessAnswer;
}

void AppDelegate::answerPhotoAccess(bool allowed)
{
    if (!m_photoAccessLoop)
        return;
    m_photoAccessAnswer = allowed;
    m_photoAccessLoop->quit();
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    // The answer is always yes: the window goes on closing as usual.
    if (event->type() == QEvent::Close && watched == m_window)
        windowShouldClose();
    return QObject::eventFilter(watched, event);
}
