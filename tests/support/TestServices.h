#pragma once

#include "AlertQueue.h"
#include "ManualScheduler.h"
#include "ManualWorker.h"
#include "NotificationCenter.h"
#include "Services.h"
#include "SettingsStore.h"
#include "TestDoubles.h"

#include <QStringList>
#include <QTemporaryDir>
#include <memory>

// A complete bundle of test doubles in a temporary folder: settings file,
// application-support folder, manual clock, manual worker, recorded alerts, URLs, sounds
// and photo library. Notifications posted are recorded in order.
struct TestServices
{
    TestServices();

    // The bundle to give the model.
    Services services() const;
    // Writes a deck folder Cards/<deck> with count distinct pictures and returns its path.
    QString makeDeck(const QString &deck, int count, const QString &suffix = QStringLiteral("png"));
    // Writes the four sound files (their content does not matter to the fake player).
    void makeSounds();
    QString supportDir() const { return dir.path() + QStringLiteral("/support"); }
    QString highscoreFile() const { return supportDir() + QStringLiteral("/Vendralo/highscores.json"); }

    QTemporaryDir dir;
    QString resourceDirectory;
    std::unique_ptr<SettingsStore> settings;
    NotificationCenter notifications;
    ManualScheduler scheduler;
    ManualWorker worker;
    AlertQueue alerts{&scheduler};
    RecordingUrlOpener opener;
    FakeAudioPlayerFactory audio;
    FakePhotoLibrary photos;
    QStringList posted;
};
