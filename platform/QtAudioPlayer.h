#pragma once

#include "AudioPlayer.h"

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QAudioDecoder;
class QAudioSink;
class QThread;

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
class QtAudioPlayer final : public AudioPlayer
{
public:
    explicit QtAudioPlayer(const QString &filePath);
    // Plays what the factory decoded beforehand: no decoder of its own.
    QtAudioPlayer(const QString &filePath, std::shared_ptr<PreloadedSound> preloaded);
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
    QBuffer m_buffer;
    QThread *m_decodedOn = nullptr;
    std::shared_ptr<PreloadedSound> m_preloaded;
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // guards the wait for a preload
    std::unique_ptr<QAudioDecoder> m_decoder;
    std::unique_ptr<QAudioSink> m_sink;
};

// Makes QtAudioPlayers. A file that is missing or cannot be read fails at once
// with the system's description of the problem.
//
// preload decodes files on a thread of the factory's own (QAudioDecoder needs
// an event loop there) and starts Qt's media and audio-device backends on it,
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

    // The preload thread; null before the first preload.
    QThread *preloadThread() const;
    // True once the file's preload has finished, decoded or failed.
    bool isPreloaded(const QString &filePath) const;

private:
    struct Loader;
    std::unique_ptr<Loader> m_loader;
};
