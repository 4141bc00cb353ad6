/*
 * Builds a world's scene from its number and sends shooting stars across it. forWorld chooses the
 * symbols, the window and the star's position; updateBackgroundEffects then counts its own calls
 * as ticks. In each window it draws a trigger tick, creates a star when the counter gets there,
 * and steps that star until its animation is over.
 */
#include "worlds/SymbolWorldBG.h"

#include "runtime/Runtime.h"
#include "worlds/ShootingStar.h"

namespace worlds {

std::string SymbolWorldBG::backgroundSymbol(int n) {
    switch (n) {
        case 1: return "SymbolWorld01BG";
        case 2: return "SymbolWorld02BG";
        case 3: return "SymbolWorld03BG";
        case 4: case 5: case 6: case 7: return "SymbolWorld04BG";
        case 8: return "SymbolWorld08BG";
        case 9: return "SymbolWorld09BG";
        case 10: case 11: return "SymbolWorld10BG";
        default: return "SymbolWorldBG";
    }
}

std::string SymbolWorldBG::starSymbol(int n) {
    if (n >= 4 && n <= 7) return "SymbolWorldBGStars02";
    if (n >= 1 && n <= 11) return "SymbolWorldBGStars01";
    return "SymbolWorldBGStarsOld";
}

std::shared_ptr<SymbolWorldBG> SymbolWorldBG::forWorld(int n) {
    auto bg = std::make_shared<SymbolWorldBG>(backgroundSymbol(n));
    // Other numbers keep the base window of 2880 ticks and a star position of (0, 0).
    if (n >= 1 && n <= 11) {
        bg->mTickWindow = WORLD_EFFECT_WINDOW;
        bg->mShootingStarX = SHOOTING_STAR_X;
        bg->mShootingStarY = SHOOTING_STAR_Y;
    }
    auto stars = std::make_shared<rt::Clip>(starSymbol(n));
    stars->mouseEnabled = false;
    stars->play();
    bg->addChild(stars);
    return bg;
}

SymbolWorldBG::SymbolWorldBG(const std::string& symbol) : rt::Clip(symbol) { mouseEnabled = false; }

void SymbolWorldBG::updateBackgroundEffects() {
    // -1 marks a window not yet begun: the trigger is drawn anew and the count restarts at 0.
    if (mTickEffectTrigger == -1) {
        mTickEffectTrigger = rt::random().index(mTickWindow);
        mTickCounter = 0;
    }
    bool justCreated = false;
    // A star still crossing from the previous window blocks a new one, and the counter meets the
    // trigger only once per window.
    if (mTickEffectTrigger == mTickCounter && !mShootingStar) {
        mShootingStar = std::make_shared<ShootingStar>();
        mShootingStar->x = mShootingStarX;
        mShootingStar->y = mShootingStarY;
        addChild(mShootingStar);
        justCreated = true;
    }
    // Ending the window leaves a star in flight alone; it goes on being stepped in the next one.
    if (++mTickCounter == mTickWindow) mTickEffectTrigger = -1;
    // A new star is not stepped on the tick that creates it, so its first frame gets its full two
    // updates.
    if (mShootingStar && !justCreated) {
        mShootingStar->updateAnimation();
        if (mShootingStar->getAnimationOver()) {
            removeChild(mShootingStar);
            mShootingStar.reset();
        }
    }
}

}  // namespace worlds
