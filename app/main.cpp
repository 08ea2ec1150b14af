#include "AppDelegate.h"
#include "Localization.h"

#include <QGuiApplication>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

QIcon builtInIcon()
{
    QIcon icon;
    for (const char *size : {"48x48", "64x64", "128x128", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vendralo"));
    app.setApplicationName(QStringLiteral("Vendralo"));
    app.setApplicationDisplayName(QStringLiteral("Vendralo"));
    app.setApplicationVersion(QStringLiteral(VENDRALO_VERSION));
    app.setDesktopFileName(QStringLiteral("io.github.vendralo.Vendralo"));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.vendralo.Vendralo"), builtInIcon()));
    Localization::install();

    AppDelegate delegate;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    if (!delegate.applicationDidFinishLaunching())
        return 1;
    return app.exec();
}
