#include "AlertQueue.h"
#include "Localization.h"
#include "MemoryGame.h"
#include "NotificationCenter.h"
#include "PicturesFolderLibrary.h"
#include "QtAudioPlayer.h"
#include "ResourceLocator.h"
#include "Scheduler.h"
#include "Services.h"
#include "Settings.h"
#include "SettingsStore.h"
#include "UrlOpener.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vendralo"));
    app.setApplicationName(QStringLiteral("Vendralo"));
    Localization::install();

    SettingsStore settings;
    NotificationCenter notifications;
    QtScheduler scheduler;
    AlertQueue alerts(&scheduler);
    DesktopUrlOpener opener;
    QtAudioPlayerFactory audio;
    PicturesFolderLibrary photoLibrary(&settings);

    Services services;
    services.settings = &settings;
    services.notifications = &notifications;
    services.scheduler = &scheduler;
    services.alerts = &alerts;
    services.urlOpener = &opener;
    services.audio = &audio;
    services.photoLibrary = &photoLibrary;
    services.resourceDirectory = ResourceLocator::resourceDirectory();
    services.applicationSupportDirectory = ResourceLocator::applicationSupportDirectory();

    createDefaultSettings(settings);
    MemoryGame game(services);

    QQmlApplicationEngine engine;
    engine.setInitialProperties({{QStringLiteral("game"), QVariant::fromValue(&game)}});
    QObject::connect(&engine, &QQmlApplicationEngine::objectCreationFailed, &app,
                     [] { QCoreApplication::exit(1); }, Qt::QueuedConnection);
    engine.load(QUrl(QStringLiteral("qrc:/Vendralo/Main.qml")));
    return app.exec();
}
