// Tower motion: gravity, launches, raising, the shape pass and the position pass, and the
// tower-height alerts.
//
// Towers move only vertically. A new floor pushes in at the bottom and throws its whole tower
// up one slot; a destroyed floor makes the pieces above it hop and drop into the gap. Pieces
// squash when they land and stretch and shrink when they are destroyed, and the pieces above a
// deforming piece ride on its changing height.
#include <algorithm>

#include "worlds/TowerPiece.h"
#include "worlds/VisualEffectFloorAlert.h"
#include "worlds/World.h"

namespace worlds {

namespace {

// The alerts stand this far left of the roof, and at these heights for six and seven pieces.
constexpr double ALERT_X_OFFSET = 37;
constexpr double ALERT_Y_SIX_PIECES = 118;
constexpr double ALERT_Y_SEVEN_PIECES = 27;
// Launches from this index show an alert: the tower holds six (or seven) pieces.
constexpr int ALERT_LOW_INDEX = 5;
constexpr int ALERT_HIGH_INDEX = 6;

VisualEffectFloorAlert* asAlert(const rt::ClipPtr& clip) { return dynamic_cast<VisualEffectFloorAlert*>(clip.get()); }

}  // namespace

void World::applyGravity() {
    for (const Tower& t : mTowers)
        for (const auto& piece : t)
            if (piece->getGravityEffect()) piece->setYSpeed(piece->getYSpeed() + GRAVITY_ACCELERATION);
}

// --- Launch, raise, force, removal

void World::launchPiecesUp(int towerIndex, int highestIndex) {
    Tower& tower = this->tower(towerIndex);
    if (tower.empty()) return;
    const int last = static_cast<int>(tower.size()) - 1;
    double baseSpeed = LAUNCH_UP_ELIMINATION_BASE_SPEED;
    if (highestIndex <= -1 || highestIndex > last) {
        highestIndex = last;
        baseSpeed = LAUNCH_UP_BASE_SPEED;
    }

    const int points = settleScore();

    if (tower.alert() && highestIndex < ALERT_LOW_INDEX) {
        if (auto* a = asAlert(tower.alert())) a->removeAllEventListeners();
        mSpriteEffects->removeChild(tower.alert());
        tower.setAlert(nullptr);
    }

    const int length = static_cast<int>(tower.size());
    for (int i = highestIndex; i >= 0; --i) {
        TowerPiece& piece = *tower[static_cast<std::size_t>(i)];
        // Pieces already in flight, and pieces being destroyed, keep their motion.
        if (piece.getBeingDestroyed() || !piece.getOnSolidGround()) continue;
        piece.setYSpeed(-(1 + (length - 1 - i) * LAUNCH_UP_FACTOR) * baseSpeed);
        piece.setOnSolidGround(false);
        piece.setGravityEffect(true);
        if (!mCombo) prepareCombo(points);
        if (i == 0 && (highestIndex == ALERT_LOW_INDEX || highestIndex == ALERT_HIGH_INDEX)) {
            if (tower.alert()) {
                mSpriteEffects->removeChild(tower.alert());
                if (auto* a = asAlert(tower.alert())) a->removeAllEventListeners();
            }
            auto fresh = std::make_shared<VisualEffectFloorAlert>(mParent);
            fresh->x = piece.x - ALERT_X_OFFSET;
            fresh->y = highestIndex == ALERT_LOW_INDEX ? ALERT_Y_SIX_PIECES : ALERT_Y_SEVEN_PIECES;
            mSpriteEffects->addChild(fresh);
            tower.setAlert(fresh);
        }
    }
}

void World::removePiece(int towerIndex, int pieceIndex) {
    if (pieceIndex < 0) return;
    Tower& tower = this->tower(towerIndex);
    const auto p = static_cast<std::size_t>(pieceIndex);
    if (p >= tower.size()) return;
    const TowerPiecePtr piece = tower[p];
    mSpriteBuildings->removeChild(piece);

    // The selection stays on the same floors: it is cleared only if its own floor goes, and
    // follows a floor below the removed one to its new index.
    auto below = [&](const TowerPiece* floor) {
        for (std::size_t k = p + 1; k < tower.size(); ++k)
            if (tower[k].get() == floor) return true;
        return false;
    };
    const TowerPiece* origin = mSwap.originFloor().get();
    const TowerPiece* destination = mSwap.destinationFloor().get();
    mSwap.pieceRemoved(piece.get(), origin && below(origin), destination && below(destination));

    tower.remove(p);
}

// --- The shape pass

void World::updatePieceShapes() {
    for (int t = 0; t < DEFAULT_TOWER_AMOUNT; ++t) {
        Tower& pieces = tower(t);
        pieces.resetWorkYs();
        // From the bottom up, so that removing a piece never disturbs the indices still to come.
        for (int i = static_cast<int>(pieces.size()) - 1; i >= 0; --i) {
            if (static_cast<std::size_t>(i) >= pieces.size()) continue;
            const TowerPiecePtr piece = pieces[static_cast<std::size_t>(i)];
            const int before = piece->getShapeState();
            if (!piece->updateShape()) continue;
            const int after = piece->getShapeState();

            const double naturalWidth = piece->getOriginalWidth();
            const double naturalHeight = piece->getOriginalHeight();
            // The drawing never shrinks below one pixel.
            const double w = std::max(piece->getWidthDeformation(), 1 - naturalWidth);
            if (naturalWidth > 0) piece->scaleX = (naturalWidth + w) / naturalWidth;
            if (!piece->getBeingSwapped()) piece->x = pieces.x() - piece->getWidthExcess() - w / 2;
            const double h = std::max(piece->getHeightDeformation(), 1 - naturalHeight);
            if (naturalHeight > 0) piece->scaleY = (naturalHeight + h) / naturalHeight;
            // A piece that grows taller lifts itself and everything it carries.
            pieces.lift(static_cast<std::size_t>(i), h);

            if (before == TowerPiece::SHAPE_STATE_STRETCH && after == TowerPiece::SHAPE_STATE_DISAPPEAR) {
                if (i > 0) launchPiecesUp(t, i - 1);
                destructionMoment(*piece);
            }
            if (after == TowerPiece::SHAPE_STATE_OBLIVION) removePiece(t, i);
        }
    }
}

// --- The position pass

void World::updatePiecePositions() {
    int landed = 0;  // floors marked by this pass's landing scans
    for (int t = 0; t < DEFAULT_TOWER_AMOUNT; ++t) {
        Tower& pieces = tower(t);
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const TowerPiecePtr piece = pieces[i];
            if (piece->getBeingSwapped()) {
                swapPiece(piece);
            } else if (movePieceWithinLimits(piece.get(), pieces.workY(i))) {
                IntList answer = checkMatchingFloors(t);
                if (answer && !answer->empty()) landed += answer->front();
            }
        }
    }
    mScore.countCombos(landed / 2);
    refreshObjectiveMeter();
    if (mBombs.bombDetonated()) destroyBombTargets();
    if (mObjective.playerWon()) checkEndOfWorld();
    else updateFastGeneration();
}

bool World::movePieceWithinLimits(TowerPiece* piece, double destinationY) {
    if (!piece) return false;
    piece->x += piece->getXSpeed();
    piece->y += piece->getYSpeed();
    // A resting piece follows its working y every tick.
    if (piece->getOnSolidGround() && !piece->getGravityEffect() && piece->getYSpeed() == 0) piece->y = destinationY;
    if (piece->getGravityEffect() && piece->getYSpeed() > 0 && piece->y > destinationY) {
        piece->setYSpeed(0);
        piece->setGravityEffect(false);
        piece->setOnSolidGround(true);
        piece->y = destinationY;
        if (!piece->getBeingDestroyed()) piece->startBounce();
        return true;
    }
    return false;
}

// --- Alerts

void World::pauseVisualSymbols(bool pause) {
    for (const Tower& t : mTowers)
        if (auto* a = asAlert(t.alert())) a->pauseSymbol(pause);
}

}  // namespace worlds
