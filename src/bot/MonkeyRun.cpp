/*
 * Runs one seeded game under the monkey and gathers what broke and which screens appeared. The
 * seed picks the start, then each tick is followed by the invariant checks, until the ticks or the
 * room for violations run out.
 */
#include "bot/MonkeyRun.h"

#include "bot/Invariants.h"
#include "bot/Monkey.h"
#include "bot/Session.h"
#include "maingame/Main.h"
#include "runtime/LocalStore.h"
#include "worlds/World.h"

namespace bot {
namespace {

constexpr std::size_t MAX_VIOLATIONS = 10;

// A player's record with every world and survival open.
void unlockEverything(const std::filesystem::path& dir) {
    rt::LocalStore::setDataDir(dir.string());
    auto record = rt::LocalStore::open(maingame::Main::RECORD_NAME);
    record->setInt("Level", maingame::Main::BIGGEST_STAGE_NUMBER);
    record->setBool("Survival", true);
    record->flush();
}

}  // namespace

MonkeyResult runMonkey(std::uint64_t seed, std::int64_t ticks, const std::string& assetDir) {
    MonkeyResult r;
    Monkey monkey(seed);
    // The seed's remainder by 4 decides: 2 and 3 unlock everything, 1 and 3 skip to a world. Seed
    // 7 gives 3, so all is open and the world is 1 + 21 % 11 = 11.
    const int way = static_cast<int>(seed % 4);
    const bool unlocked = way >= 2;
    // Odd seeds go straight into a world, spread over all eleven.
    int world = way % 2 ? 1 + static_cast<int>((seed * 3) % 11) : 0;
    r.start = std::string(unlocked ? "every world open, " : "a new player, ") +
              (world ? "straight into world " + std::to_string(world) : "the usual start-up");
    // The callback holds the monkey by reference, so the monkey is declared before the session and
    // outlives it.
    Session session(seed, assetDir, [&monkey](rt::Stage& stage) { return monkey.act(stage); },
                    unlocked ? unlockEverything : std::function<void(const std::filesystem::path&)>());
    session.start(world);
    maingame::Main& main = session.main();
    for (std::int64_t t = 0; t < ticks && r.violations.size() < MAX_VIOLATIONS; ++t) {
        session.tick();
        // A count, one above the zero-based tick named in the messages.
        r.ticks = t + 1;
        for (const std::string& v : checkInvariants(session.runtime().stage(), main))
            if (r.violations.size() < MAX_VIOLATIONS) r.violations.push_back("tick " + std::to_string(t) + ": " + v);
        for (const auto& child : main.children()) r.screens.insert(child->className());
    }
    r.events = monkey.eventsMade();
    return r;
}

}  // namespace bot
