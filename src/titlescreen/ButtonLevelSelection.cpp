/*
 * Dresses one button of the world choice: the constructor hides the time, the stars and the
 * paintings, and the setters then show what applies. setTextLevel writes the number, keeps it in
 * mLevel and hands it to setBackground, which reveals the matching painting. Nothing here hides a
 * painting again, so a button should be given its world only once.
 */
#include "titlescreen/ButtonLevelSelection.h"

#include <cstdlib>

#include "runtime/Log.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/TextField.h"

namespace titlescreen {
namespace {
constexpr const char* CLASS = "ButtonLevelSelection";
constexpr const char* NO_TEXT = "Textfield was not created. You should create a new one.";
// The seven paintings there are, by world: worlds 5, 6 and 7 are painted as world 4.
constexpr const char* PICTURES[] = {nullptr,          "mButtonLevel01", "mButtonLevel02", "mButtonLevel03",
                                    "mButtonLevel04", "mButtonLevel04", "mButtonLevel04", "mButtonLevel04",
                                    "mButtonLevel08", "mButtonLevel09", "mButtonLevel10"};
// Each painting once, for the constructor to hide. A new name in PICTURES must be added here too,
// or it is not hidden at the start.
constexpr const char* ALL_PICTURES[] = {"mButtonLevel01", "mButtonLevel02", "mButtonLevel03", "mButtonLevel04",
                                        "mButtonLevel08", "mButtonLevel09", "mButtonLevel10"};
}  // namespace

ButtonLevelSelection::ButtonLevelSelection() : rt::Button("ButtonLevelSelection") {
    if (auto t = getChildByName("mTextTime")) t->visible = false;
    for (const char* star : {"mSymbolStar01", "mSymbolStar02", "mSymbolStar03"})
        if (auto s = getChildByName(star)) s->visible = false;
    for (const char* picture : ALL_PICTURES)
        if (auto p = getChildByName(picture)) p->visible = false;
}

void ButtonLevelSelection::setTextLevel(const std::string& text) {
    auto field = child<rt::TextField>("mTextLevel");
    if (!field) {
        rt::Log::debug(CLASS, NO_TEXT);
        return;
    }
    field->setText(text);
    // Cut toward zero and wrapped to 32 bits, as every figure read from text.
    mLevel = static_cast<int>(static_cast<unsigned>(std::strtoll(text.c_str(), nullptr, 10)));
    // Text that does not start with a number reads as 0, which setBackground ignores: the text is
    // set, but no painting appears.
    setBackground(mLevel);
}

void ButtonLevelSelection::setBackground(int level) {
    // Keeps the index inside PICTURES, whose entries run from 0 to 10. Entry 0 is null, so level
    // 0, the default argument, has to stop here as well; level 6 passes and picks mButtonLevel04.
    if (level < 1 || level > 10) return;
    if (auto p = getChildByName(PICTURES[level])) p->visible = true;
}

void ButtonLevelSelection::setTextTime(const std::string& text) {
    auto field = child<rt::TextField>("mTextTime");
    if (!field) {
        rt::Log::debug(CLASS, NO_TEXT);
        return;
    }
    field->visible = true;
    field->setText(text);
}

namespace {
// Initialising this constant is what registers the class; the value true only gives it something
// to hold.
const bool registered = [] {
    rt::SymbolCatalog::registerClass("ButtonLevelSelection", [] { return std::make_shared<ButtonLevelSelection>(); });
    return true;
}();
}  // namespace

}  // namespace titlescreen
