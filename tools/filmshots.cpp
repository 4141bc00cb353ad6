// filmshots: plays a film or the closing credits headless and writes the stage at given ticks,
// for looking at every scene: one PNG per tick, and a contact sheet of them all at half size.
//   filmshots OUT_DIR opening|intermission|final|credits|creditsscene TICK...
#include <cairo.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Cli.h"
#include "app/DataDir.h"
#include "art/Registry.h"
#include "audio/AudioBackend.h"
#include "maingame/Main.h"
#include "player/Languages.h"
#include "runtime/Compositor.h"
#include "runtime/LocalStore.h"
#include "runtime/Runtime.h"

// Runs one scene in a single headless runtime and photographs the stage as it advances. Each
// requested tick is reached by stepping on from the previous one, then rendered twice: at 960x720
// into its own file and at 480x360 into a cell of the contact sheet. The sheet is written after
// the last tick, so a failed single picture ends the run without one.
int main(int argc, char** argv) {
    std::string out, film;
    std::vector<int> ticks;
    auto parser = app::cli::makeParser("filmshots", "Plays a film or the closing credits headless and writes the "
                                                    "stage at the given ticks, and a contact sheet of them all.");
    parser->add_option("OUT_DIR", out, "where the pictures go")->required();
    parser->add_option("FILM", film, "the film")
        ->required()
        ->check(CLI::IsMember({"opening", "intermission", "final", "credits", "creditsscene"}));
    parser->add_option("TICK", ticks, "the ticks to show, in order")->required()->check(CLI::NonNegativeNumber.description(""));
    if (int code = app::cli::parseOrExit(*parser, argc, argv); code >= 0) return code;
    // Saved data goes under the output directory, and the path is set before the runtime and the
    // game are built.
    rt::LocalStore::setDataDir(out + "/data");
    rt::Runtime runtime(1, ".");
    art::registerAll();
    // In the desktop's language (LANG=de_DE.UTF-8 overlay_shots ...), from the catalogues beside it.
    player::setLocaleDir(app::findLocaleDir(std::filesystem::path(argv[0]).parent_path().string()));
    audio::installHeadless(runtime);
    auto main = std::make_shared<maingame::Main>(1);
    main->setState(maingame::Main::STATE_INVALID);
    runtime.stage().addChild(main);
    if (film == "opening") main->showOpeningScene(true, true);
    else if (film == "intermission") main->showIntermissionScene(true, true);
    else if (film == "final") main->showFinalScene(true, true);
    else if (film == "credits") main->showFinalCredits(true);
    else if (film == "creditsscene") main->showCreditsFinalScene(true);
    else return 2;
    rt::Compositor compositor;
    // Two columns, with the row count rounded up: three ticks give (3 + 1) / 2 = 2 rows.
    const int shots = static_cast<int>(ticks.size()), cols = 2, rows = (shots + 1) / 2;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 480 * cols, 360 * rows);
    cairo_t* cr = cairo_create(sheet);
    int done = 0;
    for (int k = 0; k < shots; ++k) {
        const int tick = ticks[static_cast<std::size_t>(k)];
        // done carries over between pictures: for ticks 10 and 25 the second picture needs 15 more
        // steps. Tick 0 shows the stage before any step.
        while (done < tick) {
            runtime.runTick();
            ++done;
        }
        std::string file = out + "/" + film + "-" + std::to_string(tick) + ".png";
        if (!compositor.writePng(runtime.stage(), 960, 720, file)) return 1;
        cairo_surface_t* small = compositor.renderToSurface(runtime.stage(), 960, 720, 480, 360);
        // Cells fill left to right, then down: k = 3 lands at x 480, y 360.
        cairo_set_source_surface(cr, small, 480 * (k % cols), 360 * (k / cols));
        cairo_paint(cr);
        cairo_surface_destroy(small);
    }
    cairo_destroy(cr);
    cairo_surface_write_to_png(sheet, (out + "/" + film + "-sheet.png").c_str());
    cairo_surface_destroy(sheet);
    runtime.stage().removeAllChildren();
    return 0;
}
