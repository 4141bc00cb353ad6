// The world file rules, and the eleven shipped worlds read back.
#include <cmath>
#include <functional>

#include "support/GameFixture.h"
#include "worlds/World.h"

using testing_support::GameFixture;
using worlds::World;

namespace {

// Gives the tests a short way into the reader: text goes straight to a World, so a rule can be
// checked without an asset folder or a tick. The tests on shipped files go the long way instead,
// with a file name in the constructor and ticks(1) to let the load finish.
class WorldFileTest : public GameFixture {
protected:
    // Calls fileJustRead directly, so every setting can be checked as soon as this returns. Each
    // call makes a new World, which means nothing read by one call can leak into the next.
    std::shared_ptr<World> read(const std::string& text) {
        auto w = std::make_shared<World>(nullptr, "", -1);
        w->fileJustRead(text);
        return w;
    }
};

// One row of the table below. The check gets the world after the text has been read; a row about
// an ignored line therefore asserts the default value, since nothing else would show that the line
// had no effect.
struct Case {
    const char* name;
    const char* text;
    std::function<void(const World&)> check;
};

TEST_F(WorldFileTest, LinesKeysAndValues) {
    // A floor time of 2 in these rows means the line was ignored, because 2 is the default. Whole
    // numbers beyond 32 bits keep their low bits: 99999999999 less 23 times 4294967296 leaves
    // 1215752191. Fractions are cut, not rounded, so 2.7 gives 2 and -2.7 gives -2.
    const std::vector<Case> cases = {
        {"floor_time without a value", "floor_time", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2); }},
        {"floor_time with only spaces", "floor_time   ", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2); }},
        {"leading spaces", "   floor_time 3", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 3); }},
        {"key must come first", "speed floor_time 3", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2); }},
        {"keys match with case", "Floor_Time 3", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2); }},
        {"extra words ignored", "floor_time 2.6 9", [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2.6); }},
        {"pool keeps first appearances", "type_pool 5 5 7\ntype_pool 7 9",
         [](const World& w) { EXPECT_EQ(w.generator().floorTypePool(), (std::vector<int>{5, 7, 9})); }},
        {"empty pool line leaves it absent", "type_pool", [](const World& w) { EXPECT_FALSE(w.generator().floorTypePool()); }},
        {"towers append, duplicates kept", "first_tower 1 2\nfirst_tower 3 3",
         [](const World& w) { EXPECT_EQ(w.generator().plannedTower(0), (std::vector<int>{1, 2, 3, 3})); }},
        {"leading zeros", "second_tower 08 09", [](const World& w) {
             // A reader that took a leading zero as a sign of octal would stop at these two, since
             // 8 and 9 are not octal digits.
             EXPECT_EQ(w.generator().plannedTower(1), (std::vector<int>{8, 9}));
         }},
        {"integer wraps to 32 bits", "minimum_floors 99999999999",
         [](const World& w) { EXPECT_EQ(w.objective().floorsToDestroy(), 1215752191); }},
        {"integer cut toward zero", "minimum_floors 2.7", [](const World& w) { EXPECT_EQ(w.objective().floorsToDestroy(), 2); }},
        {"negative cut toward zero", "minimum_floors -2.7", [](const World& w) { EXPECT_EQ(w.objective().floorsToDestroy(), -2); }},
        {"not a number gives 0", "minimum_floors lots", [](const World& w) { EXPECT_EQ(w.objective().floorsToDestroy(), 0); }},
        {"help denials turn luck off", "help_denials 2", [](const World& w) {
             // One line sets two things: the number of denials and, when that number is not 0, the
             // luck switch. The next row shows that a written 0 leaves luck on, so the mere
             // presence of the key does not decide it.
             EXPECT_EQ(w.generator().helpDenials(), 2);
             EXPECT_FALSE(w.generator().helpingLuck());
         }},
        {"zero denials keep luck", "help_denials 0", [](const World& w) {
             EXPECT_EQ(w.generator().helpDenials(), 0);
             EXPECT_TRUE(w.generator().helpingLuck());
         }},
        {"switches ignore their values", "with_fog 0\nno_manhattan x\nno_tetris\nno_cripple", [](const World& w) {
             // For a switch the key alone counts. "with_fog 0" still turns fog on and
             // "no_manhattan x" still turns that mode off, so a world file cannot undo a switch by
             // giving it a value.
             EXPECT_TRUE(w.fogMode());
             EXPECT_FALSE(w.manhattanMode());
             EXPECT_FALSE(w.generator().tetrisMode());
             EXPECT_FALSE(w.generator().crippleMode());
         }},
        {"chances and fast mode", "bomb_chance 0.07\nwall_cover_chance 0.15\nconstruction_chance 0.03\n"
                                  "fast_trigger_time 2.8\nfast_trigger_count 7\nfast_effect_time 1.5\nbomb_requirement 2",
         [](const World& w) {
             // These compare doubles exactly. That holds only while the reader yields the same
             // double as the literal here; going through a float on the way would already change
             // 0.07.
             EXPECT_EQ(w.generator().bombChance(), 0.07);
             EXPECT_EQ(w.generator().wallCoverChance(), 0.15);
             EXPECT_EQ(w.generator().constructionChance(), 0.03);
             EXPECT_EQ(w.generator().fastTriggerDuration(), 2.8);
             EXPECT_EQ(w.generator().fastTriggerQuantity(), 7);
             EXPECT_EQ(w.generator().fastEffectDuration(), 1.5);
             EXPECT_EQ(w.generator().bombRequirement(), 2);
         }},
        {"survival clamps", "survival_min_group 1\nsurvival_max_group 13\nsurvival_time_multiplier 1.5\n"
                            "survival_objective_multiplier 0.5\nsurvival_min_objective 0",
         [](const World& w) {
             // Each value lies just outside its range and is pulled to the nearest end: group 1 up
             // to 2, group 13 down to 12, time multiplier 1.5 down to 1, objective multiplier 0.5
             // up to 1, objective 0 up to 1. A minimum group above 12 is the exception: the next
             // row shows 13 falling back to 2, not 12.
             EXPECT_EQ(w.objective().survivalMinimumGroup(), 2);
             EXPECT_EQ(w.objective().survivalMaximumGroup(), 12);
             EXPECT_EQ(w.objective().survivalTimeMultiplier(), 1);
             EXPECT_EQ(w.objective().survivalObjectiveMultiplier(), 1);
             EXPECT_EQ(w.objective().survivalMinimumObjective(), 1);
             // The tuning keys do not switch survival on. Without survival_mode the group size
             // stays 0, whatever minimum and maximum the file gives.
             EXPECT_FALSE(w.objective().survivalMode());
             EXPECT_EQ(w.objective().survivalGroupSize(), 0);
         }},
        {"min group above 12 becomes 2", "survival_min_group 13",
         [](const World& w) { EXPECT_EQ(w.objective().survivalMinimumGroup(), 2); }},
        {"survival set-up", "survival_mode\nsurvival_min_group 9\nsurvival_max_group 5\nsurvival_min_objective 40\n"
                            "type_pool 1 2 3\nfirst_tower 1 2\nminimum_floors 7",
         [](const World& w) {
             // The minimum of 9 is above the maximum of 5, and the maximum wins: the world starts
             // with a group of 5.
             EXPECT_EQ(w.objective().survivalGroupSize(), 5);
             ASSERT_TRUE(w.generator().floorTypePool());
             // The pool of three types in the file is replaced by one as large as the group, so
             // its size is 5 and not 3.
             EXPECT_EQ(w.generator().floorTypePool()->size(), 5u);
             // Survival also drops the towers planned in the file, here first_tower 1 2.
             EXPECT_FALSE(w.generator().plannedTower(0));
             EXPECT_EQ(w.objective().survivalObjective(), 40);
             // The survival objective takes the place of minimum_floors: 40 is the target, and the
             // 7 in the file has no effect.
             EXPECT_EQ(w.objective().floorsToDestroy(), 40);
         }},
        {"CR LF reads like LF", "floor_time 3\r\nminimum_floors 12\r\n", [](const World& w) {
             // The carriage return must not stay attached to the value before it, or "3\r" might
             // no longer pass as a number and the default of 2 would remain.
             EXPECT_EQ(w.generator().floorTime(), 3);
             EXPECT_EQ(w.objective().floorsToDestroy(), 12);
         }},
        {"a real that is not a number keeps the field", "floor_time fast",
         [](const World& w) { EXPECT_EQ(w.generator().floorTime(), 2); }},
        {"empty file keeps every default", "", [](const World& w) {
             // These are the defaults that other rows lean on when they show a line being ignored.
             // Changing one in the world means changing it in those rows too.
             EXPECT_EQ(w.generator().floorTime(), 2);
             EXPECT_EQ(w.objective().floorsToDestroy(), 10);
             EXPECT_FALSE(w.generator().floorTypePool());
             // Having nothing to read still counts as having been read, so an empty file does not
             // leave a world that never becomes ready.
             EXPECT_TRUE(w.getWorldReady());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The world returned by read is a temporary that lives until the end of this statement, so
        // the reference given to the check is valid while it runs. A check must not keep it.
        c.check(*read(c.text));
    }
}

