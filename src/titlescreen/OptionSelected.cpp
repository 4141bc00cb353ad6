/*
 * Plays a badge's timeline from a press until it rests. animate starts the loop and waits for the
 * pointer to leave; a roll-out or a click calls finishRound, which hands over to a check on each
 * tick that stops the timeline at its last frame.
 */
#include "titlescreen/OptionSelected.h"

#include "runtime/Runtime.h"
#include "runtime/SymbolCatalog.h"

namespace titlescreen {

OptionSelected::OptionSelected() : rt::Clip("OptionSelected") {
    gotoAndStop(1);
    mClicked = onClick.connect([this](const rt::PointerEvent&) { finishRound(); });
}

void OptionSelected::animate() {
    gotoAndPlay(1);
    mCheck.disconnect();  // a new press loops again until the pointer leaves
    if (!mLeave.connected()) mLeave = onRollOut.connect([this](const rt::PointerEvent&) { finishRound(); });
}

void OptionSelected::finishRound() {
    mLeave.disconnect();
    if (!isPlaying()) return;  // at rest already
    if (!mCheck.connected()) mCheck = rt::stage().onTick.connect([this] { checkLastFrame(); });
}

void OptionSelected::checkLastFrame() {
    // Frames count from 1, so the last one equals totalFrames; until then the timeline plays on
    // and the check stays connected.
    if (currentFrame() != totalFrames()) return;
    stop();
    mLeave.disconnect();
    mCheck.disconnect();
}

void OptionSelected::setTouchable(bool touchable) {
    // The button inside takes presses of its own, so both are switched together.
    mouseEnabled = touchable;
    if (auto key = getChildByName("mButtonKey")) key->mouseEnabled = touchable;
}

void OptionSelected::removeAllEventListeners() {
    mLeave.disconnect();
    mCheck.disconnect();
}

namespace {
const bool registered = [] {
    rt::SymbolCatalog::registerClass("OptionSelected", [] { return std::make_shared<OptionSelected>(); });
    return true;
}();
}  // namespace

}  // namespace titlescreen
