#include "runtime/headless/HeadlessLoop.h"

#include <cstdio>

#include "runtime/Compositor.h"

namespace rt {

bool writeScreenshot(Runtime& runtime, const std::string& file) {
    Compositor c;
    bool ok = c.writePng(runtime.stage(), runtime.stage().stageWidth(), runtime.stage().stageHeight(), file);
    if (!ok) std::fprintf(stderr, "tobo-towers: could not write the screenshot %s\n", file.c_str());
    return ok;
}

int runHeadless(Runtime& runtime, LoopConfig& cfg) {
    while (cfg.maxTicks < 0 || runtime.clock().ticks() < cfg.maxTicks) {
        if (cfg.replay)
            for (auto& ev : cfg.replay->take(runtime.clock().ticks())) feedEvent(runtime, cfg, ev);
        runtime.runTick();
        if (quitRequested()) break;
    }
    if (!cfg.screenshot.empty() && !writeScreenshot(runtime, cfg.screenshot)) return 1;
    return 0;
}

}  // namespace rt
