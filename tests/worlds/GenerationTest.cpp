// Floor generation: the tower that grows, the type a new floor gets (bag, pool, forbidden type,
// help), special floors and their first meetings, the endgame pool, the full tower, fast mode.
#include <algorithm>
#include <set>

#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using maingame::Main;
using sound::SoundManager;
using testing_support::GameFixture;
using worlds::Floor;
using worlds::World;

namespace {

// A draw no rule would ask for: scripted after a case's own draws, it must come out next, so a
// case also proves how many draws the rule made.
constexpr double SENTINEL = 0.123456;

// Builds small worlds with known towers, scripts the random source, runs one step of floor
// generation and compares the result with a table or a worked figure. The planned towers must be
// set before setStageDependencies, which builds from them; flags and chances are set afterwards,
// so they bear on the step under test and not on the building. Piece 0 of a tower is its roof and
// the floors follow from the top down, so a new floor is the last piece.
class GenerationTest : public GameFixture {
protected:
    // A world on the stage whose towers hold their roof and these floors (top first).
    std::shared_ptr<World> world(const std::vector<std::vector<int>>& floors = {{}, {}, {}}) {
        auto w = std::make_shared<World>(nullptr, "", -1);
        runtime->stage().addChild(w);
        w->generator().setPlannedTower(0, floors[0]);
        w->generator().setPlannedTower(1, floors[1]);
        w->generator().setPlannedTower(2, floors[2]);
        w->setStageDependencies();
        return w;
    }
    // Towers of these lengths (roof included, at least 1), of floors that never match.
    std::shared_ptr<World> towersOfLength(int a, int b, int c) {
        std::vector<std::vector<int>> floors(3);
        // The numbering runs on across the towers, so no type occurs twice: lengths 2, 4 and 4
        // give 1, then 2 3 4, then 5 6 7. The roof counts in the length, so a length of 1 gives an
        // empty list.
        int type = 1;
        const int len[] = {a, b, c};
        for (int t = 0; t < 3; ++t)
            for (int i = 1; i < len[t]; ++i) floors[t].push_back(type++);
        return world(floors);
    }
    // Takes one draw from the source, so it is called once, at the end of a case. A rule that drew
    // too little leaves one of the case's own draws in front, and one that drew too much has
    // already used up the sentinel. The exact comparison works because a scripted number comes
    // back unchanged.
    static bool nextIsSentinel() { return rt::random().next() == SENTINEL; }
    static std::vector<int> types(const World& w, int t) {
        std::vector<int> out;
        for (std::size_t i = 1; i < w.tower(t).size(); ++i) out.push_back(w.tower(t)[i]->getFloorType());
        return out;
    }
};

// --- Choosing the tower

struct TowerCase {
    const char* name;
    int a, b, c;                 // tower lengths, roof included
    bool endgame;                // cripple mode with the objective met
    // In order: one draw among the tallest towers if they tie, then one against the chance table.
    // Empty when the rule settles the tower without chance.
    std::vector<double> draws;   // what the random source answers
    // Index of the tower to grow, or -1 when none is open.
    int expected;
    bool crippleMode = true;
    // Not set on the world, but compared with what the world counted while it was built.
    bool oneFloorLeft = false;
    bool helpingLuck = true;
};

TEST_F(GenerationTest, TowerChoiceFollowsBalanceTiesClosedTowersAndTheChanceTable) {
    // The chance table splits 0 to 1 into bands in tower order, not in order of height. With three
    // open towers the tallest owns 0.24 and the two others 0.38 each; with two open the tallest
    // owns 0.4 and the other 0.6. Lengths 4, 4, 4 with draws 0.5 and 0.5: the first draw makes
    // tower 1 the tallest, the bands then end at 0.38, 0.62 and 1, and the second draw falls in
    // tower 1's band.
    const std::vector<TowerCase> cases = {
        // Three equal towers: the tallest is drawn first, then it grows with chance 0.24.
        {"tie of three, second drawn tallest, r in its band", 4, 4, 4, false, {0.5, 0.5}, 1},
        {"tie of three, second drawn tallest, r below 0.38", 4, 4, 4, false, {0.5, 0.30}, 0},
        {"tie of three, first drawn tallest, r below 0.24", 4, 4, 4, false, {0.0, 0.2}, 0},
        {"tie of three, first drawn tallest, r above 0.24", 4, 4, 4, false, {0.0, 0.3}, 1},
        {"tie of three, third drawn tallest", 4, 4, 4, false, {0.9, 0.7}, 1},
        {"difference of 3: the smallest grows for certain", 6, 3, 5, false, {}, 1},
        {"difference of 2: no balance, first has 0.24", 5, 3, 4, false, {0.23}, 0},
        {"difference of 2: above 0.24 the second", 5, 3, 4, false, {0.5}, 1},
        {"difference of 2: above 0.62 the third", 5, 3, 4, false, {0.7}, 2},
        {"two tallest, third shorter: the earlier counts as tallest", 2, 4, 4, false, {0.3}, 0},
        {"two tallest, third shorter: the earlier has 0.24", 2, 4, 4, false, {0.5}, 1},
        {"two tallest first and second, third shorter", 4, 4, 2, false, {0.1}, 0},
        {"a full tower beside two within two pieces", 7, 5, 6, false, {0.1}, 0},
        {"a full tower three pieces ahead never grows", 7, 4, 6, false, {}, 1},
        // After the objective empty outer towers close.
        {"endgame 1,3,1: only the middle is open", 1, 3, 1, true, {0.99}, 1},
        {"endgame 1,1,3: first and middle close", 1, 1, 3, true, {0.01}, 2},
        {"endgame 3,1,3: an empty middle between floors stays open", 3, 1, 3, true, {0.5}, 1},
        {"endgame 1,2,3: two open, the third tallest has 0.4", 1, 2, 3, true, {0.59}, 1},
        {"endgame 1,2,3: above 0.6 the third", 1, 2, 3, true, {0.61}, 2},
        {"endgame 1,3,3: tie of two open, third drawn tallest", 1, 3, 3, true, {0.7, 0.5}, 1},
        {"endgame 1,3,3: tie of two open, second drawn tallest", 1, 3, 3, true, {0.2, 0.5}, 2},
        {"endgame 3,3,1: tie of two open, first drawn tallest", 3, 3, 1, true, {0.2, 0.5}, 1},
        {"no cripple 1,3,1: empty towers stay open", 1, 3, 1, true, {0.1}, 0, false},
        {"endgame 1,1,1: every tower closed", 1, 1, 1, true, {}, -1},
        {"no cripple 1,1,1: every tower open", 1, 1, 1, true, {0.0, 0.1}, 0, false},
        // The last floor gets its partner in its own tower.
        {"help for the last floor", 1, 2, 1, true, {}, 1, false, true, true},
        {"help off: the chance table", 1, 2, 1, true, {0.1}, 0, false, true, false},
        {"help only after the objective", 1, 2, 1, false, {0.1}, 0, true, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto w = towersOfLength(c.a, c.b, c.c);
        w->generator().setCrippleMode(c.crippleMode);
        // Meeting the objective does not close a tower by itself; cripple mode must be on too.
        // That is why lengths 1, 3, 1 give tower 1 in the endgame row, but tower 0 in the row
        // without cripple mode.
        w->objective().setMinimumReached(c.endgame);
        ASSERT_EQ(w->objective().oneFloorLeft(), c.oneFloorLeft) << "the board counts its own floors";
        w->generator().setHelpingLuck(c.helpingLuck);
        // Scripted draws queue up behind each other, so the sentinel added last is what the source
        // answers right after the case's own draws.
        for (double d : c.draws) rt::random().script({d});
        rt::random().script({SENTINEL});
        EXPECT_EQ(w->selectTowerToRaise(), c.expected);
        EXPECT_TRUE(nextIsSentinel()) << "draws made differ from the case's";
        // Keeps the worlds of earlier cases from piling up on the stage.
        runtime->stage().removeChild(w);
    }
}

// --- Drawing the floor's type

struct TypeCase {
    const char* name;
    // Absent means types 1 to 42. Present but empty means there is nothing to draw from, which
    // gives the plain floor, type 0.
    std::optional<std::vector<int>> pool;
    bool tetris;
    // Absent is a bag not made yet, empty is one that has been dealt out; in tetris mode a draw
    // fills both from the pool first.
    std::optional<std::vector<int>> bag;
    // The type the new floor should avoid, -1 for none. It is dealt after all when the pool offers
    // no other.
    int forbidden;
    std::vector<double> draws;
    int expected;
    std::optional<std::vector<int>> bagAfter;
    // -1 leaves the choice to the rule. A number is used as given, even one the pool lacks, such
    // as 12 in the table.
    int asked = -1;  // floorNumber
};

// A draw picks entry floor(draw × choices). The bag leaves the forbidden entry out of the count:
// in 29 39 40 41 with 40 forbidden there are three choices, 0.9 gives index 2, and stepping over
// the 40 lands on 41. The pool counts all its entries and moves to a neighbour on a hit: in 5 6 7
// with 6 forbidden, 0.5 gives index 1, which is the 6, so the 5 before it is taken.
TEST_F(GenerationTest, TypeDrawsUseTheBagThePoolAndAvoidTheForbiddenType) {
    using L = std::vector<int>;
    const L world1 = {29, 39, 40, 41};
    L allButOne;
    // What stays in a full bag of 1 to 42 once a draw of 0.0 has dealt its first entry.
    for (int t = 2; t <= 42; ++t) allButOne.push_back(t);
    // Fractions such as 9.5 / 41 aim at the middle of a slot, so rounding cannot tip them into the
    // next one. With 10 forbidden 41 types remain; 9.5 / 41 gives index 9, which would be type 10,
    // and numbers from 10 up move on by one, so the result is 11.
    const std::vector<TypeCase> cases = {
        {"free draw refills an absent bag from the pool", world1, true, std::nullopt, -1, {0.5}, 40, L{29, 39, 41}},
        {"free draw from a bag", world1, true, L{39, 41}, -1, {0.6}, 41, L{39}},
        {"empty bag is refilled", world1, true, L{}, -1, {0.0}, 29, L{39, 40, 41}},
        {"restricted bag draw below the forbidden entry", world1, true, L{29, 39, 40, 41}, 40, {0.5}, 39,
         L{29, 40, 41}},
        {"restricted bag draw skips the forbidden entry", world1, true, L{29, 39, 40, 41}, 40, {0.9}, 41,
         L{29, 39, 40}},
        {"forbidden type not in the bag", world1, true, L{29, 41}, 40, {0.9}, 41, L{29}},
        {"only the forbidden type left: a new cycle, another type", world1, true, L{40}, 40, {0.9}, 41,
         L{29, 39, 40}},
        {"only the forbidden type left, refill lacks it", L{5, 6}, true, L{7}, 7, {0.9}, 6, L{5}},
        {"a pool of one type, bag: the forbidden type after all", L{7}, true, L{7}, 7, {}, 7, L{}},
        {"a pool of one type, no bag: the forbidden type after all", L{7}, false, std::nullopt, 7, {0.5}, 7,
         std::nullopt},
        {"pool draw hits the forbidden first entry: the one after", L{5, 6, 7}, false, std::nullopt, 5, {0.1}, 6,
         std::nullopt},
        {"pool draw hits the forbidden entry: the one before", L{5, 6, 7}, false, std::nullopt, 6, {0.5}, 5,
         std::nullopt},
        {"pool draw misses the forbidden entry", L{5, 6, 7}, false, std::nullopt, 5, {0.9}, 7, std::nullopt},
        {"no pool, no bag: 1 to 42", std::nullopt, false, std::nullopt, -1, {0.9999}, 42, std::nullopt},
        {"no pool, no bag, forbidden 10: 10 is skipped", std::nullopt, false, std::nullopt, 10, {9.5 / 41}, 11,
         std::nullopt},
        {"no pool, no bag, forbidden 10: below it unchanged", std::nullopt, false, std::nullopt, 10, {8.5 / 41}, 9,
         std::nullopt},
        {"no pool, no bag, forbidden 42: never reached", std::nullopt, false, std::nullopt, 42, {0.9999}, 41,
         std::nullopt},
        {"tetris without a pool deals 1 to 42", std::nullopt, true, std::nullopt, -1, {0.0}, 1, allButOne},
        {"asked type: bag untouched, no draw", world1, true, L{29, 39}, 29, {}, 12, L{29, 39}, 12},
        {"a pool number outside 1..42 gives a plain floor", L{50}, false, std::nullopt, -1, {0.5}, 0, std::nullopt},
        {"an empty pool gives a plain floor", L{}, false, std::nullopt, -1, {}, 0, std::nullopt},
        {"an empty pool's empty bag gives a plain floor", L{}, true, std::nullopt, 4, {}, 0, L{}},
    };
    // One world serves all the rows, so each row has to set pool, mode and bag anew; a bag left
    // over from the row before would change the draw.
    auto w = world();
    w->generator().setCrippleMode(false);  // no special-floor draws
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        w->generator().setFloorTypePool(c.pool);
        w->generator().setTetrisMode(c.tetris);
        w->generator().setPendingTypes(c.bag);
        for (double d : c.draws) rt::random().script({d});
        rt::random().script({SENTINEL});
        auto floor = w->createFloor(c.asked, c.forbidden);
        EXPECT_EQ(floor->getFloorType(), c.expected);
        // The type is padded to two digits: 7 gives Floor07, 41 gives Floor41, and type 0 has no
        // number at all.
        EXPECT_EQ(floor->symbol(), c.expected ? (c.expected < 10 ? "Floor0" : "Floor") + std::to_string(c.expected)
                                              : std::string("Floor"));
        EXPECT_TRUE(nextIsSentinel()) << "draws made differ from the case's";
        // Compares the optional as a whole, so an absent bag and an empty one count as different.
        EXPECT_EQ(w->generator().pendingTypes(), c.bagAfter);
    }
}

// With one floor left after the objective, help turns the forbidden type round: the type above is
// then the one to deal. Three things decide this together: the objective met, one floor left, and
// the help switched on.
TEST_F(GenerationTest, TheLastFloorGetsItsPartnerUnlessHelpIsDenied) {
    auto w = world();
    w->generator().setFloorTypePool(std::vector<int>{39, 41});
    w->objective().setMinimumReached(true);
    // Set by hand, since these towers hold nothing but their roofs.
    w->objective().setNumberOfFloorsLeft(1);

    // Help on: the partner, and the bag starts afresh.
    w->generator().setPendingTypes(std::vector<int>{41});
    // The sentinel alone is scripted, because the partner is given without a draw.
    rt::random().script({SENTINEL});
    EXPECT_EQ(w->createFloor(-1, 39)->getFloorType(), 39);
    EXPECT_FALSE(w->generator().pendingTypes());
    EXPECT_TRUE(nextIsSentinel());

    // help_denials 2: two floors avoid the type above them; the second turns the help on.
    w->generator().setHelpDenials(2);
    w->generator().setHelpingLuck(false);
    // The pool holds 39 and 41, so avoiding 39 leaves 41 whatever the draw, and nothing needs
    // scripting. The count of denials falls from 2 to 1 to 0, and reaching 0 switches the help on
    // for the floor after.
    for (int denial = 1; denial <= 2; ++denial) {
        SCOPED_TRACE(denial);
        EXPECT_EQ(w->createFloor(-1, 39)->getFloorType(), 41);
        EXPECT_EQ(w->generator().helpDenials(), 2 - denial);
    }
    EXPECT_TRUE(w->generator().helpingLuck());
    EXPECT_EQ(linesWith("four leaf clover").size(), 1u);
    EXPECT_TRUE(logged("Debug : World : four leaf clover."));
    EXPECT_EQ(w->createFloor(-1, 39)->getFloorType(), 39);

    // Beneath a roof (no forbidden type) nothing is used up.
    w->generator().setHelpDenials(2);
    w->generator().setHelpingLuck(false);
    // With no type above there is nothing to deny, so this floor leaves the count at 2.
    w->createFloor(-1, -1);
    EXPECT_EQ(w->generator().helpDenials(), 2);
}

// The floor above the new one may already be collapsing while the last floor in play stands in
// another tower: the help partners the floor that stands, never a vanishing one (in survival,
// partners of vanished types piled up as strays the pool no longer dealt).
TEST_F(GenerationTest, TheHelpPartnersTheLastStandingFloorNotACollapsingOne) {
    auto w = world({{5}, {9}, {}});
    // The 5 is left out of the pool, so the last check of this test can get it only from the help
    // and not from a draw.
    w->generator().setFloorTypePool(std::vector<int>{9});
    w->objective().setMinimumReached(true);
    // Two floors were built and counted; the count is set to one as if the collapsing 5 had
    // already been taken off it.
    w->objective().setNumberOfFloorsLeft(1);
    w->tower(0)[1]->setBeingDestroyed(true);
    EXPECT_EQ(w->createFloor(-1, 5)->getFloorType(), 9);
    // While the floor above still stands it is the one partnered.
    w->tower(0)[1]->setBeingDestroyed(false);
    EXPECT_EQ(w->createFloor(-1, 5)->getFloorType(), 5);
}

// The draws are left to chance, since the rule must hold for any of them. The bag starts out
// absent, so each run of four draws is one whole cycle; a bag partly dealt beforehand would spread
// every group of four over two cycles.
TEST_F(GenerationTest, TetrisModeDealsEveryTypeOfThePoolOnceACycle) {
    auto w = world();
    w->generator().setCrippleMode(false);
    w->generator().setFloorTypePool(std::vector<int>{29, 39, 40, 41});
    // A multiset ignores the order but counts repeats, so a type dealt twice in place of another
    // shows up.
    const std::multiset<int> pool = {29, 39, 40, 41};
    for (int cycle = 0; cycle < 10; ++cycle) {
        std::multiset<int> dealt;
        for (int i = 0; i < 4; ++i) dealt.insert(w->createFloor(-1, -1)->getFloorType());
        EXPECT_EQ(dealt, pool) << "cycle " << cycle;
    }
    // Without tetris mode the draws are independent: the bag is never made.
    w->generator().setTetrisMode(false);
    w->generator().setPendingTypes(std::nullopt);
    w->createFloor(-1, 29);
    EXPECT_FALSE(w->generator().pendingTypes());
}

// After the type, the bomb, the wall and the scaffold are drawn in that order, and the first to
// succeed ends the drawing. A floor therefore carries at most one kind, and the number of draws
// tells how far the rule went.
TEST_F(GenerationTest, SpecialFloorsOnlyInPlayBeforeTheObjectiveOneKindEach) {
    struct Case {
        const char* name;
        std::vector<double> draws;  // type, bomb, wall, scaffold (as far as the rule goes)
        bool bombActive = false;
        bool firstLoad = false, minimum = false, cripple = true;
        bool bomb = false, wall = false, scaffold = false;
    };
    // In the row with a bomb already standing the bomb draw is still made. Its 0.01 would succeed
    // but is turned down, and the third draw decides on the wall. The last three rows script the
    // type draw alone, which shows that a barred floor makes no special draws at all.
    const std::vector<Case> cases = {
        {"bomb", {0.5, 0.01}, false, false, false, true, true},
        {"a bomb already stands: wall", {0.5, 0.01, 0.01}, true, false, false, true, false, true},
        {"wall", {0.5, 0.9, 0.04}, false, false, false, true, false, true},
        {"scaffold", {0.5, 0.9, 0.9, 0.04}, false, false, false, true, false, false, true},
        {"none", {0.5, 0.9, 0.9, 0.9}},
        {"never while the towers are first built", {0.5}, false, true},
        {"never after the objective", {0.5}, false, false, true},
        {"never without cripple mode", {0.5}, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh world for each row, because a bomb made in one row leaves the bomb flag and its
        // fuse effect set.
        auto w = world();
        w->generator().setFirstLoadFloor(c.firstLoad);
        w->objective().setMinimumReached(c.minimum);
        w->generator().setCrippleMode(c.cripple);
        w->bombs().setBombActive(c.bombActive);
        for (double d : c.draws) rt::random().script({d});
        rt::random().script({SENTINEL});
        auto floor = w->createFloor(-1, -1);
        EXPECT_TRUE(nextIsSentinel()) << "draws made differ from the case's";
        EXPECT_EQ(floor->getBomb(), c.bomb);
        EXPECT_EQ(floor->getBeingCovered(), c.wall);
        EXPECT_EQ(floor->hasWall(), c.wall);
        EXPECT_EQ(floor->getBricksNumber(), c.wall ? 2 : 0);
        EXPECT_EQ(floor->getBeingBuilt(), c.scaffold);
        EXPECT_EQ(floor->scaffoldSymbol(), c.scaffold ? "FloorConstruction01" : "");
        // Stages count down: a new scaffold has 3 to go and shows picture 01.
        EXPECT_EQ(floor->getConstructionStage(), c.scaffold ? 3 : 0);
        if (c.bomb) {
            EXPECT_TRUE(w->bombs().bombActive());
            ASSERT_TRUE(w->visualEffects());  // the burning fuse rides on the bomb
            EXPECT_EQ(w->visualEffects()->size(), 1u);
        }
        runtime->stage().removeChild(w);
    }
}

TEST_F(GenerationTest, FirstMeetingOfEachSpecialFloorIsAnnouncedOnceAndClimbSoundsPlay) {
    auto m = std::make_shared<Main>();
    // With a Main behind it and the sound on, the world makes one more draw for a floor, which
    // picks the climb sound. The worlds without a Main in the tests above make no such draw, so
    // their scripts end one number earlier.
    auto w = std::make_shared<World>(m.get(), "", 2);
    runtime->stage().addChild(w);
    w->setStageDependencies();
    // Special floors are held back while the towers are first built, so that phase has to be over
    // before the wall can come.
    w->generator().setFirstLoadFloor(false);
    auto& info = m->getPlayerInfo();
    // The sound slots checked below tell something only while the sound is on.
    ASSERT_TRUE(info.getSound());

    // A wall: type, bomb, wall; then the climb sound ceil(0.5 × 3) = 2.
    rt::random().script({0.5, 0.9, 0.01, 0.5});
    w->createFloor(-1, -1);
    EXPECT_TRUE(info.getAnnoucementWall());
    // The mark is kept in the store as well as in the player's data, and both are set by the first
    // meeting itself.
    EXPECT_TRUE(rt::LocalStore::open("Brannoway")->getBool("AnnoucementWall"));
    EXPECT_FALSE(info.getAnnoucementBomb());
    EXPECT_EQ(SoundManager::soundSlotCode(0), SoundManager::SFX_CLIMB2);

    // A second wall is not announced again.
    rt::random().script({0.5, 0.9, 0.01, 0.9});
    w->createFloor(-1, -1);
    // The one line comes from the first wall; the second floor was a wall as well and added none.
    EXPECT_EQ(linesWith("PlayerInfo: wall:").size(), 1u);

    // A climb draw of 0 plays nothing.
    SoundManager::resetForTests();
    // Bomb, wall and scaffold all fail here, so the fifth number is the climb draw: ceil(0.0 × 3)
    // is 0, the one result without a sound.
    rt::random().script({0.5, 0.9, 0.9, 0.9, 0.0});
    w->createFloor(-1, -1);
    for (int slot = 0; slot < SoundManager::NUMBER_SOUND_CHANNELS; ++slot)
        EXPECT_EQ(SoundManager::soundSlotCode(slot), SoundManager::NO_SOUND);
    // The world was given a plain pointer to m, so it is taken off the stage before m goes out of
    // scope.
    runtime->stage().removeChild(w);
}

// Numbers 1 to 3 are used as given, without a draw. The others tried here, -1, 0 and 4, lead to a
// draw of floor(draw × 3) + 1: 0.5 gives 2, 0.9 gives 3 and 0.0 gives 1.
TEST_F(GenerationTest, RoofTypes) {
    auto w = world();
    const struct {
        int asked;
        std::vector<double> draws;
        const char* symbol;
    } cases[] = {{1, {}, "Roof01"}, {3, {}, "Roof03"}, {-1, {0.5}, "Roof02"}, {4, {0.9}, "Roof03"}, {0, {0.0}, "Roof01"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        for (double d : c.draws) rt::random().script({d});
        rt::random().script({SENTINEL});
        auto roof = w->createRoof(c.asked);
        EXPECT_EQ(roof->symbol(), c.symbol);
        // The same -1 means no forbidden type to createFloor, so a roof's type puts no limit on
        // the floor beneath it.
        EXPECT_EQ(roof->getFloorType(), -1);
        EXPECT_FALSE(roof->mouseEnabled);
        EXPECT_TRUE(nextIsSentinel());
    }
}

// --- Adding a piece

TEST_F(GenerationTest, AddingPlacesCountsAndBuildsScaffolds) {
    auto w = world({{}, {5}, {}});
    // Roofs stand centred on their column, on top of the tower.
    for (int t = 0; t < 3; ++t) {
        const auto& roof = w->tower(t)[0];
        EXPECT_DOUBLE_EQ(roof->x, w->tower(t).x() - roof->getWidthExcess());
    }
    EXPECT_EQ(w->objective().numberOfFloorsLeft(), 1);
    EXPECT_TRUE(w->objective().oneFloorLeft());

    // A new floor starts on the paper frame, beneath its tower, and rests one slot higher.
    w->generator().setBombChance(0);
    w->generator().setWallCoverChance(0);
    w->generator().setConstructionChance(0);
    // With the three chances at 0 and a single type in the pool, the next floor is a plain 7
    // whatever the source answers.
    w->generator().setFloorTypePool(std::vector<int>{7});
    w->addPiece(false, 1);
    const auto& fresh = w->tower(1).back();
    EXPECT_EQ(fresh->getFloorType(), 7);
    EXPECT_DOUBLE_EQ(fresh->x, w->tower(1).x());
    EXPECT_DOUBLE_EQ(fresh->y, 720 - 25);
    // y is where the floor starts, while the rest position is where it comes to stand. The frame
    // lies at 720 - 25 = 695 and a slot is 91 high, so the new floor rests at 604 and the 5 above
    // it is pushed up to 513.
    EXPECT_DOUBLE_EQ(w->tower(1).restYs().back(), 720 - 25 - 91);
    EXPECT_DOUBLE_EQ(w->tower(1).restY(1), 720 - 25 - 2 * 91);
    EXPECT_EQ(w->currentGrowingTower(), 1);
    EXPECT_EQ(w->objective().numberOfFloorsLeft(), 2);
    EXPECT_FALSE(w->objective().oneFloorLeft());
    EXPECT_TRUE(w->spriteBuildings()->hasChild(fresh.get()));

    // Each addition to its own tower builds one stage of a scaffold; others don't.
    auto built = std::static_pointer_cast<Floor>(fresh);
    built->setBeingBuilt(true, 3);
    built->setScaffoldingLevel(3);
    w->addPiece(false, 0);
    EXPECT_EQ(built->getConstructionStage(), 3);
    const char* expected[] = {"FloorConstruction02", "FloorConstruction03", ""};
    // The stage goes from 3 to 2, 1 and 0, and with it the picture to 02, to 03 and to none. The
    // tower ends with six pieces, one short of the seven at which it is full, so no addition here
    // ends the world.
    for (int i = 0; i < 3; ++i) {
        w->addPiece(false, 1);
        EXPECT_EQ(built->scaffoldSymbol(), expected[i]);
    }
    EXPECT_FALSE(built->getBeingBuilt());
}

TEST_F(GenerationTest, NoPieceWhenWonOrWhenEveryTowerIsClosed) {
    // Three bare roofs with the objective met: no tower is open, the choice comes out as -1, and
    // addPiece logs it instead of building.
    auto w = towersOfLength(1, 1, 1);
    w->objective().setMinimumReached(true);
    w->addPiece(false);
    EXPECT_TRUE(logged("Debug : World : invalid tower number obtained."));
    EXPECT_EQ(w->currentGrowingTower(), -1);

    // Takes the first bar away, and the next call names its tower, so that the win alone can stop
    // the piece.
    w->objective().setMinimumReached(false);
    w->objective().setPlayerWon(true);
    w->addPiece(false, 0);
    EXPECT_EQ(w->tower(0).size(), 1u);
}

TEST_F(GenerationTest, AFullTowerEndsTheWorldInsteadOfGrowing) {
    auto m = std::make_shared<Main>();
    auto w = std::make_shared<World>(m.get(), "", 1);
    runtime->stage().addChild(w);
    // Six floors and the roof make seven pieces, the full height.
    w->generator().setPlannedTower(0, std::vector<int>{1, 2, 3, 4, 5, 6});
    w->setStageDependencies();
    ASSERT_EQ(w->tower(0).size(), 7u);
    // Puts the game in play first, so the losing state seen below can only come from the refused
    // piece.
    m->setState(Main::STATE_STAGE_FLOW);
    w->addPiece(false, 0);
    EXPECT_EQ(w->tower(0).size(), 7u);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_LOSE);
    EXPECT_EQ(w->getMinutesElapsed() + w->getSecondsElapsed() + w->getPointsObtained(), 0);
    runtime->stage().removeChild(w);
}

// --- The endgame pool

TEST_F(GenerationTest, CrippleDomainNarrowsThePoolToStandingTypes) {
    // Counted from the roof at 0, the first tower holds the 8 at 1 and a 3 at 2, the second a 3 at
    // 1 and the 9 at 2. The 3 stands twice so that losing one of them can be told from losing
    // both.
    auto w = world({{8, 3}, {3, 9}, {}});
    w->generator().setFloorTypePool(std::vector<int>{3, 5, 8, 9, 12});
    w->generator().setPendingTypes(std::vector<int>{12, 9, 5});
    w->tower(1)[2]->setBeingDestroyed(true);  // the 9 is marked

    w->crippleDomain();
    EXPECT_EQ(w->generator().floorTypePool(), (std::vector<int>{3, 5, 8, 9, 12})) << "nothing happens before the objective";
    w->objective().setMinimumReached(true);
    rt::Log::clearCaptured();
    w->crippleDomain();
    // Collected tower by tower from the top: 8, then 3, then a 3 that is already listed, with the
    // marked 9 left out. The order is that of the towers, not that of the old pool.
    EXPECT_EQ(w->generator().floorTypePool(), (std::vector<int>{8, 3}));
    // 12 and 5 stand nowhere and the 9 is marked, so the bag loses all three. It ends up empty,
    // not absent.
    EXPECT_EQ(w->generator().pendingTypes(), std::vector<int>{});
    const std::vector<std::string> lines = {"Debug : World : initializing cripple mechanics.",
                                            "Debug : World : type pool 0 = 8", "Debug : World : type pool 1 = 3"};
    EXPECT_EQ(log(), lines);

    // A type goes once its last unmarked floor is marked.
    w->generator().setPendingTypes(std::vector<int>{3, 8});
    w->tower(0)[2]->setBeingDestroyed(true);
    rt::Log::clearCaptured();
    // Given a type, the call drops that type only when no unmarked floor of it is left; without
    // one it builds the pool from the towers.
    w->crippleDomain(3);
    EXPECT_TRUE(log().empty()) << "a 3 still stands in the second tower";
    w->tower(1)[1]->setBeingDestroyed(true);
    w->crippleDomain(3);
    EXPECT_EQ(w->generator().floorTypePool(), std::vector<int>{8});
    // The type has to leave the bag along with the pool, or it could still be dealt from there.
    EXPECT_EQ(w->generator().pendingTypes(), std::vector<int>{8});
    const std::vector<std::string> more = {"Debug : World : continuing cripple mechanics.",
                                           "Debug : World : type pool 0 = 8"};
    EXPECT_EQ(log(), more);
}

// --- Fast mode

TEST_F(GenerationTest, FastModeStartsAfterTheTriggerTimeAndRunsForItsDuration) {
    // World 1: trigger count 5, trigger time 3 s, effect time 2.5 s.
    auto w = world({{1, 2}, {3}, {4}});
    w->generator().setFastTriggerQuantity(5);
    w->generator().setFastTriggerDuration(3);
    w->generator().setFastEffectDuration(2.5);
    // The usual time per floor, which has to come back once fast mode ends; 0.5 stands in for it
    // meanwhile.
    w->generator().setFloorTime(4);
    int startTick = -1, endTick = -1;
    // The limit lies well past the expected end at tick 133, so a mode that never starts or never
    // stops still ends the loop and fails in the checks below.
    for (int tick = 1; tick <= 200 && endTick < 0; ++tick) {
        w->updateFastGeneration();
        if (startTick < 0 && w->generator().generatingFaster()) {
            startTick = tick;
            EXPECT_EQ(w->getFloorTime(), 0.5);
        }
        if (startTick > 0 && !w->generator().generatingFaster()) endTick = tick;
    }
    // There are 24 ticks to a second. The counter starts at -1, so tick 1 brings it to 0 and tick
    // 73 to 72, which is 3 × 24. The effect then lasts 2.5 × 24 = 60 ticks.
    EXPECT_EQ(startTick, 73);
    EXPECT_EQ(endTick - startTick, 60);
    EXPECT_EQ(w->generator().fastFramesElapsed(), -1);
    EXPECT_EQ(w->getFloorTime(), 4);

    // A floor that lifts the count above the trigger count starts the wait over.
    w->generator().setFastState(false, 40);
    // Five is still within the trigger count, so it takes the added floor, the sixth, to throw the
    // counter from 40 back to -1.
    w->objective().setNumberOfFloorsLeft(5);
    w->generator().setFloorTypePool(std::vector<int>{9});
    w->addPiece(false, 1);
    EXPECT_EQ(w->generator().fastFramesElapsed(), -1);
    w->updateFastGeneration();
    EXPECT_EQ(w->generator().fastFramesElapsed(), -1) << "six floors stand: no counting";
}

TEST_F(GenerationTest, FastModeHoldsOffWhenTwoTowersAreEmptyAfterTheObjective) {
    auto w = world({{1}, {}, {}});
    w->objective().setMinimumReached(true);
    w->generator().setFastTriggerDuration(1);
    // One second is 24 ticks, so a counter at 23 starts fast mode on the very next update unless
    // something holds it off. The same setup without cripple mode, further down, shows that it
    // does start.
    w->generator().setFastState(false, 23);
    w->updateFastGeneration();
    EXPECT_FALSE(w->generator().generatingFaster());
    EXPECT_EQ(w->generator().fastFramesElapsed(), -1);

    // Running fast mode stops at once when the danger comes.
    w->generator().setFastState(true, 5);
    w->updateFastGeneration();
    EXPECT_FALSE(w->generator().generatingFaster());

    // Without cripple mode there is no such danger.
    w->generator().setCrippleMode(false);
    w->generator().setFastState(false, 23);
    w->updateFastGeneration();
    EXPECT_TRUE(w->generator().generatingFaster());

    // An effect time of 0 never runs fast mode.
    auto still = world({{1}, {}, {}});
    still->generator().setFastEffectDuration(0);
    // With no wait to serve, the effect time of 0 is the only thing that can keep the mode off.
    still->generator().setFastTriggerDuration(0);
    for (int i = 0; i < 5; ++i) still->updateFastGeneration();
    EXPECT_FALSE(still->generator().generatingFaster());
}

}  // namespace
