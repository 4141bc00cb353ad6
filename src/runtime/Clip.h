#pragma once
// A clip drawn in the editor: a container whose own drawing has a timeline of frames from 1.
// A playing clip moves one frame per tick and wraps from its last frame to frame 1.
#include <string>

#include "runtime/Container.h"
#include "runtime/SymbolCatalog.h"

namespace rt {

class Clip : public Container {
public:
    // A clip of the symbol of that name; its placed children are built at once. An unknown
    // symbol gives an empty one-frame clip (and an error line), never a crash.
    explicit Clip(const std::string& symbol);

    void play() { mPlaying = true; }
    void stop() { mPlaying = false; }
    void gotoAndStop(int frame);
    void gotoAndPlay(int frame);
    void nextFrame();  // one frame on (wraps), as a playing clip does each tick
    int currentFrame() const;
    int totalFrames() const { return mDef ? mDef->frames : 1; }
    bool isPlaying() const { return mPlaying; }
    Clip* asClip() override { return this; }
    const std::string& symbol() const { return mSymbol; }
    std::string className() const override { return mSymbol.empty() ? DisplayObject::className() : mSymbol; }

    Rect contentBounds() const override;
    std::string contentKey() const override;
    std::uint64_t contentId() const override;
    void paintContent(cairo_t* cr) const override;
    std::optional<Turn> contentTurn() const override;
    bool paintsDirect() const override { return mDef && mDef->draw && mDef->direct; }
    int contentParts() const override;
    void paintContentPart(cairo_t* cr, int part) const override;
    bool hitsContent(double lx, double ly) const override;

    // Called by the stage once per tick while the clip is shown and playing.
    virtual void advanceTimeline();

protected:
    const SymbolDef* mDef = nullptr;

private:
    int drawnFrame() const;  // the picture shown
    std::string mSymbol;
    int mFrame = 1;
    bool mPlaying = false;
    bool mFollowsParent = false;  // a layer of the parent clip's picture: shows its frame
    // The drawing key of the picture last asked for, asked for again on every frame.
    mutable std::string mKey;
    mutable int mKeyFrame = 0;
    std::uint64_t mSymbolId = 0;  // the symbol's name as a number; a picture's id adds its frame
    mutable std::uint64_t mId = 0;
    mutable int mIdFrame = 0;
};

using ClipPtr = std::shared_ptr<Clip>;

}  // namespace rt
