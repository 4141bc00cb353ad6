#pragma once
// One of a world's three towers: its pieces from the roof down, where each piece rests and
// where it stands this tick, the column it stands in, and the alert shown while it is full.
//
// A piece's resting y is where it comes to rest; its working y is the resting y with the
// deformations of the pieces beneath it added in (a floor that stretches lifts everything it
// carries). The two lists always hold one entry for each piece.
#include <cstddef>
#include <memory>
#include <vector>

#include "runtime/Clip.h"

namespace worlds {

class TowerPiece;
using TowerPiecePtr = std::shared_ptr<TowerPiece>;

class Tower {
public:
    using Pieces = std::vector<TowerPiecePtr>;

    // --- The pieces, top (the roof) first
    std::size_t size() const { return mPieces.size(); }
    bool empty() const { return mPieces.empty(); }
    const TowerPiecePtr& operator[](std::size_t index) const { return mPieces[index]; }
    const TowerPiecePtr& back() const { return mPieces.back(); }
    Pieces::const_iterator begin() const { return mPieces.begin(); }
    Pieces::const_iterator end() const { return mPieces.end(); }
    const Pieces& pieces() const { return mPieces; }
    // Floors only, the roof not counted.
    int floors() const { return mPieces.empty() ? 0 : static_cast<int>(mPieces.size()) - 1; }

    // A new piece at the bottom, resting where it stands now.
    void add(const TowerPiecePtr& piece);
    // Takes the piece at that index out; the pieces above it come to rest one piece lower.
    void remove(std::size_t index);
    // Puts a piece in the place of another (the two floors of a swap change places).
    void put(std::size_t index, const TowerPiecePtr& piece) { mPieces[index] = piece; }

    // --- Where the pieces go
    double restY(std::size_t index) const { return mRestYs[index]; }
    double workY(std::size_t index) const { return mWorkYs[index]; }
    const std::vector<double>& restYs() const { return mRestYs; }
    const std::vector<double>& workYs() const { return mWorkYs; }
    // Every resting and working y one piece higher (a new piece pushed in at the bottom).
    void raise();
    // The working ys start each shape pass from the resting ys.
    void resetWorkYs() { mWorkYs = mRestYs; }
    // A piece that grows taller by h lifts itself and every piece above it.
    void lift(std::size_t index, double h);
    // Every piece at its resting y at once, speeds 0 (the initial towers).
    void forceToRest();

    // The x the tower's pieces stand at (before their own width excess).
    double x() const { return mX; }
    void setX(double x) { mX = x; }

    // The alert over a tower of six or seven pieces, or null.
    const rt::ClipPtr& alert() const { return mAlert; }
    void setAlert(rt::ClipPtr alert) { mAlert = std::move(alert); }

private:
    Pieces mPieces;
    std::vector<double> mRestYs, mWorkYs;
    double mX = 0;
    rt::ClipPtr mAlert;
};

}  // namespace worlds
