// The one rule of what the player hears: an effect only while their sound setting is on, the
// music's moves only while their music setting is on, nothing at all without a player, and the
// same answer whether asked of the player's information or of a host that hands it out.
#include <gtest/gtest.h>

#include "player/PlayerInfo.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"

namespace {

using sound::SoundManager;

struct Host {
    player::PlayerInfo info{nullptr};
    player::PlayerInfo& getPlayerInfo() { return info; }
};

class PlayerSoundTest : public testing_support::GameFixture {
protected:
    static bool clickSounds() {
        for (int slot = 0; slot < SoundManager::NUMBER_SOUND_CHANNELS; ++slot)
            if (SoundManager::soundSlotPlayback(slot) != audio::NO_VOICE &&
                SoundManager::soundSlotCode(slot) == SoundManager::SFX_CLICK)
                return true;
        return false;
    }
};

TEST_F(PlayerSoundTest, EffectsAndMusicFollowThePlayersSettings) {
    struct Case {
        bool sound, music;
    };
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::string("sound ") + (c.sound ? "on" : "off") + ", music " + (c.music ? "on" : "off"));
        SoundManager::resetForTests();
        SoundManager::checkInstance();
        Host host;
        host.info.setSound(c.sound);
        host.info.setMusic(c.music);
        EXPECT_EQ(sound::soundOn(&host), c.sound);
        EXPECT_EQ(sound::soundOn(&host.info), c.sound);
        EXPECT_EQ(sound::musicOn(&host), c.music);
        EXPECT_EQ(sound::musicOn(&host.info), c.music);
        sound::playEffectFor(&host, SoundManager::SFX_CLICK);
        EXPECT_EQ(clickSounds(), c.sound);
    }
    Host* nobody = nullptr;
    EXPECT_FALSE(sound::soundOn(nobody));
    EXPECT_FALSE(sound::musicOn(nobody));
    SoundManager::resetForTests();
    SoundManager::checkInstance();
    sound::playEffectFor(nobody, SoundManager::SFX_CLICK);
    EXPECT_FALSE(clickSounds());
}

}  // namespace
