#include "runtime/RasterDiff.h"


#include <algorithm>
#include <cstdint>
#include <cstring>

#include "runtime/Raster.h"

namespace rt {

namespace {
const std::uint32_t CLEAR[DIFF_TILE] = {};

bool sameSpan(const std::uint32_t* a, const std::uint32_t* b, int n) {
    if (!a && !b) return true;
    std::size_t bytes = static_cast<std::size_t>(n) * 4;
    return std::memcmp(a ? a : CLEAR, b ? b : CLEAR, bytes) == 0;
}
}  // namespace

std::optional<std::vector<PixelRect>> changedTiles(const Raster& a, const Raster& b) {
    int w = a.width(), h = a.height();
    if (w != b.width() || h != b.height()) return std::nullopt;
    constexpr int TILE = DIFF_TILE;
    static_assert(Raster::TILE % DIFF_TILE == 0);
    std::vector<std::vector<PixelRect>> rows;
    for (int y0 = 0; y0 < h; y0 += TILE) {
        int y1 = std::min(h, y0 + TILE);
        std::vector<PixelRect>& row = rows.emplace_back();
        for (int x0 = 0; x0 < w; x0 += TILE) {
            int x1 = std::min(w, x0 + TILE);
            bool differs = false;
            for (int y = y0; y < y1 && !differs; ++y) differs = !sameSpan(a.pixels(x0, y), b.pixels(x0, y), x1 - x0);
            if (!differs) continue;
            if (!row.empty() && row.back().x + row.back().w == x0) row.back().w += x1 - x0;
            else row.push_back({x0, y0, x1 - x0, y1 - y0});
        }
    }
    return stackRowRuns(rows);
}

}  // namespace rt
