// Visual effects, clouds and fog.
#include <cmath>

#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/Combo.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

// Runs the world's visual effects and clouds. createEffect centres an effect on a point and adds
// it to both the display sprite and mVisualEffects, and updateEffects steps that list and drops
// what has finished. When the constellation effect finishes, updateEffects records the statistics
// and leads on to the victory screen.
void World::createEffect(int effectType, double centerX, double centerY, const TowerPiecePtr& ownerPiece,
                         int variant) {
    auto effect = VisualEffect::create(effectType, ownerPiece, variant);
    if (!effect) return;
    if (!mVisualEffects) mVisualEffects.emplace();
    effect->x = centerX - effect->getFrameWidth() / 2;
    effect->y = centerY - effect->getFrameHeight() / 2;
    effect->mouseEnabled = false;
    // Inserting at the combo's own index puts the effect just beneath it; -1, for no combo or one
    // not on this sprite, appends on top.
    const int comboAt = mCombo ? mSpriteEffects->childIndex(mCombo.get()) : -1;
    if (comboAt >= 0) mSpriteEffects->addChildAt(effect, comboAt);
    else mSpriteEffects->addChild(effect);
    mVisualEffects->push_back(effect);
    if (effectType == VisualEffect::EFFECT_TYPE_CONSTELLATION) mConstellationEffect = effect;
}

void World::updateEffects() {
    updateBackground();
    updateClouds();
    if (!mVisualEffects) return;
    auto& list = *mVisualEffects;
    // Erasing moves the next effect into slot i, so i advances only past effects still running.
    for (std::size_t i = 0; i < list.size();) {
        auto effect = list[i];
        effect->updateAnimation();
        if (!effect->getFinished()) {
            ++i;
            continue;
        }
        if (mSpriteEffects->hasChild(effect.get())) mSpriteEffects->removeChild(effect);
        if (effect == mConstellationEffect) {
            mConstellationEffect.reset();
            // Must precede the victory screen, whose removeHud resets the timer and score read
            // here.
            recordStatistics();
            showVictoryScreen();
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // checkEndOfWorld waits while the list exists, even an empty one, so it is reset here.
    if (mVisualEffects && mVisualEffects->empty()) {
        mVisualEffects.reset();
        mConstellationEffect.reset();
    }
}

void World::updateClouds() {
    rt::Stage* s = mParent ? mParent->hostStage() : nullptr;
    mCloudsBack.drift(*mSpriteCloudsBack, s);
    if (!mFogMode) return;
    sound::SoundManager::setTargetVolume(1, sound::MusicChannel::GameplayCloud);
    mCloudsFront.drift(*mSpriteCloudsFront, s);
}

}  // namespace worlds
