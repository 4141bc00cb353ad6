#pragma once
// Whoever starts a fade and wants to hear when it has ended.
namespace effects {

struct EffectObject;

class EffectDelegate {
public:
    virtual ~EffectDelegate() = default;
    virtual void onEffectFinish(const EffectObject& e) = 0;
};

}  // namespace effects