TEST_F(WorldFileTest, PerWordDebugLines) {
    // Shows how a line is cut into words. Two leading spaces make one empty word, so the key is
    // word 1; the blank line is a single empty word 0. Logging stops at the first word that is not
    // empty, which is why neither "3" nor "key" appears in the expected lines.
    read("  floor_time 3\n\nbogus key");
    std::vector<std::string> expected = {
        "Debug : World : word 0 = \"\"",          "Debug : World : word 1 = \"floor_time\"",
        "Debug : World : word 0 = \"\"",          "Debug : World : word 0 = \"bogus\"",
    };
    EXPECT_EQ(linesWith("word "), expected);
    read("no_tetris");
    EXPECT_TRUE(logged("Debug : World : tetris mode off."));
}

TEST_F(WorldFileTest, LoadsThroughTheLoaderOnALaterTick) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    World w(nullptr, "WorldSpecs3.txt", 3);
    // The constructor does not deliver the settings: the world is not ready until the runtime has
    // ticked. Code that reads them earlier would see defaults. The 3.8 checked below differs from
    // the default of 2, so it also proves that the file was read.
    EXPECT_FALSE(w.getWorldReady());
    ticks(1);
    EXPECT_TRUE(w.getWorldReady());
    EXPECT_EQ(w.generator().floorTime(), 3.8);
}

