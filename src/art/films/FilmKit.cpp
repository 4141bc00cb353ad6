/*
 * Turns painters into catalog entries for film pictures and their layers, and supplies the helpers
 * that motions and painters call. The add functions wrap a painter in an rt::SymbolDef and hand it
 * to rt::SymbolCatalog::add; painters run later, so they hold copies of what they need. Motion
 * helpers find a layer by name in a built picture and change it, while the cairo helpers draw at
 * once into the context given. drawSymbol joins the two sides by looking an entry up when it
 * paints, so a tower's floors and roof must be registered by then.
 */
#include "art/films/FilmKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/worlds/Scenery.h"
#include "runtime/Clip.h"
#include "runtime/SymbolCatalog.h"
#include "runtime/TextFit.h"
#include "runtime/TextLine.h"
#include "runtime/Translate.h"

namespace art::films {

namespace {
// Gives d its drawing as parts painted in turn, each clipped to the picture when asked.
void giveParts(rt::SymbolDef& d, std::vector<Paint> parts, bool clip) {
    // Both closures below share this one list, so copying the definition's functions does not copy
    // the painters.
    auto all = std::make_shared<const std::vector<Paint>>(std::move(parts));
    d.parts = static_cast<int>(all->size());
    d.drawPart = [all, clip](cairo_t* cr, int, int part) {
        cairo_save(cr);
        if (clip) {
            cairo_rectangle(cr, 0, 0, W, H);
            cairo_clip(cr);
        }
        (*all)[static_cast<std::size_t>(part)](cr);
        cairo_restore(cr);
        // cairo_restore does not bring back the old path, so a path left by one part would
        // otherwise join the next part's first shape.
        cairo_new_path(cr);
    };
    d.draw = [all, part = d.drawPart](cairo_t* cr, int frame) {
        for (int i = 0; i < static_cast<int>(all->size()); ++i) part(cr, frame, i);
    };
}
}  // namespace

void addPicture(const std::string& symbol, int frames, std::function<void(cairo_t*)> backdrop,
                std::vector<Layer> layers, Motion motion) {
    std::vector<Paint> parts;
    if (backdrop) parts.push_back(std::move(backdrop));
    addPictureInParts(symbol, frames, std::move(parts), std::move(layers), std::move(motion));
}

void addPictureInParts(const std::string& symbol, int frames, std::vector<Paint> backdrop, std::vector<Layer> layers,
                       Motion motion) {
    rt::SymbolDef d;
    d.name = symbol;
    d.bounds = {0, 0, W, H};
    d.frames = frames;
    // Without a backdrop the entry gets no draw function, and drawSymbol then paints nothing for
    // it.
    if (!backdrop.empty()) {
        giveParts(d, std::move(backdrop), true);
        d.drawFrame = [](int) { return 1; };  // the backdrop stands still: one raster
    }
    for (const Layer& l : layers) {
        d.children.push_back(rt::placedChild(l.symbol, l.name, l.x, l.y));
    }
    d.hitArea = {0, 0, W, H};
    rt::SymbolCatalog::add(std::move(d));
    if (motion) addMotion(symbol, std::move(motion));
}

void addStill(const std::string& symbol, double w, double h, std::function<void(cairo_t*)> paint) {
    rt::SymbolCatalog::add({symbol, {0, 0, w, h}, 1, [paint](cairo_t* cr, int) { paint(cr); }, {}, {}, {}});
}

void addPlainStill(const std::string& symbol, double w, double h, std::function<void(cairo_t*)> paint) {
    rt::SymbolDef d{symbol, {0, 0, w, h}, 1, [paint](cairo_t* cr, int) { paint(cr); }, {}, {}, {}};
    d.direct = true;
    rt::SymbolCatalog::add(std::move(d));
}

void addStillInParts(const std::string& symbol, double w, double h, std::vector<Paint> parts) {
    rt::SymbolDef d{symbol, {0, 0, w, h}, 1, {}, {}, {}, {}};
    // No clip here: giveParts clips to W × H, the size of a picture, not to this drawing's w × h.
    giveParts(d, std::move(parts), false);
    rt::SymbolCatalog::add(std::move(d));
}

void addBand(const std::string& symbol, double y0, std::function<void(cairo_t*)> paint) {
    // The bounds start at y0 but the painter keeps the picture's coordinates: y0 = 500 gives a
    // raster 220 high, and y = 500 is its top row.
    rt::SymbolCatalog::add({symbol, {0, y0, W, H - y0}, 1,
                            [paint, y0](cairo_t* cr, int) {
                                cairo_save(cr);
                                cairo_rectangle(cr, 0, y0, W, H - y0);
                                cairo_clip(cr);
                                paint(cr);
                                cairo_restore(cr);
                            },
                            {}, {}, {}});
}

void addLoop(const std::string& symbol, double w, double h, int pictures, int hold,
             std::function<void(cairo_t*, int)> paint) {
    rt::SymbolDef d;
    d.name = symbol;
    d.bounds = {0, 0, w, h};
    d.frames = pictures * hold;
    d.draw = [paint](cairo_t* cr, int picture) { paint(cr, picture); };
    // With 6 pictures held 3 frames, frames 1 to 3 give picture 1, 16 to 18 give 6, and 19 gives 1
    // again. Both pictures and hold must be at least 1, as each is a divisor.
    d.drawFrame = [pictures, hold](int f) { return ((f - 1) / hold) % pictures + 1; };
    rt::SymbolCatalog::add(std::move(d));
}

double progress(int frame, int from, int to) {
    // An empty or reversed range becomes a step at `to`, which also avoids dividing by zero: with
    // both ends at 10, frame 9 gives 0 and frame 10 gives 1.
    if (to <= from) return frame >= to ? 1 : 0;
    return std::clamp((frame - from) / static_cast<double>(to - from), 0.0, 1.0);
}

double ease(int frame, int from, int to) {
    double t = progress(frame, from, to);
    // The slope is zero at both ends: t = 0.25 gives about 0.16, t = 0.5 gives 0.5.
    return t * t * (3 - 2 * t);
}

// Not clamped: t = 1.5 between 10 and 20 gives 25.
double lerp(double a, double b, double t) { return a + (b - a) * t; }

rt::DisplayObject* layer(rt::Container& picture, const std::string& name) {
    // The raw pointer owns nothing, so use it only while the child stays in the picture.
    return picture.getChildByName(name).get();
}

// Sets every property each time, so leaving out alpha or scale puts them back to 1, even after
// setAlpha. An unknown name is ignored.
void place(rt::Container& picture, const std::string& name, double x, double y, double alpha, double scale) {
    rt::DisplayObject* o = layer(picture, name);
    if (!o) return;
    o->x = x;
    o->y = y;
    o->alpha = std::clamp(alpha, 0.0, 1.0);
    o->visible = alpha > 0.001;
    o->scaleX = o->scaleY = scale;
}

void setAlpha(rt::Container& picture, const std::string& name, double alpha) {
    if (rt::DisplayObject* o = layer(picture, name)) {
        o->alpha = std::clamp(alpha, 0.0, 1.0);
        o->visible = alpha > 0.001;
    }
}

void showFrame(rt::Container& picture, const std::string& name, int frame) {
    // The cast gives null for a missing layer and for one that is not a Clip, so both are ignored.
    if (auto* c = dynamic_cast<rt::Clip*>(layer(picture, name))) c->gotoAndStop(frame);
}

void loop(rt::Container& picture, const std::string& name) {
    // Calls play only on a stopped clip, so a motion may call this on every frame.
    if (auto* c = dynamic_cast<rt::Clip*>(layer(picture, name)); c && !c->isPlaying()) c->play();
}

void lettering(cairo_t* cr, const std::string& text, double cx, double y, double size, const Color& c, bool bold,
               double maxWidth) {
    cairo_save(cr);
    const rt::FontSpec asked{"Comic Neue", size, bold};
    // Measured at the size asked for; the line is then laid out again at the reduced size, and
    // that second width does the centring.
    const double natural = rt::TextLine(cr, text, asked).advance(), scale = rt::shrinkScale(natural, maxWidth);
    const rt::TextLine line(cr, text, {"Comic Neue", size * scale, bold});
    const double x = cx - line.advance() / 2;
    rt::reportTextFit(cr, text, natural, maxWidth, scale, {x + line.ink().x, y + line.ink().y, line.ink().w, line.ink().h});
    c.use(cr);
    line.show(cr, x, y);
    cairo_restore(cr);
}

void paperCard(cairo_t* cr, const char* seed, double x, double y, double w, double h) {
    Pen pen(cr, seed, 1, 1.2);
    // A soft shadow first, then the card with its torn edge and grain.
    cairo_save(cr);
    // Six rectangles reaching 3 to 15.5 units past the card overlap, so the shadow is darkest in
    // the middle, about 26% ink, and fades outwards.
    for (int i = 0; i < 6; ++i) {
        double g = 3 + i * 2.5;
        cairo_rectangle(cr, x - g + 6, y - g + 9, w + 2 * g, h + 2 * g);
        Color::hex(pal::INK, 0.05).use(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    std::vector<std::pair<double, double>> edge;
    Wobble& r = pen.random();
    // Walks clockwise from the top left with a point every 14 units, shifted only across the edge.
    // Each side leaves out its end corner, which the next side supplies.
    for (double t = 0; t < w; t += 14) edge.push_back({x + t, y + r.range(-2.5, 2.5)});
    for (double t = 0; t < h; t += 14) edge.push_back({x + w + r.range(-2.5, 2.5), y + t});
    for (double t = w; t > 0; t -= 14) edge.push_back({x + t, y + h + r.range(-2.5, 2.5)});
    for (double t = h; t > 0; t -= 14) edge.push_back({x + r.range(-2.5, 2.5), y + t});
    pen.polygon(edge);
    cairo_save(cr);
    // Keeps the path for the fill, which cairo_clip would clear; the clip holds the grain, laid 4
    // units too wide, inside the torn edge.
    cairo_clip_preserve(cr);
    pen.fillSoft(Color::hex(pal::PAPER), 0.05);
    paperGrain(cr, x - 4, y - 4, w + 8, h + 8, 0.07);
    // The clip must go before the outline is inked, or the outer half of the stroke would be cut
    // off.
    cairo_restore(cr);
    pen.ink(2.2, Color::hex(pal::PAPER_EDGE).darker(0.2));
    cairo_new_path(cr);
}

void caption(cairo_t* cr, const std::string& text, double cx, double cy, double size) {
    // The strip grows with its words, up to the width of the picture less a margin each side.
    const double room = W - 40 - 56;
    const double natural = rt::TextLine(cr, text, {"Comic Neue", size, true}).advance();
    // Words 300 wide give a strip of 356; words 1000 wide give 920, and lettering shrinks them to
    // 864.
    double w = std::min(natural, room) + 56, h = size * 1.9;
    paperCard(cr, text.c_str(), cx - w / 2, cy - h / 2, w, h);
    lettering(cr, text, cx, cy + size * 0.34, size, Color::hex(pal::INK), true, room);
}

void addCaption(const std::string& symbol, const std::string& english) {
    // At the default size of 26 the strip spans about 625 to 675 and its shadow ends near 699,
    // just inside these bounds; a larger size would need a taller band.
    rt::SymbolCatalog::add({symbol, {0, 600, W, 100}, 1,
                            [english](cairo_t* cr, int) { caption(cr, rt::tr(english), W / 2, 650); }, {}, {}, {}});
}

void handLamp(cairo_t* cr, double x, double y, double light) {
    Pen pen(cr, "FilmHandLamp", 1);
    const Color iron = Color::hex(pal::SLATE).darker(0.3);
    double glow = std::clamp(light, 0.0, 2.0);
    if (glow > 0.01) {
        // The radius stays 34 up to light 1, then grows to 74 at light 2.
        softGlow(cr, x, y + 16, 34 + 40 * std::max(0.0, glow - 1), 34 + 40 * std::max(0.0, glow - 1),
                 Color::hex(pal::WINDOW), std::min(0.75, 0.35 * glow), 0.4, 0.5);
    }
    // A ring, a cap, the glass with its flame, and a little foot.
    pen.circle(x, y, 2.6);
    pen.ink(1.8, iron);
    cairo_new_path(cr);
    pen.polygon({{x - 7, y + 8}, {x, y + 2.5}, {x + 7, y + 8}});
    pen.fillAndInk(iron, 1.8);
    pen.roundRect(x - 6, y + 8, 12, 15, 2.5);
    Color pane = Color::hex(0x3A3550).mix(Color::hex(pal::STAR), std::min(1.0, glow));
    pen.fillAndInk(pane, 1.8);
    if (glow > 0.05) {
        cairo_save(cr);
        cairo_translate(cr, x, y + 16.5);
        cairo_scale(cr, 1, 1.6);
        cairo_arc(cr, 0, 0, 2.4 + std::min(1.0, glow) * 1.4, 0, 2 * M_PI);
        // The arc's points were already stretched when added, so restoring here keeps the tall
        // flame and undoes only the scale.
        cairo_restore(cr);
        Color::hex(glow > 1.2 ? 0xFFFFFF : pal::WINDOW_WARM).use(cr);
        cairo_fill(cr);
    }
    pen.rect(x - 7, y + 23, 14, 3.5);
    pen.fillAndInk(iron, 1.6);
}

void drawSymbol(cairo_t* cr, const std::string& symbol, double x, double y, double scale, int frame) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(symbol);
    if (!d || !d->draw) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Moves the corner of the bounds to the origin, so (x, y) is the top left even for a band
    // whose bounds start at y0.
    cairo_translate(cr, -d->bounds.x, -d->bounds.y);
    // The frame goes straight to draw, bypassing drawFrame, so for an addLoop entry it is a
    // picture number.
    d->draw(cr, frame);
    cairo_restore(cr);
}

std::vector<Paint> towerParts(double cx, double baseY, double scale, int roof, const std::vector<int>& floors) {
    std::vector<Paint> parts;
    double y = baseY;
    char name[16];
    // The list runs from the top down, so it is read backwards to build upwards. From baseY 700 at
    // scale 0.5, two floors have their tops at 654.5 and 609, and the roof's is at 550.
    for (auto it = floors.rbegin(); it != floors.rend(); ++it) {
        y -= FLOOR_H * scale;
        std::snprintf(name, sizeof name, "Floor%02d", *it);
        parts.push_back([symbol = std::string(name), x = cx - FLOOR_W * scale / 2, y, scale](cairo_t* cr) {
            drawSymbol(cr, symbol, x, y, scale);
        });
    }
    std::snprintf(name, sizeof name, "Roof%02d", roof);
    // The roof sinks 4 units, scaled, into the top floor.
    y -= (ROOF_H - 4) * scale;
    parts.push_back([symbol = std::string(name), x = cx - ROOF_W * scale / 2, y, scale](cairo_t* cr) {
        drawSymbol(cr, symbol, x, y, scale);
    });
    return parts;
}

double tower(cairo_t* cr, double cx, double baseY, double scale, int roof, const std::vector<int>& floors) {
    double y = baseY;
    // Repeats the steps of towerParts to find the roof's top; change both together.
    for (std::size_t i = 0; i < floors.size(); ++i) y -= FLOOR_H * scale;
    y -= (ROOF_H - 4) * scale;
    for (const Paint& part : towerParts(cx, baseY, scale, roof, floors)) part(cr);
    return y;
}

void nightSky(cairo_t* cr, const char* seed, std::uint32_t horizon, double stars) {
    scenery::sky(cr, {{0, 0x0B1533}, {0.45, pal::SKY_DEEP}, {0.8, pal::SKY_MID}, {1, horizon}});
    // The count scales with `stars`, so 0.5 asks for 80, kept to the upper 70% of the picture.
    if (stars > 0) scenery::starDust(cr, seed, static_cast<int>(160 * stars), 0, 0, W, H * 0.7, 0.8);
}

}  // namespace art::films
