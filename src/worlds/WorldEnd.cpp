// The end of a world: the ending sequence after a win, and leaving play for an overlay.
#include "runtime/Stage.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/FloorCursor.h"
#include "worlds/SymboHUDTobo.h"
#include "worlds/SymbolObjectiveMeter.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {
namespace {
// Takes a world from its last roofs to the overlay that ends play. checkEndOfWorld works over
// repeated calls: it first starts the destruction of the roofs, then, once the towers are empty,
// creates the constellation effect, whose finish in updateEffects calls showVictoryScreen. The
// three endings share leavePlay, which strips the HUD and clouds before showing the overlay and
// setting the host's state.
bool soundOn(const World& w) { return sound::soundOn(w.getParent()); }
}  // namespace

void World::checkEndOfWorld() {
    if (!mRoofsDestroyed) {
        // Every tower must hold exactly one piece, at rest on solid ground: sizes 1, 1, 2 return
        // here and leave mRoofsDestroyed false, so the next call tests again.
        for (const Tower& t : mTowers)
            if (t.size() != 1 || !t[0]->getOnSolidGround()) return;
        for (const Tower& t : mTowers) {
            const auto& roof = t[0];
            if (roof->getBeingDestroyed()) continue;
            roof->setBeingDestroyed(true);
            roof->startDestruction();
        }
        if (soundOn(*this)) sound::SoundManager::playSoundEffect(sound::SoundManager::SFX_VICTORYSTARS);
        mRoofsDestroyed = true;
        return;
    }
    // Keeps later calls from creating a second constellation, and holds the first back until
    // running effects have ended.
    if (mConstellationEffect || mShowingVictoryScreen || mVisualEffects) return;
    for (const Tower& t : mTowers)
        if (!t.empty()) return;
    rt::Stage* s = stage();
    createEffect(VisualEffect::EFFECT_TYPE_CONSTELLATION, s ? s->stageWidth() / 2 : 0, s ? s->stageHeight() / 2 : 0);
    if (soundOn(*this)) sound::SoundManager::playSoundEffect(sound::SoundManager::SFX_VICTORYSTARS);
}

void World::removeHud() {
    // detach runs before the reset because the callbacks use the member itself; a null member is
    // skipped, so removeHud can be repeated.
    auto drop = [&](auto& ref, auto&& detach) {
        if (!ref) return;
        detach();
        if (mSpriteFront->hasChild(ref.get())) mSpriteFront->removeChild(ref);
        ref.reset();
    };
    drop(mButtonPause, [] {});
    drop(mFloorCursor, [] {});
    drop(mSymbolTimer, [&] { mSymbolTimer->removeAllEventListeners(); });
    drop(mSymbolHUDTobo, [&] { mSymbolHUDTobo->removeAllEventListeners(); });
    drop(mSymbolScore, [&] { mSymbolScore->removeAllEventListeners(); });
    drop(mSymbolBestScore, [&] { mSymbolBestScore->removeAllEventListeners(); });
    drop(mSymbolObjectiveMeter, [] {});
}

void World::leavePlay(Ending ending) {
    WorldHost* main = mParent;
    if (!main) return;
    removeHud();
    mCloudsBack.clear();
    mCloudsFront.clear();
    switch (ending) {
        case Ending::GameOver: main->showGameOverScreen(true); break;
        case Ending::Victory: main->showVictoryScreen(true); break;
        case Ending::EndSurvival: main->showEndSurvivalScreen(true); break;
    }
    // Once the constellation is gone and the towers are empty, this flag alone stops
    // checkEndOfWorld from starting the ending again.
    if (ending == Ending::Victory) mShowingVictoryScreen = true;
    main->setState(ending == Ending::Victory ? WorldHost::STATE_STAGE_WIN : WorldHost::STATE_STAGE_LOSE);
}

// Call before leavePlay: after removeHud both symbols are null and nothing would be recorded.
void World::recordStatistics() {
    if (mSymbolTimer) mScore.recordTime(mSymbolTimer->getMinutes(), mSymbolTimer->getSeconds());
    if (mSymbolScore) mScore.recordPoints(mSymbolScore->getScore());
}

void World::showGameOverScreen() { leavePlay(Ending::GameOver); }
void World::showVictoryScreen() { leavePlay(Ending::Victory); }
void World::showEndSurvivalScreen() { leavePlay(Ending::EndSurvival); }

}  // namespace worlds
