// The display opens with an empty compose table, unless the player named a compose file.
#include "runtime/sdl/ComposeTable.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Puts XCOMPOSEFILE back as the test found it.
struct SavedComposeFile {
    std::optional<std::string> value;
    SavedComposeFile() {
        if (const char* v = std::getenv("XCOMPOSEFILE")) value = v;
    }
    ~SavedComposeFile() {
        if (value) setenv("XCOMPOSEFILE", value->c_str(), 1);
        else unsetenv("XCOMPOSEFILE");
    }
};

TEST(ComposeTableTest, AnEmptyTableUnlessThePlayerNamedOne) {
    SavedComposeFile saved;
    struct Case {
        const char* what;
        const char* before;  // nullptr: not set
        const char* after;
    } cases[] = {
        {"nothing named: the empty table", nullptr, "/dev/null"},
        {"the player's own file is kept", "/home/player/.XCompose-greek", "/home/player/.XCompose-greek"},
        {"an empty value is the player's too", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.before) setenv("XCOMPOSEFILE", c.before, 1);
        else unsetenv("XCOMPOSEFILE");
        rt::skipComposeTable();
        const char* now = std::getenv("XCOMPOSEFILE");
        ASSERT_NE(now, nullptr);
        EXPECT_STREQ(now, c.after);
    }
}

}  // namespace
