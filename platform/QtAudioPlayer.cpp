#include "QtAudioPlayer.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFileInfo>
#include <QMediaDevices>
#include <QMutex>
#include <atomic>
#include <QThread>
#include <QUrl>

namespace {
// The format effects are decoded to and played in.
QAudioFormat playbackFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}
} // namespace

// What the sound thread reports about one player's sink.
struct VoiceStatus
{
    std::atomic_bool started = false;   // a sink was made and started
    std::atomic_bool played = false;    // and has played every sample
    std::atomic_bool cancelled = false; // the player went before its sink was made
    std::atomic<float> sinkVolume = 0.0f;
};

// The sound thread: decodes the files and plays every effect. Its context
// objects live there; results of a decode come back through guiContext on the
// factory's thread.
class SoundThread
{
public:
    SoundThread()
    {
        thread.setObjectName(QStringLiteral("Sound"));
        threadContext.moveToThread(&thread);
        thread.start();
        // The media backend (GStreamer) and the audio-device backend start up
        // here, not at the first effect.
        QMetaObject::invokeMethod(&threadContext, [] {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (!device.isNull())
                QAudioSink warmUp(device, playbackFormat());
        });
    }
    ~SoundThread()
    {
        // Decoders still running go with the thread's context objects; voices
        // whose players are gone are deleted as the thread finishes.
        QMetaObject::invokeMethod(&threadContext, [this] {
            for (QObject *child : threadContext.children())
                delete child;
        }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    // Runs on the sound thread.
    void decode(const QString &path, std::shared_ptr<DecodedSound> sound)
    {
        auto *decoder = new QAudioDecoder(&threadContext);
        auto samples = std::make_shared<QByteArray>();
        decoder->setAudioFormat(playbackFormat());
        const auto finish = [this, decoder, samples, sound](bool decoded, const QString &error) {
            QObject::disconnect(decoder, nullptr, nullptr, nullptr);
            decoder->deleteLater();
            QThread *decodedOn = QThread::currentThread();
            QMetaObject::invokeMethod(&guiContext, [sound, decoded, error, decodedOn, samples = *samples] {
                sound->status = decoded ? DecodedSound::Status::Decoded : DecodedSound::Status::Failed;
                sound->samples = samples;
                sound->error = error;
                sound->decodedOn = decodedOn;
                const auto waiting = std::exchange(sound->waiting, {});
                for (const auto &resume : waiting)
                    resume();
            });
        };
        QObject::connect(decoder, &QAudioDecoder::bufferReady, decoder, [decoder, samples] {
            const QAudioBuffer buffer = decoder->read();
            samples->append(buffer.constData<char>(), buffer.byteCount());
        });
        QObject::connect(decoder, &QAudioDecoder::finished, decoder, [finish] { finish(true, QString()); });
        QObject::connect(decoder, qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), decoder,
                         [finish, decoder](QAudioDecoder::Error) { finish(false, decoder->errorString()); });
        decoder->setSource(QUrl::fromLocalFile(path));
        decoder->start();
    }

    void noteSink(QThread *madeOn)
    {
        QMutexLocker lock(&sinkMutex);
        if (!sinkThreads.contains(madeOn))
            sinkThreads.append(madeOn);
    }

    QThread thread;
    QObject threadContext; // lives on the sound thread
    QObject guiContext;    // on the factory's thread: receives the results
    QHash<QString, std::shared_ptr<DecodedSound>> sounds; // factory's thread only
    mutable QMutex sinkMutex;
    QList<QThread *> sinkThreads;
};

// One effect's sink and the samples it plays; lives and dies on the sound thread.
class SoundVoice final : public QObject
{
public:
    SoundVoice(SoundThread *owner, std::shared_ptr<VoiceStatus> status) : m_owner(owner), m_status(std::move(status)) {}
    ~SoundVoice() override
    {
        if (m_sink)
            m_sink->stop();
    }

    void start(const QByteArray &samples, float volume)
    {
        if (m_status->cancelled)
            return; // replaced by the next effect already: no sink for nothing
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull() || samples.isEmpty())
            return; // nowhere to play, or nothing to play
        m_buffer = new QBuffer(this);
        m_buffer->setData(samples);
        m_buffer->open(QIODevice::ReadOnly);
        m_sink = std::make_unique<QAudioSink>(device, playbackFormat());
        m_owner->noteSink(QThread::currentThread());
        m_sink->setVolume(volume);
        QObject::connect(m_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
            // Idle with the buffer read to its end: every sample has been played
            // (the sink also goes idle for a moment when it runs short under load).
            if (state == QAudio::IdleState && m_buffer->atEnd())
                m_status->played = true;
        });
        m_status->sinkVolume = float(m_sink->volume());
        m_status->started = true;
        m_sink->start(m_buffer);
    }

    void setVolume(float volume)
    {
        if (!m_sink)
            return;
        m_sink->setVolume(volume);
        m_status->sinkVolume = float(m_sink->volume());
    }

    qint64 processedUSecs() const { return m_sink ? m_sink->processedUSecs() : 0; }

private:
    SoundThread *m_owner;
    std::shared_ptr<VoiceStatus> m_status;
    QBuffer *m_buffer = nullptr;
    std::unique_ptr<QAudioSink> m_sink;
};

