#pragma once
// The player's settings and progress. Setting a field saves nothing; the two update operations
// hand the fields to the host, which writes them to the saved record.
#include <string>

#include "player/InformationRecord.h"
#include "player/PlayerInfoHost.h"

namespace player {

class PlayerInfo {
public:
    explicit PlayerInfo(PlayerInfoHost* host) : mParent(host) {}

    bool getSound() const { return mSoundOn; }
    bool getMusic() const { return mMusicOn; }
    int getCurrentLevel() const { return mPlayerCurrentLevel; }
    bool getAnnoucementWall() const { return mAnnoucementWall; }
    bool getAnnoucementBomb() const { return mAnnoucementBomb; }
    bool getAnnoucementScaffold() const { return mAnnoucementScaffold; }
    bool getSurvival() const { return mSurvivalMode; }
    bool getAnnoucementGoal() const { return mAnnoucementGoal; }
    bool getAnnoucementFog() const { return mAnnoucementFog; }
    // The language the player chose ("fr"), or "" to follow the desktop.
    const std::string& getLanguage() const { return mLanguage; }
    void setLanguage(std::string v) { mLanguage = std::move(v); }
    void setSound(bool v) { mSoundOn = v; }
    void setMusic(bool v) { mMusicOn = v; }
    void setCurrentLevel(int v) { mPlayerCurrentLevel = v; }
    void setAnnoucementWall(bool v) { mAnnoucementWall = v; }
    void setAnnoucementBomb(bool v) { mAnnoucementBomb = v; }
    void setAnnoucementScaffold(bool v) { mAnnoucementScaffold = v; }
    void setSurvival(bool v) { mSurvivalMode = v; }
    void setAnnoucementGoal(bool v) { mAnnoucementGoal = v; }
    void setAnnoucementFog(bool v) { mAnnoucementFog = v; }

    void updateAndSaveAnnouncements();
    void updateAndSavePlayerInformation();
    // Saves the chosen language alone, under a key of its own.
    void updateAndSaveLanguage();

private:
    bool mSoundOn = true;
    bool mMusicOn = true;
    int mPlayerCurrentLevel = 1;
    bool mAnnoucementWall = false;
    bool mAnnoucementBomb = false;
    bool mAnnoucementScaffold = false;
    bool mSurvivalMode = false;
    bool mAnnoucementGoal = false;
    bool mAnnoucementFog = false;
    std::string mLanguage;
    PlayerInfoHost* mParent;
};

}  // namespace player
