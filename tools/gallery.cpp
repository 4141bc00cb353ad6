// gallery: renders every registered symbol and every frame into contact sheets for review.
//   gallery OUT_DIR [NAME_PREFIX...] [--grey]
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "art/Registry.h"
#include "runtime/SymbolCatalog.h"

namespace {

// Lays out catalogue symbols in labelled grids and writes each grid as a PNG. The main function
// picks symbols by name prefix: those with several frames get a sheet of their own, while
// one-frame symbols are gathered, sorted by width and split into shared sheets. Both routes hand
// pairs of symbol and frame to the sheet builder, which sizes the grid from the largest bounds and
// paints each cell, nested layers included. Greying happens last, on the finished pixels.
void greyscale(cairo_surface_t* s) {
    cairo_surface_flush(s);
    unsigned char* d = cairo_image_surface_get_data(s);
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Rows are stride bytes apart, which may exceed w * 4, so the row offset must come
            // from stride.
            unsigned char* p = d + y * stride + x * 4;
            // ARGB32 is stored in native byte order, so on a little-endian machine p[0] is blue,
            // p[1] green and p[2] red, which is why the weights run in this order. Alpha in p[3]
            // is left alone.
            auto l = static_cast<unsigned char>(0.0722 * p[0] + 0.7152 * p[1] + 0.2126 * p[2]);
            p[0] = p[1] = p[2] = l;
        }
    cairo_surface_mark_dirty(s);
}

// A frame of a symbol as the game shows it: its own drawing and the layers over it that show
// its frame (Tobo over his lamp post).
void paint(cairo_t* cr, const rt::SymbolDef& d, int f) {
    // A symbol with a drawFrame mapping has the frame number translated before drawing; otherwise
    // f is passed straight through.
    if (d.draw) d.draw(cr, d.drawFrame ? d.drawFrame(f) : f);
    for (const rt::ChildPlacement& c : d.children) {
        // Children that do not follow the frame are left out, and a followed name the catalogue
        // lacks is skipped too. The recursion passes the same f down, so nested layers stay in
        // step.
        const rt::SymbolDef* layer = c.followsFrame ? rt::SymbolCatalog::find(c.className) : nullptr;
        if (!layer) continue;
        cairo_save(cr);
        cairo_translate(cr, c.x, c.y);
        paint(cr, *layer, f);
        cairo_restore(cr);
    }
}

// One sheet per symbol (all its frames), or one sheet for many one-frame symbols of a prefix.
void sheet(const std::vector<std::pair<const rt::SymbolDef*, int>>& cells, const std::string& file, bool grey) {
    double cw = 0, ch = 0;
    for (auto& [d, f] : cells) {
        cw = std::max(cw, d->bounds.w);
        ch = std::max(ch, d->bounds.h);
    }
    // One scale serves the whole sheet, so relative sizes stay comparable. The largest side is
    // brought down to 240 and small drawings are never enlarged: 480 gives 0.5, 100 gives 1.
    double scale = std::min(1.0, 240.0 / std::max(cw, ch));
    // Aims at a sheet about 1600 pixels wide: cells 240 wide plus 16 of margin give 1600 / 256, so
    // 6 columns. At least one column is kept, and no more than there are cells.
    int cols = std::max(1, std::min(static_cast<int>(cells.size()), static_cast<int>(1600 / (cw * scale + 16))));
    int rows = (static_cast<int>(cells.size()) + cols - 1) / cols;
    int cellW = static_cast<int>(cw * scale) + 16, cellH = static_cast<int>(ch * scale) + 34;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, cols * cellW, rows * cellH);
    cairo_t* cr = cairo_create(s);
    cairo_set_source_rgb(cr, 0.55, 0.55, 0.6);
    cairo_paint(cr);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        auto [d, f] = cells[i];
        double x = (i % cols) * cellW + 8, y = (i / cols) * cellH + 8;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, scale, scale);
        // Moves the top left of the bounds to the cell's corner, since bounds need not start at
        // zero.
        cairo_translate(cr, -d->bounds.x, -d->bounds.y);
        paint(cr, *d, f);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
        cairo_set_font_size(cr, 11);
        cairo_move_to(cr, x, y + ch * scale + 18);
        std::string label = d->name + (d->frames > 1 ? " #" + std::to_string(f) : "");
        cairo_show_text(cr, label.c_str());
    }
    cairo_destroy(cr);
    if (grey) greyscale(s);
    cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    std::vector<std::string> prefixes;
    bool grey = false;
    auto parser = app::cli::makeParser("gallery", "Renders every drawing and every frame into contact sheets.");
    parser->add_option("OUT_DIR", out, "where the sheets go")->required();
    parser->add_option("NAME_PREFIX", prefixes, "only the drawings whose names start so (default: all)");
    parser->add_flag("--grey", grey, "in shades of grey, to judge the values alone");
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    std::filesystem::create_directories(out);
    art::registerAll();
    std::vector<std::pair<const rt::SymbolDef*, int>> singles;
    int sheets = 0;
    for (auto& name : rt::SymbolCatalog::names()) {
        bool wanted = prefixes.empty();
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test. One matching prefix is enough.
        for (auto& p : prefixes) wanted |= name.rfind(p, 0) == 0;
        if (!wanted) continue;
        const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
        if (d->frames == 1) {
            singles.push_back({d, 1});
            continue;
        }
        std::vector<std::pair<const rt::SymbolDef*, int>> cells;
        for (int f = 1; f <= d->frames; ++f) cells.push_back({d, f});
        sheet(cells, out + "/" + name + (grey ? "-grey" : "") + ".png", grey);
        ++sheets;
    }
    // One-frame symbols of similar size share sheets.
    std::stable_sort(singles.begin(), singles.end(), [](auto& a, auto& b) { return a.first->bounds.w < b.first->bounds.w; });
    // Sheets hold up to 48 symbols, so 100 singles give 48, 48 and 4. The width order matters
    // because the largest symbol on a sheet sets the scale and cell size for all the others.
    for (std::size_t i = 0; i < singles.size(); i += 48) {
        std::vector<std::pair<const rt::SymbolDef*, int>> part(singles.begin() + i,
                                                              singles.begin() + std::min(singles.size(), i + 48));
        sheet(part, out + "/singles-" + std::to_string(i / 48 + 1) + (grey ? "-grey" : "") + ".png", grey);
        ++sheets;
    }
    std::printf("gallery: %d sheets in %s\n", sheets, out.c_str());
    return 0;
}
