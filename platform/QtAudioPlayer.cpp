/*
 * Plays short sounds by decoding a whole file into memory and then feeding the samples to an audio
 * sink. A player either runs its own decoder or shares a PreloadedSound that the factory's loader
 * decodes on a separate thread. In both cases m_state moves from Idle through Decoding and Decoded
 * to Playing and Played, or to Failed, and m_playWanted remembers a play call that came before the
 * samples were there. Loader results are handed back through guiContext, so the shared sound is
 * changed on the factory's thread and needs no lock.
 */
#include "QtAudioPlayer.h"

#include "ConsoleLine.h"

#include <QAudioBuffer>
#include <QAudioDecoder>
#include <QAudioDevice>
#include <QAudioSink>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaDevices>
#include <QThread>
#include <QUrl>

namespace {
// Keeps the last folder and the file name: "/a/sounds/win.wav" becomes "sounds/win.wav".
QString consoleLabel(const QString &filePath)
{
    const QFileInfo file(filePath);
    return file.dir().dirName() + u'/' + file.fileName();
}
} // namespace

QAudioFormat QtAudioPlayer::playbackFormat()
{
    // Decoders and sinks both use this format, so decoded bytes go to the sink unconverted. One
    // second takes 44100 * 2 channels * 2 bytes = 176400 bytes.
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QtAudioPlayer::QtAudioPlayer(const QString &filePath)
    : m_path(QFileInfo(filePath).absoluteFilePath()), m_decoder(std::make_unique<QAudioDecoder>())
{
    m_label = consoleLabel(filePath);
    m_decoder->setAudioFormat(playbackFormat());
    QObject::connect(m_decoder.get(), &QAudioDecoder::bufferReady, m_decoder.get(), [this] {
        const QAudioBuffer buffer = m_decoder->read();
        m_samples.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(m_decoder.get(), &QAudioDecoder::finished, m_decoder.get(), [this] {
        // A finished signal that follows an error finds the state Failed and must not turn it into
        // Decoded.
        if (m_state != State::Decoding)
            return;
        m_state = State::Decoded;
        m_decodedOn = QThread::currentThread();
        if (m_playWanted)
            startSink();
    });
    QObject::connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), m_decoder.get(),
                     [this](QAudioDecoder::Error) {
                         if (m_state != State::Failed)
                             fail(m_decoder->errorString());
                     });
}

QtAudioPlayer::QtAudioPlayer(const QString &filePath, std::shared_ptr<PreloadedSound> preloaded)
    : m_label(consoleLabel(filePath)), m_path(QFileInfo(filePath).absoluteFilePath()), m_preloaded(std::move(preloaded))
{
}

QtAudioPlayer::~QtAudioPlayer()
{
    // The sink reads from m_buffer, so it is stopped before the members go. The decoder's
    // connections are cut before it is stopped, because their lambdas use this player.
    if (m_sink)
        m_sink->stop();
    if (m_decoder) {
        QObject::disconnect(m_decoder.get(), nullptr, nullptr, nullptr);
        m_decoder->stop();
    }
}

void QtAudioPlayer::fail(const QString &error)
{
    m_state = State::Failed;
    consoleLine(QStringLiteral("Fehler beim Abspielen von ") + m_label + QStringLiteral(": ") + error);
}

void QtAudioPlayer::takePreloaded()
{
    if (m_state != State::Decoding)
        return;
    if (m_preloaded->status == PreloadedSound::Status::Failed) {
        fail(m_preloaded->error);
        return;
    }
    // QByteArray shares its data, so several players of one sound do not each copy the samples.
    m_samples = m_preloaded->samples;
    m_decodedOn = m_preloaded->decodedOn;
    m_state = State::Decoded;
    if (m_playWanted)
        startSink();
}

void QtAudioPlayer::setVolume(float volume)
{
    m_volume = volume;
    if (m_sink)
        m_sink->setVolume(volume);
}

void QtAudioPlayer::prepareToPlay()
{
    if (m_state != State::Idle)
        return;
    // Set before takePreloaded, which returns at once in any other state.
    m_state = State::Decoding;
    if (m_preloaded) {
        if (m_preloaded->status == PreloadedSound::Status::Pending) {
            // The waiting list belongs to the shared sound and can outlive this player. The weak
            // pointer expires with m_alive, so a late result does not touch a destroyed player.
            m_preloaded->waiting.push_back([this, alive = std::weak_ptr<int>(m_alive)] {
                if (!alive.expired())
                    takePreloaded();
            });
        } else {
            takePreloaded();
        }
        return;
    }
    m_decoder->setSource(QUrl::fromLocalFile(m_path));
    m_decoder->start();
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
    // Returning here leaves the state at Decoded, so a later play tries again with whatever output
    // is the default then.
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull() || m_samples.isEmpty())
        return; // nowhere to play, or nothing to play
    m_buffer.setData(m_samples);
    m_buffer.open(QIODevice::ReadOnly);
    m_sink = std::make_unique<QAudioSink>(device, playbackFormat());
    m_sink->setVolume(m_volume);
    QObject::connect(m_sink.get(), &QAudioSink::stateChanged, m_sink.get(), [this](QAudio::State state) {
        // Idle with the buffer read to its end: every sample has been played
        // (the sink also goes idle for a moment when it runs short under load).
        if (state == QAudio::IdleState && m_state == State::Playing && m_buffer.atEnd())
            m_state = State::Played;
    });
    // Playing is set before start so that a state change reported during start already meets the
    // handler's condition. The state never returns to Decoded, so a player opens its buffer and
    // sink once.
    m_state = State::Playing;
    m_sink->start(&m_buffer);
}

