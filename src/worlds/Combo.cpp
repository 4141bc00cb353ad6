#include "worlds/Combo.h"

#include <array>

#include "effects/SlideDurations.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

namespace {

using sound::SoundManager;

struct ComboKind {
    int points;
    const char* symbol;
    int sound;
};

// One label per batch of 2 to 10 floors; small batches get the light match sound, big ones
// the bright one.
constexpr std::array<ComboKind, 9> COMBO_KINDS = {{
    {100, "Combo100", SoundManager::SFX_MATCH1},
    {200, "Combo200", SoundManager::SFX_MATCH2},
    {400, "Combo400", SoundManager::SFX_MATCH2},
    {800, "Combo800", SoundManager::SFX_MATCH2},
    {1600, "Combo1600", SoundManager::SFX_MATCH3},
    {3200, "Combo3200", SoundManager::SFX_MATCH3},
    {6400, "Combo6400", SoundManager::SFX_MATCH3},
    {12800, "Combo12800", SoundManager::SFX_MATCH3},
    {25600, "Combo25600", SoundManager::SFX_MATCH3},
}};

const ComboKind* kindFor(int points) {
    for (const auto& k : COMBO_KINDS)
        if (k.points == points) return &k;
    return nullptr;
}

constexpr double RISE_PIXELS = 50;

}  // namespace

std::shared_ptr<Combo> Combo::forPoints(int points, World* parentWorld) {
    const ComboKind* k = kindFor(points);
    return k ? std::make_shared<Combo>(k->symbol, parentWorld) : nullptr;
}

int Combo::soundForPoints(int points) {
    const ComboKind* k = kindFor(points);
    return k ? k->sound : -1;
}

Combo::Combo(const std::string& symbol, World* parentWorld) : rt::Clip(symbol), mParentWorld(parentWorld) {
    mouseEnabled = false;
    mouseChildren = false;
    // The world may be dropped while the label still rises (the tween keeps the label alive):
    // the end of the rise then finds no world to tell.
    if (mParentWorld) mWorldAlive = mParentWorld->weak_from_this();
}

void Combo::animate() {
    auto self = shared_from_this();
    auto& stage = rt::stage();
    auto slide = stage.tweenSeconds(self, rt::TweenProperty::Y, rt::Ease::QuadOut, y, y - RISE_PIXELS,
                                    effects::SLIDE_IN_SECONDS_COMBO_DURATION);
    mSlideAnimation = slide;
    // It stays bright while it reads and fades only at the top of its rise.
    mAlphaAnimation = stage.tweenSeconds(self, rt::TweenProperty::Alpha, rt::Ease::QuadIn, 1, 0,
                                         effects::SLIDE_IN_SECONDS_COMBO_DURATION);
    mSlideEnd = slide->finished.connect([this] { slideEnded(); });
}

void Combo::slideEnded() {
    auto keep = shared_from_this();  // clearCombo drops the world's reference to this label
    mSlideEnd.disconnect();
    mSlideAnimation.reset();
    mAlphaAnimation.reset();
    if (mWorldAlive.lock()) mParentWorld->clearCombo();
}

}  // namespace worlds
