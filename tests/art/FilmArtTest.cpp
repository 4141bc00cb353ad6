// The films' slowest pictures come in parts that the compositor may paint a frame apart, each
// in a drawing context of its own: the picture must come out the same as drawn at once.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/SymbolCatalog.h"

namespace {

cairo_surface_t* blank(const rt::SymbolDef& d, double scale) {
    return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(d.bounds.w * scale) + 2,
                                      static_cast<int>(d.bounds.h * scale) + 2);
}

cairo_t* placed(cairo_surface_t* s, const rt::SymbolDef& d, double scale) {
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, 1, 1);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -d.bounds.x, -d.bounds.y);
    return cr;
}

TEST(FilmArt, APictureInPartsIsTheSamePictureDrawnAPartAtATime) {
    int inParts = 0;
    for (const std::string& name : rt::SymbolCatalog::names()) {
        const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
        if (!d->drawPart || d->parts < 2) continue;
        SCOPED_TRACE(name);
        ++inParts;
        const double scale = 0.75;  // small enough to stay quick, off the unit grid
        cairo_surface_t* whole = blank(*d, scale);
        cairo_t* cr = placed(whole, *d, scale);
        d->draw(cr, 1);
        cairo_destroy(cr);
        cairo_surface_t* parts = blank(*d, scale);
        for (int i = 0; i < d->parts; ++i) {
            cr = placed(parts, *d, scale);
            d->drawPart(cr, 1, i);
            cairo_destroy(cr);
        }
        cairo_surface_flush(whole);
        cairo_surface_flush(parts);
        const int h = cairo_image_surface_get_height(whole), stride = cairo_image_surface_get_stride(whole);
        int rows = 0;
        for (int y = 0; y < h; ++y)
            rows += std::memcmp(cairo_image_surface_get_data(whole) + y * stride,
                                cairo_image_surface_get_data(parts) + y * stride, static_cast<std::size_t>(stride)) != 0;
        EXPECT_EQ(rows, 0);
        cairo_surface_destroy(whole);
        cairo_surface_destroy(parts);
    }
    EXPECT_GE(inParts, 4) << "the towers of the films are drawn in parts";
}

}  // namespace
