/*
 * Keeps the quit flag that the loop can poll, and passes input events on to the stage.
 */
#include "runtime/GameLoop.h"

namespace rt {
namespace {
bool gQuit = false;
}

void requestQuit() { gQuit = true; }
bool quitRequested() { return gQuit; }
void clearQuit() { gQuit = false; }

void feedEvent(Runtime& runtime, LoopConfig& cfg, InputEvent ev) {
    // Stamped before recording, so recorder and stage get the same tick.
    ev.tick = runtime.clock().ticks();
    if (cfg.record) cfg.record->write(ev);
    deliver(runtime.stage(), ev);
}

}  // namespace rt
