#pragma once
// The services every part of the game reaches: the stage, the clock, the random source and the
// text loader. One Runtime is current at a time (the game's, or a test's own).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "runtime/Clock.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "runtime/TextLoader.h"

namespace rt {

class Runtime {
public:
    static constexpr double STAGE_WIDTH = 960;
    static constexpr double STAGE_HEIGHT = 720;

    // Becomes current; the previous current runtime is restored on destruction.
    Runtime(std::uint64_t seed, std::string assetDir);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& current();
    static bool exists();

    Stage& stage() { return *mStage; }
    const StagePtr& stagePtr() const { return mStage; }
    Clock& clock() { return mClock; }
    Random& random() { return mRandom; }
    TextLoader& loader() { return mLoader; }
    const std::string& assetDir() const { return mAssetDir; }

    // Hooks run at the start of every tick, before the stage's own work (the audio backend
    // delivers its end notices here).
    Signal<> beforeTick;
    // Hooks run at the end of every tick, once the stage has done its work (the sounds the tick
    // started begin together here).
    Signal<> afterTick;

    // One game tick: hooks → stage tick → end hooks → the clock moves on 1000/24 ms.
    void runTick();

private:
    StagePtr mStage;
    Clock mClock;
    Random mRandom;
    std::string mAssetDir;
    TextLoader mLoader;
    Runtime* mPrevious;
};

// Short ways to the current runtime's services.
inline Stage& stage() { return Runtime::current().stage(); }
inline Random& random() { return Runtime::current().random(); }
inline Clock& clock() { return Runtime::current().clock(); }

}  // namespace rt
