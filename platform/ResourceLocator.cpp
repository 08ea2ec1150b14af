#include "ResourceLocator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace ResourceLocator {

namespace {
bool holdsContent(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo(dir + QStringLiteral("/Cards")).isDir();
}
} // namespace

QString dataDirectoryFromProgram()
{
    return QStringLiteral(VENDRALO_DATA_FROM_BINDIR);
}

QString resourceDirectory(const QString &programDirectory, const QString &overrideDirectory)
{
    // Only a relative path is compiled in, so the binary works wherever its prefix is
    // unpacked and holds no trace of the tree it was built in.
    QStringList candidates{overrideDirectory};
    if (!programDirectory.isEmpty())
        candidates << QDir(programDirectory).absoluteFilePath(dataDirectoryFromProgram());
    for (const QString &dir : candidates) {
        if (holdsContent(dir))
            return QDir(dir).canonicalPath();
    }
    return QString();
}

QString resourceDirectory()
{
    const QString programDirectory =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return resourceDirectory(programDirectory, qEnvironmentVariable("VENDRALO_DATA_DIR"));
}

QString applicationSupportDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

} // namespace ResourceLocator
