#include "MemoryGame.h"

#include "AudioPlayer.h"
#include "ConsoleLine.h"
#include "Settings.h"
#include "SettingsStore.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

void MemoryGame::playCardFlipSound() { playSound(QStringLiteral("card_flip")); }
void MemoryGame::playCardDoneSound() { playSound(QStringLiteral("card_done")); }
void MemoryGame::playCardResetSound() { playSound(QStringLiteral("card_reset")); }
void MemoryGame::playDoneSound() { playSound(QStringLiteral("done")); }

void MemoryGame::playSound(const QString &name)
{
    if (m_services.settings->integer(SettingsKeys::playSounds) != 1)
        return;
    const QString resource = QStringLiteral("Sounds/") + name + QStringLiteral(".mp3");
    const QString path = m_services.resourceDirectory.isEmpty()
                             ? QString()
                             : QDir(m_services.resourceDirectory).filePath(resource);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        consoleLine(QStringLiteral("Sounddatei ") + resource + QStringLiteral(" nicht gefunden"));
        return;
    }
    if (!m_services.audio)
        return;
    QString error;
    std::unique_ptr<AudioPlayer> player = m_services.audio->create(path, &error);
    if (!player) {
        consoleLine(QStringLiteral("Fehler beim Abspielen von ") + resource + QStringLiteral(": ") + error);
        return;
    }
    // Replacing the last player stops it: one effect sounds at a time.
    m_audioPlayer = std::move(player);
    float volume = m_services.settings->floatValue(SettingsKeys::volumeSound) / 100.0f;
    if (std::isnan(volume))
        volume = 0.0f;
    m_audioPlayer->setVolume(std::clamp(volume, 0.0f, 1.0f));
    m_audioPlayer->prepareToPlay();
    m_audioPlayer->play();
}
