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
#include <QUrl>

QAudioFormat QtAudioPlayer::playbackFormat()
{
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Int16);
    return format;
}

QtAudioPlayer::QtAudioPlayer(const QString &filePath)
    : m_path(QFileInfo(filePath).absoluteFilePath()), m_decoder(std::make_unique<QAudioDecoder>())
{
    const QFileInfo file(filePath);
    m_label = file.dir().dirName() + u'/' + file.fileName();
    m_decoder->setAudioFormat(playbackFormat());
    QObject::connect(m_decoder.get(), &QAudioDecoder::bufferReady, m_decoder.get(), [this] {
        const QAudioBuffer buffer = m_decoder->read();
        m_samples.append(buffer.constData<char>(), buffer.byteCount());
    });
    QObject::connect(m_decoder.get(), &QAudioDecoder::finished, m_decoder.get(), [this] {
        if (m_state != State::Decoding)
            return;
        m_state = State::Decoded;
        if (m_playWanted)
            startSink();
    });
    QObject::connect(m_decoder.get(), qOverload<QAudioDecoder::Error>(&QAudioDecoder::error), m_decoder.get(),
                     [this](QAudioDecoder::Error) {
                         if (m_state == State::Failed)
                             return;
                         m_state = State::Failed;
                         consoleLine(QStringLiteral("Fehler beim Abspielen von ") + m_label + QStringLiteral(": ")
                                     + m_decoder->errorString());
                     });
}

QtAudioPlayer::~QtAudioPlayer()
{
    QObject::disconnect(m_decoder.get(), nullptr, nullptr, nullptr);
    if (m_sink)
        m_sink->stop();
    m_decoder->stop();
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
    m_state = State::Decoding;
    m_decoder->setSource(QUrl::fromLocalFile(m_path));
    m_decoder->start();
}

void QtAudioPlayer::play()
{
    m_playWanted = true;
    if (m_state == State::Idle)
        prepareToPlay();
    else if (m_state == State::Decoded)
        startSink();
}

void QtAudioPlayer::startSink()
{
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
    m_state = State::Playing;
    m_sink->start(&m_buffer);
}

QtAudioPlayerFactory::QtAudioPlayerFactory()
{
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

std::unique_ptr<AudioPlayer> QtAudioPlayerFactory::create(const QString &filePath, QString *errorText)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return nullptr;
    }
    file.close();
    return std::make_unique<QtAudioPlayer>(filePath);
}
