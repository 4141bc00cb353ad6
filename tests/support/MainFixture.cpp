/*
 * Puts a new shell on the stage, using the source tree's assets, and ticks until its state shows
 * play.
 */
#include "support/MainFixture.h"

namespace testing_support {

std::shared_ptr<maingame::Main> MainFixture::start() {
    useAssetDir(TT_SOURCE_DIR "/assets");
    auto m = std::make_shared<maingame::Main>();
    runtime->stage().addChild(m);
    return m;
}

int MainFixture::untilFlow(maingame::Main& m, int limit) {
    // Ticks before checking, so the lowest result is 1.
    for (int i = 1; i <= limit; ++i) {
        ticks(1);
        if (m.getState() == maingame::Main::STATE_STAGE_FLOW) return i;
    }
    return -1;
}

}  // namespace testing_support
