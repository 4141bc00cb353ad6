// Every word of every drawing, in every language the game speaks, fits where it stands: each
// drawing of the catalogue (screens, cards, the manual's pages, the films' captions and credits)
// is drawn frame by frame, and every text it sets says how wide it ran against its box. A text
// fails when it is wider than its box, was shrunk past what still reads well (it wants shorter
// words), or inks outside the drawing that holds it (where it would be cut off). The text fields
// the game fills in (the HUD's words, the language stamp) are tried with their longest figures.
#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "art/Registry.h"
#include "player/Languages.h"
#include "runtime/Clip.h"
#include "runtime/DesktopLanguage.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/TextField.h"
#include "runtime/TextFit.h"
#include "runtime/Translate.h"

namespace {

// Below this a text no longer reads as the same face as its neighbours: reword it instead.
constexpr double SMALLEST_SCALE = 0.75;
// Ink may run this far past a drawing's box (a glow, the wobble of hand lettering).
constexpr double EDGE = 2.0;

struct Seen {
    std::string where;  // symbol and frame
    rt::TextFit fit;
};

std::vector<std::string> spokenCodes() {
    std::vector<std::string> codes;
    for (const player::Language& l : player::languages()) codes.push_back(l.code);
    return codes;
}

// Draws frame `frame` of `def` with the watcher on, on a surface too small to hold pixels: only
// the layout counts.
void drawWatched(const rt::SymbolDef& def, int frame, const std::string& where, std::vector<Seen>& seen) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    rt::watchTextFit([&](const rt::TextFit& f) { seen.push_back({where, f}); });
    def.draw(cr, def.drawFrame ? def.drawFrame(frame) : frame);
    rt::watchTextFit({});
    cairo_destroy(cr);
    cairo_surface_destroy(s);
}

// Sets `text` in `field` at its place in the drawing and returns what the watcher saw.
std::vector<rt::TextFit> setIn(rt::TextField& field, const std::string& text) {
    std::vector<rt::TextFit> fits;
    field.setText(text);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, field.x, field.y);
    rt::watchTextFit([&](const rt::TextFit& f) { fits.push_back(f); });
    field.paintContent(cr);
    rt::watchTextFit({});
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    return fits;
}

// The text fields the game writes into, with the longest words it writes there. The HUD's
// figures grow long in any language and shrink to fit their narrow margins (a survival score of
// six figures does in English): there a translation may shrink them only a little more than the
// English does.
void fillFields(const rt::SymbolDef& def, std::vector<std::pair<rt::Rect, std::vector<Seen>>>& fields) {
    auto clip = rt::SymbolCatalog::create(def.name);
    auto* holder = dynamic_cast<rt::Container*>(clip.get());
    if (!holder) return;
    for (const auto& child : holder->children()) {
        auto* field = dynamic_cast<rt::TextField*>(child.get());
        if (!field) continue;
        const std::string where = def.name + "." + field->name, first = field->text();
        // A field is drawn on its own: its words are cut off at the edge of its box.
        fields.push_back({{field->x, field->y, field->contentBounds().w, field->contentBounds().h}, {}});
        std::vector<Seen>& seen = fields.back().second;
        std::vector<std::pair<std::string, std::string>> figures;  // the English pattern, its figures
        if (field->name == "mTextBestScore") figures = {{"Best: %s", "999999"}};
        if (field->name == "mTextObjective") figures = {{"%d left", "99"}};
        for (const auto& [english, value] : figures) {
            const double englishScale = setIn(*field, rt::fillIn(english, {value})).at(0).scale;
            for (rt::TextFit f : setIn(*field, rt::fillIn(rt::tr(english), {value}))) {
                // Measured against the English: a scale under SMALLEST_SCALE of it fails.
                f.scale = std::min(1.0, f.scale / englishScale);
                f.natural = std::min(f.natural, f.room);
                seen.push_back({where, f});
            }
        }
        std::vector<std::string> texts = {first};
        if (field->name == "mTextTime") texts.push_back(rt::fillIn(rt::tr("time: %s'%s\""), {"59", "59"}));
        if (field->name == "mTextLanguage")
            for (const player::Language& l : player::languages()) texts.push_back(l.name);
        for (const std::string& t : texts)
            if (!t.empty())
                for (const rt::TextFit& f : setIn(*field, t)) seen.push_back({where, f});
    }
}

