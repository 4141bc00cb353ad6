/*
 * Turns a key action that nobody has handled yet into one call of `skip`; the lambda keeps its own
 * copy of the callable.
 */
#include "titlescreen/films/SkipKeys.h"

#include "runtime/KeyActions.h"
#include "runtime/Runtime.h"

namespace titlescreen {

void connectSkipKeys(rt::Connections& into, const std::function<void()>& skip) {
    into += rt::stage().onKeyAction.connect([skip](rt::KeyActionEvent& e) {
        using rt::KeyAction;
        if (e.handled) return;
        if (e.action != KeyAction::Activate && e.action != KeyAction::Back && e.action != KeyAction::Pause) return;
        e.handled = true;
        skip();
    });
}

}  // namespace titlescreen
