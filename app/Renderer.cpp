#include "Renderer.h"

#include <QDir>
#include <QFileInfo>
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

} // namespace

void chooseRenderer()
{
    if (qEnvironmentVariableIsSet("QT_QUICK_BACKEND") || qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        return; // the user's choice
    if (!hasGraphicsDevice())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}
