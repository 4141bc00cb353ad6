#pragma once
// The record of one running fade; handed to the delegate when the fade ends.
#include <memory>
#include <string>

#include "runtime/DisplayObject.h"
#include "runtime/Tween.h"

namespace effects {

class EffectDelegate;

struct EffectObject {
    EffectObject(std::string type, std::shared_ptr<rt::DisplayObject> object, EffectDelegate* delegate,
                 rt::TweenPtr tween)
        : mType(std::move(type)), mDelegate(delegate), mObject(std::move(object)), mTween(std::move(tween)) {}

    std::string mType;  // "fadein" or "fadeout"
    EffectDelegate* mDelegate;
    std::shared_ptr<rt::DisplayObject> mObject;
    rt::TweenPtr mTween;
};

}  // namespace effects
