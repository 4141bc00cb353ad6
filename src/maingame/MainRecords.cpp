// The player's saved data: settings, progress and the record of every world, kept in the
// "Brannoway" record.
#include <string>

#include "art/Style.h"
#include "maingame/Main.h"
#include "player/Languages.h"
#include "runtime/Log.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Translate.h"
#include "worlds/World.h"

namespace maingame {
namespace {
const char* text(bool b) { return b ? "true" : "false"; }
constexpr const char* LANGUAGE_KEY = "Language";
const char* const LEVEL_KEYS[] = {"LevelMinutes", "LevelSeconds", "LevelStars",
                                  "LevelSwaps",   "LevelCombos",  "LevelPoints"};
}  // namespace

const std::vector<std::string>& Main::recordKeys() {
    static const std::vector<std::string> keys = {
        "Level",        "Sound",        "Music",      "AnnoucementWall", "AnnoucementBomb", "AnnoucementScaffold",
        "Survival",     "LevelMinutes", "LevelSeconds", "LevelStars",    "LevelSwaps",      "LevelCombos",
        "LevelPoints",  "AnnoucementGoal", LANGUAGE_KEY, "AnnoucementFog"};
    return keys;
}

// At most one write a tick: a save asked for again within the same tick (a replay can flip the
// sound switch hundreds of times in one) is written once, when the next tick starts or the game
// ends. Everything is in the record in memory at once, so nothing is lost by waiting.
bool Main::writeRecord(bool sayWhenSaved) {
    if (mWroteThisTick) {
        mRecordPending = true;
        mPendingSavedLine = mPendingSavedLine || sayWhenSaved;
        return false;
    }
    mWroteThisTick = true;
    return mPlayerData->flush();
}

void Main::writePendingRecord() {
    mWroteThisTick = false;
    if (!mRecordPending || !mPlayerData) return;
    const bool say = mPendingSavedLine;
    mRecordPending = mPendingSavedLine = false;
    mWroteThisTick = true;
    if (mPlayerData->flush() && say) rt::Log::debug("Main", "Player information saved.");
}

void Main::savePlayerInformation(const player::InformationRecord& info) {
    if (!mPlayerData) return;
    auto& d = *mPlayerData;
    if (info.level) {
        d.setInt("Level", *info.level);
        rt::Log::debug("Main", "Player Level Saved as : " + std::to_string(*info.level));
    }
    if (info.sound) {
        d.setBool("Sound", *info.sound);
        rt::Log::debug("Main", std::string("Player Sound Saved as : ") + text(*info.sound));
    }
    if (info.music) {
        d.setBool("Music", *info.music);
        rt::Log::debug("Main", std::string("Player Music Saved as : ") + text(*info.music));
    }
    if (info.AnnoucementWall) {
        d.setBool("AnnoucementWall", *info.AnnoucementWall);
        rt::Log::debug("Main", std::string("Player annoucementwall Saved as : ") + text(*info.AnnoucementWall));
    }
    if (info.AnnoucementBomb) {
        d.setBool("AnnoucementBomb", *info.AnnoucementBomb);
        rt::Log::debug("Main", std::string("Player annoucementbomb Saved as : ") + text(*info.AnnoucementBomb));
    }
    if (info.AnnoucementScaffold) {
        d.setBool("AnnoucementScaffold", *info.AnnoucementScaffold);
        rt::Log::debug("Main",
                       std::string("Player annoucementscaffold Saved as : ") + text(*info.AnnoucementScaffold));
    }
    if (info.Survival) {
        d.setBool("Survival", *info.Survival);
        rt::Log::debug("Main", std::string("Player Survival Saved as : ") + text(*info.Survival));
    }
    if (info.AnnoucementGoal) {
        d.setBool("AnnoucementGoal", *info.AnnoucementGoal);
        rt::Log::debug("Main", std::string("Player annoucementgoal Saved as : ") + text(*info.AnnoucementGoal));
    }
    if (info.AnnoucementFog) {
        d.setBool("AnnoucementFog", *info.AnnoucementFog);
        rt::Log::debug("Main", std::string("Player annoucementfog Saved as : ") + text(*info.AnnoucementFog));
    }
    // The language is a key of its own, added after the record's first keys; a record without it
    // follows the desktop.
    if (info.language) d.setString(LANGUAGE_KEY, *info.language);
    // A refused write has already said so with an error line; it is not reported as saved. A
    // write put off to the next tick says so when it is made.
    if (writeRecord(true)) rt::Log::debug("Main", "Player information saved.");
}

void Main::loadPlayerInformation() {
    if (mPlayerData) {
        auto& d = *mPlayerData;
        auto& p = *mPlayerInfo;
        if (auto v = d.getString(LANGUAGE_KEY); v && player::speaks(*v)) p.setLanguage(*v);
        if (auto v = d.getBool("Sound")) {
            p.setSound(*v);
            rt::Log::debug("Main", std::string("Player Sound: ") + text(*v));
        }
        if (auto v = d.getBool("Music")) {
            p.setMusic(*v);
            rt::Log::debug("Main", std::string("Player Music: ") + text(*v));
        }
        if (auto v = d.getInt("Level")) {
            p.setCurrentLevel(*v);
            rt::Log::debug("Main", "Player current level: " + std::to_string(*v));
        }
        if (auto v = d.getBool("AnnoucementWall")) {
            p.setAnnoucementWall(*v);
            rt::Log::debug("Main", std::string("Player annoucement wall: ") + text(p.getAnnoucementWall()));
        }
        if (auto v = d.getBool("AnnoucementBomb")) {
            p.setAnnoucementBomb(*v);
            rt::Log::debug("Main", std::string("Player annoucement bomb: ") + text(p.getAnnoucementBomb()));
        }
        if (auto v = d.getBool("AnnoucementScaffold")) {
            p.setAnnoucementScaffold(*v);
            rt::Log::debug("Main", std::string("Player annoucement scaffold: ") + text(p.getAnnoucementScaffold()));
        }
        if (auto v = d.getBool("Survival")) {
            p.setSurvival(*v);
            rt::Log::debug("Main", std::string("Player survival mode: ") + text(p.getSurvival()));
        }
        if (auto v = d.getBool("AnnoucementGoal")) {
            p.setAnnoucementGoal(*v);
            rt::Log::debug("Main", std::string("Player annoucement goal: ") + text(p.getAnnoucementGoal()));
        }
        // A record from before the fog card has no such key: the card is still to be shown.
        if (auto v = d.getBool("AnnoucementFog")) {
            p.setAnnoucementFog(*v);
            rt::Log::debug("Main", std::string("Player annoucement fog: ") + text(p.getAnnoucementFog()));
        }
    }
    rt::Log::debug("Main", "Player information loaded.");
}

void Main::loadLevelRecords() {
    if (!mPlayerData) return;
    using Setter = void (player::Level::*)(int);
    const Setter setters[] = {&player::Level::setMinutes, &player::Level::setSeconds, &player::Level::setStars,
                              &player::Level::setSwaps,   &player::Level::setCombos,  &player::Level::setPoints};
    for (int k = 0; k < 6; ++k) {
        // Entry by entry: a figure that is not a 32-bit integer leaves only its own world's
        // value alone, so the next save does not wipe the other worlds' records with it.
        auto values = mPlayerData->getIntArrayEntries(LEVEL_KEYS[k]);
        if (!values) continue;
        for (std::size_t i = 0; i < values->size() && i < mLevelInfoArray.size(); ++i)
            if ((*values)[i]) (mLevelInfoArray[i].*setters[k])(*(*values)[i]);
    }
    // A time the world's timer could never have given (below zero, 60 seconds or more, more
    // minutes than it counts) is no record: it could never be beaten, nor shown on a plate.
    for (player::Level& l : mLevelInfoArray) {
        const int m = l.getMinutes(), s = l.getSeconds();
        if (m >= 0 && s >= 0 && s < 60 && m <= player::Level::MOST_MINUTES) continue;
        rt::Log::error("Main", "The saved time of world " + std::to_string(l.getNumber()) + " (" + std::to_string(m) +
                                   " minutes " + std::to_string(s) +
                                   " seconds) is not one the game can record: it counts as no record.");
        l.setMinutes(0);
        l.setSeconds(0);
    }
}

void Main::storeLevelRecords() {
    if (!mPlayerData) return;
    using Getter = int (player::Level::*)() const;
    const Getter getters[] = {&player::Level::getMinutes, &player::Level::getSeconds, &player::Level::getStars,
                              &player::Level::getSwaps,   &player::Level::getCombos,  &player::Level::getPoints};
    for (int k = 0; k < 6; ++k) {
        std::vector<int> values;
        for (auto& l : mLevelInfoArray) values.push_back((l.*getters[k])());
        mPlayerData->setIntArray(LEVEL_KEYS[k], values);
    }
}

void Main::saveLevelRecords() {
    if (!mPlayerData) return;
    storeLevelRecords();
    writeRecord(false);
}

void Main::updateCurrentLevelRecord() {
    if (!mCurrentWorld) return;
    if (mCurrentWorldOrder < 1 || mCurrentWorldOrder > BIGGEST_STAGE_NUMBER) return;
    player::Level& rec = mLevelInfoArray[mCurrentWorldOrder - 1];
    int m = mCurrentWorld->getMinutesElapsed(), s = mCurrentWorld->getSecondsElapsed();
    bool noTime = rec.getMinutes() == 0 && rec.getSeconds() == 0;
    if (m < rec.getMinutes() || noTime || (m == rec.getMinutes() && s < rec.getSeconds())) {
        rec.setMinutes(m);
        rec.setSeconds(s);
    }
    rec.setStars(0);
    rec.setSwaps(mCurrentWorld->getSwapsMade());
    rec.setCombos(mCurrentWorld->getCombosMade());
    rec.setPoints(mCurrentWorld->getPointsObtained());
}

// A run whose progress cannot be kept says so in the window, over every screen, from the start:
// a player who never reads the terminal must not find the worlds won today locked tomorrow.
void Main::showSaveNotice() {
    if (!mPlayerData || mPlayerData->notSavedBecause().empty()) return;
    if (!mSaveNotice) {
        rt::TextStyle style;
        style.font = "Quicksand";
        style.size = 17;
        style.color = art::pal::PAPER;
        style.glowRadius = 3;
        style.glowColor = art::pal::INK;
        style.align = rt::TextAlign::Center;
        style.shrinkToFit = true;
        auto notice = std::make_shared<rt::TextField>(SAVE_NOTICE_WIDTH, 26, style);
        notice->name = "mTextSaveNotice";
        notice->mouseEnabled = false;
        // The reason in the player's words too; the error line keeps the system's own.
        notice->setText(rt::fillIn(rt::tr("Progress will not be saved: %s."), {rt::tr(mPlayerData->notSavedBecause())}));
        if (rt::Stage* s = stage()) notice->x = (s->stageWidth() - SAVE_NOTICE_WIDTH) / 2;
        notice->y = 18;  // inside the paper frame, clear of the HUD in the corners
        mSaveNotice = std::move(notice);
    }
    // Screens come and go on top of one another: the notice stays above them all.
    if (childIndex(mSaveNotice.get()) != numChildren() - 1) {
        removeChild(mSaveNotice);
        addChild(mSaveNotice);
    }
}

int Main::getScorePerLevel(int level) const {
    if (level < 1 || level > BIGGEST_STAGE_NUMBER) return 0;
    return mLevelInfoArray[level - 1].getPoints();
}

}  // namespace maingame
