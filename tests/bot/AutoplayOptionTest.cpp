// --autoplay on the command line: the expert by default, a skill by name, anything else refused.
#include <gtest/gtest.h>

#include "app/Options.h"

namespace {

TEST(AutoplayOption, NamesASkillOrIsRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string skill;  // empty: no autoplay
        bool error;
    };
    const std::vector<Case> cases = {
        {{}, "", false},
        {{"--autoplay"}, "expert", false},
        {{"--autoplay=casual"}, "casual", false},
        {{"--autoplay=expert", "--world", "3"}, "expert", false},
        {{"--autoplay=pro"}, "", true},
        {{"--autoplay="}, "", true},
    };
    for (const Case& c : cases) {
        app::ParseResult r = app::parseOptions(c.args);
        EXPECT_EQ(!r.error.empty(), c.error) << (c.args.empty() ? "" : c.args[0]) << ": " << r.error;
        if (!c.error) {
            EXPECT_EQ(r.options.autoplay, c.skill);
        }
    }
}

}  // namespace