TEST_F(WorldFileTest, MissingFileLeavesDefaultsAndIsReady) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    World w(nullptr, "WorldSpecs99.txt", 99);
    ticks(1);
    // A failed load still ends in a ready world, so code that waits for getWorldReady is not held
    // up by a missing file. It goes on with the default settings.
    EXPECT_TRUE(w.getWorldReady());
    EXPECT_EQ(w.generator().floorTime(), 2);
    EXPECT_FALSE(w.objective().survivalMode());
    // The failure is reported exactly once; a second line would mean that the error is handled
    // twice.
    ASSERT_EQ(linesWith("Error : World : handling the event ").size(), 1u);
}

// The expected settings of one shipped world. The rows below fill the members by position, so a
// member added or moved here shifts the meaning of every column after it.
struct Shipped {
    int world;
    double floorTime;
    std::vector<int> pool, first, second, third;
    int minimum;
    bool fog;
    double fastTime;
    int fastCount;
    double fastEffect;
    int bombReq;
    double bomb, wall, construction;
};

TEST_F(WorldFileTest, ShippedWorldsReadBackToTheirTable) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    // Pools and towers are listed in file order, and the comparison depends on that order. Towers
    // may repeat a type, as 18 does in world 9, and may name one outside the pool, as world 5 does
    // with 4 and world 7 with 37; the reader keeps both as written.
    const std::vector<Shipped> table = {
        {1, 4, {29, 39, 40, 41}, {40, 39}, {41, 29}, {29, 39}, 30, false, 3, 5, 2.5, 5, 0, 0, 0},
        {2, 4, {34, 26, 36, 42, 27}, {26, 42}, {34, 36}, {42, 26}, 60, false, 3, 6, 2.5, 5, 0, 0, 0},
        {3, 3.8, {9, 24, 35, 38, 26, 39}, {9, 38}, {35, 24}, {24, 38, 9}, 80, false, 3.8, 7, 2, 5, 0, 0.05, 0},
        {4, 3.4, {8, 12, 13, 19, 34, 4}, {4, 19, 8}, {13, 8}, {12, 19}, 100, false, 3.4, 6, 2, 5, 0.05, 0.1, 0},
        {5, 3.4, {1, 3, 17, 18, 37, 39, 26}, {17, 4, 3}, {1, 17}, {1, 18, 3}, 120, false, 3.4, 6, 2.6, 2, 0.05, 0.1, 0},
        {6, 3.2, {5, 10, 11, 23, 25, 6, 29}, {10, 5, 25, 10}, {23, 10}, {5, 23, 25}, 140, false, 3.2, 7, 2.5, 2, 0.05, 0.15, 0},
        {7, 2.7, {27, 28, 31, 32, 8, 20, 21}, {31, 28, 37, 32}, {37, 32}, {31, 27, 28}, 160, false, 3, 8, 1.5, 2, 0.05, 0.15, 0},
        {8, 2.7, {15, 16, 22, 29, 30, 33, 34, 37}, {29, 33, 15}, {33, 30, 16}, {29, 22, 33}, 180, true, 3, 7, 2, 2, 0.05, 0.05, 0},
        {9, 2.6, {4, 12, 13, 17, 18, 19, 39}, {4, 18, 12, 18}, {13, 17}, {19, 4, 13}, 220, true, 2.8, 7, 2.5, 2, 0.07, 0.05, 0.03},
        {10, 2.6, {2, 7, 14, 15, 16, 20, 21, 33}, {7, 21, 14}, {14, 7, 15}, {15, 2, 21}, 250, true, 2.6, 7, 2.5, 2, 0.02, 0.15, 0.05},
    };
    for (const Shipped& s : table) {
        SCOPED_TRACE("world " + std::to_string(s.world));
        World w(nullptr, "WorldSpecs" + std::to_string(s.world) + ".txt", s.world);
        ticks(1);
        // Stops the test here if the load did not finish, since the checks below would otherwise
        // compare defaults with the table and bury the real cause.
        ASSERT_TRUE(w.getWorldReady());
        EXPECT_EQ(w.generator().floorTime(), s.floorTime);
        EXPECT_EQ(w.generator().floorTypePool(), s.pool);
        EXPECT_EQ(w.generator().plannedTower(0), s.first);
        EXPECT_EQ(w.generator().plannedTower(1), s.second);
        EXPECT_EQ(w.generator().plannedTower(2), s.third);
        EXPECT_EQ(w.objective().floorsToDestroy(), s.minimum);
        EXPECT_EQ(w.fogMode(), s.fog);
        EXPECT_EQ(w.generator().fastTriggerDuration(), s.fastTime);
        EXPECT_EQ(w.generator().fastTriggerQuantity(), s.fastCount);
        EXPECT_EQ(w.generator().fastEffectDuration(), s.fastEffect);
        EXPECT_EQ(w.generator().bombRequirement(), s.bombReq);
        EXPECT_EQ(w.generator().bombChance(), s.bomb);
        EXPECT_EQ(w.generator().wallCoverChance(), s.wall);
        EXPECT_EQ(w.generator().constructionChance(), s.construction);
        // These hold for all ten worlds, so they are checked as constants and have no column in
        // the table.
        EXPECT_FALSE(w.manhattanMode());
        EXPECT_EQ(w.generator().helpDenials(), 0);
        EXPECT_TRUE(w.generator().helpingLuck());
        EXPECT_FALSE(w.objective().survivalMode());
    }
}

