#pragma once
// What the editor would have made: every symbol by class name with its size, its frames, its
// drawing per frame and the children placed in it. art/ fills the catalog at start-up; Clip reads
// it. The catalog also knows which class to build for a placed child (game classes register
// themselves, anything else becomes a plain Clip, or a Button when its name says so).
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/Geometry.h"
#include "runtime/TextStyle.h"

typedef struct _cairo cairo_t;

namespace rt {

class DisplayObject;

struct ChildPlacement {
    std::string className;     // symbol or class to build; empty for a text field
    std::string instanceName;  // "mButtonConfirm"
    double x = 0, y = 0;
    bool playing = false;  // a clip that plays from the start, on its own timeline
    // A layer of its parent's own picture: it shows the parent clip's frame, has no timeline of
    // its own and takes no pointer (the parent answers for it). A drawing split into layers
    // that change apart keeps small rasters for the parts that change.
    bool followsFrame = false;
    // Text fields only: their box, style and first text.
    bool isText = false;
    double width = 0, height = 0;
    TextStyle text;
    std::string initialText;
};

// A child of a symbol or class, placed at (x, y) under its instance name.
ChildPlacement placedChild(std::string className, std::string instance, double x = 0, double y = 0);
// A text field placed at (x, y) with its box, style and first text.
ChildPlacement placedText(std::string instance, double x, double y, double width, double height, TextStyle style,
                          std::string initialText = "");

struct SymbolDef {
    std::string name;
    Rect bounds;         // drawn area in local coordinates (usually 0, 0, w, h)
    int frames = 1;
    // Draws frame f (1-based) in local coordinates. May be empty for a symbol made only of children.
    std::function<void(cairo_t*, int frame)> draw;
    std::vector<ChildPlacement> children;
    // Press area in local coordinates; empty: the bounds.
    Rect hitArea;
    // Frames that share one picture: frame f is drawn as drawFrame(f). Lets long holds reuse a raster.
    std::function<int(int frame)> drawFrame;
    // Frames that show one picture turned: frame f is the drawing turned by turn(f). Together with
    // drawFrame a swinging sign keeps one raster that the compositor paints turned.
    std::function<Turn(int frame)> turn = {};
    // A drawing too slow for one frame may come in parts painted one after another: drawPart
    // paints part i (0-based) of `parts`, and draw paints them all in turn. A raster prepared
    // ahead is then drawn a part a frame, to the same pixels.
    int parts = 0;
    std::function<void(cairo_t*, int frame, int part)> drawPart = {};
    // The drawing is a plain fill or gradient: painted straight into the frame wherever it
    // shows, which costs about what copying its raster would, and keeps no raster at all.
    bool direct = false;
};

class SymbolCatalog {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>()>;

    static void add(SymbolDef def);
    static const SymbolDef* find(const std::string& name);
    static std::vector<std::string> names();  // sorted
    static void registerClass(const std::string& className, Factory f);
    // Builds a placed child: a registered class, else a Button for "Button…" names, else a Clip.
    static std::shared_ptr<DisplayObject> create(const std::string& className);
};

}  // namespace rt
