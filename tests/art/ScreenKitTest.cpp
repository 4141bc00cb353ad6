// The screens' drawing kit: the veil darkens the scene but not the paper page, badges stay in
// their box and show three different looks, a card covers its box and keeps clear of its edge.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>

#include "art/screens/ScreenKit.h"
#include "runtime/SymbolCatalog.h"

namespace {

// An ARGB32 picture painted over an opaque background colour, with a margin round the box.
class Picture {
public:
    Picture(int w, int h, int margin, std::uint32_t background, const std::function<void(cairo_t*)>& paint)
        : mMargin(margin) {
        mSurface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w + 2 * margin, h + 2 * margin);
        cairo_t* cr = cairo_create(mSurface);
        if (background != kTransparent) {
            art::Color::hex(background).use(cr);
            cairo_paint(cr);
        }
        cairo_translate(cr, margin, margin);
        paint(cr);
        cairo_destroy(cr);
        cairo_surface_flush(mSurface);
    }
    ~Picture() { cairo_surface_destroy(mSurface); }
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Channel values at a point of the box (alpha, red, green, blue).
    std::uint32_t at(int x, int y) const {
        const unsigned char* d = cairo_image_surface_get_data(mSurface);
        const int stride = cairo_image_surface_get_stride(mSurface);
        const unsigned char* p = d + (y + mMargin) * stride + (x + mMargin) * 4;
        return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
    }
    int brightness(int x, int y) const {
        std::uint32_t c = at(x, y);
        return static_cast<int>(((c >> 16) & 255) + ((c >> 8) & 255) + (c & 255)) / 3;
    }
    double inkOutsideBox() const {
        const int w = cairo_image_surface_get_width(mSurface), h = cairo_image_surface_get_height(mSurface);
        double sum = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool in = x >= mMargin && x < w - mMargin && y >= mMargin && y < h - mMargin;
                if (!in) sum += (at(x - mMargin, y - mMargin) >> 24) / 255.0;
            }
        return sum;
    }
    // Share of pixels of the box that differ visibly from the other picture.
    double differsFrom(const Picture& o, int w, int h) const {
        int n = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint32_t a = at(x, y), b = o.at(x, y);
                int d = 0;
                for (int s = 0; s < 32; s += 8)
                    d = std::max(d, std::abs(static_cast<int>((a >> s) & 255) - static_cast<int>((b >> s) & 255)));
                n += d > 30;
            }
        return static_cast<double>(n) / (w * h);
    }
    static constexpr std::uint32_t kTransparent = 0xFFFFFFFFu;

private:
    cairo_surface_t* mSurface;
    int mMargin;
};

void drawSymbol(cairo_t* cr, const std::string& name, int frame) {
    const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
    ASSERT_NE(d, nullptr) << name;
    d->draw(cr, frame);
}

// A symbol as the stage shows it: its own drawing, then the drawings placed in it.
void drawWithChildren(cairo_t* cr, const std::string& name) {
    drawSymbol(cr, name, 1);
    for (const rt::ChildPlacement& p : rt::SymbolCatalog::find(name)->children) {
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        drawSymbol(cr, p.className, 1);
        cairo_restore(cr);
    }
}

TEST(ScreenKit, VeilDarkensTheSceneButKeepsThePaperFrame) {
    // A bright scene under the world's paper frame, with and without the veil on top.
    auto scene = [](bool veiled) {
        return [veiled](cairo_t* cr) {
            drawSymbol(cr, "SymbolPaperFrame", 1);
            if (veiled) drawWithChildren(cr, art::screens::SCREEN_DIM);
        };
    };
    Picture bare(960, 720, 0, 0xFFE9A0, scene(false));
    Picture veiled(960, 720, 0, 0xFFE9A0, scene(true));
    // The paper border, at each side and corner, keeps its colour exactly.
    for (auto [x, y] : {std::pair{4, 4}, {480, 6}, {955, 360}, {480, 714}, {6, 700}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
        EXPECT_EQ(veiled.at(x, y), bare.at(x, y));
    }
    // The scene in the opening sinks toward night blue.
    for (auto [x, y] : {std::pair{480, 360}, {120, 600}, {840, 120}}) {
        EXPECT_LT(veiled.brightness(x, y), bare.brightness(x, y) * 0.6);
        auto blueOverRed = [](std::uint32_t c) { return static_cast<int>(c & 255) - static_cast<int>((c >> 16) & 255); };
        EXPECT_GT(blueOverRed(veiled.at(x, y)), blueOverRed(bare.at(x, y)) + 40) << "night blue, not grey";
    }
    // It takes every press over the whole stage.
    const rt::SymbolDef* d = rt::SymbolCatalog::find(art::screens::SCREEN_DIM);
    EXPECT_EQ(d->bounds.w, 960);
    EXPECT_EQ(d->bounds.h, 720);
}

TEST(ScreenKit, BadgesStayInTheirBoxAndShowThreeLooks) {
    for (const char* name : {"ButtonPause", "ButtonConfirm", "ButtonExit", "ButtonRetryingame", "ButtonConfirmYes",
                             "ButtonExitNo", "ButtonConfirmGotIt", "ButtonQuit", "ButtonMenu", "ButtonRetry",
                             "ButtonNext"}) {
        SCOPED_TRACE(name);
        const rt::SymbolDef* d = rt::SymbolCatalog::find(name);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->frames, 3);
        const int w = static_cast<int>(d->bounds.w), h = static_cast<int>(d->bounds.h);
        auto look = [&](int f) {
            return std::make_unique<Picture>(w, h, 12, Picture::kTransparent,
                                             [&](cairo_t* cr) { drawSymbol(cr, name, f); });
        };
        auto up = look(1), over = look(2), down = look(3);
        for (auto* p : {up.get(), over.get(), down.get()}) EXPECT_EQ(p->inkOutsideBox(), 0);
        EXPECT_GT(over->differsFrom(*up, w, h), 0.05);
        EXPECT_GT(down->differsFrom(*up, w, h), 0.05);
        EXPECT_GT(down->differsFrom(*over, w, h), 0.05);
        // The badge is solid in its middle: a press there lands on ink or paint, not on a hole.
        EXPECT_EQ(up->at(w / 2, h / 2) >> 24, 255u);
    }
}

TEST(ScreenKit, CardCoversItsBoxAndIsTornDifferentlyPerSeed) {
    auto card = [](const char* seed) {
        return std::make_unique<Picture>(300, 200, 10, Picture::kTransparent, [seed](cairo_t* cr) {
            art::screens::paperCard(cr, 0, 0, 300, 200, seed);
        });
    };
    auto a = card("CardA"), again = card("CardA"), b = card("CardB");
    EXPECT_EQ(a->inkOutsideBox(), 0);
    EXPECT_EQ(a->at(150, 100) >> 24, 255u);
    EXPECT_GT(a->brightness(150, 100), 200) << "warm paper, not ink";
    EXPECT_EQ(a->differsFrom(*again, 300, 200), 0) << "a card tears the same way every time";
    EXPECT_GT(a->differsFrom(*b, 300, 200), 0.001);
}

}  // namespace
