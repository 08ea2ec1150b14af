#pragma once

#include <QString>
#include <QStringList>
#include <memory>

// One sound effect being played. Destroying the player stops it.
class AudioPlayer
{
public:
    virtual ~AudioPlayer() = default;
    virtual void setVolume(float volume) = 0; // 0.0 to 1.0
    virtual void prepareToPlay() = 0;
    virtual void play() = 0;
};

class AudioPlayerFactory
{
public:
    virtual ~AudioPlayerFactory() = default;
    // A player for the file, or null with a description of the error.
    virtual std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) = 0;
    // Loads the files and readies the output ahead of their first effect, off
    // the calling thread; returns at once. Without it each effect loads its file.
    virtual void preload(const QStringList &filePaths) { (void)filePaths; }
};

// What every factory checks before it makes a player: a file that does not
// open for reading fails at once, errorText saying why.
bool opensForPlaying(const QString &filePath, QString *errorText);

// The console line of an effect that cannot be played:
// "Fehler beim Abspielen von <folder>/<file>: <error>".
void reportPlaybackError(const QString &filePath, const QString &error);
