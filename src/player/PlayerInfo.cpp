/*
 * Copies the player's current fields into a record and hands it to the host for saving. Each
 * operation fills in only its own group of fields; the rest stay absent, and the host leaves their
 * saved values alone. Without a host nothing is saved, though the debug lines are still written.
 */
#include "player/PlayerInfo.h"

#include <string>

#include "runtime/Log.h"

namespace player {
namespace {
const char* text(bool b) { return b ? "true" : "false"; }
}

// Sound, music, level and survival are left out, so changes to them in memory are not saved by
// this call.
void PlayerInfo::updateAndSaveAnnouncements() {
    InformationRecord r;
    r.AnnoucementWall = mAnnoucementWall;
    r.AnnoucementBomb = mAnnoucementBomb;
    r.AnnoucementScaffold = mAnnoucementScaffold;
    r.AnnoucementGoal = mAnnoucementGoal;
    r.AnnoucementFog = mAnnoucementFog;
    rt::Log::debug("PlayerInfo",
                   std::string("wall: ") + text(mAnnoucementWall) + "bomb: " + text(mAnnoucementBomb) +
                       "scaffold: " + text(mAnnoucementScaffold),
                   rt::Log::Join::Tight);
    if (mParent) mParent->savePlayerInformation(r);
}

void PlayerInfo::updateAndSaveLanguage() {
    InformationRecord r;
    // The assignment makes the field present even when the string is empty, so going back to the
    // desktop's language is saved too.
    r.language = mLanguage;
    if (mParent) mParent->savePlayerInformation(r);
}

// Covers every field but the language, which must be saved through updateAndSaveLanguage.
void PlayerInfo::updateAndSavePlayerInformation() {
    InformationRecord r;
    r.sound = mSoundOn;
    r.music = mMusicOn;
    r.level = mPlayerCurrentLevel;
    r.AnnoucementWall = mAnnoucementWall;
    r.AnnoucementBomb = mAnnoucementBomb;
    r.AnnoucementScaffold = mAnnoucementScaffold;
    r.AnnoucementGoal = mAnnoucementGoal;
    r.AnnoucementFog = mAnnoucementFog;
    r.Survival = mSurvivalMode;
    rt::Log::debug("PlayerInfo",
                   std::string("Sound: ") + text(mSoundOn) + " Music: " + text(mMusicOn) +
                       " Level: " + std::to_string(mPlayerCurrentLevel) + "wall: " + text(mAnnoucementWall) +
                       "bomb: " + text(mAnnoucementBomb) + "scaffold: " + text(mAnnoucementScaffold) +
                       "survival:" + text(mSurvivalMode),
                   rt::Log::Join::Tight);
    if (mParent) mParent->savePlayerInformation(r);
}

}  // namespace player
