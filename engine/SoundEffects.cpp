/*
 * Plays short effects from files, with a new player for each one. play checks the switch, then the
 * file, then the audio factory, and stops at the first that fails. The player is kept in m_player
 * because it has to outlive the call that starts it. preload is static and works without an
 * instance.
 */
#include "SoundEffects.h"

#include "AudioPlayer.h"
#include "ConsoleLine.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

SoundEffects::SoundEffects(SettingsStore *settings, AudioPlayerFactory *audio, const QString &resourceDirectory)
    : m_settings(settings), m_audio(audio), m_resourceDirectory(resourceDirectory)
{
}

// Defined here because deleting the player through unique_ptr needs the complete AudioPlayer type,
// which the header only declares.
SoundEffects::~SoundEffects() = default;

void SoundEffects::preload(AudioPlayerFactory *audio, const QString &resourceDirectory)
{
    if (!audio || resourceDirectory.isEmpty())
        return;
    QStringList files;
    for (const char *name : {"card_flip", "card_done", "card_reset", "done"}) {
        const QString path = QDir(resourceDirectory).filePath(QStringLiteral("Sounds/%1.mp3").arg(QLatin1String(name)));
        if (QFileInfo(path).isFile())
            files.append(path);
    }
    if (!files.isEmpty())
        audio->preload(files);
}

void SoundEffects::play(const QString &name)
{
    if (m_settings->integer(SettingsKeys::playSounds) != 1)
        return;
    const QString resource = QStringLiteral("Sounds/") + name + QStringLiteral(".mp3");
    const QString path = m_resourceDirectory.isEmpty() ? QString() : QDir(m_resourceDirectory).filePath(resource);
    // Checked before m_audio, so a missing file is reported even when there is no audio factory.
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        consoleLine(QStringLiteral("Sounddatei ") + resource + QStringLiteral(" nicht gefunden"));
        return;
    }
    if (!m_audio)
        return;
    QString error;
    std::unique_ptr<AudioPlayer> player = m_audio->create(path, &error);
    if (!player) {
        consoleLine(QStringLiteral("Fehler beim Abspielen von ") + resource + QStringLiteral(": ") + error);
        return;
    }
    // Replacing the last player stops it: one effect sounds at a time.
    m_player = std::move(player);
    float volume = m_settings->floatValue(SettingsKeys::volumeSound) / 100.0f;
    // NaN fails both comparisons in std::clamp and would pass through it, so it becomes silence
    // first. Ordinary values scale: 50 gives 0.5, and 250 is limited to 1.
    if (std::isnan(volume))
        volume = 0.0f;
    m_player->setVolume(std::clamp(volume, 0.0f, 1.0f));
    m_player->prepareToPlay();
    m_player->play();
}