// Owns the preload thread and the table of sounds, keyed by absolute path. Decoders live on that
// thread as children of threadContext, while the table and the sounds' contents are used on the
// factory's thread.
struct QtAudioPlayerFactory::Loader
{
    Loader()
    {
        thread.setObjectName(QStringLiteral("Sound preload"));
        // The context is moved before anything is invoked on it, so the functors below are queued
        // to the loader thread instead of running in the caller.
        threadContext.moveToThread(&thread);
        thread.start();
        // The media backend (GStreamer) and the audio-device backend start up
        // here, not at the first effect.
        QMetaObject::invokeMethod(&threadContext, [] {
            const QAudioDevice device = QMediaDevices::defaultAudioOutput();
            if (!device.isNull())
                QAudioSink warmUp(device, QtAudioPlayer::playbackFormat());
        });
    }
    // The decoders have to be deleted on the thread they live on, and before quit, since a posted
    // call needs the running event loop. The blocking call would deadlock if the loader were
    // destroyed from its own thread.
    ~Loader()
    {
        // Decoders still running go with the thread's context objects.
        QMetaObject::invokeMethod(&threadContext, [this] {
            for (QObject *child : threadContext.children())
                delete child;
        }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
    }

    // Runs on the loader thread.
    void decode(const QString &path, std::shared_ptr<PreloadedSound> sound)
    {
        auto *decoder = new QAudioDecoder(&threadContext);
        auto samples = std::make_shared<QByteArray>();
        decoder->setAudioFormat(QtAudioPlayer::playbackFormat());
        const auto finish = [this, decoder, samples, sound](bool decoded, const QString &error) {
            // Disconnecting first keeps an error and a following finished signal from reporting
            // twice. The decoder is still emitting its signal here, so it may only be deleted
            // later.
            QObject::disconnect(decoder, nullptr, nullptr, nullptr);
            decoder->deleteLater();
            QThread *decodedOn = QThread::currentThread();
            QMetaObject::invokeMethod(&guiContext, [sound, decoded, error, decodedOn, samples = *samples] {
                sound->status = decoded ? PreloadedSound::Status::Decoded : PreloadedSound::Status::Failed;
                sound->samples = samples;
                sound->error = error;
                sound->decodedOn = decodedOn;
                // The result is complete before the waiting players resume, as takePreloaded reads
                // it at once. The list is emptied first, so it is not changed while being walked.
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

    QThread thread;
    QObject threadContext; // lives on the loader thread
    QObject guiContext;    // on the factory's thread: receives the results
    QHash<QString, std::shared_ptr<PreloadedSound>> sounds;
};

QtAudioPlayerFactory::QtAudioPlayerFactory()
{
    // Qt Multimedia reads this variable when it loads its backend, so it must be set before the
    // first decoder or sink is created. A value already in the environment is replaced.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

QtAudioPlayerFactory::~QtAudioPlayerFactory() = default;

void QtAudioPlayerFactory::preload(const QStringList &filePaths)
{
    if (!m_loader)
        m_loader = std::make_unique<Loader>();
    for (const QString &filePath : filePaths) {
        const QFileInfo file(filePath);
        const QString path = file.absoluteFilePath();
        // A path already in the table is not decoded again, even if the file has changed since;
        // create notices that and decodes afresh.
        if (m_loader->sounds.contains(path) || !file.isFile())
            continue;
        auto sound = std::make_shared<PreloadedSound>();
        // Size and time are taken before decoding starts, so a change made during the decode also
        // shows up in create.
        sound->size = file.size();
        sound->modified = file.lastModified();
        m_loader->sounds.insert(path, sound);
        QMetaObject::invokeMethod(&m_loader->threadContext,
                                  [loader = m_loader.get(), path, sound] { loader->decode(path, sound); });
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
    // A failed preload counts as done too; only a pending one does not.
    return sound && sound->status != PreloadedSound::Status::Pending;
}

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::create(const QString &filePath, QString *errorText)
{
    // Opening the file is just an early test that gives the caller an error text. A file that
    // opens but cannot be decoded still gets a player, which reports the failure on the console.
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return nullptr;
    }
    file.close();
    if (m_loader) {
        // A file changed since its preload is decoded afresh.
        const QFileInfo info(filePath);
        // A sound still being decoded is handed over as well; its player joins the waiting list
        // instead of starting a second decode.
        const auto sound = m_loader->sounds.value(info.absoluteFilePath());
        if (sound && sound->size == info.size() && sound->modified == info.lastModified())
            return std::make_unique<QtAudioPlayer>(filePath, sound);
    }
    return std::make_unique<QtAudioPlayer>(filePath);
}
