#include "runtime/Random.h"

namespace rt {

double Random::next() {
    if (!mScript.empty()) {
        double v = mScript.front();
        mScript.pop_front();
        return v;
    }
    // 53 random bits: exactly uniform on the doubles of [0, 1).
    return static_cast<double>(mEngine() >> 11) * (1.0 / 9007199254740992.0);
}

}  // namespace rt
