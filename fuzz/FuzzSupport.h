#pragma once
// What the fuzz targets share: a quiet headless game to create worlds in, and a check that stops
// the run (so that libFuzzer keeps the input) when a promise of the code under test is broken.
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "runtime/LocalStore.h"
#include "runtime/Runtime.h"

namespace fuzzing {

// The game's own log lines are kept off the output (the runs close stderr); the promise is told
// through the sanitizer's report, which still reaches it.
inline void check(bool holds, const char* promise) {
    if (holds) return;
    __sanitizer_report_error_summary((std::string("broken promise: ") + promise).c_str());
    std::abort();
}

// Built once per fuzzing process. Saving goes to a scratch folder, never to the player's.
struct Game {
    Game() {
        art::registerAll();
        rt::LocalStore::setDataDir((std::filesystem::temp_directory_path() / "tt-fuzz-save").string());
        runtime = std::make_unique<rt::Runtime>(1, std::filesystem::temp_directory_path().string());
        audio::installHeadless(*runtime);
    }
    std::unique_ptr<rt::Runtime> runtime;
};

}  // namespace fuzzing
