#include "titlescreen/films/SkipKeys.h"

#include <string>

#include "runtime/Runtime.h"

namespace titlescreen {

void connectSkipKeys(rt::Connections& into, const std::function<void()>& skip) {
    into += rt::stage().onKeyDown.connect([skip](const std::string& k) {
        if (k == "escape" || k == "return" || k == "space") skip();
    });
    into += rt::stage().onPadDown.connect([skip](const std::string& b) {
        if (b == "a" || b == "b" || b == "start") skip();
    });
}

}  // namespace titlescreen
