// The fog card: the first world with fog a player enters opens on what fog does, once per player,
// saved in the player's record so that it stays seen after a restart.
#include <memory>
#include <optional>

#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "support/GameFixture.h"
#include "worlds/World.h"

using maingame::Main;

namespace {

class FogCardTest : public testing_support::GameFixture {
protected:
    // The game as a player starts it (the story, not a world named on the command line), with
    // the splash out of the way.
    std::shared_ptr<Main> startAsPlayer() {
        useAssetDir(TT_SOURCE_DIR "/assets");
        auto m = std::make_shared<Main>(Main::STORY_START);
        runtime->stage().addChild(m);
        m->showSplashScreen(false);
        metEverySpecialFloor(*m);
        return m;
    }
    // So that only the card looked for can stop the world.
    static void metEverySpecialFloor(Main& m) {
        m.getPlayerInfo().setAnnoucementBomb(true);
        m.getPlayerInfo().setAnnoucementWall(true);
        m.getPlayerInfo().setAnnoucementScaffold(true);
    }
    // Enters a world and ticks until its fade-in has ended.
    void enter(Main& m, int world) {
        m.destroyWorld();
        m.enterGameLevel(world);
        for (int i = 0; i < 200; ++i) {
            ticks(1);
            if (m.getCurrentWorld() && m.getState() != Main::STATE_STAGE_LOAD && !m.isFadingIntoWorld()) return;
        }
        ADD_FAILURE() << "world " << world << " never opened";
    }
    void gotIt(Main& m) {
        auto card = std::dynamic_pointer_cast<rt::Container>(m.getChildByName("AnnoucementFog"));
        ASSERT_TRUE(card);
        auto b = card->getChildByName("mButtonConfirm");
        ASSERT_TRUE(b);
        rt::Rect r = b->localBounds();
        double x = r.x + r.w / 2, y = r.y + r.h / 2;
        b->globalTransform().apply(x, y);
        runtime->stage().pointerDown(x, y);
        runtime->stage().pointerUp(x, y);
    }
    static std::optional<bool> storedFlag() { return rt::LocalStore::open("Brannoway")->getBool("AnnoucementFog"); }
};

// Which entries show the card, by what the record holds before the game starts.
TEST_F(FogCardTest, ShownOnlyOnAFirstEntryToAWorldWithFog) {
    struct Case {
        const char* name;
        int savedLevel;                  // 0: a new player, no record
        std::optional<bool> savedFlag;   // absent: a record from before the card
        bool asPlayer;                   // false: the world named on the command line
        int world;
        bool shown;
    };
    const Case cases[] = {
        {"a new player in a clear world", 0, std::nullopt, true, 7, false},
        {"a new player's first fog", 0, std::nullopt, true, 8, true},
        {"an old record past the fog, without the key", 11, std::nullopt, true, 11, true},
        {"a record that says seen", 9, true, true, 9, false},
        {"a record that says not seen", 9, false, true, 10, true},
        {"a world tried from the command line", 0, std::nullopt, false, 8, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        if (c.savedLevel) {
            auto store = rt::LocalStore::open("Brannoway");
            store->setInt("Level", c.savedLevel);
            store->setBool("AnnoucementGoal", true);
            if (c.savedFlag) store->setBool("AnnoucementFog", *c.savedFlag);
            store->flush();
        }
        std::shared_ptr<Main> m;
        if (c.asPlayer) {
            m = startAsPlayer();
            enter(*m, c.world);
        } else {
            useAssetDir(TT_SOURCE_DIR "/assets");
            m = std::make_shared<Main>(c.world);
            runtime->stage().addChild(m);
            metEverySpecialFloor(*m);
            for (int i = 0; i < 60; ++i) ticks(1);
        }
        EXPECT_EQ(m->isAnnouncementFogUp(), c.shown);
        EXPECT_EQ(m->getState(), c.shown ? Main::STATE_STAGE_SELECT : Main::STATE_STAGE_FLOW);
        EXPECT_EQ(m->getPlayerInfo().getAnnoucementFog(), c.shown || c.savedFlag.value_or(false));
        if (c.shown) {
            EXPECT_EQ(storedFlag(), true) << "seen is saved at once";
        }
        runtime->stage().removeAllChildren();
    }
}

// The card holds the world until "Got it", is not shown in the next world with fog, nor after a
// restart; the rest of the record is kept.
TEST_F(FogCardTest, OnceSeenItStaysSeenAcrossWorldsAndRestarts) {
    {
        auto store = rt::LocalStore::open("Brannoway");
        store->setInt("Level", 9);
        store->setBool("AnnoucementGoal", true);
        store->setBool("AnnoucementBomb", true);
        store->setIntArray("LevelPoints", {100, 200, 300, 400, 500, 600, 700, 800});
        store->flush();
    }
    auto m = startAsPlayer();
    enter(*m, 8);
    ASSERT_TRUE(m->isAnnouncementFogUp());
    ticks(30);
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_SELECT) << "the world waits for the player";
    gotIt(*m);
    EXPECT_FALSE(m->isAnnouncementFogUp());
    EXPECT_EQ(m->getState(), Main::STATE_STAGE_FLOW);

    enter(*m, 9);
    EXPECT_FALSE(m->isAnnouncementFogUp());
    runtime->stage().removeAllChildren();
    m.reset();

    auto again = startAsPlayer();
    EXPECT_TRUE(again->getPlayerInfo().getAnnoucementFog());
    enter(*again, 10);
    EXPECT_FALSE(again->isAnnouncementFogUp());
    EXPECT_EQ(again->getState(), Main::STATE_STAGE_FLOW);
    auto store = rt::LocalStore::open("Brannoway");
    EXPECT_EQ(store->getInt("Level"), 9);
    EXPECT_EQ(store->getBool("AnnoucementBomb"), true);
    EXPECT_EQ((*store->getIntArray("LevelPoints"))[7], 800);
}

}  // namespace
