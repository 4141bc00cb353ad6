// The monkey's invariants see a broken game: a floor count that drifted from the towers, a
// selection that points at the wrong floor, a second world on the stage, a tower too tall.
#include <gtest/gtest.h>

#include "bot/Invariants.h"
#include "bot/Session.h"
#include "maingame/Main.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace {

// Starts world 2 in a session that is given no source of input, ticks it into play, then damages
// it one piece at a time and looks for the matching message. The fixture insists on an empty
// report first, so that a later message comes from the damage done. The count, the selection and
// the extra world are put right before the next break, while the overfull tower comes last and
// stays.
class InvariantsTest : public ::testing::Test {
protected:
    void SetUp() override {
        session = std::make_unique<bot::Session>(3, TT_BUILD_DIR, nullptr);
        session->start(2);
        for (int i = 0; i < 300 && session->main().getState() != maingame::Main::STATE_STAGE_FLOW; ++i) session->tick();
        world = session->main().getCurrentWorld();
        ASSERT_TRUE(world);
        ASSERT_TRUE(check().empty()) << check().front();
    }
    std::vector<std::string> check() { return bot::checkInvariants(session->runtime().stage(), session->main()); }
    // Matches part of a message, and runs the checks afresh on each call, so it reads the state of
    // that moment.
    bool reports(const std::string& text) {
        for (const auto& line : check())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    std::unique_ptr<bot::Session> session;
    std::shared_ptr<worlds::World> world;
};

TEST_F(InvariantsTest, SeeEachKindOfBreak) {
    const int left = world->objective().numberOfFloorsLeft();
    world->objective().setNumberOfFloorsLeft(left + 1);
    EXPECT_TRUE(reports("floors left"));
    world->objective().setNumberOfFloorsLeft(left);

    auto floor = std::dynamic_pointer_cast<worlds::Floor>(world->tower(0)[1]);
    ASSERT_TRUE(floor);
    // The floor was taken from tower 0 at index 1, so the pair (1, 1) names the wrong tower and
    // (0, 1) the right one.
    world->swapSelection().pickOrigin(floor, 1, 1);
    EXPECT_TRUE(reports("origin: the floor is not where the selection says"));
    world->swapSelection().pickOrigin(floor, 0, 1);
    EXPECT_TRUE(check().empty());
    world->clearFloorProperties();

    auto second = std::make_shared<worlds::World>(&session->main(), "", 3);
    session->main().addChild(second);
    EXPECT_TRUE(reports("2 worlds on the stage"));
    EXPECT_TRUE(reports("shown 2 times"));
    session->main().removeChild(second);

    worlds::Tower& middle = world->tower(1);
    // The loop adds the floor at index 1 over and over, so two floors must exist; it ends at
    // MAX_FLOORS + 1, the smallest height over the limit.
    ASSERT_GE(middle.size(), 2u);
    while (middle.size() <= static_cast<std::size_t>(worlds::World::MAX_FLOORS)) middle.add(middle[1]);
    EXPECT_TRUE(reports("above the most a tower holds"));
}

}  // namespace
