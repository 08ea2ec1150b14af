#include "AppDelegate.h"
#include "CommandLine.h"
#include "Localization.h"
#include "ModulePrefetch.h"
#include "Renderer.h"
#include "ResourceLocator.h"
#include "InstanceClaim.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QSocketNotifier>
#include <QtQml/qqmlextensionplugin.h>

#include <csignal>
#include <cstdio>
#include <sys/socket.h>
#include <unistd.h>

Q_IMPORT_QML_PLUGIN(VendraloPlugin)
Q_IMPORT_QML_PLUGIN(Vendralo_AppPlugin)

namespace {

QIcon builtInIcon()
{
    QIcon icon;
    for (const char *size : {"16x16", "22x22", "24x24", "32x32", "48x48", "64x64", "128x128", "256x256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    return icon;
}

int signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

// A logout or `kill` ends the game like Quit does, so the running-game flag is
// cleared on the way out instead of staying set for the next launch.
void quitOnTerminationSignals(QCoreApplication &app)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, &app);
    QObject::connect(notifier, &QSocketNotifier::activated, &app, [] {
        char byte;
        [[maybe_unused]] const auto got = ::read(signalPipe[1], &byte, 1);
        QCoreApplication::quit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine::Request request = CommandLine::parse(arguments);
    if (request.action != CommandLine::Action::Launch) {
        // Answered before the single-instance guard and without a display: only
        // the translation tables need an application object.
        const QString program = QFileInfo(arguments.value(0, QStringLiteral("vendralo"))).fileName();
        QCoreApplication app(argc, argv);
        Localization::install();
        return CommandLine::answer(request, program.isEmpty() ? QStringLiteral("vendralo") : program, stdout, stderr);
    }

    ResourceLocator::ignoreRelativeBaseDirectories();

    // One game per user: a later launch hands over to the running game before
    // it has an application, a window or the settings, so it changes nothing.
    InstanceClaim instance;
    switch (instance.role()) {
    case InstanceClaim::Role::Knocked:
        // Said only when the running game could ask the desktop for its window.
        std::puts(instance.activated() ? "Vendralo läuft bereits; sein Fenster kommt nach vorne"
                                       : "Vendralo läuft bereits; die Arbeitsumgebung lässt sein Fenster "
                                         "nicht nach vorne holen");
        return 0;
    case InstanceClaim::Role::Unanswered:
        std::puts(instance.problem().toUtf8().constData());
        return 1;
    case InstanceClaim::Role::Unprotected:
        std::puts(instance.problem().toUtf8().constData());
        break;
    case InstanceClaim::Role::First:
        break;
    }

    const ModulePrefetch prefetch;
    QGuiApplication app(argc, argv);
    app.setOrganizationName(QStringLiteral("Vendralo"));
    app.setApplicationName(QStringLiteral("Vendralo"));
    app.setApplicationDisplayName(QStringLiteral("Vendralo"));
    app.setApplicationVersion(QStringLiteral(VENDRALO_VERSION));
    app.setDesktopFileName(QStringLiteral("io.github.vendralo.Vendralo"));
    Localization::install();
    chooseRenderer();
    quitOnTerminationSignals(app);

    AppDelegate delegate;
    delegate.setLaunchFullScreen(request.fullScreen);
    // The icon theme and the image readers are opened after the first frame.
    delegate.runAfterFirstFrame([] {
        QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("io.github.vendralo.Vendralo"), builtInIcon()));
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    KnockListener knocks(instance);
    knocks.setActivation([&delegate](const ActivationTokens &tokens) {
        return delegate.bringToFront(tokens.xdgActivationToken, tokens.startupId);
    });
    if (!delegate.applicationDidFinishLaunching())
        return 1;
    return app.exec();
}
