#pragma once
// The screens the shell has up, one slot per ScreenId; an empty slot is a screen that is not up.
// The registry only keeps them: putting them on the display and taking them off is the shell's.
#include <array>
#include <cassert>
#include <initializer_list>
#include <memory>

#include "maingame/ScreenId.h"
#include "runtime/DisplayObject.h"

namespace maingame {

class ScreenRegistry {
public:
    bool isUp(ScreenId id) const { return slot(id).screen != nullptr; }
    bool isAnyUp(std::initializer_list<ScreenId> ids) const {
        for (ScreenId id : ids)
            if (isUp(id)) return true;
        return false;
    }
    const rt::DisplayObjectPtr& get(ScreenId id) const { return slot(id).screen; }
    // The screen as the class its show… operation made it; null while it is not up.
    template <class Screen>
    std::shared_ptr<Screen> get(ScreenId id) const {
        assert(!isUp(id) || dynamic_cast<Screen*>(get(id).get()));
        return std::static_pointer_cast<Screen>(get(id));
    }

    template <class Screen>
    void put(ScreenId id, std::shared_ptr<Screen> screen) {
        Slot& s = slot(id);
        s.screen = std::move(screen);
        s.detach = [](rt::DisplayObject& o) { static_cast<Screen&>(o).removeAllEventListeners(); };
    }
    // Empties the slot, then cuts the listeners of the screen that stood in it and hands it back
    // (null if none): the caller takes it off the display.
    rt::DisplayObjectPtr take(ScreenId id) {
        Slot& s = slot(id);
        rt::DisplayObjectPtr screen = std::move(s.screen);
        s.screen.reset();
        if (screen) s.detach(*screen);
        return screen;
    }

private:
    struct Slot {
        rt::DisplayObjectPtr screen;
        void (*detach)(rt::DisplayObject&) = nullptr;  // the screen's own removeAllEventListeners
    };
    const Slot& slot(ScreenId id) const { return mSlots[static_cast<int>(id)]; }
    Slot& slot(ScreenId id) { return mSlots[static_cast<int>(id)]; }

    std::array<Slot, SCREEN_COUNT> mSlots{};
};

}  // namespace maingame