TEST_F(WorldFileTest, ShippedSurvivalWorld) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    World w(nullptr, "WorldSpecs11.txt", 11);
    ticks(1);
    EXPECT_TRUE(w.objective().survivalMode());
    EXPECT_TRUE(w.fogMode());
    EXPECT_EQ(w.generator().floorTime(), 4);
    // The starting group of 3 also fixes the size of the pool checked below.
    EXPECT_EQ(w.objective().survivalGroupSize(), 3);
    EXPECT_EQ(w.objective().survivalMaximumGroup(), 9);
    EXPECT_EQ(w.objective().survivalTimeMultiplier(), 0.85);
    EXPECT_EQ(w.objective().floorsToDestroy(), 40);
    ASSERT_TRUE(w.generator().floorTypePool());
    EXPECT_EQ(w.generator().floorTypePool()->size(), 3u);
    // Only the range is checked, since the test expects no particular types, just three numbers
    // from 1 to 42.
    for (int t : *w.generator().floorTypePool()) EXPECT_TRUE(t >= 1 && t <= 42);
    EXPECT_FALSE(w.generator().plannedTower(0) || w.generator().plannedTower(1) || w.generator().plannedTower(2));
    EXPECT_TRUE(logged("Debug : World : Survival mode triggered."));
}

// Files that once broke the reader, kept so that they stay fixed.
TEST_F(WorldFileTest, NumbersOfAnyLengthReadWithoutCrashing) {
    const std::string digits(30000, '7');  // once recursed per character in the number check
    // Puts the long digits in each kind of place: a real, a whole number, one entry among others
    // in a pool, and the fraction of a real. The last line is long but not a number at all.
    auto w = read("floor_time " + digits + "\nminimum_floors " + digits + "\ntype_pool 3 " + digits + " 4\n" +
                  "fast_trigger_time 0." + digits + "\nbomb_chance 1" + std::string(30000, 'x'));
    EXPECT_EQ(w->generator().floorTime(), 2) << "an infinite floor time would stall the world; the line is ignored";
    EXPECT_EQ(w->objective().floorsToDestroy(), 0) << "an integer beyond every range reads as 0";
    // The oversized entry becomes 0 and keeps its place between 3 and 4. A list does not drop what
    // it cannot represent.
    EXPECT_EQ(w->generator().floorTypePool(), (std::vector<int>{3, 0, 4}));
    // A long fraction is still an ordinary number: its value is about 7/9, well within the
    // tolerance, so length alone is no reason to refuse a real.
    EXPECT_NEAR(w->generator().fastTriggerDuration(), 0.7777777, 1e-6);
    EXPECT_EQ(w->generator().bombChance(), 0.05) << "not a number";
}

