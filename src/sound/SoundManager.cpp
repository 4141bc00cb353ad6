/*
 * Plays music and effects through one manager, made on first use, that stands between the game and
 * the audio mixer. A music channel is filled by setMusic, started by playMusic, and brought
 * towards its goal volume by repeated calls of updateMusicPlayback. An effect instead takes the
 * first free slot. Channels and slots both hold mixer voice ids, with NO_VOICE meaning that
 * nothing is playing there. When the mixer reports that a voice has ended, its id leads back to
 * the channel or slot, which is freed or, for a looping piece, kept going.
 */
#include "sound/SoundManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/SoundAssets.h"

namespace sound {
namespace {

std::unique_ptr<SoundManager> gInstance;

const char* const CLASS = "SoundManager";

// Falls back to the working directory when no Runtime exists. Effect paths are fixed when the
// manager is constructed, whereas music asks again at each load.
std::string gameDir() { return rt::Runtime::exists() ? rt::Runtime::current().assetDir() : std::string("."); }

// Summed steps of 0.01 drift by a hair; a ramp that is within a hair of its goal has reached it.
bool reached(double v, double goal) { return std::fabs(v - goal) < 1e-9; }

}  // namespace

namespace {
constexpr int INTERFACE_CLICKS[] = {SoundManager::SFX_CLICK, SoundManager::SFX_RETURN, SoundManager::SFX_SELECTSTAGE,
                                    SoundManager::SFX_TOGGLE};

std::vector<std::string> effectPaths() {
    std::vector<std::string> paths;
    const std::string dir = gameDir();
    // Paths are added in code order, so an effect's code is also its index in mSounds.
    for (int code = 0; code < SoundManager::NUMBER_SOUND_SYMBOLS; ++code) paths.push_back(effectPath(dir, code));
    return paths;
}
}  // namespace

// The effects are all checked at the start and decoded as they are first heard. Nobody hearing
// them, only their lengths count: nothing is decoded.
SoundManager::SoundManager() : mSounds(effectPaths()) {
    mCurrentMusics.fill(NO_MUSIC);
    mCurrentSounds.fill(NO_SOUND);
    // The handler captures this, so the connection must not outlive the manager.
    mEndConnection = mixer().ended.connect([this](audio::VoiceId id) { onPlaybackEnded(id); });
}

SoundManager::~SoundManager() = default;

SoundManager* SoundManager::instance() { return gInstance.get(); }

// Called first by the methods that change something. The queries use instance() directly and
// answer with a default when there is no manager, so asking never creates one.
void SoundManager::checkInstance() {
    if (!gInstance) gInstance = std::make_unique<SoundManager>();
}

void SoundManager::resetForTests() {
    if (gInstance) gInstance->stopAll();
    gInstance.reset();
}

double SoundManager::clamp01(double v) {
    if (!(v > 0)) return 0;  // NaN too
    return v > 1 ? 1 : v;
}

// --- Music

void SoundManager::setMusic(int musicCode, MusicChannel channel, double volumeFraction) {
    const int musicChannel = index(channel);
    checkInstance();
    SoundManager& m = *instance();
    // Checked before anything is stopped, so a bad code or channel leaves the current piece
    // playing.
    if (musicCode < 0 || musicCode >= NUMBER_MUSIC_SYMBOLS || !validChannel(musicChannel)) return;
    const int c = musicChannel;
    if (m.mMusicChannels[c] != audio::NO_VOICE) {
        m.mixer().stop(m.mMusicChannels[c]);
        m.mMusicChannels[c] = audio::NO_VOICE;
    }
    // The channel starts afresh: from the beginning, silent, neither fading nor looping. Nothing
    // is heard until playMusic is called.
    m.mCurrentMusics[c] = NO_MUSIC;
    m.mPlayPoints[c] = 0;
    m.mCurrentVolumes[c] = 0;
    m.mTargetVolumes[c] = clamp01(volumeFraction);
    m.mMusicsFading[c] = false;
    m.mMusicsLooping[c] = false;
    m.mMusicsPausing[c] = false;
    m.mSilentWhenSwitchedOff[c] = false;  // a new piece is not the one that was silent
    // A piece is loaded once and shared by the channels that hold it. It stays loaded until it
    // ends without looping and no channel holds it any more.
    if (!m.mMusics[musicCode]) {
        m.mMusics[musicCode] = audio::Sound::loadStreamed(musicPath(gameDir(), musicCode));
        rt::Log::debug(CLASS, MUSIC_ASSETS[musicCode].loadedLine);
    }
    m.mCurrentMusics[c] = musicCode;
}

void SoundManager::setTargetVolume(double volumeFraction, MusicChannel channel) {
    const int musicChannel = index(channel);
    checkInstance();
    if (!validChannel(musicChannel)) return;
    // Only the goal changes here. The next updateMusicPlayback moves a playing channel to it, at
    // once or by steps depending on whether the channel is fading.
    instance()->mTargetVolumes[musicChannel] = clamp01(volumeFraction);
}

void SoundManager::playMusic(Fade fade, Loop loop, MusicChannel channel) {
    const bool withFade = fade == Fade::Gradually;
    const bool withLoop = loop == Loop::Forever;
    const int musicChannel = index(channel);
    checkInstance();
    SoundManager& m = *instance();
    if (!m.mMusicEnabled || !validChannel(musicChannel)) return;
    const int c = musicChannel;
    const int code = m.mCurrentMusics[c];
    if (code == NO_MUSIC || !m.mMusics[code]) {
        rt::Log::error(CLASS, "tried playing a channel without a set song.");
        return;
    }
    // Only a channel without a voice is started. One that is fading out still has its voice, so it
    // plays on from where it is and the flags below merely turn its volume back up; its loop
    // setting stays as it was.
    if (m.mMusicChannels[c] == audio::NO_VOICE) {
        double startVolume = m.mTargetVolumes[c];
        if (withFade) {
            m.mMusicsFading[c] = true;
            // The ramp begins one step up, unless the target is lower still: with a step of 0.01,
            // a target of 0.5 starts at 0.01 and a target of 0.005 starts at 0.005.
            if (m.mTargetVolumes[c] > VOLUME_STEP) startVolume = VOLUME_STEP;
        }
        m.mCurrentVolumes[c] = startVolume;
        // Set before startMusic, which reads this flag to choose between a looping and a single
        // playback.
        if (withLoop) m.mMusicsLooping[c] = true;
        m.startMusic(c, m.mPlayPoints[c], startVolume);
        // The play point is used up by this start; the next pause at once records a new one.
        m.mPlayPoints[c] = 0;
    }
    m.mMusicsFading[c] = withFade;
    m.mMusicsPausing[c] = false;
}

void SoundManager::pauseMusic(Fade fade, MusicChannel channel) {
    const bool withFade = fade == Fade::Gradually;
    const int musicChannel = index(channel);
    checkInstance();
    SoundManager& m = *instance();
    if (!validChannel(musicChannel) || m.mMusicChannels[musicChannel] == audio::NO_VOICE) return;
    const int c = musicChannel;
    // The voice is kept and only its goal becomes zero, so the piece goes on silently and no play
    // point is recorded.
    if (withFade) {
        m.mMusicsFading[c] = true;
        m.mMusicsPausing[c] = true;
        rt::Log::debug(CLASS, "pause music with fade.");
        return;
    }
    // The position has to be read before the voice is stopped and its id cleared; playMusic starts
    // from it next time.
    m.mPlayPoints[c] = m.mixer().positionMs(m.mMusicChannels[c]);
    m.mixer().stop(m.mMusicChannels[c]);
    m.mMusicChannels[c] = audio::NO_VOICE;
    m.mCurrentVolumes[c] = 0;
    m.mMusicsPausing[c] = true;
    m.mMusicsFading[c] = false;
    m.mMusicsLooping[c] = false;
    rt::Log::debug(CLASS, "pause music without fade.");
}

void SoundManager::updateMusicPlayback() {
    checkInstance();
    SoundManager& m = *instance();
    for (int c = 0; c < NUMBER_MUSIC_CHANNELS; ++c) {
        if (m.mMusicChannels[c] == audio::NO_VOICE) continue;
        // Pausing overrides the target without erasing it, so playMusic can return to the same
        // volume.
        const double goal = m.mMusicsPausing[c] ? 0 : m.mTargetVolumes[c];
        double& v = m.mCurrentVolumes[c];
        const double before = v;
        // The fading flag is not cleared on arrival, so a later change of target on that channel
        // is ramped too. From 0.01 to a target of 0.5 in steps of 0.01 takes 49 calls.
        if (!m.mMusicsFading[c]) {
            v = goal;
        } else if (v < goal) {
            v = std::min(v + VOLUME_STEP, goal);
        } else if (v > goal) {
            v = std::max(v - VOLUME_STEP, goal);
        }
        if (reached(v, goal)) v = goal;
        // The mixer is told only about real changes, so a channel resting at its goal costs no
        // call.
        if (v != before) m.applyVolume(c);
    }
}

void SoundManager::toggleMusic(bool turnOn) {
    checkInstance();
    SoundManager& m = *instance();
    if (m.mMusicEnabled && !turnOn) {
        // A piece that was not heard (a world's layers faded out or never started under the
        // menu) must not come back audible when the music is turned on again.
        for (int c = 0; c < NUMBER_MUSIC_CHANNELS; ++c)
            m.mSilentWhenSwitchedOff[c] = m.mCurrentMusics[c] != NO_MUSIC &&
                                          (m.mMusicChannels[c] == audio::NO_VOICE || m.mMusicsPausing[c]);
        // Must follow the loop above: pauseMusic clears the voice and sets the pausing flag, after
        // which each channel holding a piece would count as silent.
        for (int c = 0; c < NUMBER_MUSIC_CHANNELS; ++c) pauseMusic(Fade::AtOnce, channelAt(c));
        m.mMusicEnabled = false;
    } else if (!m.mMusicEnabled && turnOn) {
        // Has to be set before the calls below, since playMusic returns at once while music is
        // off.
        m.mMusicEnabled = true;
        // Only the channels that hold a piece come back: an empty channel is not a fault of
        // the player's switch.
        for (int c = 0; c < NUMBER_MUSIC_CHANNELS; ++c)
            if (!m.mSilentWhenSwitchedOff[c] && m.mCurrentMusics[c] != NO_MUSIC)
                playMusic(Fade::AtOnce, m.mMusicsLooping[c] ? Loop::Forever : Loop::Once, channelAt(c));
        m.mSilentWhenSwitchedOff.fill(false);
    }
}

bool SoundManager::isMusicEnabled() { return instance() ? instance()->mMusicEnabled : true; }

// Gives the code of the piece set on the channel, even if it is paused or was never started, and
// NO_MUSIC for an empty or invalid channel.
int SoundManager::isMusicPlaying(MusicChannel musicChannel) {
    const int channel = index(musicChannel);
    if (!instance() || !validChannel(channel)) return NO_MUSIC;
    return instance()->mCurrentMusics[channel];
}

void SoundManager::applyVolume(int c) { mixer().setVolume(mMusicChannels[c], mCurrentVolumes[c]); }

// The channel must hold a loaded piece and have no voice, because the id is overwritten here. Both
// callers see to this first.
void SoundManager::startMusic(int c, double startMs, double volume) {
    const audio::SoundPtr& piece = mMusics[mCurrentMusics[c]];
    // A looping channel hands the loop to the mixer, which goes on from the beginning at the
    // exact sample where the piece ends: the game still hears the end, the player hears no gap.
    mMusicChannels[c] =
        mMusicsLooping[c] ? mixer().playLooping(piece, startMs, volume) : mixer().play(piece, startMs, 0, volume);
}

void SoundManager::onPlaybackEnded(audio::VoiceId id) {
    for (int c = 0; c < NUMBER_MUSIC_CHANNELS; ++c)
        if (mMusicChannels[c] == id) return onMusicEnded(c, id);
    for (int s = 0; s < NUMBER_SOUND_CHANNELS; ++s)
        if (mSoundChannels[s] == id) {
            mSoundChannels[s] = audio::NO_VOICE;
            mCurrentSounds[s] = NO_SOUND;
            return;
        }
}

void SoundManager::onMusicEnded(int c, audio::VoiceId id) {
    // The voice goes on only if it was started as a loop; every other path lets it go.
    const bool goesOn = mixer().isPlaying(id);
    mMusicChannels[c] = audio::NO_VOICE;
    const int code = mCurrentMusics[c];
    // A looping voice is kept only if the channel still holds a loaded piece and still wants the
    // loop. Otherwise it is stopped, as it would play on with no channel knowing its id.
    const bool keep = goesOn && code != NO_MUSIC && mMusics[code] && mMusicsLooping[c];
    if (goesOn && !keep) mixer().stop(id);
    if (code == NO_MUSIC) {
        rt::Log::error(CLASS, "A song ended without a valid code.");
        return;
    }
    if (!mMusics[code]) {
        rt::Log::error(CLASS, "A song ended without the loaded Sound.");
        return;
    }
    if (mMusicsLooping[c]) {
        // Again from the beginning, not from the play point, at the channel's current volume.
        if (keep)
            mMusicChannels[c] = id;
        else
            startMusic(c, 0, mCurrentVolumes[c]);
        return;
    }
    // Cleared before the search below, so that this channel does not count as a holder of its own
    // finished piece.
    mCurrentMusics[c] = NO_MUSIC;
    bool held = false;
    for (int other = 0; other < NUMBER_MUSIC_CHANNELS; ++other) held = held || mCurrentMusics[other] == code;
    if (!held) {
        mMusics[code].reset();
        rt::Log::debug(CLASS, [code] { return "music " + std::to_string(code) + " deleted."; });
    }
    mPlayPoints[c] = 0;
    mCurrentVolumes[c] = 0;
    mTargetVolumes[c] = 0;
    mMusicsFading[c] = false;
    mMusicsLooping[c] = false;
    mMusicsPausing[c] = false;
}

// --- Effects

void SoundManager::playSoundEffect(int soundCode, int loops, double volumeFraction) {
    checkInstance();
    SoundManager& m = *instance();
    if (soundCode < 0 || soundCode >= NUMBER_SOUND_SYMBOLS) {
        rt::Log::error(CLASS, "trying to play an invalid sound code.");
        return;
    }
    int slot = 0;
    while (slot < NUMBER_SOUND_CHANNELS && m.mSoundChannels[slot] != audio::NO_VOICE) ++slot;
    // With all slots busy the new effect is dropped; none that is playing gives way.
    if (slot == NUMBER_SOUND_CHANNELS) return;
    if (loops < 0) loops = 0;
    // Anything outside 0 to 1 becomes full volume rather than the nearest limit, unlike clamp01:
    // -0.2 gives 1, not 0. The negated test catches NaN as well.
    if (!(volumeFraction >= 0 && volumeFraction <= 1)) volumeFraction = 1;
    m.mSoundChannels[slot] = m.mixer().play(m.mSounds.get(static_cast<std::size_t>(soundCode), m.mixer().listening()), 0, loops,
                                                 volumeFraction);
    // The interface's clicks are short and soft: the rest of the mix steps back to let them
    // through the music and a jingle.
    if (std::find(std::begin(INTERFACE_CLICKS), std::end(INTERFACE_CLICKS), soundCode) != std::end(INTERFACE_CLICKS))
        m.mixer().putInFront(m.mSoundChannels[slot]);
    m.mCurrentSounds[slot] = soundCode;
}

void SoundManager::stopSoundEffect(int channel) {
    checkInstance();
    SoundManager& m = *instance();
    for (int s = 0; s < NUMBER_SOUND_CHANNELS; ++s) {
        // The argument is compared with effect codes, not slot numbers, and only the first slot
        // playing that code is stopped.
        if (m.mSoundChannels[s] == audio::NO_VOICE || m.mCurrentSounds[s] != channel) continue;
        rt::Log::debug(
            CLASS, [channel] { return "delete sound at channel " + std::to_string(channel); }, rt::Log::Join::Tight);
        m.mixer().stop(m.mSoundChannels[s]);
        m.mSoundChannels[s] = audio::NO_VOICE;
        m.mCurrentSounds[s] = NO_SOUND;
        return;
    }
}

void SoundManager::fadeOutSoundEffect(int soundCode) {
    checkInstance();
    SoundManager& m = *instance();
    for (int s = 0; s < NUMBER_SOUND_CHANNELS; ++s) {
        if (m.mSoundChannels[s] == audio::NO_VOICE || m.mCurrentSounds[s] != soundCode) continue;
        // Goes through all slots, so each copy of the effect ends. The slot is free for another
        // effect at once, without waiting for the HANDOVER_FRAMES given to the mixer.
        m.mixer().stop(m.mSoundChannels[s], audio::Mixer::HANDOVER_FRAMES);
        m.mSoundChannels[s] = audio::NO_VOICE;
        m.mCurrentSounds[s] = NO_SOUND;
    }
}

// --- Tests

void SoundManager::stopAll() {
    // Lets go of the voices but leaves codes and volumes as they are; resetForTests destroys the
    // manager straight afterwards.
    for (auto& id : mMusicChannels) {
        mixer().stop(id);
        id = audio::NO_VOICE;
    }
    for (auto& id : mSoundChannels) {
        mixer().stop(id);
        id = audio::NO_VOICE;
    }
}

SoundManager::MusicChannelView SoundManager::musicChannel(MusicChannel musicChannel) {
    const int channel = index(musicChannel);
    MusicChannelView view;
    SoundManager* m = instance();
    // Without a manager or a valid channel the caller gets the view's default values.
    if (!m || !validChannel(channel)) return view;
    view.code = m->mCurrentMusics[channel];
    view.playback = m->mMusicChannels[channel];
    view.playPoint = m->mPlayPoints[channel];
    view.currentVolume = m->mCurrentVolumes[channel];
    view.targetVolume = m->mTargetVolumes[channel];
    view.fading = m->mMusicsFading[channel];
    view.looping = m->mMusicsLooping[channel];
    view.pausing = m->mMusicsPausing[channel];
    return view;
}

audio::VoiceId SoundManager::soundSlotPlayback(int slot) {
    SoundManager* m = instance();
    return m && slot >= 0 && slot < NUMBER_SOUND_CHANNELS ? m->mSoundChannels[slot] : audio::NO_VOICE;
}

int SoundManager::soundSlotCode(int slot) {
    SoundManager* m = instance();
    return m && slot >= 0 && slot < NUMBER_SOUND_CHANNELS ? m->mCurrentSounds[slot] : NO_SOUND;
}

bool SoundManager::isMusicLoaded(int musicCode) {
    SoundManager* m = instance();
    return m && musicCode >= 0 && musicCode < NUMBER_MUSIC_SYMBOLS && m->mMusics[musicCode] != nullptr;
}

}  // namespace sound
