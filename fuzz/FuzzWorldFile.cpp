// Fuzzes the world-file reader: any text read as a world file leaves a ready world whose settings
// keep to the clamps the reader promises.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzSupport.h"
#include "worlds/World.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and reused for all later ones, so the art, the runtime and the
    // headless audio are in place before a world is made.
    static fuzzing::Game game;
    auto world = std::make_shared<worlds::World>(nullptr, "", -1);
    // The explicit size keeps zero bytes inside the input, where a plain C string would end at the
    // first.
    world->fileJustRead(std::string(reinterpret_cast<const char*>(data), size));
    const worlds::World& w = *world;
    fuzzing::check(w.getWorldReady(), "the world is ready once its file is read");
    fuzzing::check(std::isfinite(w.generator().floorTime()), "the floor time is a finite number");
    fuzzing::check(w.objective().survivalMinimumGroup() >= 2 && w.objective().survivalMinimumGroup() <= 12, "the smallest group is 2 to 12");
    fuzzing::check(w.objective().survivalMaximumGroup() >= 2 && w.objective().survivalMaximumGroup() <= 12, "the largest group is 2 to 12");
    // Written as what must hold, so a NaN fails here as well: it compares false with 1 either way.
    fuzzing::check(w.objective().survivalTimeMultiplier() <= 1, "survival never slows down");
    fuzzing::check(w.objective().survivalObjectiveMultiplier() >= 1, "the survival objective never shrinks");
    // These two promises bind only in survival mode; other worlds may have planned towers.
    if (w.objective().survivalMode()) {
        fuzzing::check(w.generator().floorTypePool() && !w.generator().plannedTower(0),
                       "survival draws its own pool on bare towers");
        fuzzing::check(w.objective().floorsToDestroy() >= 1, "a survival group has something to destroy");
    }
    return 0;
}
