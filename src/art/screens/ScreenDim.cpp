// The veil between a world and its overlays: the night scene sinks under a deep blue wash while
// the paper page around it keeps its cream, so that the card on top reads as lying on the book.
#include "art/Registry.h"
#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"

namespace art::screens {
namespace {

constexpr double W = 960, H = 720;

// The wash is one colour over the whole stage, painted straight into the frame.
void drawScreenDim(cairo_t* cr, int) {
    Color::hex(pal::SKY_DEEP, DIM_ALPHA).use(cr);
    cairo_rectangle(cr, 0, 0, W, H);
    cairo_fill(cr);
}

// The page itself is laid back on top of the wash: the world's own frame, whose picture the
// frame under the wash already has.
void addScreenDim() {
    rt::SymbolDef dim{SCREEN_DIM, {0, 0, W, H}, 1, drawScreenDim, {rt::placedChild("SymbolPaperFrame", "mPaper")}, {}, {}};
    dim.direct = true;
    rt::SymbolCatalog::add(std::move(dim));
}

}  // namespace
ART_SYMBOLS(addScreenDim)
}  // namespace art::screens
