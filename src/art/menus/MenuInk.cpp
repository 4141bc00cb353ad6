/*
 * Draws the shared ink pieces of the menus straight onto the caller's cairo context and keeps no
 * state between calls. Paragraph text takes one path: inkParagraph breaks its words with
 * wrapWords, shrinks the size if a bottom limit is given, then hands each line to inkLine, which
 * measures, fits and places it. drawSymbol looks its drawing up in the symbol catalogue, so a
 * symbol must be added there before it can appear. Functions that move or scale the context
 * restore it before returning.
 */
#include "art/menus/MenuInk.h"

#include <cmath>
#include <memory>
#include <sstream>
#include <vector>

#include "runtime/TextFit.h"
#include "runtime/TextLine.h"

#include "art/effects/EffectKit.h"
#include "art/hero/Tobo.h"
#include "runtime/SymbolCatalog.h"

namespace art::menus {

// Frames outside 1 to 3 are tolerated: anything below 2 is Up, anything above 3 is Down.
Look lookOf(int frame) { return frame >= 3 ? Look::Down : frame == 2 ? Look::Over : Look::Up; }

double liftOf(Look look) { return look == Look::Over ? -2 : look == Look::Down ? 2 : 0; }

void pageBorder(cairo_t* cr, std::string_view seed, double x, double y, double w, double h) {
    Pen pen(cr, seed, 2, 0.4);
    pen.rect(x, y, w, h);
    pen.ink(1.8, Color::hex(pal::INK_SOFT));
    cairo_new_path(cr);
    pen.rect(x + 6, y + 6, w - 12, h - 12);
    pen.ink(0.9, Color::hex(pal::INK_SOFT, 0.8));
    cairo_new_path(cr);
    // Corner dots, as a printer's ornament.
    for (double cx : {x + 3, x + w - 3})
        for (double cy : {y + 3, y + h - 3}) {
            // Centred 3 in from the outer rule, halfway to the inner one at 6, a dot of radius 3
            // just spans the gap.
            Color::hex(pal::INK_SOFT).use(cr);
            cairo_arc(cr, cx, cy, 3, 0, 2 * M_PI);
            cairo_fill(cr);
        }
}

void letters(cairo_t* cr, std::string_view seed, std::string_view text, double size, double cx, double cy,
             double maxWidth, const Color& fill, double inkWidth) {
    fx::stampText(cr, seed, text, size, cx, cy, maxWidth, fill, inkWidth);
}

double inkLine(cairo_t* cr, std::string_view text, double size, double x, double y, Align align, const Color& c,
               bool bold, const char* font, double maxWidth) {
    cairo_save(cr);
    const rt::FontSpec asked{font, size, bold};
    auto line = std::make_unique<rt::TextLine>(cr, text, asked);
    const double natural = line->advance(), scale = rt::shrinkScale(natural, maxWidth);
    // The line is set again at the smaller size, so the alignment and ink box below must be read
    // from this new line, while natural keeps the width first asked for.
    if (scale < 1) line = std::make_unique<rt::TextLine>(cr, text, rt::FontSpec{font, size * scale, bold});
    double px = x;
    if (align == Align::Centre) px = x - line->advance() / 2;
    if (align == Align::Right) px = x - line->advance();
    const rt::Rect ink = line->ink();
    rt::reportTextFit(cr, text, natural, maxWidth, scale, {px + ink.x, y + ink.y, ink.w, ink.h});
    c.use(cr);
    line->show(cr, px, y);
    cairo_restore(cr);
    return line->advance();
}

std::vector<std::string> wrapWords(cairo_t* cr, std::string_view text, double size, double width) {
    const rt::FontSpec font{"Quicksand", size, true};
    std::vector<std::string> lines;
    std::istringstream words{std::string(text)};
    std::string word, line;
    while (words >> word) {
        std::string next = line.empty() ? word : line + " " + word;
        // An overlong word on an empty line is kept whole, so the result can be wider than width;
        // inkLine shrinks it when it is drawn.
        if (rt::TextLine(cr, next, font).advance() > width && !line.empty()) {
            lines.push_back(line);
            line = word;
        } else {
            line = next;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

double inkParagraph(cairo_t* cr, std::string_view text, double size, double x, double y, double width, Align align,
                    const Color& c, double leading, double maxBottom) {
    // Lines that would run below maxBottom are set a little smaller, step by step, until they fit.
    const double asked = size;
    std::vector<std::string> lines = wrapWords(cr, text, size, width);
    // With y 100, size 20, leading 1.3 and three lines this gives 100 + 20 + 52 + 6 = 178. The
    // cast keeps n - 1 from wrapping round when there are no lines.
    auto bottom = [&](double s, std::size_t n) { return y + s + s * leading * (static_cast<double>(n) - 1) + s * 0.3; };
    const double natural = bottom(size, lines.size()) - y;
    if (maxBottom > 0)
        while (bottom(size, lines.size()) > maxBottom && size > asked * 0.6) {
            // Smaller words may need fewer lines, hence the new wrap at each step. The loop gives
            // up after at most 13 steps, at about 0.59 of the asked size, even if the text is
            // still too tall.
            size *= 0.96;
            lines = wrapWords(cr, text, size, width);
        }
    if (maxBottom > 0)
        rt::reportTextFit(cr, text, natural, maxBottom - y, size / asked, {x, y, width, bottom(size, lines.size()) - y});
    double baseline = y + size;
    double ax = align == Align::Centre ? x + width / 2 : align == Align::Right ? x + width : x;
    for (const std::string& l : lines) {
        inkLine(cr, l, size, ax, baseline, align, c, true, "Quicksand", width);
        baseline += size * leading;
    }
    // The loop has stepped one line too far, so that step is taken back before adding room for
    // descenders.
    return baseline - size * leading + size * 0.4;
}

void drawSymbol(cairo_t* cr, const char* symbol, int frame, double x, double y, double scale) {
    const rt::SymbolDef* def = rt::SymbolCatalog::find(symbol);
    if (!def || !def->draw) return;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    // Only the symbol's own picture is drawn, without its placed children or its turn; drawFrame,
    // where set, picks which picture stands for the frame.
    def->draw(cr, def->drawFrame ? def->drawFrame(frame) : frame);
    cairo_restore(cr);
}

void note(Pen& pen, double x, double y, double size, double stem) {
    pen.ellipse(x, y, size, size * 0.78);
    pen.fillAndInk(Color::hex(pal::INK), 1.1);
    pen.moveTo(x + size * 0.85, y - 1);
    pen.lineTo(x + size * 0.85, y - stem);
    pen.ink(2.1);
    cairo_new_path(pen.cr());
}

void cheerfulTobo(cairo_t* cr, double x, double y, double scale, bool waving, double lookX) {
    hero::ToboLook look;
    look.mouth = 0.85;
    look.mouthOpen = 0.3;
    look.brow = 0.65;
    look.cheeks = 0.65;
    look.tuft = 0.7;
    look.lookX = lookX;
    look.lookY = -0.3;
    look.lantern = 1;
    look.armL = waving ? 0.3 : 0.9;
    look.armR = waving ? 2.4 : 0.3;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    hero::Tobo::draw(cr, look);
    cairo_restore(cr);
}

void flourish(cairo_t* cr, std::string_view seed, double cx, double cy, double w) {
    Pen pen(cr, seed, 3, 0.3);
    cairo_t* c = pen.cr();
    cairo_save(c);
    cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(c, cx - w / 2, cy);
    for (int i = 1; i <= 8; ++i) {
        double t = i / 8.0;
        // Eight steps over two full waves land on the crests, troughs and crossings: offsets run
        // 3, 0, -3, 0, then repeat.
        cairo_line_to(c, cx - w / 2 + w * t, cy + std::sin(t * M_PI * 4) * 3);
    }
    Color::hex(pal::INK_SOFT).use(c);
    cairo_set_line_width(c, 1.6);
    cairo_stroke(c);
    for (double ex : {cx - w / 2 - 5, cx + w / 2 + 5}) {
        cairo_arc(c, ex, cy, 2.6, 0, 2 * M_PI);
        cairo_fill(c);
    }
    pen.star(cx, cy, 6, 2.5, 4, 0);
    pen.fillAndInk(Color::hex(pal::OCHRE), 1.2);
    cairo_restore(c);
}

}  // namespace art::menus
