/*
 * Drives the game tick by tick, feeding in recorded events when there is a replay, then saves the
 * stage as a picture if one was asked for.
 */
#include "runtime/headless/HeadlessLoop.h"

#include <cstdio>

#include "runtime/Compositor.h"
#include "runtime/OutputFile.h"
#include "runtime/Printable.h"
#include "runtime/Translate.h"

namespace rt {

bool writeScreenshot(Runtime& runtime, const std::string& file) {
    // The picture is drawn beside the file and takes its place only when whole.
    OutputFile out(file);
    Compositor c;
    // The order matters: nothing is drawn unless the output is ready, and commit() runs only after
    // the PNG was written.
    bool ok = out.ok() &&
              c.writePng(runtime.stage(), runtime.stage().stageWidth(), runtime.stage().stageHeight(), out.writingPath()) &&
              out.commit();
    if (!ok)
        std::fprintf(stderr, "tobo-towers: %s\n",
                     fillIn(tr("could not write the screenshot %s"), {printable(out.ok() ? file : out.error())}).c_str());
    return ok;
}

int runHeadless(Runtime& runtime, LoopConfig& cfg) {
    while (cfg.maxTicks < 0 || runtime.clock().ticks() < cfg.maxTicks) {
        // Events due at the current count go in before runTick(), so that this tick can act on
        // them.
        if (cfg.replay)
            for (auto& ev : cfg.replay->take(runtime.clock().ticks())) feedEvent(runtime, cfg, ev);
        runtime.runTick();
        // Tested after the tick, so a quit still leads to the screenshot below.
        if (quitRequested()) break;
    }
    if (!cfg.screenshot.empty() && !writeScreenshot(runtime, cfg.screenshot)) return 1;
    return 0;
}

}  // namespace rt
