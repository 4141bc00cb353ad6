#pragma once
// The game's audio assets by code: the eight music pieces (sound/music) and the 23 effects
// (sound/sfx), each an Ogg Vorbis file named after the asset in the game's folder.
#include <array>
#include <string>

namespace sound {

struct MusicAsset {
    const char* name;        // file name without ".ogg"
    const char* loadedLine;  // the debug message written when the piece is loaded
};

// Indexed by music code (SoundManager::MUSIC_…).
extern const std::array<MusicAsset, 8> MUSIC_ASSETS;
// Indexed by effect code (SoundManager::SFX_…).
extern const std::array<const char*, 23> EFFECT_ASSETS;

// Full paths under a game folder; the code must be in range.
std::string musicPath(const std::string& gameDir, int musicCode);
std::string effectPath(const std::string& gameDir, int soundCode);

}  // namespace sound
