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

void World::createEffect(int effectType, double centerX, double centerY, const TowerPiecePtr& ownerPiece,
                         int variant) {
    auto effect = VisualEffect::create(effectType, ownerPiece, variant);
    if (!effect) return;
    if (!mVisualEffects) mVisualEffects.emplace();
    effect->x = centerX - effect->getFrameWidth() / 2;
    effect->y = centerY - effect->getFrameHeight() / 2;
    effect->mouseEnabled = false;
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
            if (mSymbolTimer) {
                mMinutesElapsed = mSymbolTimer->getMinutes();
                mSecondsElapsed = mSymbolTimer->getSeconds();
            }
            if (mSymbolScore) mPointsObtained = mSymbolScore->getScore();
            showVictoryScreen();
        }
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (mVisualEffects && mVisualEffects->empty()) {
        mVisualEffects.reset();
        mConstellationEffect.reset();
    }
}

rt::ClipPtr World::createCloud(int cloudIndex) {
    if (cloudIndex < 0 || cloudIndex > 5) return nullptr;
    return std::make_shared<rt::Clip>("Cloud0" + std::to_string(cloudIndex + 1));
}

namespace {
struct CloudLayer {
    std::optional<std::vector<rt::ClipPtr>>& clouds;
    rt::Container& layer;
    int& keyFrame;
    int& frames;
    int window;
    double speed;
    int kinds;        // clouds drawn from Cloud01 … Cloud0<kinds>
    double alpha;
    double yMargin;   // y = half the stage + a draw below (half the stage − margin)
};

void drift(World& world, CloudLayer c, rt::Stage* stage) {
    if (c.keyFrame == -1) {
        c.frames = 0;
        c.keyFrame = static_cast<int>(std::floor(rt::random().next() * c.window));
    }
    if (c.frames == c.keyFrame) {
        if (!c.clouds) c.clouds.emplace();
        int index = static_cast<int>(std::floor(rt::random().next() * c.kinds));
        rt::ClipPtr cloud = world.createCloud(index);
        cloud->x = -cloud->width();
        cloud->y = 0;
        cloud->alpha = c.alpha;
        cloud->mouseEnabled = false;
        if (stage) {
            double half = stage->stageHeight() / 2;
            cloud->y = half + std::floor(rt::random().next() * std::floor(half - c.yMargin));
        }
        c.clouds->push_back(cloud);
        c.layer.addChild(cloud);
    }
    if (c.frames >= c.window) c.keyFrame = -1;
    ++c.frames;
    if (!c.clouds) return;
    auto& list = *c.clouds;
    for (std::size_t i = 0; i < list.size();) {
        list[i]->x += c.speed;
        if (stage && list[i]->x > stage->stageWidth()) {
            c.layer.removeChild(list[i]);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}
}  // namespace

void World::updateClouds() {
    rt::Stage* s = mParent ? mParent->hostStage() : nullptr;
    drift(*this, {mCloudsBack, *mSpriteCloudsBack, mCloudsBackKeyFrame, mCloudsBackFrames, mCloudsBackWindow,
           mCloudsBackSpeed, 4, 0.39, 100},
          s);
    if (!mFogMode) return;
    sound::SoundManager::setTargetVolume(1, sound::MusicChannel::GameplayCloud);
    drift(*this, {mCloudsFront, *mSpriteCloudsFront, mCloudsFrontKeyFrame, mCloudsFrontFrames, mCloudsFrontWindow,
           mCloudsFrontSpeed, 6, 0.85, 50},
          s);
}

}  // namespace worlds
