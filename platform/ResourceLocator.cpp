/*
 * Finds the resource folder by probing an ordered list of candidates on disk, and asks Qt for the
 * per-user data folder.
 */
#include "ResourceLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ResourceLocator {

QString resourceDirectory()
{
    QStringList candidates;
    // applicationDirPath() needs an application object; without one, just the build tree's folder
    // is tried.
    if (QCoreApplication::instance())
        candidates << QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../share/vendralo"));
    candidates << QStringLiteral(VENDRALO_BUILD_RESOURCE_DIR);
    for (const QString &dir : candidates) {
        if (QFileInfo(dir + QStringLiteral("/Cards")).isDir())
            return QDir(dir).canonicalPath();
    }
    return QString();
}

QString applicationSupportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace ResourceLocator
