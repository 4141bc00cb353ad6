#pragma once
// Tobo, the hero who watches the towers from the bottom-right corner: a small round terracotta
// creature with big eyes, a wide mouth, short arms and a tuft, and the lamp post he climbs. Every
// pose and mood clip is this one drawing with different numbers, so that clips blend into each
// other without a jump.
#include <cairo.h>

#include "runtime/Geometry.h"

namespace art::hero {

// Everything that changes from one picture of Tobo to the next.
struct ToboLook {
    double x = 24, y = 232;     // where his feet touch down, in clip coordinates
    double squash = 1;          // above 1 stretched tall, below 1 squashed flat (volume is kept)
    double lean = 0;            // radians about his feet; positive leans to the right
    double armL = 0.3, armR = 0.3;  // radians from hanging straight down, measured outward
    double eyeOpen = 1;         // 0 closed, 1 wide open
    double lookX = 0, lookY = 0;    // pupil direction, -1..1 (negative x: toward the towers)
    double face = 0;            // -1..1: how far his features turn to the left or right
    double brow = 0;            // -1 drooping at the outer ends (sad) .. 1 raised high (happy)
    double mouth = 0;           // -1 downturned .. 1 smiling
    double mouthOpen = 0;       // 0 closed .. 1 wide open
    double mouthWidth = 0.4;    // 0 small .. 1 wide
    double cheeks = 0;          // 0..1 blush
    double tuft = 0;            // -1 drooping .. 1 springing up
    double lantern = 0.6;       // how brightly his lamp glows, 0..1
    double grip = 0;            // above 0.5 his right hand holds the post, in front of him
    double reach = 0;           // 0..1: how far his right arm stretches out of his side
};

class Tobo {
public:
    // The whole picture of one frame: the lamp post, its glow, his shadow and Tobo himself.
    static void draw(cairo_t* cr, const ToboLook& look);
    // The same picture in parts, painted in this order: the post with its lamp and glow (the
    // same in every frame of a held pose), his shadow on the paper edge, and Tobo himself.
    static void drawLampPost(cairo_t* cr, const ToboLook& look);
    static void drawShadow(cairo_t* cr, const ToboLook& look);
    static void drawHimself(cairo_t* cr, const ToboLook& look) { drawBody(cr, look); }
    // How far above his feet the second layer may paint (his tuft, an arm flung up, a lean).
    static double reachAbove(const ToboLook& look);
    // How far below the paper edge his shadow may paint, when he stands low enough to cast one.
    static bool castsShadow(const ToboLook& look) { return look.y > GROUND - SHADOW_HEIGHT; }
    static constexpr double SHADOW_BELOW = 7;
    // Tobo alone, away from his post (the films): his shadow at his feet and himself.
    static void drawFigure(cairo_t* cr, const ToboLook& look);

    static constexpr double POST_X = 55;   // the lamp post he climbs, at the right of his box
    static constexpr double GROUND = 234;  // the top of the paper frame's bottom border
    // Where the post, its lamp and the lamp's halo may paint (with room for the ink's wobble).
    static constexpr rt::Rect POST_BOUNDS{24, 10, 42, 234};
    static constexpr double SHADOW_HEIGHT = 70;  // no shadow once he has climbed this high

private:
    static void drawPost(cairo_t* cr, const ToboLook& look);
    static void drawBody(cairo_t* cr, const ToboLook& look);
    static void drawFace(cairo_t* cr, const ToboLook& look, double rx, double ry);
};

}  // namespace art::hero
