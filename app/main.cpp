#include "AppDelegate.h"
#include "Localization.h"

#include <QGuiApplication>
#include <QIcon>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vendralo"));
    app.setApplicationName(QStringLiteral("Vendralo"));
    app.setApplicationDisplayName(QStringLiteral("Vendralo"));
    app.setApplicationVersion(QStringLiteral(VENDRALO_VERSION));
    app.setDesktopFileName(QStringLiteral("io.github.vendralo.Vendralo"));
    app.setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.vendralo.Vendralo")));
    Localization::install();

    AppDelegate delegate;
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    if (!delegate.applicationDidFinishLaunching())
        return 1;
    return app.exec();
}
