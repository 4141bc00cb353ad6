#include "runtime/FramePacer.h"

namespace rt {

void FramePacer::note(InputEvent::Kind kind, std::int64_t tick) {
    switch (kind) {
        case InputEvent::Kind::Blur:
            if (mAwaySince < 0) mAwaySince = tick;
            break;
        case InputEvent::Kind::Focus:
        case InputEvent::Kind::Press:
        case InputEvent::Kind::Key:
        case InputEvent::Kind::Pad: mAwaySince = -1; break;
        default: break;  // a pointer passing over a window in the background is no return
    }
}

bool FramePacer::shows(std::int64_t tick) const {
    return !settled(tick) || tick % 2 == 0;
}

}  // namespace rt
