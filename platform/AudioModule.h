#pragma once

class AudioPlayerFactory;
class QString;

// The entry point of the audio module (libvendralo_audio.so): the game's Qt
// Multimedia player factory, made by the module and owned by the caller. The
// module's console lines go to console, the caller's own.
extern "C" {
using MakeAudioPlayerFactory = AudioPlayerFactory *(*)(void (*console)(const QString &line));
inline constexpr char makeAudioPlayerFactoryName[] = "vendralo_makeAudioPlayerFactory";
}
