// Fuzzes the replay reader: any text is a replay or a "FILE:LINE: why" error of bounded length,
// and the events of a replay come in tick order.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "runtime/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = rt::InputScript::parse(text, "replay.txt", error);
    if (!script) {
        fuzzing::check(error.rfind("replay.txt:", 0) == 0, "an error names the file and the line");
        fuzzing::check(error.size() < 400, "an error never quotes a whole long line");
        return 0;
    }
    const auto& events = script->events();
    for (std::size_t i = 1; i < events.size(); ++i)
        fuzzing::check(events[i - 1].tick <= events[i].tick, "events come in tick order");
    return 0;
}
