#include "runtime/sdl/ComposeTable.h"

#include <cstdlib>

namespace rt {

void skipComposeTable() {
    // The input method reads the file named here instead of the locale's table: an empty file
    // gives a table with no sequences, and keys pass straight through as they do without one.
    setenv("XCOMPOSEFILE", "/dev/null", /*overwrite=*/0);
}

}  // namespace rt