QtAudioPlayer::QtAudioPlayer(const QString &filePath, std::shared_ptr<DecodedSound> sound,
                             std::shared_ptr<SoundThread> soundThread)
    : m_path(filePath), m_sound(std::move(sound)), m_soundThread(std::move(soundThread)),
      m_status(std::make_shared<VoiceStatus>())
{
}

QtAudioPlayer::~QtAudioPlayer()
{
    // The sink stops and goes on its own thread; nothing here waits for it.
    if (m_voice) {
        m_status->cancelled = true;
        m_voice->deleteLater();
    }
}

QtAudioPlayer::State QtAudioPlayer::state() const
{
    if (m_state != State::Playing)
        return m_state;
    if (m_status->played)
        return State::Played;
    // Until the sound thread has found a device and started, the effect is decoded.
    return m_status->started ? State::Playing : State::Decoded;
}

float QtAudioPlayer::sinkVolume() const
{
    return m_status->sinkVolume;
}

qint64 QtAudioPlayer::processedUSecs() const
{
    if (!m_voice)
        return 0;
    qint64 processed = 0;
    QMetaObject::invokeMethod(m_voice, [this, &processed] { processed = m_voice->processedUSecs(); },
                              Qt::BlockingQueuedConnection);
    return processed;
}

void QtAudioPlayer::takeDecoded()
{
    if (m_state != State::Decoding)
        return;
    if (m_sound->status == DecodedSound::Status::Failed) {
        m_state = State::Failed;
        reportPlaybackError(m_path, m_sound->error);
        return;
    }
    m_state = State::Decoded;
    if (m_playWanted)
        startSink();
}

void QtAudioPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_voice)
        QMetaObject::invokeMethod(m_voice, [voice = m_voice, volume] { voice->setVolume(volume); });
}

void QtAudioPlayer::prepareToPlay()
{
    if (m_state != State::Idle)
        return;
    m_state = State::Decoding;
    if (m_sound->status != DecodedSound::Status::Pending) {
        takeDecoded();
        return;
    }
    m_sound->waiting.push_back([this, alive = std::weak_ptr<int>(m_alive)] {
        if (!alive.expired())
            takeDecoded();
    });
}

void QtAudioPlayer::play()
{
    // Set before prepareToPlay, because a sound that is already decoded goes through takePreloaded
    // to startSink within that call. While decoding, the flag alone is enough; once playing,
    // played or failed, another play has no effect.
    m_playWanted = true;
    if (m_state == State::Idle)
        prepareToPlay();
    else if (m_state == State::Decoded)
        startSink();
}

void QtAudioPlayer::startSink()
{
    if (m_voice)
        return;
    m_state = State::Playing; // reads as Decoded until the sound thread has started the sink
    m_voice = new SoundVoice(m_soundThread.get(), m_status);
    m_voice->moveToThread(&m_soundThread->thread);
    QMetaObject::invokeMethod(m_voice, [voice = m_voice, samples = m_sound->samples, volume = m_volume] {
        voice->start(samples, volume);
    });
}

QtAudioPlayerFactory::QtAudioPlayerFactory()
{
    // Qt Multimedia reads this variable when it loads its backend, so it must be set before the
    // first decoder or sink is created. A value already in the environment is replaced.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtAudioPlayerFactory::~QtAudioPlayerFactory() = default;

std::shared_ptr<SoundThread> QtAudioPlayerFactory::soundThread()
{
    if (!m_loader)
        m_loader = std::make_shared<SoundThread>();
    return m_loader;
}

std::shared_ptr<DecodedSound> QtAudioPlayerFactory::decoded(const QFileInfo &file)
{
    SoundThread *loader = soundThread().get();
    std::shared_ptr<DecodedSound> &sound = loader->sounds[file.absoluteFilePath()];
    if (sound && sound->size == file.size() && sound->modified == file.lastModified())
        return sound;
    sound = std::make_shared<DecodedSound>();
    sound->size = file.size();
    sound->modified = file.lastModified();
    QMetaObject::invokeMethod(&loader->threadContext, [loader, path = file.absoluteFilePath(), sound] {
        loader->decode(path, sound);
    });
    return sound;
}

void QtAudioPlayerFactory::preload(const QStringList &filePaths)
{
    for (const QString &filePath : filePaths) {
        const QFileInfo file(filePath);
        if (file.isFile())
            decoded(file);
    }
}

QThread *QtAudioPlayerFactory::preloadThread() const
{
    return m_loader ? &m_loader->thread : nullptr;
}

bool QtAudioPlayerFactory::isPreloaded(const QString &filePath) const
{
    if (!m_loader)
        return false;
    const auto sound = m_loader->sounds.value(QFileInfo(filePath).absoluteFilePath());
    return sound && sound->status != DecodedSound::Status::Pending;
}

QList<QThread *> QtAudioPlayerFactory::sinkThreads() const
{
    if (!m_loader)
        return {};
    QMutexLocker lock(&m_loader->sinkMutex);
    return m_loader->sinkThreads;
}

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::create(const QString &filePath, QString *errorText)
{
    if (!opensForPlaying(filePath, errorText))
        return nullptr;
    return std::make_unique<QtAudioPlayer>(filePath, decoded(QFileInfo(filePath)), soundThread());
}
