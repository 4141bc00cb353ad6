#pragma once
// The level selection: a page of ten little framed paintings of the worlds, the open ones with
// their record time, the locked ones behind a padlock, and the films seen so far to watch again.
#include <array>

#include "runtime/Button.h"
#include "titlescreen/SlidingPanel.h"

namespace titlescreen {

class MenuHost;
class ButtonLevelSelection;

class SymbolLevelSelection : public SlidingPanel {
public:
    static constexpr int WORLDS = 10;
    static constexpr int FILMS = 3;

    explicit SymbolLevelSelection(MenuHost* main);

    // Opens, labels and locks the buttons from the player's level and the level records.
    void updateButtons();
    void removeAllEventListeners() override;

    // "time: M'S\"", neither figure padded.
    static std::string timeText(int minutes, int seconds);

private:
    void onTouchButtonLevel(rt::DisplayObject* clicked);
    void onReturnClicked() override { onTouchButtonLevel(mButtonReturn.get()); }
    void onSlidOut() override;
    void listen(const std::shared_ptr<rt::Button>& button, rt::Connection& into);
    void setUsable(rt::DisplayObject* obj, bool usable);

    std::array<std::shared_ptr<ButtonLevelSelection>, WORLDS> mButtonLevel{};
    std::array<rt::DisplayObjectPtr, WORLDS> mButtonDisabled{};  // [0] unused: world 1 is never locked
    std::array<rt::ButtonPtr, FILMS> mButtonCutscene{};
    std::array<rt::Connection, WORLDS> mLevelClicks;
    std::array<rt::Connection, FILMS> mFilmClicks;
};

}  // namespace titlescreen
