#pragma once

#include "Preferences.h"
#include "Services.h"

#include <QObject>
#include <QMargins>
#include <QPoint>
#include <QList>
#include <QPointer>
#include <QQuickWindow>
#include <QSize>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>

class DesktopServices;
class MemoryGame;
class SoundEffects;
class QQmlEngine;
class StatisticsModel;

// The startup-notification message that ends the startup of startupId.
QByteArray startupRemoveMessage(const QByteArray &startupId);

// The game's one main window, the preferences and the statistics window: start-up, window size
// per layout, full screen, closing and termination.
class AppDelegate : public QObject, public PreferencesDelegate
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application makes its delegate.")
    Q_PROPERTY(bool fullScreen READ isFullScreen NOTIFY fullScreenChanged)
    // The one-time question whether the Pictures folder may be read is open.
    Q_PROPERTY(bool photoAccessQuestion READ isAskingPhotoAccess NOTIFY photoAccessQuestionChanged)

public:
    // With the desktop's services.
    explicit AppDelegate(QObject *parent = nullptr);
    // With services made elsewhere (tests); they must outlive the delegate.
    // terminate ends the application (by default, its event loop with code 0).
    explicit AppDelegate(const Services &services, std::function<void()> terminate = {}, QObject *parent = nullptr);
    ~AppDelegate() override;

    // The command line's choice for this launch, over "LaunchInFullscreen";
    // empty: the stored setting decides.
    void setLaunchFullScreen(std::optional<bool> fullScreen) { m_launchFullScreen = fullScreen; }
    // Start-up; false when the main window could not be made.
    bool applicationDidFinishLaunching();
    // Runs action on the GUI thread once the main window has shown its first
    // frame (at once if it has): for start-up work the first frame need not wait for.
    void runAfterFirstFrame(std::function<void()> action);
    // The main window asks to close: always yes, and the application ends.
    bool windowShouldClose();
    void applicationWillTerminate();
    // Another launch asked for the game: its main window comes to the front,
    // out of the dock if it was minimised, in the state it had before. The
    // later launch's tokens let the desktop tell that the user asked for it
    // (Wayland's xdg-activation token, X11's startup id), and the startup id
    // ends that launch's startup notification. True when the window manager
    // or compositor was asked to activate the window (or will be, once the
    // launch shows it); false when there is no way to ask.
    bool bringToFront(const QByteArray &xdgActivationToken = {}, const QByteArray &startupId = {});
    void updateWindowSizeForCurrentLayout() override;
    HighscoreReloading *mainWindowGame() override;

    QQuickWindow *window() const { return m_window; }
    MemoryGame *game() const { return m_game.get(); }
    QQuickWindow *preferencesWindow() const { return m_preferencesWindow.get(); }
    Preferences *preferences() const { return m_preferences.get(); }
    // The preferences controller, made at first use (also without its window).
    Preferences *preferencesController();
    const Services &services() const { return m_services; }
    bool isFullScreen() const;

    Q_INVOKABLE void showPreferences();
    // The statistics window, for the board and rounds set now.
    Q_INVOKABLE void showStatistics();
    QQuickWindow *statisticsWindow() const { return m_statisticsWindow.get(); }
    StatisticsModel *statistics() const { return m_statistics.get(); }
    Q_INVOKABLE void toggleFullScreen();
    // Gives the window this size and no other, the main window and the preferences alike.
    Q_INVOKABLE static void fixWindowSize(QWindow *window, int width, int height);
    Q_INVOKABLE void quit();

    // Asks whether the Pictures folder may be read and returns at once; answer
    // gets the user's answer when it is given (no value: there is no window to
    // ask in). Asked again while the question is open, both get the one answer.
    void askPhotoAccess(std::function<void(std::optional<bool>)> answer);
    bool isAskingPhotoAccess() const { return !m_photoAccessAnswers.isEmpty(); }
    Q_INVOKABLE void answerPhotoAccess(bool allowed);

signals:
    void fullScreenChanged();
    void photoAccessQuestionChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    class GameLink;

    QQuickWindow *createWindow(const QString &file, const QVariantMap &properties);
    // The layout's size, within the screen's free area less the frame.
    QSize layoutContentSize() const;
    void setFixedContentSize(const QSize &size);
    QMargins knownFrameMargins(QQuickWindow *window) const;
    void centreOnScreen(QQuickWindow *window, QSize contentSize);
    void keepOnScreen(QQuickWindow *window, QPoint contentPosition, QSize contentSize);
    // Positions the frame where frameAt puts it in the screen's free area.
    void placeFrame(QQuickWindow *window, QSize contentSize, const std::function<QPoint(QRect area, QSize frame)> &frameAt);
    // Full screen entered or left, by the game or by the window manager.
    void followWindowState(Qt::WindowStates states);
    static bool askWindowManagerToActivate(QWindow *window);
    static bool askCompositorToActivate(QWindow *window, const QByteArray &token);
    static void endStartupNotification(QWindow *window, const QByteArray &startupId);
    void askFullScreenOnce();
    void liftSizeLimits();
    void rememberNormalPosition();
    void frameMayHaveChanged();

    std::unique_ptr<DesktopServices> m_desktop; // only when the delegate made the services
    Services m_services;
    std::unique_ptr<MemoryGame> m_game;
    std::unique_ptr<GameLink> m_gameLink;
    std::unique_ptr<QQmlEngine> m_engine;
    std::unique_ptr<Preferences> m_preferences;
    std::unique_ptr<SoundEffects> m_volumeSample;
    std::unique_ptr<QQuickWindow> m_preferencesWindow;
    std::unique_ptr<StatisticsModel> m_statistics;
    std::unique_ptr<QQuickWindow> m_statisticsWindow;
    std::unique_ptr<QQuickWindow> m_mainWindow; // owns what m_window points to
    QPointer<QQuickWindow> m_window;            // empty until the launch is complete
    std::function<void()> m_terminate;
    bool m_sizeLimitsLifted = false;
    bool m_fullScreenAsked = false; // asked by us, not yet granted
    bool m_fullScreenWhenExposed = false; // the launch's full screen, still to be asked
    QPoint m_normalPosition; // where the window was before full screen
    bool m_hasNormalPosition = false;
    QMargins m_frameMargins; // as last seen; none until the window manager frames the window
    QList<std::function<void(std::optional<bool>)>> m_photoAccessAnswers;
    std::optional<bool> m_launchFullScreen;
    QList<std::function<void()>> m_afterFirstFrame;
    bool m_firstFrameShown = false;
};