TEST_F(WorldFileTest, ARealOverflowingToInfinityKeepsTheField) {
    // Both infinities are refused, whichever the sign, and the fields keep their defaults of 2.
    // The tiny value is treated differently: it is accepted as 0.
    auto w = read("floor_time 1e999\nfast_effect_time -1e999\nconstruction_chance 1e-999");
    EXPECT_EQ(w->generator().floorTime(), 2);
    EXPECT_EQ(w->generator().fastEffectDuration(), 2);
    EXPECT_EQ(w->generator().constructionChance(), 0) << "an underflow is a plain zero";
}

TEST_F(WorldFileTest, AHugePoolLineKeepsEachNumberOnceInOrder) {
    // 1.25 million distinct numbers on one 10 MB line: once a quadratic check stalled for minutes.
    std::string line = "type_pool";
    const int count = 1250000;
    // Even i gives i and odd i gives count - i. As count is even, the second kind is odd, so the
    // two never collide and the numbers 0 to count - 1 each occur once. The line starts 0,
    // 1249999, 2, which is far from sorted, so a reader that sorted to find duplicates would show
    // up below.
    for (int i = 0; i < count; ++i) line += " " + std::to_string(i % 2 ? count - i : i);
    auto w = read(line + "\ntype_pool 0 5 " + std::to_string(count + 1));
    ASSERT_TRUE(w->generator().floorTypePool());
    const auto& pool = *w->generator().floorTypePool();
    ASSERT_EQ(pool.size(), static_cast<std::size_t>(count) + 1);
    EXPECT_EQ(pool[0], 0);
    EXPECT_EQ(pool[1], count - 1);
    EXPECT_EQ(pool[2], 2);
    EXPECT_EQ(pool.back(), count + 1) << "only the new number of the second line is added";
}

// A pool line left empty leaves all 42 types to the bag, and the world out of reach: its author
// hears it at load, and the world loads as written.
TEST_F(WorldFileTest, APoolLineThatNamesNoTypeIsAnErrorAtLoad) {
    const char* const cannotBeWon = "Error : World : the type_pool of line 2 names no floor type";
    struct PoolCase {
        const char* text;
        bool said;
    };
    // A tab and a space count as nothing after the key. The third case shows that the verdict must
    // wait for the end of the file, since a later line may still fill the pool; the fourth, that
    // survival mode needs no pool from the file because it draws its own.
    for (PoolCase c : {PoolCase{"floor_time 3\ntype_pool\t \n", true}, PoolCase{"type_pool 5 6\n", false},
                       PoolCase{"floor_time 3\ntype_pool\ntype_pool 7\n", false},
                       PoolCase{"floor_time 3\ntype_pool\nsurvival_mode\n", false}}) {
        // The captured log outlives a case, so without this the message from the first one would
        // be counted again in those that expect none.
        rt::Log::clearCaptured();
        auto w = read(c.text);
        EXPECT_EQ(linesWith(cannotBeWon).size(), c.said ? 1u : 0u) << c.text;
        if (c.said) {
            EXPECT_FALSE(w->generator().floorTypePool()) << "all 42 types, as the file says";
        }
    }
}

}  // namespace
