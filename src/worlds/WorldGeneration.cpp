// Floor generation: which tower grows, which type the new floor gets, special floors, fast mode.
//
// The pressure of a world comes from here. The rules keep the three towers within two pieces
// of each other, never give a new floor a free match with the floor above it (except the partner
// that lets the player clear the last floor), deal every type of the pool once before any comes
// again, and after the objective stop bringing new types, special floors and empty outer towers,
// so that the world can be emptied.
#include <algorithm>
#include <cmath>

#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "sound/PlayerSound.h"
#include "sound/SoundManager.h"
#include "worlds/SymboHUDTobo.h"
#include "worlds/SymbolScore.h"
#include "worlds/SymbolTimer.h"
#include "worlds/TowerPiece.h"
#include "worlds/VisualEffect.h"
#include "worlds/World.h"
#include "worlds/WorldHost.h"

namespace worlds {

using sound::SoundManager;
using sound::Fade;
using sound::Loop;
using sound::MusicChannel;

namespace {

// The tallest tower's share of the tower draw, by the number of open towers (one alone gets all).
constexpr double BIGGEST_CHANCE_THREE_OPEN = 0.24;
constexpr double BIGGEST_CHANCE_TWO_OPEN = 0.4;

bool inRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// A uniform entry index of a list of n entries (−1 for an empty list: nothing to draw).
int drawIndex(std::size_t n) {
    if (n == 0) return -1;
    return rt::random().index(static_cast<int>(n));
}

int positionOf(const std::vector<int>& list, int value) {
    auto it = std::find(list.begin(), list.end(), value);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

bool hasNoFloor(const Tower& t) { return t.size() <= 1; }

}  // namespace

const char* World::towerName(int index) {
    static const char* const names[] = {"first", "second", "third"};
    return index >= 0 && index < 3 ? names[index] : "";
}

// --- Adding a piece

void World::addPiece(bool immediately, int towerNumber, int pieceNumber) {
    if (mPlayerWon) return;
    const int t = inRange(towerNumber, 0, DEFAULT_TOWER_AMOUNT - 1) ? towerNumber : selectTowerToRaise();
    if (!inRange(t, 0, DEFAULT_TOWER_AMOUNT - 1)) {
        rt::Log::debug("World", "invalid tower number obtained.");
        mCurrentGrowingTower = -1;
        return;
    }
    Tower& growing = tower(t);
    mCurrentGrowingTower = t;
    const int forbidden = growing.empty() ? -1 : growing.back()->getFloorType();

    if (static_cast<int>(growing.size()) >= MAX_FLOORS) {
        // A floor is due on a full tower: the world is lost, or the survival run is over.
        if (!mSurvivalMode) {
            showGameOverScreen();
            return;
        }
        recordStatistics();
        showEndSurvivalScreen();
        return;
    }

    TowerPiecePtr piece;
    if (growing.empty()) {
        piece = createRoof(pieceNumber);
    } else {
        piece = createFloor(pieceNumber, forbidden);
    }
    piece->x = growing.x() - piece->getWidthExcess();
    if (rt::Stage* s = stage()) piece->y = s->stageHeight() - piece->getHeightExcess() - PAPER_FRAME_HEIGHT;
    else piece->y = 100;

    if (auto floor = std::dynamic_pointer_cast<Floor>(piece)) {
        connectTouch(floor);
        ++mNumberOfFloorsLeft;
        if (mNumberOfFloorsLeft == 1) {
            mOneFloorLeft = true;
        } else {
            mOneFloorLeft = false;
            // Too many floors again before the fast-mode time was reached: the count starts over.
            if (mFastMode && !mGeneratingFaster && mFastFramesElapsed > -1 &&
                mNumberOfFloorsLeft > mFastTriggerQuantity)
                mFastFramesElapsed = -1;
        }
    }

    growing.add(piece);
    mSpriteBuildings->addChild(piece);

    launchPiecesUp(t);
    growing.raise();
    if (immediately) growing.forceToRest();

    // Each new piece builds one stage of every scaffold in its tower.
    for (const auto& other : growing) {
        if (other == piece || !other->getBeingBuilt()) continue;
        other->advanceConstruction();
        if (auto floor = std::dynamic_pointer_cast<Floor>(other)) floor->setScaffoldingLevel(floor->getConstructionStage());
    }
}

// --- Choosing the tower

int World::selectTowerToRaise() {
    const int len[3] = {static_cast<int>(mTowers[0].size()), static_cast<int>(mTowers[1].size()),
                        static_cast<int>(mTowers[2].size())};
    bool closed[3] = {false, false, false};
    if (mCrippleMode && mMinimumReached) {
        // After the objective an empty outer tower stops growing; the middle one only when it
        // is empty beside a closed neighbour, so that the board can be emptied.
        closed[0] = hasNoFloor(mTowers[0]);
        closed[2] = hasNoFloor(mTowers[2]);
        closed[1] = hasNoFloor(mTowers[1]) && (closed[0] || closed[2]);
    }
    int reference = -1;
    for (int i = 0; i < DEFAULT_TOWER_AMOUNT && reference < 0; ++i)
        if (!closed[i]) reference = i;
    if (reference < 0) return -1;

    int biggest = reference, smallest = reference, ties = 0;
    if (!closed[1] && reference != 1) {
        if (len[1] > len[biggest]) biggest = 1;
        else if (len[1] == len[biggest]) ++ties;
        else smallest = 1;
    }
    if (!closed[2] && reference != 2) {
        if (len[2] > len[biggest]) biggest = 2;
        else if (len[2] == len[biggest]) ++ties;
        else if (len[2] < len[smallest]) smallest = 2;
    }

    // The last floor after the objective gets its partner beneath it.
    if (len[biggest] == 2 && mOneFloorLeft && mMinimumReached && mHelpingLuck) return biggest;
    if (len[biggest] - len[smallest] > MAX_FLOOR_DIFFERENCE) return smallest;

    const int open = 3 - static_cast<int>(closed[0]) - static_cast<int>(closed[1]) - static_cast<int>(closed[2]);
    if (ties == 2) {
        biggest = rt::random().index(3);
    } else if (ties == 1 && open == 2) {
        const int pick = rt::random().index(2);
        if (closed[0]) biggest = 1 + pick;
        else if (closed[1]) biggest = pick == 0 ? 0 : 2;
        else biggest = pick;
    }

    // The tallest tower is the least likely to grow; the others share the rest.
    double chance[3] = {0, 0, 0};
    const double biggestChance = open == 3 ? BIGGEST_CHANCE_THREE_OPEN : open == 2 ? BIGGEST_CHANCE_TWO_OPEN : 1.0;
    for (int i = 0; i < 3; ++i) {
        if (closed[i]) continue;
        chance[i] = i == biggest ? biggestChance : (1.0 - biggestChance) / (open - 1);
    }
    const double r = rt::random().next();
    if (r < chance[0]) return 0;
    if (r < chance[0] + chance[1]) return 1;
    return 2;
}

// --- Drawing the floor's type

// The help's partner is the type of the floor above the new one, which is the last floor in
// play. But the floor above may already be collapsing while the last one stands in another
// tower: a partner for a vanishing floor would be a stray of a type the endgame no longer
// deals, and in survival such strays can keep a group from ever being cleared. So the partner
// is the last standing floor's type whenever no standing floor has the type above.
int World::partnerOfLastFloor(int typeAbove) const {
    int standing = -1;
    for (const Tower& t : mTowers)
        for (const TowerPiecePtr& piece : t) {
            const auto* floor = dynamic_cast<const Floor*>(piece.get());
            if (!floor || piece->getBeingDestroyed()) continue;
            if (floor->getFloorType() == typeAbove) return typeAbove;
            if (inRange(floor->getFloorType(), Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE))
                standing = floor->getFloorType();
        }
    return standing > 0 ? standing : typeAbove;
}

World::TypeDraw World::drawFloorType(int floorNumber, int forbiddenFloorNumber) {
    int type = 0;  // a plain floor when nothing can be drawn (an empty pool or bag)
    int bagIndex = -1;
    auto fromBag = [&](int index) {
        bagIndex = index;
        if (index >= 0) type = (*mPendingTypes)[static_cast<std::size_t>(index)];
    };
    auto fromPool = [&](int index) {
        if (index >= 0) type = (*mFloorTypePool)[static_cast<std::size_t>(index)];
    };

    if (inRange(floorNumber, Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE)) {
        type = floorNumber;
    } else {
        if (mTetrisMode && (!mPendingTypes || mPendingTypes->empty())) resetPendingTypes();
        const int forbidden = forbiddenFloorNumber;
        if (!inRange(forbidden, Floor::SMALLEST_FLOOR_TYPE, Floor::BIGGEST_FLOOR_TYPE)) {
            // Nothing above the new floor: any type will do.
            if (mPendingTypes) fromBag(drawIndex(mPendingTypes->size()));
            else if (mFloorTypePool) fromPool(drawIndex(mFloorTypePool->size()));
            else type = rt::random().index(Floor::FLOOR_TYPES) + 1;
        } else if (mOneFloorLeft && mMinimumReached && mHelpingLuck) {
            // Help: the partner of the last floor. The bag starts afresh at the next draw.
            type = partnerOfLastFloor(forbidden);
            mPendingTypes.reset();
        } else {
            if (mOneFloorLeft && mMinimumReached) {
                --mHelpDenials;
                if (mHelpDenials <= 0) {
                    mHelpingLuck = true;
                    rt::Log::debug("World", "four leaf clover.");
                }
            }
            if (mPendingTypes) {
                std::vector<int>* bag = &*mPendingTypes;
                int f = positionOf(*bag, forbidden);
                if (f >= 0 && bag->size() == 1) {
                    // Only the forbidden type is left: a new cycle begins (the leftover is lost).
                    resetPendingTypes();
                    bag = &*mPendingTypes;
                    f = positionOf(*bag, forbidden);
                    if (bag->size() == 1 && f == 0) fromBag(0);  // a pool of one type: no way round it
                }
                if (bagIndex < 0) {
                    if (f < 0) {
                        fromBag(drawIndex(bag->size()));
                    } else {
                        int j = rt::random().index(static_cast<int>(bag->size()) - 1);
                        if (j >= f) ++j;
                        fromBag(j);
                    }
                }
            } else if (mFloorTypePool) {
                const std::vector<int>& pool = *mFloorTypePool;
                int i = drawIndex(pool.size());
                if (i >= 0 && pool[static_cast<std::size_t>(i)] == forbidden) {
                    if (i > 0) --i;
                    else if (pool.size() > 1) ++i;
                }
                fromPool(i);
            } else {
                int n = rt::random().index(Floor::FLOOR_TYPES - 1) + 1;
                if (n >= forbidden) ++n;
                type = n;
            }
        }
    }

    return {type, bagIndex};
}

std::shared_ptr<Floor> World::createFloor(int floorNumber, int forbiddenFloorNumber) {
    const TypeDraw draw = drawFloorType(floorNumber, forbiddenFloorNumber);
    const int order = mCurrentGrowingTower >= 0 ? static_cast<int>(tower(mCurrentGrowingTower).size()) : 0;
    auto floor = Floor::create(draw.type, order, this);
    if (draw.bagIndex >= 0 && mPendingTypes) mPendingTypes->erase(mPendingTypes->begin() + draw.bagIndex);

    requestMood();
    rollSpecialFloor(floor);
    if (mParent) {
        announceFirstSpecialFloor(*floor);
        playClimbSound();
    }
    return floor;
}

void World::rollSpecialFloor(const std::shared_ptr<Floor>& floor) {
    // Special floors stop with the objective, and the initial towers have none.
    if (!mCrippleMode || mMinimumReached || mFirstLoadFloor) return;
    // At most one special property per floor: bomb first, then wall, then scaffold.
    const double bombDraw = rt::random().next();
    if (bombDraw < mBombChance && !mBombActive) {
        floor->setBomb(true);
        createEffect(VisualEffect::EFFECT_TYPE_BOMB_WICK, 100, 100, floor);
        mBombActive = true;
    } else if (rt::random().next() < mWallCoverChance) {
        floor->setBeingCovered(true, 2);
        floor->createFloorWall();
    } else if (rt::random().next() < mConstructionChance) {
        floor->setBeingBuilt(true, 3);
        floor->setScaffoldingLevel(3);
    }
}

void World::announceFirstSpecialFloor(const Floor& floor) {
    // The first special floor of each kind a player ever meets is explained to them; the world
    // pauses under the card, and the player's record keeps that it was seen.
    player::PlayerInfo& info = mParent->getPlayerInfo();
    auto explain = [&](bool meets, bool explained, void (WorldHost::*show)(bool),
                       void (player::PlayerInfo::*markExplained)(bool)) {
        if (!meets || explained) return;
        mParent->setState(WorldHost::STATE_STAGE_PAUSE);
        (mParent->*show)(true);
        (info.*markExplained)(true);
        info.updateAndSaveAnnouncements();
    };
    explain(floor.getBomb(), info.getAnnoucementBomb(), &WorldHost::showAnnoucementBomb,
            &player::PlayerInfo::setAnnoucementBomb);
    explain(floor.getBeingCovered(), info.getAnnoucementWall(), &WorldHost::showAnnoucementWall,
            &player::PlayerInfo::setAnnoucementWall);
    explain(floor.getBeingBuilt(), info.getAnnoucementScaffold(), &WorldHost::showAnnoucementScaffold,
            &player::PlayerInfo::setAnnoucementScaffold);
}

void World::playClimbSound() {
    // One of three climbing sounds, drawn only while the player's sound is on.
    if (!sound::soundOn(&mParent->getPlayerInfo())) return;
    static constexpr int CLIMB_SOUNDS[] = {SoundManager::SFX_CLIMB1, SoundManager::SFX_CLIMB2,
                                           SoundManager::SFX_CLIMB3};
    const int n = static_cast<int>(std::ceil(rt::random().next() * 3));
    if (n >= 1 && n <= 3) SoundManager::playSoundEffect(CLIMB_SOUNDS[n - 1]);
}

void World::requestMood() {
    // The hero's music layer follows how crowded the board is, before this floor is counted.
    const int standing = mNumberOfFloorsLeft;
    const double volume = standing < 7 ? 1.0 : standing <= 10 ? 0.5 : 0.0;
    if (mSymbolHUDTobo)
        mSymbolHUDTobo->activateTransition(standing < 7    ? SymboHUDTobo::TRANSITION_TO_HAPPY
                                           : standing <= 10 ? SymboHUDTobo::TRANSITION_TO_NEUTRAL
                                                            : SymboHUDTobo::TRANSITION_TO_SAD);
    if (sound::musicOn(mParent)) SoundManager::setTargetVolume(volume, MusicChannel::GameplayTobo);
}

std::shared_ptr<Roof> World::createRoof(int roofNumber) {
    const int type = inRange(roofNumber, Roof::SMALLEST_ROOF_TYPE, Roof::BIGGEST_ROOF_TYPE)
                         ? roofNumber
                         : rt::random().index(Roof::ROOF_TYPES) + 1;
    const int order = mCurrentGrowingTower >= 0 ? static_cast<int>(tower(mCurrentGrowingTower).size()) : 0;
    auto roof = std::make_shared<Roof>(type, order, this);
    roof->mouseEnabled = false;  // roofs take no presses
    return roof;
}

// --- The bag and the endgame pool

void World::resetPendingTypes() {
    if (mFloorTypePool) {
        mPendingTypes = *mFloorTypePool;
        return;
    }
    std::vector<int> all;
    for (int t = Floor::SMALLEST_FLOOR_TYPE; t <= Floor::BIGGEST_FLOOR_TYPE; ++t) all.push_back(t);
    mPendingTypes = std::move(all);
}

void World::crippleDomain(int typeToRemove) {
    if (!mMinimumReached) return;
    auto logPool = [this](const char* opening) {
        rt::Log::debug("World", opening);
        if (!mFloorTypePool) return;
        for (std::size_t i = 0; i < mFloorTypePool->size(); ++i)
            rt::Log::debug("World", "type pool " + std::to_string(i) + " = " + std::to_string((*mFloorTypePool)[i]));
    };
    auto standing = [this](int type) {
        for (const Tower& t : mTowers)
            for (std::size_t i = 1; i < t.size(); ++i) {
                const auto& p = t[i];
                if (!p->getBeingDestroyed() && p->getFloorType() == type) return true;
            }
        return false;
    };

    if (typeToRemove == -1) {
        // The objective is met: from now on only types still on the board are drawn.
        std::vector<int> pool;
        for (const Tower& t : mTowers)
            for (std::size_t i = 1; i < t.size(); ++i) {
                const auto& p = t[i];
                if (!p->getBeingDestroyed() && positionOf(pool, p->getFloorType()) < 0) pool.push_back(p->getFloorType());
            }
        if (mPendingTypes)
            std::erase_if(*mPendingTypes, [&](int type) { return positionOf(pool, type) < 0; });
        mFloorTypePool = std::move(pool);
        logPool("initializing cripple mechanics.");
        return;
    }

    if (standing(typeToRemove)) return;
    if (mFloorTypePool) std::erase(*mFloorTypePool, typeToRemove);
    if (mPendingTypes) std::erase(*mPendingTypes, typeToRemove);
    logPool("continuing cripple mechanics.");
}

// --- Fast mode

double World::getFloorTime() const { return mFastMode && mGeneratingFaster ? mFastFloorTime : mFloorTime; }

void World::updateFastGeneration() {
    if (!mFastMode || mFastEffectDuration <= 0) return;
    const double fps = WorldHost::SCREEN_FPS;
    // Near the end of a won board, floors must not rain on two empty towers.
    const int empty = static_cast<int>(std::count_if(mTowers.begin(), mTowers.end(), hasNoFloor));
    const bool danger = mCrippleMode && mMinimumReached && empty >= 2;

    if (!mGeneratingFaster) {
        if (mNumberOfFloorsLeft <= mFastTriggerQuantity) {
            ++mFastFramesElapsed;
            if (mFastFramesElapsed / fps >= mFastTriggerDuration) {
                if (!danger) {
                    mGeneratingFaster = true;
                    mFastFramesElapsed = 0;
                } else {
                    mFastFramesElapsed = -1;
                }
            }
        }
    } else if (!danger) {
        ++mFastFramesElapsed;
        if (mFastFramesElapsed / fps >= mFastEffectDuration) {
            mFastFramesElapsed = -1;
            mGeneratingFaster = false;
        }
    } else {
        mFastFramesElapsed = -1;
        mGeneratingFaster = false;
    }
}

}  // namespace worlds
