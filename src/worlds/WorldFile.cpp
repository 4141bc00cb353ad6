// Reading a world file: key/value lines that set the world's generation, special-floor, fast-mode
// and survival settings.
#include <cmath>
#include <limits>
#include <regex>

#include "runtime/Log.h"
#include "worlds/World.h"

namespace worlds {
namespace {

const std::regex& decimal() {
    static const std::regex re(R"([+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?)");
    return re;
}

// A decimal real, or NaN when the word is not a number.
double realValue(const std::string& w) {
    if (!std::regex_match(w, decimal())) return std::numeric_limits<double>::quiet_NaN();
    return std::strtod(w.c_str(), nullptr);
}

// A decimal number cut toward zero and wrapped to 32 bits; 0 when it is not a number.
int intValue(const std::string& w) {
    double v = realValue(w);
    if (!std::isfinite(v)) return 0;
    double t = std::trunc(v);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    auto u = static_cast<std::uint32_t>(m);
    return static_cast<int>(u);
}

// Splits at runs of white space; leading and trailing white space give empty words.
std::vector<std::string> splitWords(const std::string& line) {
    std::vector<std::string> words;
    std::string cur;
    bool inSpace = false;
    for (char c : line) {
        bool space = c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
        if (space) {
            if (!inSpace) {
                words.push_back(cur);
                cur.clear();
            }
            inSpace = true;
        } else {
            cur += c;
            inSpace = false;
        }
    }
    words.push_back(cur);
    return words;
}

void appendList(IntList& list, const std::vector<std::string>& words, std::size_t from, bool unique) {
    for (std::size_t i = from; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        int v = intValue(words[i]);
        if (!list) list.emplace();
        if (unique && std::find(list->begin(), list->end(), v) != list->end()) continue;
        list->push_back(v);
    }
}

}  // namespace

void World::fileJustRead(const std::string& text) {
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        applyLine(splitWords(text.substr(start, end - start)));
        start = end + 1;
    }

    if (mSurvivalMode) {
        if (mSurvivalMinimumGroup > mSurvivalMaximumGroup) mSurvivalMinimumGroup = mSurvivalMaximumGroup;
        mSurvivalGroupSize = mSurvivalMinimumGroup;
        mFloorTypePool.reset();
        initializeSurvivalTypes();
        mSurvivalObjective = mSurvivalMinimumObjective;
        mSurvivalIntObjective = static_cast<int>(std::floor(mSurvivalObjective));
        mFloorsToDestroy = mSurvivalIntObjective;
        rt::Log::debug("World", "Survival mode triggered.");
    }
    mTextLoader = false;
    mWorldReady = true;
    refreshObjectiveMeter();
}

void World::fileError(const std::string& error) {
    rt::Log::error("World", "handling the event " + error);
    mTextLoader = false;
    mWorldReady = true;
}

void World::applyLine(const std::vector<std::string>& words) {
    std::size_t k = 0;
    for (; k < words.size(); ++k) {
        rt::Log::debug("World", "word " + std::to_string(k) + " = \"" + words[k] + "\"");
        if (!words[k].empty()) break;
    }
    if (k >= words.size()) return;
    const std::string& key = words[k];
    const bool hasValue = k + 1 < words.size() && !words[k + 1].empty();
    const std::string value = hasValue ? words[k + 1] : std::string();

    // A real that is not a number would stall the world (a NaN floor time never comes round):
    // such a line keeps the field as it was.
    auto real = [&](double& field) {
        if (!hasValue) return false;
        double v = realValue(value);
        if (std::isnan(v)) {
            rt::Log::error("World", "the value \"" + value + "\" of " + key + " is not a number; the line is ignored");
            return false;
        }
        field = v;
        return true;
    };
    auto integer = [&](int& field) {
        if (!hasValue) return false;
        field = intValue(value);
        return true;
    };

    if (key == "floor_time") real(mFloorTime);
    else if (key == "type_pool") appendList(mFloorTypePool, words, k + 1, true);
    else if (key == "first_tower") appendList(mPlannedFirstTower, words, k + 1, false);
    else if (key == "second_tower") appendList(mPlannedSecondTower, words, k + 1, false);
    else if (key == "third_tower") appendList(mPlannedThirdTower, words, k + 1, false);
    else if (key == "no_tetris") {
        mTetrisMode = false;
        rt::Log::debug("World", "tetris mode off.");
    } else if (key == "minimum_floors") integer(mFloorsToDestroy);
    else if (key == "no_manhattan") {
        mManhattanMode = false;
        rt::Log::debug("World", "manhattan mode off.");
    } else if (key == "help_denials") {
        if (integer(mHelpDenials) && mHelpDenials > 0) {
            mHelpingLuck = false;
            rt::Log::debug("World", "out of luck.");
        }
    } else if (key == "no_cripple") {
        mCrippleMode = false;
        rt::Log::debug("World", "cripple mode off.");
    } else if (key == "wall_cover_chance") real(mWallCoverChance);
    else if (key == "with_fog") mFogMode = true;
    else if (key == "bomb_chance") real(mBombChance);
    else if (key == "bomb_requirement") integer(mBombRequirement);
    else if (key == "fast_trigger_time") real(mFastTriggerDuration);
    else if (key == "fast_trigger_count") integer(mFastTriggerQuantity);
    else if (key == "fast_effect_time") real(mFastEffectDuration);
    else if (key == "construction_chance") real(mConstructionChance);
    else if (key == "survival_mode") mSurvivalMode = true;
    else if (key == "survival_time_multiplier") {
        if (real(mSurvivalTimeMultiplier) && mSurvivalTimeMultiplier > 1) mSurvivalTimeMultiplier = 1;
    } else if (key == "survival_min_objective") {
        if (integer(mSurvivalMinimumObjective) && mSurvivalMinimumObjective < 1) mSurvivalMinimumObjective = 1;
    } else if (key == "survival_objective_multiplier") {
        if (real(mSurvivalObjectiveMultiplier) && mSurvivalObjectiveMultiplier < 1) mSurvivalObjectiveMultiplier = 1;
    } else if (key == "survival_min_group") {
        if (integer(mSurvivalMinimumGroup) && (mSurvivalMinimumGroup < 2 || mSurvivalMinimumGroup > 12))
            mSurvivalMinimumGroup = 2;
    } else if (key == "survival_max_group") {
        if (integer(mSurvivalMaximumGroup) && (mSurvivalMaximumGroup < 2 || mSurvivalMaximumGroup > 12))
            mSurvivalMaximumGroup = 12;
    }
}

}  // namespace worlds
