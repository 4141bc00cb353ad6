#pragma once
// Fades of whole screens and scenes: alpha 0 → 1 or 1 → 0 over 24 ticks, quadratic ease-in,
// and the delegate is told when each one ends. The object is never hidden or removed here:
// what happens after a fade is the delegate's call.
//
// A delegate must outlive its fades or call forget(delegate) before it goes.
#include <list>
#include <memory>

#include "effects/EffectDelegate.h"
#include "effects/EffectObject.h"
#include "runtime/Signal.h"

namespace effects {

class Effect {
public:
    static constexpr int SPLASH_FADEIN_SPEED = 24;
    static constexpr int SPLASH_FADEOUT_SPEED = 24;

    static void checkInstance();
    static void fadeIn(const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate);
    static void fadeOut(const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate);

    // Fades of this delegate will end without telling it (it is going away).
    static void forget(EffectDelegate* delegate);
    static std::size_t runningEffects();
    static void resetForTests();

    // The records go first: an object they held may be a delegate that forgets its fades as
    // it goes.
    ~Effect();

private:
    Effect() = default;
    struct Running {
        std::shared_ptr<EffectObject> record;
        rt::Connection onEnd;
    };
    static void start(const char* type, const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate,
                      double from, double to, int ticks);
    void onTweenEnd(const rt::Tween* tween);

    std::list<Running> mEffectObjects;
    static std::unique_ptr<Effect> mInstance;
};

}  // namespace effects
