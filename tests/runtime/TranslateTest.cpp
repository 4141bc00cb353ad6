// The message catalogue: a compiled .mo is read in either byte order and a broken one is refused
// whole; a missing translation reads as the English; a translated pattern fills in its blanks
// and never reads past its values; the desktop's language is read the way gettext reads it.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "runtime/DesktopLanguage.h"
#include "runtime/MessageCatalogue.h"
#include "runtime/Translate.h"

namespace {

// A .mo file of the given messages (English -> translation), as msgfmt lays it out, with the
// header entry first.
std::string moFile(const std::map<std::string, std::string>& messages, bool bigEndian = false) {
    std::vector<std::pair<std::string, std::string>> all = {{"", "Content-Type: text/plain; charset=UTF-8\n"}};
    for (const auto& m : messages) all.push_back(m);
    const std::uint32_t n = static_cast<std::uint32_t>(all.size());
    std::string out;
    auto word = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (bigEndian ? 24 - 8 * i : 8 * i)) & 255);
    };
    const std::uint32_t originals = 28, translations = originals + 8 * n;
    std::uint32_t at = translations + 8 * n;
    word(0x950412de);
    word(0);
    word(n);
    word(originals);
    word(translations);
    word(0);
    word(0);
    std::string strings;
    for (int pass = 0; pass < 2; ++pass)
        for (const auto& [en, tr] : all) {
            const std::string& s = pass == 0 ? en : tr;
            word(static_cast<std::uint32_t>(s.size()));
            word(at + static_cast<std::uint32_t>(strings.size()));
            strings += s;
            strings += '\0';
        }
    return out + strings;
}

TEST(MessageCatalogueTest, ReadsEitherByteOrderAndSkipsTheHeader) {
    for (bool big : {false, true}) {
        std::string why;
        auto cat = rt::MessageCatalogue::parse(moFile({{"Play", "Jouer"}, {"Quit", "Quitter"}}, big), &why);
        ASSERT_TRUE(cat) << why;
        EXPECT_EQ(cat->size(), 2u) << "the header is no message";
        ASSERT_TRUE(cat->find("Play"));
        EXPECT_EQ(*cat->find("Play"), "Jouer");
        EXPECT_EQ(cat->find("Retry"), nullptr);
        EXPECT_EQ(cat->find(""), nullptr);
    }
}

TEST(MessageCatalogueTest, RefusesABrokenFileWhole) {
    const std::string good = moFile({{"Play", "Jouer"}});
    std::string pointsOut = good;
    pointsOut[28 + 8 + 4] = static_cast<char>(0xF0);  // the second original's offset, far past the end
    pointsOut[28 + 8 + 7] = 0x7F;
    std::string countsTooMany = good;
    countsTooMany[8] = static_cast<char>(0xFF);
    countsTooMany[11] = 0x0F;
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "is not a message catalogue"},
        {"hello world, no catalogue", "is not a message catalogue"},
        {good.substr(0, 10), "is cut short"},
        {good.substr(0, good.size() - 8), "points outside itself"},
        {pointsOut, "points outside itself"},
        {countsTooMany, "counts more messages than it holds"},
    };
    for (const auto& [bytes, reason] : cases) {
        std::string why;
        EXPECT_FALSE(rt::MessageCatalogue::parse(bytes, &why)) << reason;
        EXPECT_EQ(why, reason);
    }
}

TEST(TranslateTest, SpeaksTheCatalogueInUseAndEnglishWhereItHasNoWord) {
    const auto before = rt::wordsEdition();
    rt::useCatalogue("fr", *rt::MessageCatalogue::parse(moFile({{"Play", "Jouer"}})));
    EXPECT_NE(rt::wordsEdition(), before) << "whatever keeps drawn words must draw them again";
    EXPECT_EQ(rt::catalogueLanguage(), "fr");
    EXPECT_EQ(rt::tr("Play"), "Jouer");
    EXPECT_EQ(rt::tr("Retry"), "Retry");
    rt::useCatalogue("en", {});
    EXPECT_EQ(rt::tr("Play"), "Play");
}

TEST(TranslateTest, FillInPutsValuesInTheirBlanksAndNothingElse) {
    struct Case {
        const char* pattern;
        std::vector<std::string_view> values;
        const char* expected;
    };
    const Case cases[] = {
        {"%d left", {"3"}, "3 left"},
        {"Best: %s", {"120"}, "Best: 120"},
        {"%2$s, %1$s", {"one", "two"}, "two, one"},
        {"100%% %s", {"sure"}, "100% sure"},
        {"%s and %s", {"a"}, "a and %s"},      // a blank with no value is kept as it stands
        {"%x %n %0$s %3$d", {"a"}, "%x %n %0$s %3$d"},  // no other conversion reads anything
        {"ends with %", {}, "ends with %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rt::fillIn(c.pattern, c.values), c.expected) << c.pattern;
}

TEST(DesktopLanguageTest, ReadsTheDesktopTheWayGettextDoes) {
    const std::vector<std::string> spoken = {"en", "fr", "de", "pt_BR", "ru"};
    struct Case {
        std::map<std::string, std::string> env;
        const char* expected;
    };
    const Case cases[] = {
        {{}, "en"},
        {{{"LANG", "fr_FR.UTF-8"}}, "fr"},
        {{{"LANG", "de_AT.UTF-8@euro"}}, "de"},
        {{{"LANG", "fr_FR.UTF-8"}, {"LC_MESSAGES", "ru_RU.UTF-8"}}, "ru"},
        {{{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LC_ALL", "de_DE.UTF-8"}}, "de"},
        {{{"LANG", "en_GB.UTF-8"}, {"LANGUAGE", "ja:pt_PT:fr"}}, "pt_BR"},  // the first we speak
        {{{"LANG", "pt_BR.UTF-8"}}, "pt_BR"},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "fr"}}, "en"},   // under C, LANGUAGE is not read
        {{{"LC_ALL", "POSIX"}, {"LANG", "fr_FR.UTF-8"}}, "en"},
        {{{"LANG", "ja_JP.UTF-8"}}, "en"},
        {{{"LANG", "nl_NL.UTF-8"}, {"LANGUAGE", ":"}}, "en"},
    };
    for (const Case& c : cases) {
        const auto& env = c.env;
        auto lookup = [&env](const char* name) -> const char* {
            auto it = env.find(name);
            return it == env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : env) shown += k + "=" + v + " ";
        EXPECT_EQ(rt::desktopLanguage(spoken, lookup), c.expected) << shown;
    }
}

}  // namespace
