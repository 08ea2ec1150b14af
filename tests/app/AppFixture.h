#pragma once

#include "AppDelegate.h"
#include "TestServices.h"

#include <QQuickWindow>
#include <QStringList>
#include <memory>

// The application's delegate over a bundle of test doubles, with deck folders
// of 24 pictures each.
struct AppFixture
{
    TestServices env;
    std::unique_ptr<AppDelegate> delegate;
    int terminations = 0;

    explicit AppFixture(const QStringList &decks = {QStringLiteral("Cyberpunk"), QStringLiteral("Kids")})
    {
        for (const QString &deck : decks)
            env.makeDeck(deck, 24);
    }
    // The main window once launching has finished; null when launching failed.
    QQuickWindow *launch()
    {
        delegate = std::make_unique<AppDelegate>(env.services(), [this] { ++terminations; });
        if (!delegate->applicationDidFinishLaunching())
            return nullptr;
        return delegate->window();
    }
    qint64 stored(const QString &key) const { return env.settings->integer(key); }
};
