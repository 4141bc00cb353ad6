// The built-in player at the controls of the whole game: on a fixed seed the expert wins every
// world from 1 to 10 within ten minutes of play, pressing floors on the stage as a mouse does;
// and its run, recorded, replays to the very same world.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "app/AutoplayHook.h"
#include "audio/AudioBackend.h"
#include "bot/Session.h"
#include "bot/Trial.h"
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "runtime/headless/HeadlessLoop.h"
#include "sound/SoundManager.h"
#include "support/GameFixture.h"
#include "worlds/SymbolScore.h"
#include "worlds/TowerPiece.h"
#include "worlds/World.h"

namespace {

class ExpertWins : public ::testing::TestWithParam<int> {};

TEST_P(ExpertWins, WorldWithinTenMinutes) {
    bot::TrialSetup setup;
    setup.world = GetParam();
    setup.seed = 1;
    setup.skill = bot::Skill::Expert;
    setup.tickLimit = 10 * 60 * 24 + 24 * 10;  // ten minutes of play, and the fade-in before it
    setup.assetDir = TT_BUILD_DIR;
    bot::TrialResult r = bot::runTrial(setup);
    ASSERT_TRUE(r.error.empty()) << r.error;
    EXPECT_TRUE(r.won) << "world " << setup.world << ": " << r.destroyed << " floors destroyed in " << r.ticks
                       << " ticks, " << (r.lost ? "lost" : "unfinished");
    EXPECT_LE(r.seconds, 600);
    EXPECT_GT(r.swaps, 0);
    EXPECT_GT(r.points, 0);
}

INSTANTIATE_TEST_SUITE_P(Worlds, ExpertWins, ::testing::Range(1, 11), ::testing::PrintToStringParamName());

using testing_support::GameFixture;

// What a world looks like at the end of a run: enough to tell two runs apart.
struct Snapshot {
    int destroyed = 0, swaps = 0, score = 0;
    std::vector<std::vector<int>> towers;
    bool operator==(const Snapshot&) const = default;
};

class AutoplayRecord : public GameFixture {
protected:
    Snapshot run(rt::LoopConfig& cfg, bool autoplay) {
        audio::shutdown();
        runtime.reset();  // the runtime before this one stops being current first
        runtime = std::make_unique<rt::Runtime>(7, TT_BUILD_DIR);
        // Each run a new player: the first run's explanations of special floors, seen once per
        // player, must stop the replay too.
        std::filesystem::remove(std::filesystem::path(dataDir()) / "Brannoway.json");
        app::AutoplayHook hook;
        if (autoplay) hook = app::attachAutoplay(*runtime, cfg, bot::Skill::Expert, 7);
        audio::installHeadless(*runtime);
        effects::Effect::resetForTests();
        sound::SoundManager::resetForTests();
        auto main = std::make_shared<maingame::Main>(3);
        runtime->stage().addChild(main);
        EXPECT_EQ(rt::runHeadless(*runtime, cfg), 0);
        Snapshot s;
        auto world = main->getCurrentWorld();
        if (!world) return s;
        s.destroyed = world->objective().destroyedFloors();
        s.swaps = world->getSwapsMade();
        if (world->symbolScore()) s.score = world->symbolScore()->getScore();
        for (int t = 0; t < 3; ++t) {
            s.towers.emplace_back();
            for (const auto& p : world->tower(t)) s.towers.back().push_back(p->getFloorType());
        }
        runtime->stage().removeAllChildren();
        return s;
    }
};

TEST_F(AutoplayRecord, ARecordedRunReplaysToTheSameWorld) {
    const std::string file = dataDir() + "/autoplay.rec";
    rt::LoopConfig recording;
    recording.maxTicks = 1500;
    recording.record = std::make_unique<rt::InputRecorder>(file);
    Snapshot played = run(recording, true);
    recording.record.reset();
    ASSERT_GT(played.swaps, 5) << "the player swapped floors";

    std::string error;
    rt::LoopConfig replaying;
    replaying.maxTicks = 1500;
    replaying.replay = rt::InputScript::load(file, error);
    ASSERT_TRUE(replaying.replay) << error;
    EXPECT_FALSE(replaying.replay->events().empty());
    Snapshot replayed = run(replaying, false);
    EXPECT_EQ(replayed, played) << played.destroyed << " floors and " << played.swaps << " swaps played, "
                                << replayed.destroyed << " and " << replayed.swaps << " replayed";
}

}  // namespace

namespace {

// Runs ticks until the condition holds; false if it never did within the limit.
bool runUntil(bot::Session& s, int limit, const std::function<bool()>& done) {
    for (int i = 0; i < limit; ++i) {
        s.tick();
        if (done()) return true;
    }
    return false;
}

bool playing(maingame::Main& m, int world) {
    auto w = m.getCurrentWorld();
    return w && w->getWorldOrder() == world && m.getState() == maingame::Main::STATE_STAGE_FLOW;
}

TEST(AutoplayScreens, StartsAWorldFromTheTitleAndGoesOnToTheNext) {
    bot::Autoplay player(bot::Skill::Expert, 5);
    bot::Session s(5, TT_BUILD_DIR, [&](rt::Stage& stage) { return player.act(stage); });
    s.start(maingame::Main::STORY_START);
    maingame::Main& m = s.main();
    bool titleSeen = false;
    ASSERT_TRUE(runUntil(s, 6000, [&] {
        titleSeen = titleSeen || m.isTitleUp() || m.isMainMenuUp();
        return playing(m, 1);
    })) << "the splash, the title and the menus lead into world 1";
    EXPECT_TRUE(titleSeen);
    bool victorySeen = false;
    ASSERT_TRUE(runUntil(s, 14400, [&] {
        victorySeen = victorySeen || m.isVictoryUp();
        return playing(m, 2);
    })) << "world 1 won, and the victory screen's way on taken";
    EXPECT_TRUE(victorySeen);
}

TEST(AutoplayScreens, RetriesALostWorld) {
    // Hands off the towers: the player only answers the screens, so the world fills up.
    bot::Autoplay player(bot::Skill::Expert, 6);
    maingame::Main* main = nullptr;
    bot::Session s(6, TT_BUILD_DIR, [&](rt::Stage& stage) {
        auto events = player.act(stage);
        if (main && main->getState() == maingame::Main::STATE_STAGE_FLOW) events.clear();
        return events;
    });
    s.start(1);
    main = &s.main();
    ASSERT_TRUE(runUntil(s, 30000, [&] { return main->isGameOverUp(); }));
    std::weak_ptr<worlds::World> lostWorld = main->getCurrentWorld();
    ASSERT_TRUE(runUntil(s, 2000, [&] { return lostWorld.expired() && playing(*main, 1); }))
        << "the game-over screen's retry starts world 1 again";
    EXPECT_FALSE(main->isGameOverUp());
}

}  // namespace
