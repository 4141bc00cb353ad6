#pragma once
// A whole game run headless inside this process, for the autoplayer's trials, the monkey and the
// soak: a fresh runtime with its seed, a saved-data folder of its own (removed at the end, so a
// session starts from a new player's record unless one is written there first), the drawings,
// silent audio, and the game's root on the stage. Hands fed through `feed` before each tick are
// connected first, so their events arrive where a replay would deliver them.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/InputScript.h"
#include "runtime/Runtime.h"

namespace maingame {
class Main;
}

namespace bot {

class Session {
public:
    using Hands = std::function<std::vector<rt::InputEvent>(rt::Stage&)>;

    // prepareData runs on the empty saved-data folder before the game reads it.
    Session(std::uint64_t seed, const std::string& assetDir, Hands hands,
            const std::function<void(const std::filesystem::path&)>& prepareData = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Starts the game: world N at once (1 to 11), or 0 for the usual start-up.
    void start(int world);
    void tick();

    maingame::Main& main() { return *mMain; }
    rt::Runtime& runtime() { return *mRuntime; }
    std::int64_t ticks() const;
    const std::filesystem::path& dataDir() const { return mData; }

private:
    std::filesystem::path mData;
    std::unique_ptr<rt::Runtime> mRuntime;
    Hands mHands;
    rt::Connection mHandsConnection;
    std::shared_ptr<maingame::Main> mMain;
};

}  // namespace bot
