/*
 * Feeds the autoplayer's events into the loop from a beforeTick listener.
 */
#include "app/AutoplayHook.h"

namespace app {

AutoplayHook attachAutoplay(rt::Runtime& runtime, rt::LoopConfig& cfg, bot::Skill skill, std::uint64_t seed) {
    AutoplayHook hook;
    hook.player = std::make_unique<bot::Autoplay>(skill, seed);
    // Stays valid when the hook is moved, since only ownership of the heap object changes hands.
    bot::Autoplay* player = hook.player.get();
    hook.connection = runtime.beforeTick.connect([&runtime, &cfg, player] {
        for (const rt::InputEvent& ev : player->act(runtime.stage())) rt::feedEvent(runtime, cfg, ev);
    });
    return hook;
}

}  // namespace app
