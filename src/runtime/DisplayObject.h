#pragma once
// The display tree: every thing the game shows is a DisplayObject.
//
// Ownership: a parent owns its children (shared pointers); the parent pointer is a raw back
// pointer that never owns. Tweens and effects may keep an object alive after it left the tree.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/ContentId.h"
#include "runtime/Geometry.h"
#include "runtime/Signal.h"

typedef struct _cairo cairo_t;

namespace rt {

class Clip;
class Container;
class Stage;

enum class BlendMode { Normal, Multiply };

struct PointerEvent {
    double stageX = 0, stageY = 0;
    class DisplayObject* target = nullptr;  // the object hit, which may be a child of the listener
};

class DisplayObject : public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;
    virtual ~DisplayObject() = default;

    // --- Placement and look (defaults: origin, unscaled, opaque, visible, takes clicks)
    double x = 0, y = 0;          // top-left in the parent's coordinates, y down
    double scaleX = 1, scaleY = 1;
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;     // false: the object itself never takes clicks (children still may)
    BlendMode blendMode = BlendMode::Normal;
    std::string name;             // instance name, as placed in the editor
    // The drawings of this object and its children that are hidden now (a film's later scenes,
    // a layer that shows later in its scene) are rasterized ahead, one a frame while the
    // raster cache has room, so that the frame they first show in does not pay for them.
    bool prepareHidden = false;
    // Squashed or stretched by its own scale, the object and its children are shown as their
    // pictures at their unstretched size, stretched smoothly, rather than drawn anew at every
    // shape a bounce passes through: a bouncing floor reuses the one picture it has.
    bool stretchesPicture = false;

    // Drawn size: the bounds of the drawing and of all children, scaled. Setting one changes
    // the matching scale so that the drawn size becomes the value given.
    double width() const;
    double height() const;
    void setWidth(double w);
    void setHeight(double h);

    // --- Tree
    Container* parent() const { return mParent; }
    Stage* stage() const;  // the stage this object is shown on, or null
    void removeFromParent();
    Transform globalTransform() const;
    // Bounds in local coordinates: own drawing plus children.
    virtual Rect localBounds() const { return contentBounds(); }

    // --- Own drawing (empty key: nothing drawn). The compositor caches the raster per key.
    virtual Rect contentBounds() const { return {}; }
    virtual std::string contentKey() const { return {}; }
    // The key as a number (0: nothing drawn); what the compositor's cache is keyed by.
    virtual std::uint64_t contentId() const { return contentIdOf(contentKey()); }
    virtual void paintContent(cairo_t*) const {}
    // How the drawing is shown turned about a point of it (none: as drawn, which may be pixel
    // for pixel; a turn, even of no angle, is painted filtered). contentBounds stay unturned.
    virtual std::optional<Turn> contentTurn() const { return std::nullopt; }
    // Whether the drawing is painted straight into the frame (a plain fill or gradient, as
    // cheap as a raster to paint) rather than rasterized and cached.
    virtual bool paintsDirect() const { return false; }
    // A drawing painted in parts, one after another on the same picture (see SymbolDef::parts):
    // how many, and one of them.
    virtual int contentParts() const { return 1; }
    virtual void paintContentPart(cairo_t* cr, int part) const {
        if (part == 0) paintContent(cr);
    }
    // Drawings shown over the object's own, placed in its coordinates, that belong to no tree:
    // the dump, the clicks and the parents never see them (the glyphs of a text; none: null).
    // When the object is shown pixel for pixel its parts move with its pixel.
    virtual const std::vector<std::shared_ptr<DisplayObject>>* shownOver() const { return nullptr; }
    // Shown pixel for pixel, the drawing is placed to a quarter of a pixel rather than to the
    // pixel (a glyph among the others of its line), each quarter a raster of its own.
    virtual bool placedFinely() const { return false; }
    // Where a press hits the object itself; by default its drawing's bounds.
    virtual bool hitsContent(double lx, double ly) const { return contentBounds().contains(lx, ly); }

    // --- Pointer (delivered to the object hit and then to each of its parents)
    Signal<const PointerEvent&> onPress;
    Signal<const PointerEvent&> onRelease;
    Signal<const PointerEvent&> onClick;     // press and release on the same object
    Signal<const PointerEvent&> onRollOver;
    Signal<const PointerEvent&> onRollOut;   // the pointer left the object
    Signal<const PointerEvent&> onReleaseOutside;  // pressed here, released elsewhere

    virtual bool isContainer() const { return false; }
    // What the object is, for tools and tests reading the display tree: a clip's symbol name
    // ("ButtonNext", "Floor12"), otherwise the name of its class without namespace ("World").
    virtual std::string className() const;
    // The object as a clip, or null: lets the tick find playing clips without a cast per node.
    virtual Clip* asClip() { return nullptr; }

private:
    friend class Container;
    Container* mParent = nullptr;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace rt
