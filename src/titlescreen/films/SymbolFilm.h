#pragma once
// What the three films share: a count of ticks since the film was created, a table of cues that
// show, hide and cross-fade the film's scenes at given counts, and one way out — at the end of
// the count or on a click, whichever comes first. A film told as part of the story leads on to
// the next screen of the story; a replay from the level selection leads back to the menu.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "effects/EffectDelegate.h"
#include "runtime/Clip.h"
#include "runtime/Signal.h"

namespace titlescreen {

class MenuHost;
class SceneClip;

// One moment of a film: at `count` exactly the scenes listed in `visible` show (1-based), the
// listed scenes fade in or out over 24 ticks, and the listed animations play from their first
// frame.
struct SceneCue {
    int count;
    std::vector<int> visible;
    std::vector<int> fadeIn = {};
    std::vector<int> fadeOut = {};
    std::vector<int> playFromStart = {};
    bool fadeMusic = false;  // the film's music starts fading out on channel 0
};

class SymbolFilm : public rt::Clip, public effects::EffectDelegate {
public:
    ~SymbolFilm() override;

    // The per-tick handler: acts on the count's cue, then counts the tick.
    void passScene();
    // A click anywhere on the film (or a skip key): the music fades and the film ends at once.
    void onTouchScreen();
    void removeAllEventListeners();
    // Scene fades end without anything to do.
    void onEffectFinish(const effects::EffectObject&) override {}

    double getTicksPassed() const { return mTicksPassed; }
    bool isCutscene() const { return mCutscene; }
    int numScenes() const { return static_cast<int>(mScenes.size()); }
    std::shared_ptr<SceneClip> scene(int number) const;  // 1-based; null when out of range

protected:
    // `scenePrefix` + "01"… names the scene children; cues[0] is the state at construction.
    SymbolFilm(const std::string& symbol, MenuHost* parent, bool cutscene, const std::string& scenePrefix,
               int scenes, std::span<const SceneCue> cues, int length);

    // Takes this film down through Main (its show…Scene(false)).
    virtual void removeFromMain() = 0;
    // Where the story goes after this film.
    virtual void continueStory() = 0;

    MenuHost* mParent;
    double mTicksPassed = 0;  // the film's count: one a tick since it was made
    bool mCutscene;

private:
    void apply(const SceneCue& cue);
    void end();

    std::vector<std::shared_ptr<SceneClip>> mScenes;
    std::vector<bool> mStarted;
    std::span<const SceneCue> mCues;
    int mLength;
    rt::Connections mConnections;
};

}  // namespace titlescreen
