#pragma once
// A world's background: a night scene with its star clip on top and, once in every window of
// ticks, a shooting star at a random moment.
#include <memory>
#include <string>

#include "runtime/Clip.h"

namespace worlds {

class ShootingStar;

class SymbolWorldBG : public rt::Clip {
public:
    static constexpr int EFFECT_WINDOW = 2880;        // the base background's window
    static constexpr int WORLD_EFFECT_WINDOW = 2160;  // the world backgrounds': 90 s of ticks
    static constexpr double SHOOTING_STAR_X = 50;
    static constexpr double SHOOTING_STAR_Y = 100;

    // The background of a world number, with its star clip already added at (0, 0).
    static std::shared_ptr<SymbolWorldBG> forWorld(int worldNumber);
    // The background symbol and star symbol of a world number.
    static std::string backgroundSymbol(int worldNumber);
    static std::string starSymbol(int worldNumber);

    explicit SymbolWorldBG(const std::string& symbol = "SymbolWorldBG");
    void updateBackgroundEffects();

    int mTickWindow = EFFECT_WINDOW;
    int mTickEffectTrigger = -1;
    int mTickCounter = -1;
    std::shared_ptr<ShootingStar> mShootingStar;
    double mShootingStarX = 0, mShootingStarY = 0;
};

}  // namespace worlds
