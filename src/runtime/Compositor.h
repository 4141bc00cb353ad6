#pragma once
// Draws the display tree with cairo. Each drawing is rasterized once per (content, pixel scale)
// and kept in a cache that holds the most recently used rasters within a memory budget; a frame
// is composed from cached rasters. The window and the screenshots use this same code, so a
// screenshot is exactly what the window shows.
//
// The window keeps its frame from one tick to the next and composes only where something
// changed: every drawing shown is remembered with its raster, placement and alpha, and a
// drawing that moved, faded, came, went or changed place in the drawing order marks its old and
// new rectangles for drawing again; one that only changed its picture marks the spots where
// the two pictures differ, and one that only moved by a few whole pixels the spots where its
// picture differs from itself shifted by that move. A drawing shown turned (a swinging sign) keeps one raster, painted
// turned and filtered; each new angle marks the turned rectangles, old and new.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/Container.h"
#include "runtime/Damage.h"
#include "runtime/LayerRows.h"
#include "runtime/PackedRasters.h"
#include "runtime/Raster.h"
#include "runtime/TurnedPaint.h"

typedef struct _cairo_surface cairo_surface_t;

namespace rt {

class Compositor {
public:
    // What a world showed in the last seconds fits, with room for a screen over it; the rest
    // of a round of Tobo's poses and of the effects waits packed (a picture comes back unpacked
    // for a few hundredths of a millisecond, a burst's frame for a few tenths).
    // Budgets are for the stage shown at its own size: a stage shown bigger (fullscreen) has
    // rasters bigger by the square of its scale, and so has this budget (see scaledBudget).
    static constexpr std::size_t DEFAULT_CACHE_BYTES = 10u << 20;
    // Pictures let go are kept packed within this much more: a round of Tobo's poses, the
    // floors and the effects come back unpacked rather than drawn again. A packed picture is
    // mostly its runs, one or two a row, so this grows only as the stage's scale does, not as
    // its area (see packedBudget); the largest picture it takes grows as the area.
    static constexpr std::size_t DEFAULT_PACKED_BYTES = 14u << 20;
    // What a budget for the stage at its own size becomes when its pixels are shown `scale`
    // times as wide and as high (never less than the budget itself).
    static std::size_t scaledBudget(std::size_t bytes, double scale);
    // The same for the packed pictures: as wide, not as wide and as high.
    static std::size_t packedBudget(std::size_t bytes, double scale);

    explicit Compositor(std::size_t cacheBytes = DEFAULT_CACHE_BYTES, std::size_t packedBytes = DEFAULT_PACKED_BYTES);
    ~Compositor();
    Compositor(const Compositor&) = delete;
    Compositor& operator=(const Compositor&) = delete;

    // A whole stage picture of the given device size (letterboxed), on a black ground.
    cairo_surface_t* renderToSurface(const DisplayObject& root, double stageW, double stageH, int pixelW, int pixelH);
    // The same into an image surface that the caller keeps from frame to frame.
    void renderInto(const DisplayObject& root, double stageW, double stageH, cairo_surface_t* target);
    // Brings target, which showed the previous call's picture, up to date with root, drawing
    // only the rectangles that changed, and returns them (empty: nothing changed, nothing to
    // show). whole: target's pixels are not that picture (a new surface); it is drawn whole.
    const DamageRegion& composeChanges(const DisplayObject& root, double stageW, double stageH,
                                       cairo_surface_t* target, bool whole);
    // Writes the stage at 960 × 720 as PNG; false on failure.
    bool writePng(const DisplayObject& root, double stageW, double stageH, const std::string& file);

