/*
 * Turns music and effect codes into Ogg file paths, using each code as an index into a constant
 * table.
 */
#include "sound/SoundAssets.h"

namespace sound {

const std::array<MusicAsset, 8> MUSIC_ASSETS = {{
    // by code, 0 to 7
    {"GameplayMain", "gameplay music loaded."},
    {"Overture", "overture music loaded."},
    {"MainTheme", "main music loaded."},
    {"Cutscene02", "cutscene 2 music loaded."},
    {"Cutscene03", "cutscene 3 music loaded."},
    {"Pause", "pause music loaded."},
    {"GameplayTobo", "tobo music loaded."},
    {"GameplayCloud", "cloud music loaded."},
}};

// The size is fixed, so a missing row would still compile and leave a null name at the end, which
// effectPath cannot append.
const std::array<const char*, 23> EFFECT_ASSETS = {{
    "SoundClick",  // 0
    "SoundClimb1",  // 1
    "SoundClimb2",  // 2
    "SoundClimb3",  // 3
    "SoundMatch1",  // 4
    "SoundMatch2",  // 5
    "SoundMatch3",  // 6
    "SoundSelect",  // 7
    "SoundSelectStage",  // 8
    "SoundKorvel",  // 9
    "SoundDanger1",  // 10
    "SoundBrick1",  // 11
    "SoundBrick2",  // 12
    "SoundBomb",  // 13
    "SoundReturn",  // 14
    "SoundSwap1",  // 15
    "SoundSwap2",  // 16
    "SoundSwap3",  // 17
    "SoundToggle",  // 18
    "SoundConstruction",  // 19
    "SoundVictory",  // 20
    "SoundDefeat",  // 21
    "SoundVictoryStars",  // 22
}};

// With game folder "data", code 5 gives "data/sound/music/Pause.ogg".
std::string musicPath(const std::string& gameDir, int musicCode) {
    return gameDir + "/sound/music/" + MUSIC_ASSETS[static_cast<std::size_t>(musicCode)].name + ".ogg";
}

// With game folder "data", code 13 gives "data/sound/sfx/SoundBomb.ogg".
std::string effectPath(const std::string& gameDir, int soundCode) {
    return gameDir + "/sound/sfx/" + EFFECT_ASSETS[static_cast<std::size_t>(soundCode)] + ".ogg";
}

}  // namespace sound
