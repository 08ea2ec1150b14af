#include "QtAudioPlayer.h"

#include "ConsoleLine.h"

#include <QAudioOutput>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

QtAudioPlayer::QtAudioPlayer(const QString &filePath)
    : m_output(std::make_unique<QAudioOutput>()), m_player(std::make_unique<QMediaPlayer>())
{
    const QFileInfo file(filePath);
    const QString label = file.dir().dirName() + u'/' + file.fileName();
    QObject::connect(m_player.get(), &QMediaPlayer::errorOccurred, m_player.get(),
                     [label](QMediaPlayer::Error, const QString &description) {
                         consoleLine(QStringLiteral("Fehler beim Abspielen von ") + label + QStringLiteral(": ")
                                     + description);
                     });
    m_player->setAudioOutput(m_output.get());
    m_player->setSource(QUrl::fromLocalFile(file.absoluteFilePath()));
}

QtAudioPlayer::~QtAudioPlayer()
{
    QObject::disconnect(m_player.get(), nullptr, nullptr, nullptr);
    m_player->stop();
}

void QtAudioPlayer::setVolume(float volume)
{
    m_output->setVolume(volume);
}

void QtAudioPlayer::prepareToPlay()
{
    m_player->pause();
}

void QtAudioPlayer::play()
{
    m_player->play();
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
