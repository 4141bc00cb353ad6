// Faults the monkey found, each kept as the smallest run that shows it.
#include <gtest/gtest.h>

#include "bot/Autoplay.h"
#include "bot/Pointer.h"
#include "bot/Session.h"
#include "maingame/Main.h"

namespace {

using maingame::Main;

// The level selection's film button: the sanitized build stopped on the press (a call through
// a table of member pointers, misread by UBSan as out of bounds).
TEST(MonkeyFindings, TheOpeningFilmReplaysFromTheLevelSelection) {
    bot::Autoplay guide(bot::Skill::Expert, 108);
    bool leading = true;
    bot::Session s(108, TT_BUILD_DIR, [&](rt::Stage& stage) {
        auto events = guide.act(stage);
        if (!leading) events.clear();
        return events;
    });
    s.start(Main::STORY_START);
    Main& m = s.main();
    rt::Stage& stage = s.runtime().stage();
    std::optional<std::pair<double, double>> button;
    for (int i = 0; i < 4000 && !button; ++i) {
        s.tick();
        if (!m.isLevelSelectionUp()) continue;
        leading = false;  // the panel is up: from here on only the film button is pressed
        for (rt::DisplayObject* o : bot::findByName(stage, "mButtonCutscene01"))
            if (!button) button = bot::pressPoint(stage, *o);
    }
    ASSERT_TRUE(button) << "the level selection showed its opening film button";
    stage.pointerDown(button->first, button->second);
    stage.pointerUp(button->first, button->second);
    s.tick();
    EXPECT_FALSE(m.isLevelSelectionUp());
    EXPECT_FALSE(m.isMainMenuUp());
}

}  // namespace
