#include "titlescreen/films/SymbolFilm.h"

#include <algorithm>
#include <cstdio>

#include "effects/Effect.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "titlescreen/MenuHost.h"
#include "titlescreen/films/SceneClip.h"
#include "titlescreen/films/SkipKeys.h"

namespace titlescreen {

SymbolFilm::SymbolFilm(const std::string& symbol, MenuHost* parent, bool cutscene,
                       const std::string& scenePrefix, int scenes, std::span<const SceneCue> cues, int length)
    : rt::Clip(symbol), mParent(parent), mCutscene(cutscene), mCues(cues), mLength(length) {
    // A scene's pictures are drawn while the scenes before it play, not in its first frame.
    prepareHidden = true;
    for (int n = 1; n <= scenes; ++n) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "%02d", n);
        auto s = child<SceneClip>("m" + scenePrefix + suffix);
        mScenes.push_back(s);
    }
    mStarted.assign(mScenes.size(), false);
    if (!mCues.empty()) apply(mCues.front());
    mConnections += rt::stage().onTick.connect([this] { passScene(); });
    mConnections += onClick.connect([this](const rt::PointerEvent&) { onTouchScreen(); });
    connectSkipKeys(mConnections, [this] { onTouchScreen(); });
}

SymbolFilm::~SymbolFilm() { effects::Effect::forget(this); }

std::shared_ptr<SceneClip> SymbolFilm::scene(int number) const {
    if (number < 1 || number > numScenes()) return nullptr;
    return mScenes[number - 1];
}

void SymbolFilm::apply(const SceneCue& cue) {
    auto listed = [](const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); };
    for (int n = 1; n <= numScenes(); ++n) {
        auto& s = mScenes[n - 1];
        if (!s) continue;
        s->visible = listed(cue.visible, n);
        // A scene starts its own timeline the first time it shows; the animations that carry a
        // film's climax start again from their first frame when their cue says so.
        bool restart = listed(cue.playFromStart, n);
        if ((s->visible && !mStarted[n - 1]) || restart) {
            s->start();
            mStarted[n - 1] = true;
        }
    }
    for (int n : cue.fadeIn)
        if (auto s = scene(n)) effects::Effect::fadeIn(s, this);
    for (int n : cue.fadeOut)
        if (auto s = scene(n)) effects::Effect::fadeOut(s, this);
    if (cue.fadeMusic) sound::SoundManager::pauseMusic(sound::Fade::Gradually, sound::MusicChannel::Main);
}

void SymbolFilm::passScene() {
    auto keep = shared_from_this();  // the end takes the film down from inside its own handler
    int count = static_cast<int>(mTicksPassed);
    if (count == mLength) {
        end();
        return;
    }
    if (count > 0)
        for (const SceneCue& cue : mCues)
            if (cue.count == count) apply(cue);
    mTicksPassed += 1;
}

void SymbolFilm::onTouchScreen() {
    auto keep = shared_from_this();
    sound::SoundManager::pauseMusic(sound::Fade::Gradually, sound::MusicChannel::Main);
    end();
}

void SymbolFilm::end() {
    mConnections.clear();  // nothing more reaches a film that has ended
    MenuHost* parent = mParent;
    bool replay = mCutscene;
    removeFromMain();
    if (replay) {
        parent->showMainMenu(true);
        parent->showLevelSelection(true);
    } else {
        continueStory();
    }
}

void SymbolFilm::removeAllEventListeners() { mConnections.clear(); }

}  // namespace titlescreen
