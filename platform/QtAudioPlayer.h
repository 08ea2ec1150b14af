#pragma once

#include "AudioPlayer.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QFileInfo;
class QThread;
class SoundThread;
class SoundVoice;
struct VoiceStatus;

// A file's samples, decoded on the factory's sound thread once for each state
// of the file. Read and written on the factory's thread only.
struct DecodedSound
{
    enum class Status { Pending, Decoded, Failed };
    Status status = Status::Pending;
    qint64 size = -1; // of the file when its decoding started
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
// The decoder and the sink live on the factory's sound thread: they are made,
// started, stopped and destroyed there, since each of these takes milliseconds
// (the first decoder loads GStreamer: tens of milliseconds or more). This
// thread only posts "play these samples at this volume" and "stop".
class QtAudioPlayer final : public AudioPlayer
{
public:
    QtAudioPlayer(const QString &filePath, std::shared_ptr<DecodedSound> sound,
                  std::shared_ptr<SoundThread> soundThread);
    ~QtAudioPlayer() override;

    void setVolume(float volume) override;
    // Waits for the file's samples.
    void prepareToPlay() override;
    // Plays as soon as the file is decoded.
    void play() override;

    // Played: every sample has been handed to the device.
    enum class State { Idle, Decoding, Decoded, Playing, Played, Failed };
    State state() const;
    // The volume the sound thread gave the sink; safe to ask from this thread.
    float sinkVolume() const;
    // Asks the sink on the sound thread and waits for the answer: for tests.
    qint64 processedUSecs() const;
    // The thread the samples were decoded on.
    QThread *decodedOn() const { return m_state == State::Idle ? nullptr : m_sound->decodedOn; }

private:
    void startSink();
    void takeDecoded();

    QString m_path;
    float m_volume = 1.0f;
    bool m_playWanted = false;
    State m_state = State::Idle;
    std::shared_ptr<DecodedSound> m_sound;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // guards the wait for the decode
    std::shared_ptr<SoundThread> m_soundThread; // outlives the voice
    std::shared_ptr<VoiceStatus> m_status;
    SoundVoice *m_voice = nullptr; // on the sound thread; deleted there
};

// Makes QtAudioPlayers. A file that is missing or cannot be read fails at once
// with the system's description of the problem.
//
// Files are decoded on a thread of the factory's own (QAudioDecoder needs an
// event loop there), which also starts Qt's media and audio-device backends,
// up to a few hundred milliseconds on a first launch; every player's sink lives
// there too. preload decodes files ahead of their first effect. A player plays
// from the samples of its file as they were decoded, or, for a file changed
// since, from a decode of its own; one made while the file is still being
// decoded plays once it is done.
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

    // The sound thread; null before the first preload or player.
    QThread *preloadThread() const;
    // True once the file's decode has finished, decoded or failed.
    bool isPreloaded(const QString &filePath) const;
    // The threads on which this factory's players made their sinks.
    QList<QThread *> sinkThreads() const;

private:
    std::shared_ptr<SoundThread> soundThread();
    std::shared_ptr<DecodedSound> decoded(const QFileInfo &file);

    std::shared_ptr<SoundThread> m_loader; // players keep it too: it goes with the last
};
