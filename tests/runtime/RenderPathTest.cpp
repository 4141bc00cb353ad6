// Which way frames reach the screen, from what the machine offers and what the player forces.
#include "runtime/sdl/RenderPath.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// The variables the code under test sees in place of the real environment. They sit at file scope
// because fakeEnv takes nothing but a name.
std::map<std::string, std::string> gEnv;
// Answers as getenv does, with null for a variable that is not set. The pointer reaches into gEnv
// and holds only until the map is changed.
const char* fakeEnv(const char* name) {
    auto it = gEnv.find(name);
    return it == gEnv.end() ? nullptr : it->second.c_str();
}

TEST(RenderPathTest, TheGpuOnlyWhereThereIsOneAndTheEnvironmentForcesEitherWay) {
    using rt::RenderPath;
    // The driver decides how much dri matters: with a render node but no dri, Wayland still gets
    // the GPU while x11 falls back to the surface.
    struct Case {
        const char* what;
        std::string driver;
        bool node, dri;
        std::map<std::string, std::string> env;
        RenderPath want;
    } cases[] = {
        {"a desktop with a GPU", "x11", true, true, {}, RenderPath::Gpu},
        {"Wayland with a GPU", "wayland", true, false, {}, RenderPath::Gpu},
        {"no render node: Mesa would rasterise on the processor", "x11", false, false, {}, RenderPath::Surface},
        {"a virtual X server on a machine with a GPU", "x11", true, false, {}, RenderPath::Surface},
        {"software GL asked for", "x11", true, true, {{"LIBGL_ALWAYS_SOFTWARE", "1"}}, RenderPath::Surface},
        {"LIBGL_ALWAYS_SOFTWARE=0 is no request", "x11", true, true, {{"LIBGL_ALWAYS_SOFTWARE", "0"}}, RenderPath::Gpu},
        {"llvmpipe asked for", "wayland", true, false, {{"GALLIUM_DRIVER", "llvmpipe"}}, RenderPath::Surface},
        {"forced to the surface", "x11", true, true, {{"TT_RENDERER", "surface"}}, RenderPath::Surface},
        {"forced to the GPU", "x11", false, false, {{"TT_RENDERER", "GPU"}}, RenderPath::Gpu},
        {"forcing beats the software request", "x11", true, true,
         {{"TT_RENDERER", "gpu"}, {"LIBGL_ALWAYS_SOFTWARE", "1"}}, RenderPath::Gpu},
        {"an unknown forced value is ignored", "x11", false, false, {{"TT_RENDERER", "fast"}}, RenderPath::Surface},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the choice is made, which reads it through fakeEnv. Replacing the whole map
        // keeps one case's variables out of the next.
        gEnv = c.env;
        rt::MachineFacts f{c.driver, c.node, c.dri, fakeEnv};
        rt::RenderPathChoice got = rt::chooseRenderPath(f);
        EXPECT_EQ(got.path, c.want);
        // The wording of the reason is free; it just has to be there.
        EXPECT_FALSE(got.why.empty());
    }
    gEnv.clear();
}

}  // namespace
