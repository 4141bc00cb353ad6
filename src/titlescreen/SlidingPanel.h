#pragma once
// A menu panel that slides up over the main menu and back down: the options, the level
// selection, how to play and the credits. It rises from below the stage to the middle; once it
// stands, a return button slides up beside it (a child of Main, not of the panel); the return
// step sends both back down, and the panel's own close operation of Main runs at the end.
//
// A panel dropped early (a world chosen while it still rises) stops its slide and takes its
// return button with it in removeAllEventListeners, so no button is ever left behind and none
// is made for a panel that is gone.
#include <memory>

#include "runtime/Clip.h"
#include "runtime/Signal.h"
#include "runtime/Tween.h"
#include "titlescreen/ButtonReturn.h"

namespace titlescreen {

class MenuHost;

class SlidingPanel : public rt::Clip {
public:
    // Where the return button stands, in Main's coordinates: one place for every panel, the
    // bottom-left corner of the stage, so that the way back is always found where it was.
    static constexpr double RETURN_BUTTON_X = 16;
    // A new panel already rising: Main creates every panel through this.
    template <class Panel>
    static std::shared_ptr<Panel> create(MenuHost* main) {
        auto panel = std::make_shared<Panel>(main);
        panel->startSlideIn();
        return panel;
    }

    virtual void removeAllEventListeners();
    const ButtonReturnPtr& getButtonReturn() const { return mButtonReturn; }
    bool isSliding() const {
        auto slide = mSlideAnimation.lock();
        return slide && slide->running();
    }

protected:
    SlidingPanel(MenuHost* main, const std::string& symbol);

    // The height the slides are measured by (the panel's frame).
    virtual double slideHeight() const { return height(); }
    // The return button's click.
    virtual void onReturnClicked() { returnStep(); }
    // The end of the slide-out: the panel's show…(false) on Main.
    virtual void onSlidOut() = 0;

    // The slide-out and the return button's dismissal. Copes with a panel still rising (no
    // return button yet); a second call while the panel is leaving does nothing.
    void returnStep();
    bool isLeaving() const { return mLeaving; }

    MenuHost* mParent;
    ButtonReturnPtr mButtonReturn;
    // The running slide; the stage owns it (a tween holds its panel, so the panel must not hold
    // it back).
    std::weak_ptr<rt::Tween> mSlideAnimation;

private:
    void startSlideIn();
    void onSlideInEnd();
    void removeReturnButton();
    void stopSlide();

    bool mLeaving = false;
    rt::Connection mSlideEnd, mReturnClick;
};

}  // namespace titlescreen
