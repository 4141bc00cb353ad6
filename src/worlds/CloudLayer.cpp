/*
 * Runs one counter per layer: a tick is drawn at the start of a window, a cloud is added when the
 * counter reaches it, and the whole list is then moved and pruned.
 */
#include "worlds/CloudLayer.h"

#include <cmath>
#include <string>

#include "runtime/Runtime.h"
#include "runtime/Stage.h"

namespace worlds {

rt::ClipPtr CloudLayer::createCloud(int cloudIndex) {
    if (cloudIndex < 0 || cloudIndex > 5) return nullptr;
    return std::make_shared<rt::Clip>("Cloud0" + std::to_string(cloudIndex + 1));
}

void CloudLayer::drift(rt::Container& layer, rt::Stage* stage) {
    if (mKeyFrame == -1) {
        mFrames = 0;
        mKeyFrame = static_cast<int>(std::floor(rt::random().next() * mLook.window));
    }
    if (mFrames == mKeyFrame) {
        if (!mClouds) mClouds.emplace();
        int index = static_cast<int>(std::floor(rt::random().next() * mLook.kinds));
        // An index above 5 gives null, which the next line would dereference, so `kinds` may be 6
        // at most.
        rt::ClipPtr cloud = createCloud(index);
        cloud->x = -cloud->width();
        cloud->y = 0;
        cloud->alpha = mLook.alpha;
        cloud->mouseEnabled = false;
        if (stage) {
            double half = stage->stageHeight() / 2;
            // On a stage 600 high with a margin of 100, a draw of 0.5 gives 300 + floor(0.5 * 200)
            // = 400.
            cloud->y = half + std::floor(rt::random().next() * std::floor(half - mLook.yMargin));
        }
        mClouds->push_back(cloud);
        layer.addChild(cloud);
    }
    if (mFrames >= mLook.window) mKeyFrame = -1;
    ++mFrames;
    if (!mClouds) return;
    auto& list = *mClouds;
    for (std::size_t i = 0; i < list.size();) {
        list[i]->x += mLook.speed;
        if (stage && list[i]->x > stage->stageWidth()) {
            layer.removeChild(list[i]);
            // The next cloud slides into slot i, so i must not advance here.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
}

void CloudLayer::clear() {
    if (!mClouds) return;
    for (auto& c : *mClouds) c->removeFromParent();
    mClouds->clear();
}

}  // namespace worlds
