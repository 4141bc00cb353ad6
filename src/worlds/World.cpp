// A world's set-up: layers, background, HUD, tower geometry and the getters.
#include "worlds/World.h"

#include "runtime/Runtime.h"
#include "worlds/FloorCursor.h"
#include "worlds/SymboHUDTobo.h"
#include "worlds/SymbolObjectiveMeter.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/SymbolWorldBG.h"
#include "worlds/TowerPiece.h"
#include "worlds/WorldHost.h"

namespace worlds {

// Later additions to a layer are drawn over earlier ones, so the order of the HUD blocks matters.
// Without a maingame there is no pause button and the best score shows 0. With a file name, the
// world is not yet ready when the constructor returns.
World::World(WorldHost* maingame, const std::string& worldFilename, int worldOrder)
    : mParent(maingame), mWorldOrder(worldOrder) {
    name = "World";
    // Layers, bottom to top. The effects, front clouds and front layers take no clicks
    // themselves; their children still may (the pause button).
    for (rt::ContainerPtr* layer : {&mSpriteBack, &mSpriteCloudsBack, &mSpriteBuildings, &mSpriteEffects,
                                    &mSpriteCloudsFront, &mSpriteFront}) {
        *layer = std::make_shared<rt::Container>();
        addChild(*layer);
    }
    mSpriteEffects->mouseEnabled = false;
    mSpriteCloudsFront->mouseEnabled = false;
    mSpriteFront->mouseEnabled = false;

    createBackground(worldOrder);

    mSymbolPaperFrame = std::make_shared<rt::Clip>("SymbolPaperFrame");
    mSymbolPaperFrame->mouseEnabled = false;
    mSpriteFront->addChild(mSymbolPaperFrame);
    mFloorCursor = std::make_shared<FloorCursor>(*this);
    mSpriteFront->addChild(mFloorCursor);
    if (mParent) {
        mButtonPause = mParent->createPauseButton();
        if (mButtonPause) {
            mButtonPause->x = 25;
            mButtonPause->y = 487;
            mSpriteFront->addChild(mButtonPause);
        }
    }
    mSymbolTimer = std::make_shared<SymbolTimer>();
    mSymbolTimer->x = 880;
    mSymbolTimer->y = 73;
    mSpriteFront->addChild(mSymbolTimer);
    mSymbolScore = std::make_shared<SymbolScore>();
    mSymbolScore->x = 880;
    mSymbolScore->y = 35;
    mSpriteFront->addChild(mSymbolScore);
    mSymbolBestScore = std::make_shared<SymbolBestScore>();
    mSymbolBestScore->x = 20;
    mSymbolBestScore->y = 35;
    mSpriteFront->addChild(mSymbolBestScore);
    mSymbolBestScore->changeScoreText(std::to_string(mParent ? mParent->getScorePerLevel(worldOrder) : 0));
    mSymbolObjectiveMeter = std::make_shared<SymbolObjectiveMeter>();
    mSymbolObjectiveMeter->x = 20;
    mSymbolObjectiveMeter->y = 110;
    mSpriteFront->addChild(mSymbolObjectiveMeter);
    // Must come after the meter is created, since refreshObjectiveMeter() returns at once without
    // one.
    refreshObjectiveMeter();
    mSymbolHUDTobo = std::make_shared<SymboHUDTobo>(this);
    mSymbolHUDTobo->x = 875;
    mSymbolHUDTobo->y = 455;
    mSpriteFront->addChild(mSymbolHUDTobo);

    if (worldFilename.empty()) {
        mWorldReady = true;
    } else {
        mTextLoader = true;
        // The callbacks hold a bare this, so they first test this weak pointer: mAlive goes with
        // the world, and a late result is then ignored.
        std::weak_ptr<bool> alive = mAlive;
        rt::Runtime::current().loader().load(
            "worlds/" + worldFilename,
            [this, alive](const std::string& text) {
                if (alive.lock()) fileJustRead(text);
            },
            [this, alive](const std::string& error) {
                if (alive.lock()) fileError(error);
            });
    }
    mRoofsDestroyed = false;
}

World::~World() = default;

// Needs the world on the stage, or the towers keep their old x. On a stage 950 wide each tower has
// (950 - 140) / 3 = 270, and a 128-wide piece is centred by 71, giving x of 141, 411 and 681. Set
// x before adding pieces, which are placed at once.
void World::setStageDependencies() {
    if (rt::Stage* s = stage()) {
        double towerSpace = (s->stageWidth() - 2.0 * EMPTY_TOWER_BORDER) / DEFAULT_TOWER_AMOUNT;
        for (std::size_t k = 0; k < mTowers.size(); ++k)
            mTowers[k].setX(EMPTY_TOWER_BORDER + static_cast<double>(k) * towerSpace + (towerSpace - 128) / 2);
    }
    for (int t = 0; t < DEFAULT_TOWER_AMOUNT; ++t) addPiece(true, t);
    // Planned floors follow the first piece of each tower, in the order of the plan; a tower
    // without a plan gets no more here.
    for (int t = 0; t < DEFAULT_TOWER_AMOUNT; ++t)
        if (const IntList& planned = mGenerator.plannedTower(t))
            for (int type : *planned) addPiece(true, t, type);
    mGenerator.setFirstLoadFloor(false);
}

// The first background becomes the current one at once. A later one waits in mSymbolNextBG until
// updateBackground() has faded the current one out, and a further call before then replaces the
// one waiting.
void World::createBackground(int worldNumber) {
    if (mSymbolNextBG) {
        mSpriteBack->removeChild(mSymbolNextBG);
        mSymbolNextBG.reset();
    }
    auto bg = SymbolWorldBG::forWorld(worldNumber);
    mBackgroundNumber = worldNumber;
    bg->x = 0;
    bg->y = 0;
    if (mSymbolWorldBG) mSymbolNextBG = bg;
    else mSymbolWorldBG = bg;
    // Index 0 puts a waiting background beneath the current one, which reveals it while fading.
    mSpriteBack->addChildAt(bg, 0);
}

// Starting from an alpha of 1, the fade takes about a hundred calls. The swap comes before the
// effects update, so the new background's effects already run in the call that promotes it.
void World::updateBackground() {
    if (mSymbolWorldBG && mSymbolNextBG) {
        double a = mSymbolWorldBG->alpha - BACKGROUND_ALPHA_STEP;
        if (a <= 0) {
            mSpriteBack->removeChild(mSymbolWorldBG);
            mSymbolWorldBG = mSymbolNextBG;
            mSymbolNextBG.reset();
        } else if (a <= 1) {
            mSymbolWorldBG->alpha = a;
        }
    }
    if (mSymbolWorldBG) mSymbolWorldBG->updateBackgroundEffects();
}

}  // namespace worlds

namespace worlds {

// Cuts the press handlers only; the pieces stay in their towers.
void World::removeAllEventListeners() {
    for (const Tower& t : mTowers)
        for (const auto& piece : t) piece->mTouchConnection.disconnect();
}

void World::refreshObjectiveMeter() {
    if (!mSymbolObjectiveMeter) return;
    const Objective& o = mObjective;
    // Outside survival mode the group is passed as 0.
    mSymbolObjectiveMeter->show(o.destroyedFloors(), o.floorsToDestroy(), o.minimumReached(), o.numberOfFloorsLeft(),
                                o.survivalMode() ? o.survivalGroupNumber() : 0);
}

}  // namespace worlds
