#pragma once
// How the composed frame reaches the screen. A real GPU takes the frame as a texture; on a
// machine whose OpenGL would run on the processor (Mesa's llvmpipe or softpipe, a virtual X
// server, no DRI device) the frame is copied straight into the window's own pixels, which costs
// neither the rasteriser's threads nor its buffers.
//
// TT_RENDERER=gpu or TT_RENDERER=surface in the environment forces one path.
#include <string>

namespace rt {

enum class RenderPath { Gpu, Surface };

struct RenderPathChoice {
    RenderPath path = RenderPath::Surface;
    std::string why;  // one phrase for the verbose log
};

// What the machine tells without creating a GL context. videoDriver is SDL's current driver
// ("x11", "wayland", ...); hasRenderNode and xHasDri describe the machine (probed by the caller
// outside tests); env reads an environment variable (null when unset).
struct MachineFacts {
    std::string videoDriver;
    bool hasRenderNode = false;
    bool xHasDri = false;
    const char* (*env)(const char*) = nullptr;
};

RenderPathChoice chooseRenderPath(const MachineFacts& facts);

// The facts of this machine: render nodes under /dev/dri, and on X11 whether the server
// offers DRI2 or DRI3 (a virtual or remote X server has neither).
MachineFacts probeMachine(const char* videoDriver);

}  // namespace rt
