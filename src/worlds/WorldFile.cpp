// Reading a world file: key/value lines that set the world's generation, special-floor, fast-mode
// and survival settings.
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

#include "runtime/Log.h"
#include "runtime/Printable.h"
#include "worlds/World.h"

namespace worlds {
namespace {

// [+-]? (digits [. digits?] | . digits) ([eE] [+-]? digits)?, checked in one pass: a word of any
// length costs time in proportion to its length and no stack.
bool isDecimal(const std::string& w) {
    std::size_t i = 0, n = w.size();
    auto digits = [&] {
        std::size_t from = i;
        while (i < n && std::isdigit(static_cast<unsigned char>(w[i]))) ++i;
        return i > from;
    };
    if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
    bool whole = digits();
    bool fraction = false;
    if (i < n && w[i] == '.') {
        ++i;
        fraction = digits();
    }
    if (!whole && !fraction) return false;
    if (i < n && (w[i] == 'e' || w[i] == 'E')) {
        ++i;
        if (i < n && (w[i] == '+' || w[i] == '-')) ++i;
        if (!digits()) return false;
    }
    return i == n;
}

// A decimal real, or NaN when the word is not a number.
double realValue(const std::string& w) {
    if (!isDecimal(w)) return std::numeric_limits<double>::quiet_NaN();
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

// The numbers of a line from that word on; none when the line has no number word.
IntList listOf(const std::vector<std::string>& words, std::size_t from) {
    IntList list;
    for (std::size_t i = from; i < words.size(); ++i) {
        if (words[i].empty()) continue;
        if (!list) list.emplace();
        list->push_back(intValue(words[i]));
    }
    return list;
}

// A word as it may appear in a log line: a word can be as long as its line.
std::string shortWord(const std::string& w) {
    return w.size() > 40 ? rt::printable(w.substr(0, 40)) + "..." : rt::printable(w);
}

// A "type_pool" line that names no floor type at all.
bool namesNoType(const std::vector<std::string>& words) {
    std::size_t k = 0;
    while (k < words.size() && words[k].empty()) ++k;
    if (k >= words.size() || words[k] != "type_pool") return false;
    for (++k; k < words.size(); ++k)
        if (!words[k].empty()) return false;
    return true;
}

}  // namespace

void World::fileJustRead(const std::string& text) {
    std::size_t start = 0;
    int emptyPoolLine = 0;
    for (int line = 1; start <= text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::vector<std::string> words = splitWords(text.substr(start, end - start));
        if (!emptyPoolLine && namesNoType(words)) emptyPoolLine = line;
        applyLine(words);
        start = end + 1;
    }
    // The pool takes each number once: repeats are dropped here, over every type_pool line at once.
    mGenerator.dropPoolRepeats();
    // A pool line left empty leaves every one of the 42 types to the bag, which then deals the
    // same picture so seldom that the objective is out of reach: the world loads as written,
    // but its author hears why it cannot be won.
    if (emptyPoolLine && !mGenerator.floorTypePool() && !mObjective.survivalMode())
        rt::Log::error("World", "the type_pool of line " + std::to_string(emptyPoolLine) +
                                    " names no floor type: the world draws from all 42 and is next to impossible to win");

    if (mObjective.survivalMode()) {
        mObjective.startSurvival();
        mGenerator.setFloorTypePool(std::nullopt);
        initializeSurvivalTypes();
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
        rt::Log::debug("World", "word " + std::to_string(k) + " = \"" + rt::printable(words[k]) + "\"");
        if (!words[k].empty()) break;
    }
    if (k >= words.size()) return;
    const std::string& key = words[k];
    const bool hasValue = k + 1 < words.size() && !words[k + 1].empty();
    const std::string value = hasValue ? words[k + 1] : std::string();

    // A real that is not a finite number would stall the world (a NaN or infinite floor time
    // never comes round): such a line keeps the field as it was.
    auto real = [&]() -> std::optional<double> {
        if (!hasValue) return std::nullopt;
        double v = realValue(value);
        if (!std::isfinite(v)) {
            rt::Log::error("World", "the value \"" + shortWord(value) + "\" of " + key +
                                        " is not a finite number; the line is ignored");
            return std::nullopt;
        }
        return v;
    };
    auto integer = [&]() -> std::optional<int> {
        if (!hasValue) return std::nullopt;
        return intValue(value);
    };

    FloorGenerator& g = mGenerator;
    Objective& o = mObjective;
    if (key == "floor_time") {
        if (auto v = real()) g.setFloorTime(*v);
    } else if (key == "type_pool") g.extendFloorTypePool(listOf(words, k + 1));
    else if (key == "first_tower") g.extendPlannedTower(0, listOf(words, k + 1));
    else if (key == "second_tower") g.extendPlannedTower(1, listOf(words, k + 1));
    else if (key == "third_tower") g.extendPlannedTower(2, listOf(words, k + 1));
    else if (key == "no_tetris") {
        g.setTetrisMode(false);
        rt::Log::debug("World", "tetris mode off.");
    } else if (key == "minimum_floors") {
        if (auto v = integer()) o.setFloorsToDestroy(*v);
    }
    else if (key == "no_manhattan") {
        setManhattanMode(false);
        rt::Log::debug("World", "manhattan mode off.");
    } else if (key == "help_denials") {
        if (auto v = integer()) {
            g.setHelpDenials(*v);
            if (*v > 0) {
                g.setHelpingLuck(false);
                rt::Log::debug("World", "out of luck.");
            }
        }
    } else if (key == "no_cripple") {
        g.setCrippleMode(false);
        rt::Log::debug("World", "cripple mode off.");
    } else if (key == "wall_cover_chance") {
        if (auto v = real()) g.setWallCoverChance(*v);
    } else if (key == "with_fog") setFogMode(true);
    else if (key == "bomb_chance") {
        if (auto v = real()) g.setBombChance(*v);
    } else if (key == "bomb_requirement") {
        if (auto v = integer()) g.setBombRequirement(*v);
    } else if (key == "fast_trigger_time") {
        if (auto v = real()) g.setFastTriggerDuration(*v);
    } else if (key == "fast_trigger_count") {
        if (auto v = integer()) g.setFastTriggerQuantity(*v);
    } else if (key == "fast_effect_time") {
        if (auto v = real()) g.setFastEffectDuration(*v);
    } else if (key == "construction_chance") {
        if (auto v = real()) g.setConstructionChance(*v);
    } else if (key == "survival_mode") o.setSurvivalMode(true);
    else if (key == "survival_time_multiplier") {
        if (auto v = real()) o.setSurvivalTimeMultiplier(*v > 1 ? 1 : *v);  // survival never slows down
    } else if (key == "survival_min_objective") {
        if (auto v = integer()) o.setSurvivalMinimumObjective(*v < 1 ? 1 : *v);
    } else if (key == "survival_objective_multiplier") {
        if (auto v = real()) o.setSurvivalObjectiveMultiplier(*v < 1 ? 1 : *v);  // nor does its objective shrink
    } else if (key == "survival_min_group") {
        if (auto v = integer()) o.setSurvivalGroups(*v < 2 || *v > 12 ? 2 : *v, o.survivalMaximumGroup());
    } else if (key == "survival_max_group") {
        if (auto v = integer()) o.setSurvivalGroups(o.survivalMinimumGroup(), *v < 2 || *v > 12 ? 12 : *v);
    }
}

}  // namespace worlds
