#pragma once

#include "X11Session.h"

#include <QDir>
#include <QMap>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QVariant>
#include <QtTest>
#include <functional>
#include <memory>

// A game started as a user starts it, in a home of its own on a test's X session.
struct GameProcess
{
    QTemporaryDir home;
    QProcess process;
    QString settingsFile() const { return home.path() + QStringLiteral("/config/Vendralo/Vendralo.ini"); }
    QVariant setting(const QString &key) const { return QSettings(settingsFile(), QSettings::IniFormat).value(key); }
    ~GameProcess()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(5000);
        }
    }
};

// Starts program with these settings; prepare may fill the home and change the
// environment first.
inline std::unique_ptr<GameProcess>
startGame(const X11Session &session, const QString &program, const QMap<QString, QVariant> &settings,
          const std::function<void(GameProcess &, QProcessEnvironment &)> &prepare = {})
{
    auto run = std::make_unique<GameProcess>();
    QProcessEnvironment env = session.environmentFor(run->home.path());
    if (prepare)
        prepare(*run, env);
    QDir().mkpath(run->home.path() + QStringLiteral("/config/Vendralo"));
    if (!settings.isEmpty()) {
        QSettings ini(run->settingsFile(), QSettings::IniFormat);
        for (auto it = settings.cbegin(); it != settings.cend(); ++it)
            ini.setValue(it.key(), it.value());
    }
    run->process.setProcessEnvironment(env);
    run->process.setProcessChannelMode(QProcess::ForwardedChannels);
    run->process.start(program, {});
    return run;
}

// The game's main window once it is on screen and drawn; 0 (and a failed test) if never.
inline Window drawnMainWindow(const X11Session &session, const GameProcess &run)
{
    Window found = 0;
    const auto drawn = [&] {
        const QList<Window> windows = session.viewableWindowsOf(run.process.processId());
        if (windows.isEmpty() || !X11Session::hasContent(session.grab(windows.first())))
            return false;
        found = windows.first();
        return true;
    };
    // Generous: a cold start on a busy two-core machine can take many seconds.
    [&] { QTRY_VERIFY_WITH_TIMEOUT(drawn(), 60000); }();
    return found;
}

// A second window of the game (a panel) once it is on screen and drawn; 0 (and a failed test) if never.
inline Window drawnOtherWindow(const X11Session &session, const GameProcess &run, Window main)
{
    Window found = 0;
    [&] {
        QTRY_VERIFY_WITH_TIMEOUT((found = session.drawnWindowOf(run.process.processId(), main)) != 0, 20000);
    }();
    return found;
}

// A dealt board of face-down cards: the backs' blue-green covers more than
// a third of the board's area (twelve cards cover well over half of it).
inline bool cardBacksCover(const QImage &board)
{
    int samples = 0;
    int backs = 0;
    for (int y = 0; y < board.height(); y += 4) {
        for (int x = 0; x < board.width(); x += 4) {
            const QRgb p = board.pixel(x, y);
            ++samples;
            if (qGreen(p) > qRed(p) + 60 && qBlue(p) > qRed(p) + 80)
                ++backs;
        }
    }
    return samples > 0 && backs * 3 > samples;
}