std::vector<std::string> problems(const rt::Rect& b, const std::vector<Seen>& seen) {
    std::vector<std::string> out;
    for (const Seen& s : seen) {
        const rt::TextFit& f = s.fit;
        std::ostringstream why;
        if (f.room > 0 && f.natural > f.room * 1.001 && f.scale > 0.999)
            why << "is " << f.natural << " wide in a box of " << f.room;
        else if (f.scale < SMALLEST_SCALE)
            why << "had to shrink to " << f.scale << " of its size (" << f.natural << " in " << f.room << "): reword it";
        else if (f.inkDevice.x < b.x - EDGE || f.inkDevice.y < b.y - EDGE ||
                 f.inkDevice.x + f.inkDevice.w > b.x + b.w + EDGE || f.inkDevice.y + f.inkDevice.h > b.y + b.h + EDGE)
            why << "inks (" << f.inkDevice.x << ", " << f.inkDevice.y << ", " << f.inkDevice.w << " x " << f.inkDevice.h
                << ") outside its drawing (" << b.x << ", " << b.y << ", " << b.w << " x " << b.h << ")";
        else
            continue;
        out.push_back(s.where + ": \"" + f.text + "\" " + why.str());
    }
    return out;
}

class TextFitTest : public ::testing::TestWithParam<std::string> {
protected:
    static void SetUpTestSuite() { art::registerAll(); }
    void TearDown() override { rt::loadLanguage(localeDir(), "tobo-towers", "en"); }
    static std::string localeDir() { return std::string(TT_BUILD_DIR) + "/locale"; }
};

TEST_P(TextFitTest, EveryTextFitsItsBoxOnEveryDrawing) {
    ASSERT_TRUE(rt::loadLanguage(localeDir(), "tobo-towers", GetParam()));
    std::vector<std::string> all;
    int texts = 0;
    for (const std::string& name : rt::SymbolCatalog::names()) {
        const rt::SymbolDef* def = rt::SymbolCatalog::find(name);
        if (!def) continue;
        std::vector<Seen> seen;
        if (def->draw) {
            // A drawing's words stand still or move with it: they change with the frame only in
            // drawings of few frames (a lettered title shimmers), so long films are tried at
            // their first frame and every tenth.
            for (int f = 1; f <= def->frames; f += def->frames > 12 ? 10 : 1)
                drawWatched(*def, f, name + "#" + std::to_string(f), seen);
        }
        std::vector<std::pair<rt::Rect, std::vector<Seen>>> fields;
        fillFields(*def, fields);
        texts += static_cast<int>(seen.size());
        for (std::string& p : problems(def->bounds, seen)) all.push_back(std::move(p));
        for (const auto& [box, fieldSeen] : fields) {
            texts += static_cast<int>(fieldSeen.size());
            for (std::string& p : problems(box, fieldSeen)) all.push_back(std::move(p));
        }
    }
    EXPECT_GT(texts, 200) << "the drawings report their texts";
    std::ostringstream list;
    for (const std::string& p : all) list << "\n  " << p;
    EXPECT_TRUE(all.empty()) << all.size() << " texts do not fit in " << GetParam() << ":" << list.str();
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, TextFitTest, ::testing::ValuesIn(spokenCodes()),
                         [](const ::testing::TestParamInfo<std::string>& p) { return p.param; });

// The watcher catches a fault it is meant to: a word set with no room to shrink into a box too
// narrow, and a word inked past its drawing.
TEST(TextFitWatcherTest, ReportsAWordWiderThanItsBoxAndInkOutsideTheDrawing) {
    rt::SymbolDef def;
    def.name = "Narrow";
    def.bounds = {0, 0, 40, 20};
    def.draw = [](cairo_t* cr, int) {
        rt::TextField field(40, 20);
        field.setText("a word far too long for its box");
        field.paintContent(cr);
    };
    std::vector<Seen> seen;
    drawWatched(def, 1, "Narrow#1", seen);
    ASSERT_EQ(seen.size(), 1u);
    auto found = problems(def.bounds, seen);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("wide in a box of 40"), std::string::npos) << found[0];

    def.draw = [](cairo_t* cr, int) {
        rt::TextStyle fitted;
        fitted.shrinkToFit = true;
        rt::TextField field(40, 20, fitted);
        field.setText("ok");
        cairo_translate(cr, 30, 0);  // its box runs past the drawing's right edge
        field.paintContent(cr);
    };
    seen.clear();
    drawWatched(def, 1, "Narrow#1", seen);
    found = problems(def.bounds, seen);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NE(found[0].find("outside its drawing"), std::string::npos) << found[0];
}

}  // namespace
