// The game's icon: a small tower of three picture floors under a gabled roof, rising into a
// starry night on a rounded tile, with the moon behind it. Drawn from the floors and roof of the
// game itself so the icon looks like the game at any size.
#include <cairo.h>

#include "art/Registry.h"
#include "art/Style.h"
#include "art/pieces/Facade.h"

namespace art {
namespace {

constexpr double ICON = 256;

void drawSymbol(cairo_t* cr, const char* name, double x, double y, double scale) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    if (!d || !d->draw) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d->bounds.x, -d->bounds.y);
    d->draw(cr, 0);
    cairo_restore(cr);
}

void drawIcon(cairo_t* cr, int) {
    Pen pen(cr, "AppIcon", 0, 0.8);
    // The tile: deep night sky, lighter toward the horizon, with an ink rim.
    pen.roundRect(8, 8, ICON - 16, ICON - 16, 40);
    pen.fillGradient(Color::hex(pal::SKY_DEEP), Color::hex(pal::SKY_MID));
    cairo_save(cr);
    pen.roundRect(8, 8, ICON - 16, ICON - 16, 40);
    cairo_clip(cr);
    pen.newPath();
    softGlow(cr, 188, 70, 60, 60, Color::hex(pal::STAR), 0.35, 0.4, 0.3);
    // A crescent moon: the full disc with a round bite of sky taken out of it.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, ICON, ICON);
    cairo_arc(cr, 201, 61, 21, 0, 2 * 3.14159265358979);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    pen.circle(188, 70, 24);
    pen.fillFlat(Color::hex(pal::STAR));
    pen.newPath();
    cairo_restore(cr);
    twinkle(cr, 48, 52, 7, Color::hex(pal::STAR));
    twinkle(cr, 84, 30, 4.5, Color::hex(pal::STAR));
    twinkle(cr, 222, 130, 4, Color::hex(pal::STAR));
    twinkle(cr, 36, 120, 3.5, Color::hex(pal::STAR));
    // The ground the tower stands on.
    pen.moveTo(0, 222);
    pen.curveTo(70, 210, 180, 214, ICON, 220);
    pen.lineTo(ICON, ICON);
    pen.lineTo(0, ICON);
    pen.close();
    pen.fillAndInk(Color::hex(pal::SKY_DUSK).darker(0.35), 3);
    cairo_restore(cr);

    // The tower: three stacked floors and the roof whose eave rests on the top one.
    const double s = 0.54, w = pieces::FLOOR_W * s, h = pieces::FLOOR_H * s;
    const double x = (ICON - w) / 2 - 14, base = 228;
    const char* floors[] = {"Floor03", "Floor01", "Floor02"};
    for (int i = 0; i < 3; ++i) drawSymbol(cr, floors[i], x, base - h * (i + 1), s);
    drawSymbol(cr, "Roof01", x - 11 * s, base - 3 * h - 118 * s, s);

    pen.roundRect(8, 8, ICON - 16, ICON - 16, 40);
    pen.ink(6);
    pen.newPath();
}

void addAppIcon() { rt::SymbolCatalog::add({"AppIcon", {0, 0, ICON, ICON}, 1, drawIcon, {}, {}, {}}); }

}  // namespace
ART_SYMBOLS(addAppIcon)
}  // namespace art
