/*
 * Starts alpha tweens and tells a delegate when each ends. One shared instance, made on first use,
 * holds a record per running fade; the tween's finished signal leads back to that record, which is
 * dropped before the delegate is called.
 */
#include "effects/Effect.h"

#include "runtime/Runtime.h"

namespace effects {

std::unique_ptr<Effect> Effect::mInstance;

void Effect::checkInstance() {
    if (!mInstance) mInstance.reset(new Effect());
}

void Effect::fadeIn(const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate) {
    start("fadein", obj, delegate, 0, 1, SPLASH_FADEIN_SPEED);
}

void Effect::fadeOut(const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate) {
    start("fadeout", obj, delegate, 1, 0, SPLASH_FADEOUT_SPEED);
}

void Effect::start(const char* type, const std::shared_ptr<rt::DisplayObject>& obj, EffectDelegate* delegate,
                   double from, double to, int ticks) {
    if (!obj || !delegate) return;
    checkInstance();
    auto tween = rt::stage().tween(obj, rt::TweenProperty::Alpha, rt::Ease::QuadIn, from, to, ticks);
    Running r;
    r.record = std::make_shared<EffectObject>(type, obj, delegate, tween);
    // The handler keeps a bare pointer, used only for comparison, so the tween doesn't own itself
    // through its own signal.
    const rt::Tween* key = tween.get();
    r.onEnd = tween->finished.connect([key] {
        if (mInstance) mInstance->onTweenEnd(key);
    });
    mInstance->mEffectObjects.push_back(std::move(r));
}

void Effect::onTweenEnd(const rt::Tween* tween) {
    for (auto it = mEffectObjects.begin(); it != mEffectObjects.end(); ++it) {
        if (it->record->mTween.get() != tween) continue;
        // This copy keeps the record alive past the erase. Erasing first lets the delegate start
        // or forget fades from its callback without disturbing this loop.
        std::shared_ptr<EffectObject> record = it->record;
        mEffectObjects.erase(it);  // also detaches the end handler
        if (record->mDelegate) record->mDelegate->onEffectFinish(*record);
        return;
    }
}

void Effect::forget(EffectDelegate* delegate) {
    if (!mInstance) return;
    // The fade itself runs on; only its report is dropped.
    for (auto& r : mInstance->mEffectObjects)
        if (r.record->mDelegate == delegate) r.record->mDelegate = nullptr;
}

std::size_t Effect::runningEffects() { return mInstance ? mInstance->mEffectObjects.size() : 0; }

void Effect::resetForTests() { mInstance.reset(); }

Effect::~Effect() {
    // The list is emptied before its records are released, so a forget call from a dying object
    // never walks a half-destroyed list.
    auto records = std::move(mEffectObjects);
    mEffectObjects.clear();
    records.clear();
}

}  // namespace effects
