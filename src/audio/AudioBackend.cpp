#include "audio/AudioBackend.h"

namespace audio {

void installHeadless(rt::Runtime&) {}
bool installDevice(rt::Runtime&) { return false; }
void shutdown() {}

}  // namespace audio
