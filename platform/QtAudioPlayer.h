#pragma once

#include "AudioPlayer.h"

#include <QString>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

// A sound effect on Qt Multimedia. Loading starts when the player is made and
// runs asynchronously; an error found then (a file that is no sound) is written
// to the console as "Fehler beim Abspielen von <folder>/<file>: <error>".
// Destroying the player stops it at once.
class QtAudioPlayer final : public AudioPlayer
{
public:
    explicit QtAudioPlayer(const QString &filePath);
    ~QtAudioPlayer() override;

    void setVolume(float volume) override;
    // Loads and pre-rolls the sound so that play() starts without delay.
    void prepareToPlay() override;
    void play() override;

    QMediaPlayer *mediaPlayer() const { return m_player.get(); }
    QAudioOutput *audioOutput() const { return m_output.get(); }

private:
    // Declared first so that it outlives the player that plays into it.
    std::unique_ptr<QAudioOutput> m_output;
    std::unique_ptr<QMediaPlayer> m_player;
};

// Makes QtAudioPlayers. A file that is missing or cannot be read fails at once
// with the system's description of the problem.
class QtAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    // Selects the GStreamer media backend; construct it before any other
    // multimedia object. (The FFmpeg backend of Qt 6.4 crashes on machines
    // without a sound device; GStreamer plays silently there.)
    QtAudioPlayerFactory();

    std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) override;
};
