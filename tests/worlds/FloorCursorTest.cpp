// Playing a world from the keys: the floor cursor's moves over the towers and its presses, which
// pick and swap floors as clicks do, through Main as the game runs.
#include "worlds/FloorCursor.h"

#include <sstream>

#include "maingame/Main.h"
#include "runtime/FocusNavigator.h"
#include "support/CaseName.h"
#include "support/GameFixture.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

using maingame::Main;
using testing_support::GameFixture;
using worlds::FloorCursor;
using worlds::World;

namespace {

constexpr int TOP = -1;  // the tower's top floor, however tall it is
struct Place {
    int tower, height;
};
struct CursorCase {
    const char* steps;  // key and pad names, "move" for the pointer, separated by spaces
    Place cursor;
    bool shown;
    Place origin, destination;  // the floors picked ({-9, 0}: none)
};
constexpr Place NONE{-9, 0};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << '"' << c.steps << '"'; }

class FloorCursorTest : public GameFixture, public testing::WithParamInterface<CursorCase> {};

TEST_P(FloorCursorTest, KeysMoveTheCursorAndPressFloorsAsClicksDo) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto main = std::make_shared<Main>();
    runtime->stage().addChild(main);
    for (int i = 0; i < 200 && main->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    ASSERT_EQ(main->getState(), Main::STATE_STAGE_FLOW);
    auto world = main->getCurrentWorld();
    auto cursor = world->floorCursor();
    ASSERT_TRUE(cursor);
    for (int t = 0; t < 3; ++t) ASSERT_GE(world->tower(t).size(), 3u) << "the case table needs two floors a tower";

    std::istringstream steps(GetParam().steps);
    for (std::string s; steps >> s;) {
        if (s == "move") runtime->stage().pointerMove(3, 3);
        else if (s == "dpup" || s == "dpright" || s == "a") runtime->stage().padDown(s);
        else runtime->stage().keyDown(s);
    }
    auto at = [&](Place p) -> std::shared_ptr<worlds::TowerPiece> {
        if (p.tower < 0) return nullptr;
        const auto& t = world->tower(p.tower);
        std::size_t h = p.height == TOP ? t.size() - 2 : static_cast<std::size_t>(p.height);
        return t[t.size() - 1 - h];
    };
    EXPECT_EQ(cursor->getTower(), GetParam().cursor.tower);
    EXPECT_EQ(cursor->floorUnder(), at(GetParam().cursor));
    EXPECT_EQ(cursor->visible, GetParam().shown);
    EXPECT_EQ(world->originFloor(), at(GetParam().origin));
    EXPECT_EQ(world->destinationFloor(), at(GetParam().destination));
    // While the cursor plays, Enter never reaches the pause button.
    EXPECT_TRUE(runtime->stage().focus().suspended());
    EXPECT_FALSE(main->isPauseUp());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, FloorCursorTest,
    testing::Values(
        CursorCase{"", {0, 0}, false, NONE, NONE},
        // The first key only shows the cursor where it is.
        CursorCase{"up", {0, 0}, true, NONE, NONE}, CursorCase{"up up", {0, 1}, true, NONE, NONE},
        CursorCase{"up up up up up up up up up", {0, TOP}, true, NONE, NONE},
        CursorCase{"up up down down down", {0, 0}, true, NONE, NONE},
        CursorCase{"right right", {1, 0}, true, NONE, NONE},
        CursorCase{"right right right right right", {2, 0}, true, NONE, NONE},
        CursorCase{"up up right right left", {1, 1}, true, NONE, NONE},  // the height is kept
        CursorCase{"space space", {0, 0}, true, {0, 0}, NONE},
        CursorCase{"return return right return", {1, 0}, true, {0, 0}, {1, 0}},
        CursorCase{"space space up space", {0, 1}, true, {0, 0}, {0, 1}},
        CursorCase{"space space space", {0, 0}, true, NONE, NONE},  // the picked floor again: let go
        // The pointer hides it; the next key shows it again without moving it.
        CursorCase{"right right move", {1, 0}, false, NONE, NONE},
        CursorCase{"right right move right", {1, 0}, true, NONE, NONE},
        CursorCase{"right right move space", {1, 0}, true, NONE, NONE},
        CursorCase{"dpup dpup dpright a", {1, 1}, true, {1, 1}, NONE}),
    testing_support::NameBy<&CursorCase::steps>{});

TEST_F(GameFixture, TheCursorKeepsOutOfTheWayOfCardsAndGivesTheKeysBack) {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto main = std::make_shared<Main>();
    runtime->stage().addChild(main);
    for (int i = 0; i < 200 && main->getState() != Main::STATE_STAGE_FLOW; ++i) ticks(1);
    auto cursor = main->getCurrentWorld()->floorCursor();
    runtime->stage().keyDown("up");
    ticks(1);
    EXPECT_TRUE(cursor->visible);
    runtime->stage().keyDown("escape");  // the pause card: the cursor rests, the buttons take the keys
    ticks(30);
    ASSERT_TRUE(main->isPauseUp());
    EXPECT_FALSE(cursor->visible);
    EXPECT_FALSE(runtime->stage().focus().suspended());
    runtime->stage().keyDown("up");
    EXPECT_EQ(cursor->getHeight(), 0);
    EXPECT_TRUE(runtime->stage().focus().ringShown());
    // A world taken off the stage gives the keys back to the buttons for good.
    main->destroyWorld();
    ticks(1);
    EXPECT_FALSE(runtime->stage().focus().suspended());
}

}  // namespace
