#pragma once

// The desktop's services as the benchmarks use them: in folders of their own,
// with no browser to open, no sound and no Pictures folder.

#include "DesktopServices.h"
#include "Services.h"
#include "UrlOpener.h"

#include <QString>
#include <QUrl>

namespace bench {

class NoOpener final : public UrlOpener
{
public:
    bool open(const QUrl &) override
    {
        ++opened;
        return true;
    }
    int opened = 0;
};

// The one every benchmark's services hold: what it counts is compared before and after.
inline NoOpener &noOpener()
{
    static NoOpener opener;
    return opener;
}

// Settings, Pictures and the rest below folder; worker none: the GUI thread.
inline DesktopFolders inFolder(const QString &folder, const QString &settingsFile, const QString &resources,
                               const QString &support)
{
    return {folder + u'/' + settingsFile, folder + QStringLiteral("/Pictures"), resources, support};
}

inline Services quietServices(DesktopServices &desktop, Worker *worker)
{
    Services services = desktop.services();
    services.urlOpener = &noOpener();
    services.audio = nullptr;
    services.photoLibrary = nullptr;
    services.worker = worker;
    return services;
}

} // namespace bench
