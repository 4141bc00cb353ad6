/*
 * Decides between the GPU and the window's own pixels in two stages. probeMachine() gathers the
 * facts by touching the system, and chooseRenderPath() turns them into a path and a reason without
 * any probing of its own, so it can be run on made-up facts.
 */
#include "runtime/sdl/RenderPath.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace rt {
namespace {

// Unset, empty, "0" and "false" in any case count as off, so LIBGL_ALWAYS_SOFTWARE=0 does not
// force the surface path.
bool truthy(const char* v) { return v && *v && std::strcmp(v, "0") != 0 && strcasecmp(v, "false") != 0; }

bool anyRenderNode() {
    std::error_code ec;
    // With ec, a /dev/dri that is missing or can't be opened gives an empty loop instead of an
    // exception.
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
}

// Asks the X server for its direct-rendering extensions through the libX11 that SDL already
// loaded; no GL library is touched.
bool xServerHasDri() {
    // RTLD_NOLOAD only finds a library already in the process, yet still takes a reference, so
    // either dlopen is balanced by the one dlclose below.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) x11 = dlopen("libX11.so.6", RTLD_LAZY);
    if (!x11) return false;
    using OpenFn = void* (*)(const char*);
    using QueryFn = int (*)(void*, const char*, int*, int*, int*);
    using CloseFn = int (*)(void*);
    auto open = reinterpret_cast<OpenFn>(dlsym(x11, "XOpenDisplay"));
    auto query = reinterpret_cast<QueryFn>(dlsym(x11, "XQueryExtension"));
    auto close = reinterpret_cast<CloseFn>(dlsym(x11, "XCloseDisplay"));
    bool dri = false;
    if (open && query && close) {
        // A null name means the display in the DISPLAY variable. This is a connection of its own,
        // closed before the library is released.
        if (void* display = open(nullptr)) {
            int op = 0, ev = 0, err = 0;
            dri = query(display, "DRI3", &op, &ev, &err) || query(display, "DRI2", &op, &ev, &err);
            close(display);
        }
    }
    dlclose(x11);
    return dri;
}

}  // namespace

// The first rule that matches wins, so the order is the priority: the player's override, then
// Mesa's software settings, then the hardware. TT_RENDERER=gpu therefore wins even with
// LIBGL_ALWAYS_SOFTWARE=1, while an unknown TT_RENDERER value falls through to the later rules.
RenderPathChoice chooseRenderPath(const MachineFacts& f) {
    auto env = [&](const char* name) -> const char* { return f.env ? f.env(name) : nullptr; };
    if (const char* forced = env("TT_RENDERER"); forced && *forced) {
        if (strcasecmp(forced, "gpu") == 0) return {RenderPath::Gpu, "TT_RENDERER=gpu"};
        if (strcasecmp(forced, "surface") == 0 || strcasecmp(forced, "software") == 0)
            return {RenderPath::Surface, std::string("TT_RENDERER=") + forced};
    }
    if (truthy(env("LIBGL_ALWAYS_SOFTWARE"))) return {RenderPath::Surface, "LIBGL_ALWAYS_SOFTWARE is set"};
    if (const char* g = env("GALLIUM_DRIVER");
        g && (strcasecmp(g, "llvmpipe") == 0 || strcasecmp(g, "softpipe") == 0 || strcasecmp(g, "swr") == 0))
        return {RenderPath::Surface, std::string("GALLIUM_DRIVER=") + g};
    if (!f.hasRenderNode) return {RenderPath::Surface, "no GPU render node"};
    if (f.videoDriver == "x11" && !f.xHasDri) return {RenderPath::Surface, "the X server offers no direct rendering"};
    return {RenderPath::Gpu, "a GPU render node"};
}

MachineFacts probeMachine(const char* videoDriver) {
    MachineFacts f;
    f.videoDriver = videoDriver ? videoDriver : "";
    f.hasRenderNode = anyRenderNode();
    // The cheap tests come first, so the X server is contacted only when its answer can change the
    // choice.
    f.xHasDri = f.hasRenderNode && f.videoDriver == "x11" && xServerHasDri();
    f.env = [](const char* name) -> const char* { return std::getenv(name); };
    return f;
}

}  // namespace rt
