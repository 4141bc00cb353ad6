// draw_icons: draws the game's icon at the usual sizes into a freedesktop icon theme tree.
//   draw_icons OUT_DIR   → OUT_DIR/hicolor/<N>x<N>/apps/tobo-towers.png
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Cli.h"
#include "art/Registry.h"
#include "runtime/SymbolCatalog.h"

// Renders one catalogue drawing, AppIcon, once for each icon size and saves every result as a PNG
// in its own size directory. The drawings are registered before the lookup, and the symbol found
// is then drawn afresh at each size, so small icons are not shrunk copies of large ones. A failed
// write ends the run with code 1 and leaves the sizes already written in place.
int main(int argc, char** argv) {
    std::string outDir;
    auto parser = app::cli::makeParser("draw_icons", "Draws the game's icon at the usual sizes into a freedesktop "
                                                     "icon theme tree: OUT_DIR/hicolor/<N>x<N>/apps/tobo-towers.png.");
    parser->add_option("OUT_DIR", outDir, "the top of the icon tree")->required();
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    art::registerAll();
    const rt::SymbolDef* icon = rt::SymbolCatalog::find("AppIcon");
    if (!icon || !icon->draw) {
        std::fprintf(stderr, "draw_icons: the AppIcon drawing is missing\n");
        return 1;
    }
    for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
        std::filesystem::path dir = std::filesystem::path(outDir) / "hicolor" /
                                    (std::to_string(size) + "x" + std::to_string(size)) / "apps";
        std::filesystem::create_directories(dir);
        cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
        cairo_t* cr = cairo_create(s);
        // The axes are scaled separately, so the bounds fill the square whatever their
        // proportions: a width of 64 at size 16 gives 0.25. The translation that follows is
        // therefore in drawing units.
        cairo_scale(cr, size / icon->bounds.w, size / icon->bounds.h);
        cairo_translate(cr, -icon->bounds.x, -icon->bounds.y);
        icon->draw(cr, 0);
        cairo_destroy(cr);
        std::string file = (dir / "tobo-towers.png").string();
        // The status is kept because the surface is released before the result is tested.
        cairo_status_t st = cairo_surface_write_to_png(s, file.c_str());
        cairo_surface_destroy(s);
        if (st != CAIRO_STATUS_SUCCESS) {
            std::fprintf(stderr, "draw_icons: cannot write %s\n", file.c_str());
            return 1;
        }
    }
    return 0;
}
