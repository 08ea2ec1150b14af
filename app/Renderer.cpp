#include "Renderer.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QOpenGLContext>
#include <QQuickWindow>

namespace {

// Without a graphics device, OpenGL is a software rasteriser that compiles every
// shader at the first frame; Qt Quick's own software renderer draws the same
// scene (the views use no shader effects) and starts several times faster.
bool hasGraphicsDevice()
{
    return !QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty()
        || QFileInfo::exists(QStringLiteral("/dev/nvidiactl"));
}

// On Wayland the software renderer repaints only what changed into a window
// buffer that Qt's Wayland backing store replaces with a blank one whenever
// the window's decoration comes or goes (leaving full screen): everything that
// did not change stays black. OpenGL draws every frame whole, so it is the
// renderer there, as long as the compositor gives the game a context at all.
bool openGlWorksHere()
{
    QOpenGLContext context;
    return context.create();
}

} // namespace

void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return; // the user's choice
    if (hasGraphicsDevice())
        return;
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")) && openGlWorksHere()) {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        return;
    }
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
