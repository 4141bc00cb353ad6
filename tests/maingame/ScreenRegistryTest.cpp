// The shell's screen registry: a slot per screen, and taking a screen down cuts that screen's
// own listeners (each screen class has its own removeAllEventListeners, none of them virtual),
// after its slot is already empty.
#include <gtest/gtest.h>

#include <memory>

#include "maingame/ScreenRegistry.h"
#include "runtime/Container.h"

namespace {

using maingame::ScreenId;

struct ProbeScreen : rt::Container {
    const maingame::ScreenRegistry* registry = nullptr;
    int detached = 0;
    bool upWhileDetached = true;
    void removeAllEventListeners() {
        ++detached;
        upWhileDetached = registry->isUp(ScreenId::Pause);
    }
};

TEST(ScreenRegistryTest, TakingAScreenEmptiesItsSlotThenCutsItsOwnListeners) {
    maingame::ScreenRegistry screens;
    auto probe = std::make_shared<ProbeScreen>();
    probe->registry = &screens;
    screens.put(ScreenId::Pause, probe);
    EXPECT_TRUE(screens.isUp(ScreenId::Pause));
    EXPECT_TRUE(screens.isAnyUp({ScreenId::Quit, ScreenId::Pause}));
    EXPECT_FALSE(screens.isUp(ScreenId::Quit));
    EXPECT_EQ(screens.get<ProbeScreen>(ScreenId::Pause), probe);

    EXPECT_EQ(screens.take(ScreenId::Pause), probe);
    EXPECT_EQ(probe->detached, 1);
    EXPECT_FALSE(probe->upWhileDetached);
    EXPECT_FALSE(screens.isUp(ScreenId::Pause));
    EXPECT_EQ(screens.take(ScreenId::Pause), nullptr) << "an empty slot hands back nothing and cuts nothing";
    EXPECT_EQ(probe->detached, 1);
}

}  // namespace