    std::size_t cachedBytes() const { return mBytes; }
    std::size_t cachedEntries() const { return mEntries.size(); }
    std::size_t cacheBudget() const { return mBudget; }  // at the scale of the frame last composed
    std::uint64_t rasterized() const { return mRasterized; }  // drawings rasterized so far
    std::uint64_t unpacked() const { return mUnpacked; }      // pictures unpacked instead
    std::uint64_t preparedAhead() const { return mPreparedAhead; }  // of those rasterized: while hidden
    std::size_t packedBytes() const { return mPacked.bytes(); }
    void clearCache();

private:
    struct Entry {
        std::unique_ptr<Raster> raster;
        std::list<std::uint64_t>::iterator lru;
        std::uint64_t usedInFrame;
        bool ahead = false;  // prepared while hidden and not shown yet: kept for when it shows
    };
    // A drawing as it is shown: which raster, where, how faded.
    struct Shown {
        const DisplayObject* node = nullptr;
        std::weak_ptr<const DisplayObject> alive;  // tells a node from a later one at the same address
        std::uint64_t key = 0;
        std::uint64_t rasterKey = 0;  // the drawing's key with its scale: the raster cache's key
        double dx = 0, dy = 0, rx = 0, ry = 0, qsx = 0, qsy = 0;
        double alpha = 0, groupAlpha = 0;  // the node's own, and the product of its parents'
        double paintAlpha = 0;             // what it is painted with (inside a faded group: its own share)
        BlendMode blend{};
        PixelRect rect{};    // device pixels the paint can touch
        bool exact = false;  // painted pixel for pixel, unscaled
        // Placed finely: the quarter pixel (x + 4 y) the picture is drawn shifted by in its raster.
        std::uint8_t phase = 0;
        // A turned drawing: device = turn × the unturned paint; a 2 × 3 matrix (xx, yx, xy, yy,
        // x0, y0) as cairo takes it.
        bool turned = false;
        double turn[6] = {};
        // Painted straight into the frame under its placement, with no raster.
        bool direct = false;
        Transform place{};
        bool samePlace(const Shown& o) const;
        // The same picture, painted the same way, only moved by whole pixels: how far.
        bool movedOnly(const Shown& o, int& mx, int& my) const;
    };
    // The frame as a list of steps: paint a drawing, or open / close a faded group.
    struct Step {
        enum Kind { Paint, Open, Close } kind;
        std::size_t shown = 0;  // Paint: index into the drawings
        PixelRect rect{};       // Open: the group's device rectangle
        double alpha = 1;       // Close: the group's alpha
        std::size_t close = 0;  // Open: index of its Close
    };
    static constexpr std::size_t MAX_DIFFS = 512;
    // Moves worked out spot by spot; a longer one is its old and new rectangles. A floor swapped
    // or climbing passes through a few steps of move, for each of its pictures: room for them all.
    static constexpr int MAX_SPOTTED_MOVE = 8;
    static constexpr std::size_t MAX_MOVES = 2048;
    // A raster not shown for this many frames (thirty seconds of ticks) is let go: the screen it
    // belonged to is gone, and its memory goes back to the system. It outlasts Tobo's longest
    // round of poses in one mood (four holds of up to five seconds and the moves between them),
    // which would otherwise be drawn again on every round.
    static constexpr std::uint64_t STALE_FRAMES = 720;
    // One small enough to be packed goes sooner (packed as it goes): unpacking it again costs
    // little.
    static constexpr std::uint64_t STALE_PACKED_FRAMES = 120;
    static constexpr std::uint64_t RECENT_FRAMES = 48;
    // A picture this small (a glyph, a badge) is not packed when it goes stale, only when it
    // goes as one too big to pack does: packed, it would save next to nothing.
    static constexpr std::size_t SMALL_BYTES = 16u << 10;
    static constexpr std::size_t TRIM_BYTES = 512u << 10;  // let go before the heap is trimmed

