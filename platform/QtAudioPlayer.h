#pragma once

#include "AudioPlayer.h"

#include <QAudioFormat>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAudioDecoder;
class QThread;
class SoundThread;
class SoundVoice;
struct VoiceStatus;

// A file decoded ahead of its effects by QtAudioPlayerFactory::preload. Read
// and written on the factory's thread only; the decoding itself runs elsewhere.
struct PreloadedSound
{
    enum class Status { Pending, Decoded, Failed };
    Status status = Status::Pending;
    qint64 size = -1; // of the file when it was preloaded
    QDateTime modified;
    QByteArray samples;
    QString error;
    QThread *decodedOn = nullptr;
    std::vector<std::function<void()>> waiting; // run once the decode is done
};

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
//
// The sink lives on the factory's sound thread: it is made, started, stopped
// and destroyed there, since each of these takes milliseconds on PulseAudio.
// This thread only posts "play these samples at this volume" and "stop".
class QtAudioPlayer final : public AudioPlayer
{
public:
    explicit QtAudioPlayer(const QString &filePath, std::shared_ptr<SoundThread> soundThread);
    // Plays what the factory decoded beforehand: no decoder of its own.
    QtAudioPlayer(const QString &filePath, std::shared_ptr<PreloadedSound> preloaded,
                  std::shared_ptr<SoundThread> soundThread);
    ~QtAudioPlayer() override;

    void setVolume(float volume) override;
    // Starts decoding the file into memory.
    void prepareToPlay() override;
    // Plays as soon as the file is decoded.
    void play() override;

    // Played: every sample has been handed to the device.
    enum class State { Idle, Decoding, Decoded, Playing, Played, Failed };
    State state() const;
    float volume() const { return m_volume; }
    // What the sound thread did with the sink; safe to ask from this thread.
    bool hasSink() const;
    QThread *sinkThread() const; // where the sink was made and started
    float sinkVolume() const;
    // Asks the sink on the sound thread and waits for the answer: for tests.
    qint64 processedUSecs() const;
    // Whether this player made a QAudioDecoder, and the thread its samples were decoded on.
    bool hasOwnDecoder() const { return m_decoder != nullptr; }
    QThread *decodedOn() const { return m_decodedOn; }

    // The format effects are decoded to and played in.
    static QAudioFormat playbackFormat();

private:
    void startSink();
    void takePreloaded();
    void fail(const QString &error);

    QString m_label; // "Sounds/card_flip.mp3", for the console
    QString m_path;
    float m_volume = 1.0f;
    bool m_playWanted = false;
    State m_state = State::Idle;
    QByteArray m_samples;
    QThread *m_decodedOn = nullptr;
    std::shared_ptr<PreloadedSound> m_preloaded;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // guards the wait for a preload
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::shared_ptr<SoundThread> m_soundThread; // outlives the voice
    std::shared_ptr<VoiceStatus> m_status;
    SoundVoice *m_voice = nullptr; // on the sound thread; deleted there
};

// Makes QtAudioPlayers. A file that is missing or cannot be read fails at once
// with the system's description of the problem.
//
// preload decodes files on a thread of the factory's own (QAudioDecoder needs
// an event loop there) and starts Qt's media and audio-device backends on it,
// the thread where every player's sink lives too,
// which takes up to a few hundred milliseconds on a first launch. A player made
// afterwards for an unchanged preloaded file plays from those samples; one made
// while the file is still being decoded plays once it is done.
class QtAudioPlayerFactory final : public AudioPlayerFactory
{
public:
    // Selects the GStreamer media backend (which decodes the effects); construct
    // it before any other multimedia object. The FFmpeg backend of Qt 6.4
    // crashes on machines without a sound device.
    QtAudioPlayerFactory();
    ~QtAudioPlayerFactory() override;

    std::unique_ptr<AudioPlayer> create(const QString &filePath, QString *errorText) override;
    void preload(const QStringList &filePaths) override;

    // The preload and sound thread; null before the first preload or player.
    QThread *preloadThread() const;
    // True once the file's preload has finished, decoded or failed.
    bool isPreloaded(const QString &filePath) const;
    // The threads on which this factory's players made their sinks.
    QList<QThread *> sinkThreads() const;

private:
    std::shared_ptr<SoundThread> soundThread();

    std::shared_ptr<SoundThread> m_loader; // players keep it too: it goes with the last
};
