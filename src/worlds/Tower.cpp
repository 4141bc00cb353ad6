#include "worlds/Tower.h"

#include "worlds/TowerPiece.h"

namespace worlds {

void Tower::add(const TowerPiecePtr& piece) {
    const double y = piece->y;  // before the push: the piece may be one of this tower's own
    mPieces.push_back(piece);
    mRestYs.push_back(y);
    mWorkYs.push_back(y);
}

void Tower::remove(std::size_t index) {
    if (index >= mPieces.size()) return;
    const auto at = static_cast<std::ptrdiff_t>(index);
    mPieces.erase(mPieces.begin() + at);
    mRestYs.erase(mRestYs.begin() + at);
    mWorkYs.erase(mWorkYs.begin() + at);
    for (std::size_t i = 0; i < index; ++i) mRestYs[i] += TowerPiece::PIECE_HEIGHT;
}

void Tower::raise() {
    for (double& y : mRestYs) y -= TowerPiece::PIECE_HEIGHT;
    for (double& y : mWorkYs) y -= TowerPiece::PIECE_HEIGHT;
}

void Tower::lift(std::size_t index, double h) {
    for (std::size_t k = 0; k <= index && k < mWorkYs.size(); ++k) mWorkYs[k] -= h;
}

void Tower::forceToRest() {
    // Gravity and ground flags stay: pieces launched just before land on the next position
    // pass, bounce, and have their tower scanned.
    for (std::size_t i = 0; i < mPieces.size(); ++i) {
        mPieces[i]->y = mRestYs[i];
        mPieces[i]->setXSpeed(0);
        mPieces[i]->setYSpeed(0);
    }
}

}  // namespace worlds
