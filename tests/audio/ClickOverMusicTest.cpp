// A result card's click is heard: rendered through the game's mixer with the game's own music and
// effects, the click stands over the card's music and the victory jingle that sound with it. The
// click as heard is the mix with it less the mix with a silent twin of it in its place, so the
// rest of the mix steps back the same in both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "audio/AudioBackend.h"
#include "audio/LoudnessMeter.h"
#include "audio/Mixer.h"
#include "audio/Sound.h"
#include "sound/SoundAssets.h"
#include "sound/SoundManager.h"

using audio::Mixer;
using audio::Sound;
using audio::SoundPtr;
using SM = sound::SoundManager;

namespace {

const std::filesystem::path BUILT = std::filesystem::path(TT_BUILD_DIR) / "sound";
constexpr int CLICK_TICK = 24;  // a second into the card's jingle

std::size_t framesBefore(int tick) {
    std::size_t n = 0;
    for (int t = 0; t < tick; ++t) n += static_cast<std::size_t>(audio::framesInTick(t));
    return n;
}

// A result card as the game plays it: its music and the jingle from the first tick, and at
// CLICK_TICK `click` put in front (as the game puts its interface clicks) or not.
std::vector<float> resultCard(const SoundPtr& click, bool inFront) {
    Mixer m;
    const std::string pause = sound::MUSIC_ASSETS[static_cast<std::size_t>(SM::MUSIC_PAUSE)].name;
    m.playLooping(Sound::loadStreamed((BUILT / "music" / (pause + ".ogg")).string()), 0, 1);
    m.play(Sound::load((BUILT / "sfx" / "SoundVictory.ogg").string()), 0, 0, 1);
    std::vector<float> out, block;
    for (int tick = 0; tick < CLICK_TICK + 12; ++tick) {
        if (tick == CLICK_TICK) {
            const audio::VoiceId id = m.play(click, 0, 0, 1);
            if (inFront) m.putInFront(id);
        }
        const auto frames = static_cast<std::size_t>(audio::framesInTick(tick));
        m.advance(frames);
        block.resize(2 * frames);
        m.render(block.data(), frames);
        m.deliverEnded();
        out.insert(out.end(), block.begin(), block.end());
    }
    return out;
}

// How far the click stands over the rest of the mix while it sounds, in LU.
double clickOverBed(bool inFront) {
    const SoundPtr click = Sound::load((BUILT / "sfx" / "SoundClick.ogg").string());
    const std::vector<float> with = resultCard(click, inFront);
    const std::vector<float> bed = resultCard(Sound::unheard(click->channels(), click->frames()), inFront);
    std::vector<float> alone(with.size());
    for (std::size_t i = 0; i < with.size(); ++i) alone[i] = with[i] - bed[i];
    const std::size_t at = framesBefore(CLICK_TICK);
    return audiotest::LoudnessMeter(alone).loudness(at, click->frames()) -
           audiotest::LoudnessMeter(bed).loudness(at, click->frames());
}

TEST(ClickOverMusicTest, AResultCardsClickStandsOverItsMusicAndJingle) {
    if (!std::filesystem::exists(BUILT / "sfx" / "SoundClick.ogg")) GTEST_SKIP() << "the sound files are not built";
    const double inFront = clickOverBed(true), asBefore = clickOverBed(false);
    RecordProperty("clickOverBed", std::to_string(asBefore) + " LU among the rest, " + std::to_string(inFront) + " LU in front");
    // The rest steps back by the duck at most (the limiter, easing off as the mix drops, gives
    // some of it back).
    EXPECT_LE(inFront - asBefore, -Mixer::DUCK_DB + 0.5);
    EXPECT_GE(inFront - asBefore, 5.0);
    EXPECT_GE(inFront, 2.5) << "over the card's music and jingle; " << asBefore << " LU without the duck";
}

}  // namespace
