#pragma once

#include "Services.h"

#include <QString>
#include <memory>

class ModuleAudioPlayerFactory;
class PicturesFolderLibrary;
class ThreadPoolWorker;

// Where the desktop's services keep their files; empty: the user's own.
struct DesktopFolders
{
    QString settingsFile;
    QString picturesFolder;
    QString resourceDirectory;
    QString applicationSupportDirectory;
};

// The desktop's services, assembled in one place and owned together: the
// game's over the user's files, and the benchmarks' over folders of their own.
class DesktopServices
{
public:
    explicit DesktopServices(const DesktopFolders &folders = {});
    ~DesktopServices();
    DesktopServices(const DesktopServices &) = delete;
    DesktopServices &operator=(const DesktopServices &) = delete;

    // Every pointer in it lives as long as this object.
    const Services &services() const { return m_services; }
    ModuleAudioPlayerFactory &audio();
    PicturesFolderLibrary &photoLibrary();
    ThreadPoolWorker &worker();

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
    Services m_services;
};
