#pragma once

#include <QString>
#include <memory>

class AudioPlayer;
class AudioPlayerFactory;
class SettingsStore;

// The game's sound effects: the MP3 files Sounds/<name>.mp3 of the resource
// directory, switched by "PlaySounds" and set loud by "VolumeSound", both read
// afresh for every effect. Problems are console lines, never the player's.
class SoundEffects
{
public:
    // audio may be null (no effect is played); resourceDirectory may be empty (every file is missing).
    SoundEffects(SettingsStore *settings, AudioPlayerFactory *audio, const QString &resourceDirectory);
    ~SoundEffects();

    // Plays the effect "card_flip", "card_done", "card_reset" or "done". A new
    // effect replaces the last one's player, which stops it.
    void play(const QString &name);

    // The four effects' files that exist, handed to audio->preload at start-up
    // so that no effect waits for its file to be decoded.
    static void preload(AudioPlayerFactory *audio, const QString &resourceDirectory);

private:
    SettingsStore *m_settings;
    AudioPlayerFactory *m_audio;
    QString m_resourceDirectory;
    std::unique_ptr<AudioPlayer> m_player;
};
