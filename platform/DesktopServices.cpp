#include "DesktopServices.h"

#include "AlertQueue.h"
#include "ModuleAudioPlayerFactory.h"
#include "NotificationCenter.h"
#include "PicturesFolderLibrary.h"
#include "ResourceLocator.h"
#include "Scheduler.h"
#include "SettingsStore.h"
#include "UrlOpener.h"
#include "Worker.h"

struct DesktopServices::Parts
{
    explicit Parts(const DesktopFolders &folders)
        : audio(&worker), settings(folders.settingsFile),
          photoLibrary(&settings, folders.picturesFolder)
    {
    }

    // Loaded on the worker after the first frame, and only with sound on; the
    // worker goes first and drops the load's completion.
    ModuleAudioPlayerFactory audio;
    SettingsStore settings;
    NotificationCenter notifications;
    QtScheduler scheduler;
    AlertQueue alerts{&scheduler};
    DesktopUrlOpener urlOpener;
    PicturesFolderLibrary photoLibrary;
    // Last: destroyed after the game, whose destructor finishes the highscore
    // writes still pending, and before what the jobs read.
    ThreadPoolWorker worker;
};

DesktopServices::DesktopServices(const DesktopFolders &folders) : m_parts(std::make_unique<Parts>(folders))
{
    m_services.settings = &m_parts->settings;
    m_services.notifications = &m_parts->notifications;
    m_services.scheduler = &m_parts->scheduler;
    m_services.alerts = &m_parts->alerts;
    m_services.urlOpener = &m_parts->urlOpener;
    m_services.audio = &m_parts->audio;
    m_services.photoLibrary = &m_parts->photoLibrary;
    m_services.worker = &m_parts->worker;
    m_services.resourceDirectory =
        folders.resourceDirectory.isEmpty() ? ResourceLocator::resourceDirectory() : folders.resourceDirectory;
    m_services.applicationSupportDirectory = folders.applicationSupportDirectory.isEmpty()
                                                 ? ResourceLocator::applicationSupportDirectory()
                                                 : folders.applicationSupportDirectory;
}

DesktopServices::~DesktopServices() = default;

ModuleAudioPlayerFactory &DesktopServices::audio()
{
    return m_parts->audio;
}

PicturesFolderLibrary &DesktopServices::photoLibrary()
{
    return m_parts->photoLibrary;
}

ThreadPoolWorker &DesktopServices::worker()
{
    return m_parts->worker;
}
