#pragma once

#include "AudioPlayer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QString>
#include <memory>

class QAudioDecoder;
class QAudioSink;

// A sound effect on Qt Multimedia: the file is decoded into memory with
// QAudioDecoder and played from there with QAudioSink.
//
// Not QMediaPlayer: on Qt 6.4 with GStreamer, QMediaPlayer::setSource now and
// then deadlocks the calling thread (it seeks the pipeline while the pipeline's
// own streaming thread is connecting the audio output), which froze the game
// under load when effects followed each other quickly.
//
// Decoding runs asynchronously; an error found then (a file that is no sound)
// is written to the console as "Fehler beim Abspielen von <folder>/<file>: <error>".
// Without a sound device the effect is decoded and silently not played.
// Destroying the player stops it at once.
class QtAudioPlayer final : public AudioPlayer
{
public:
    explicit QtAudioPlayer(const QString &filePath);
    ~QtAudioPlayer() override;

    void setVolume(float volume) override;
    // Starts decoding the file into memory.
    void prepareToPlay() override;
    // Plays as soon as the file is decoded.
    void play() override;

    // Played: every sample has been handed to the device.
    enum class State { Idle, Decoding, Decoded, Playing, Played, Failed };
    State state() const { return m_state; }
    float volume() const { return m_volume; }
    QAudioSink *sink() const { return m_sink.get(); }

    // The format effects are decoded to and played in.
    static QAudioFormat playbackFormat();

private:
    void startSink();

    QString m_label; // "Sounds/card_flip.mp3", for the console
    QString m_path;
    float m_volume = 1.0f;
    bool m_playWanted = false;
    State m_state = State::Idle;
    QByteArray m_samples;
    QBuffer m_buffer;
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::unique_ptr<QAudioSink> m_sink;
};

// Makes QtAudioPlayers. A file that is missing or cannot be read fails at once
// with the system's description of the problem.
class QtAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    // Selects the GStreamer media backend (which decodes the effects); construct
    // it before any other multimedia object. The FFmpeg backend of Qt 6.4
    // crashes on machines without a sound device.
    QtAudioPlayerFactory();

    std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) override;
};