    void collect(const DisplayObject& node, const Transform& parent, double chainAlpha, double paintAlpha);
    // A drawing of that key as shown under t: its raster's scale and place, before any turn,
    // alpha or rounding. Its raster is drawn at t's scale without `stretch`, the part of the
    // scale that stretches the picture (see DisplayObject::stretchesPicture).
    static Shown placed(const DisplayObject& node, std::uint64_t key, const Transform& t, double stretchX = 1,
                        double stretchY = 1);
    // Notes the hidden drawings of node's subtree that were never rasterized, to prepare.
    void collectHidden(const DisplayObject& node, const Transform& parent);
    void prepareOneHidden();
    // Paints parts [from, to) of a drawing into its raster's picture at its raster's scale.
    static void paintParts(const DisplayObject& node, double qsx, double qsy, int phase, cairo_surface_t* s, int from, int to);
    // Takes a drawn picture into the cache as the raster of key.
    const Raster* keep(std::uint64_t key, cairo_surface_t* s, bool exact);
    // Takes a raster made again (unpacked) into the cache under key.
    const Raster* keep(std::uint64_t key, std::unique_ptr<Raster> raster);
    // The raster's size in pixels: the drawing at its quantized scale with a margin of a pixel,
    // and room for its shift when it is placed finely.
    static void rasterSize(const DisplayObject& node, double qsx, double qsy, int& w, int& h);
    static void placeTurned(Shown& s, const Turn& turn, const Transform& t, int w, int h);
    void findDamage(const std::vector<Shown>& before);
    bool addChangedSpots(const Shown& old, const Shown& now);
    bool addMovedSpots(const Shown& now, int mx, int my);
    // The spots of its picture that are not clear, worked out once per raster.
    const std::vector<PixelRect>& drawnSpotsOf(const Shown& s, const Raster& r);
    void addDrawn(const Shown& s, bool current);
    void play(cairo_t* cr, const PixelRect& area, const Rect& stage);
    void paintStep(cairo_t* cr, std::size_t step, const PixelRect& area, std::size_t cover);
    // A drawing composed in rows of our own (see LayerRows) rather than by the rasterizer.
    static bool inRows(const Shown& s);
    bool groupInRows(std::size_t open, const PixelRect& area) const;
    static void paintDirect(cairo_t* cr, const Shown& s);
    std::size_t coveringStep(const PixelRect& area, const Rect& stage);
    static std::uint64_t rasterKeyOf(const Shown& s);
    void dropStale();
    bool packable(const Raster& r) const;
    void letGo(std::uint64_t key, const Raster& r);
    const Raster* raster(const Shown& s);

    std::unordered_map<std::uint64_t, Entry> mEntries;
    std::list<std::uint64_t> mLru;
    std::size_t mBytes = 0, mBudget, mDroppedBytes = 0;
    const std::size_t mBaseBudget, mBasePacked;
    std::size_t mPackableBytes = PackedRasters::MAX_PICTURE_BYTES;
    double mScale = 0;  // the stage's scale the budgets are set for
    std::uint64_t mFrameNo = 0, mRasterized = 0, mUnpacked = 0, mPreparedAhead = 0;
    double mStretchX = 1, mStretchY = 1;  // while collecting: the stretch of the pictures around the node
    int mPreparing = 0;  // while collecting: the subtrees around the node whose hidden drawings are prepared
    // A drawing in parts being prepared, a part a frame.
    struct Pending {
        std::uint64_t key = 0;
        std::weak_ptr<const DisplayObject> node;
        cairo_surface_t* picture = nullptr;
        int next = 0, parts = 0;
        double qsx = 1, qsy = 1;
        bool exact = false;
    };
    Pending mPending;
    void dropPending();
    std::vector<Shown> mHidden;                 // this frame's hidden drawings to prepare, in drawing order
    std::unordered_set<std::uint64_t> mEverRasterized;  // raster keys: a hidden one already drawn is not prepared again
    PackedRasters mPacked;

    std::vector<Shown> mShown;  // the drawings of the frame last composed, in drawing order
    std::unordered_map<const DisplayObject*, std::size_t> mBeforeIndex;
    std::vector<Step> mSteps;
    std::vector<std::size_t> mOpenGroups;  // while collecting: the Open steps around the node
    DamageRegion mDamage;
    std::uint64_t mWordsEdition = 0;  // the words its rasters were drawn with
    struct PairHash {
        std::size_t operator()(const std::pair<std::uint64_t, std::uint64_t>& p) const { return p.first ^ (p.second * 31); }
    };
    // (old raster, new raster) -> the spots where they differ
    std::unordered_map<std::pair<std::uint64_t, std::uint64_t>, std::vector<PixelRect>, PairHash> mDiffs;
    // (raster, move) -> the spots where the picture differs from itself moved that far; and
    // (raster, no move) -> the spots of the picture that are not clear
    std::unordered_map<std::uint64_t, std::vector<PixelRect>> mMoves;
    TurnedPainter mTurned;
    LayerRows mRows;
    cairo_surface_t* mLastTarget = nullptr;
    int mLastW = 0, mLastH = 0;
};

}  // namespace rt
