// Fuzzes the saved-record reader: any text is either refused or kept within bounds, and what the
// game then writes reads back as exactly what it kept.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "runtime/LocalStoreJson.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rt::store;
    const std::string text(reinterpret_cast<const char*>(data), size);
    ParsedRecord read = parseRecord(text);
    if (!read.ok) return 0;
    const std::string written = writeRecord(read.object);
    fuzzing::check(written.size() <= MAX_KEPT_BYTES + 2, "what is kept stays within bounds");
    ParsedRecord again = parseRecord(written);
    fuzzing::check(again.ok && again.dropped.empty(), "a written record reads back whole");
    fuzzing::check(again.object == read.object, "a written record reads back unchanged");
    fuzzing::check(writeRecord(again.object) == written, "writing is stable");
    return 0;
}
