#include "bot/Trial.h"

#include <unistd.h>

#include <filesystem>
#include <memory>

#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "bot/Autoplay.h"
#include "effects/Effect.h"
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "runtime/Runtime.h"
#include "sound/SoundManager.h"
#include "worlds/SymbolScore.h"
#include "worlds/World.h"

namespace bot {
namespace {

// A saved-data folder of its own, removed afterwards: a trial starts from a new player's record.
struct ScratchDir {
    std::filesystem::path path;
    ScratchDir() {
        static int count = 0;
        path = std::filesystem::temp_directory_path() /
               ("tobo-trial-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

TrialResult runTrial(const TrialSetup& setup) {
    using maingame::Main;
    TrialResult r;
    ScratchDir data;
    rt::LocalStore::setDataDir(data.path.string());
    art::registerAll();
    {
        rt::Runtime runtime(setup.seed, setup.assetDir);
        Autoplay player(setup.skill, setup.seed);
        rt::Connection hands = runtime.beforeTick.connect([&] {
            for (const rt::InputEvent& ev : player.act(runtime.stage())) rt::deliver(runtime.stage(), ev);
        });
        audio::installHeadless(runtime);
        effects::Effect::resetForTests();
        sound::SoundManager::resetForTests();

        auto main = std::make_shared<Main>();
        main->enterGameLevel(setup.world);
        runtime.stage().addChild(main);

        double objective = 0;
        bool played = false;
        for (std::int64_t t = 0; t < setup.tickLimit; ++t) {
            runtime.runTick();
            r.ticks = t + 1;
            auto world = main->getCurrentWorld();
            if (!world) continue;
            played = played || main->getState() == Main::STATE_STAGE_FLOW;
            if (world->mSurvivalMode && world->mSurvivalObjective > objective) {
                objective = world->mSurvivalObjective;
                ++r.survivalGroup;
            }
            r.swaps = world->getSwapsMade();
            r.combos = world->getCombosMade();
            r.destroyed = world->mDestroyedFloors;
            if (world->mSymbolScore) r.points = world->mSymbolScore->getScore();
            r.won = main->isVictoryUp();
            r.lost = main->isGameOverUp() || main->isEndSurvivalUp();
            if (setup.afterTick && !setup.afterTick(*main, r.ticks)) break;
            if (r.won || r.lost) {
                if (r.won || world->mSurvivalMode) {
                    r.points = world->getPointsObtained();
                    r.seconds = world->getMinutesElapsed() * 60 + world->getSecondsElapsed();
                }
                break;
            }
        }
        if (!played) r.error = "world " + std::to_string(setup.world) + " never came into play";
        runtime.stage().removeAllChildren();
        effects::Effect::resetForTests();
        sound::SoundManager::resetForTests();
        audio::shutdown();
    }
    return r;
}

}  // namespace bot
