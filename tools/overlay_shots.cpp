// overlay_shots: plays a world headless, puts each overlay up over it and writes what the stage
// then shows, for review of the overlays over a bright and a dark world.
//   overlay_shots OUT_DIR GAME_DATA_DIR [WORLD...]     (worlds 1 and 10 by default)
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/DataDir.h"
#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "maingame/Main.h"
#include "player/Languages.h"
#include "runtime/LocalStore.h"
#include "runtime/Runtime.h"
#include "runtime/headless/HeadlessLoop.h"
#include "worlds/World.h"

namespace {

// Pairs an overlay's file name with the action that brings it up. For each world and each such
// pair, the main function builds a new runtime and game over an emptied data directory, plays
// until the towers hold something, runs the action, lets the overlay settle and saves the stage.
// Nothing is carried from one picture to the next, so an overlay can be added to the table without
// disturbing the others. With the default worlds, twelve entries make 24 pictures.
struct Shot {
    const char* name;
    std::function<void(maingame::Main&)> open;
};

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    std::string outDir, gameData;
    std::vector<int> worlds;
    auto parser = app::cli::makeParser("overlay_shots", "Plays a world headless, puts each overlay up over it and "
                                                        "writes what the stage then shows.");
    parser->add_option("OUT_DIR", outDir, "where the pictures go")->required();
    parser->add_option("GAME_DATA_DIR", gameData, "the game's data folder")->required();
    parser->add_option("WORLD", worlds, "the worlds to play (default 1 and 10)")->check(CLI::Range(1, 11).description(""));
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    const fs::path out = outDir;
    fs::create_directories(out);
    // The default is filled in after parsing, so worlds named on the command line replace it
    // instead of adding to it.
    if (worlds.empty()) worlds = {1, 10};

    // Puts non-zero numbers into the current world's score, so the victory and survival screens
    // have something to show. It needs a current world, so it runs only from the actions, after
    // the level has been entered.
    auto figures = [](maingame::Main& m) {
        auto w = m.getCurrentWorld();
        worlds::Score& score = w->score();
        for (int i = 0; i < 37; ++i) score.countSwap();
        score.countCombos(5);
        score.recordTime(12, 3);
        score.recordPoints(12480);
    };
    // Several entries set the paused state themselves before showing their overlay; the others
    // call the game or world directly. Two capture figures by reference, so it must stay declared
    // before this table and outlive it.
    const std::vector<Shot> shots = {
        {"pause", [](maingame::Main& m) { m.escapePressed(); }},
        {"quit", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showQuitScreen(true); }},
        {"retry", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showRetryScreen(true); }},
        {"victory", [&](maingame::Main& m) { figures(m); m.getCurrentWorld()->showVictoryScreen(); }},
        {"gameover", [](maingame::Main& m) { m.getCurrentWorld()->showGameOverScreen(); }},
        {"survival", [&](maingame::Main& m) { figures(m); m.getCurrentWorld()->showEndSurvivalScreen(); }},
        {"bomb", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showAnnoucementBomb(true); }},
        {"wall", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showAnnoucementWall(true); }},
        {"scaffold", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showAnnoucementScaffold(true); }},
        {"goal", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showAnnoucementGoal(true); }},
        {"fog", [](maingame::Main& m) { m.setState(maingame::Main::STATE_STAGE_PAUSE); m.showAnnoucementFog(true); }},
        {"survivalannouncement", [](maingame::Main& m) { m.showSurvivalAnnouncement(true); }},
    };
    art::registerAll();
    // In the desktop's language (LANG=de_DE.UTF-8 overlay_shots ...), from the catalogues beside it.
    player::setLocaleDir(app::findLocaleDir(std::filesystem::path(argv[0]).parent_path().string()));
    for (int world : worlds)
        for (const Shot& shot : shots) {
            const fs::path data = fs::temp_directory_path() / ("overlay-shots-" + std::to_string(world));
            // The directory name depends only on the world, so all shots of world 10 share
            // overlay-shots-10. Clearing it first keeps anything saved during one shot from
            // reaching the next.
            fs::remove_all(data);
            rt::LocalStore::setDataDir(data.string());
            rt::Runtime runtime(7, gameData);
            audio::installHeadless(runtime);
            auto main = std::make_shared<maingame::Main>();
            runtime.stage().addChild(main);
            // The special floors count as explained, so that only the overlay asked for shows.
            player::PlayerInfo& info = main->getPlayerInfo();
            info.setAnnoucementBomb(true);
            info.setAnnoucementWall(true);
            info.setAnnoucementScaffold(true);
            main->enterGameLevel(world);
            // Waits for play to begin, but for 400 ticks at most, so a level that never reaches
            // the flow state cannot hang the tool. The picture is then taken anyway.
            for (int t = 0; t < 400 && main->getState() != maingame::Main::STATE_STAGE_FLOW; ++t) runtime.runTick();
            for (int t = 0; t < 200; ++t) runtime.runTick();  // a few floors in the towers
            shot.open(*main);
            for (int t = 0; t < 40; ++t) runtime.runTick();  // past every slide and fade
            // The std::string in the middle is needed because two C strings cannot be added. The
            // pause shot of world 1 becomes pause-world1.png.
            const std::string file = (out / (shot.name + std::string("-world") + std::to_string(world) + ".png")).string();
            if (!rt::writeScreenshot(runtime, file)) return 1;
            // The stage is emptied and the audio shut down while this runtime still exists. The
            // next pass builds another runtime and installs the audio again.
            runtime.stage().removeAllChildren();
            audio::shutdown();
        }
    return 0;
}
