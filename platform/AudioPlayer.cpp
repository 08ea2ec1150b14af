/*
 * Tests a file by opening it for reading and closing it again, and prints playback errors with
 * just the last folder and the file name instead of the whole path.
 */
#include "AudioPlayer.h"

#include "ConsoleLine.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

bool opensForPlaying(const QString &filePath, QString *errorText)
{
    QFile file(filePath);
    if (file.open(QIODevice::ReadOnly))
        return true;
    if (errorText)
        *errorText = file.errorString();
    return false;
}

void reportPlaybackError(const QString &filePath, const QString &error)
{
    const QFileInfo file(filePath);
    consoleLine(QStringLiteral("Fehler beim Abspielen von ") + file.dir().dirName() + u'/' + file.fileName()
                + QStringLiteral(": ") + error);
}
