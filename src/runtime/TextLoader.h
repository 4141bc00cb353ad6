#pragma once
// Loads a text file by a path relative to the game's data folder (beside the game). The whole
// text, or an error, arrives at the start of the next tick, never inside the call. Paths that
// would leave the data folder (absolute, or with "..") are refused with an error.
#include <functional>
#include <string>

namespace rt {

class Stage;

class TextLoader {
public:
    using Done = std::function<void(const std::string& text)>;
    using Failed = std::function<void(const std::string& message)>;

    TextLoader(Stage& stage, std::string baseDir) : mStage(stage), mBaseDir(std::move(baseDir)) {}
    void load(const std::string& relativePath, Done done, Failed failed);
    const std::string& baseDir() const { return mBaseDir; }
    void setBaseDir(std::string d) { mBaseDir = std::move(d); }

private:
    Stage& mStage;
    std::string mBaseDir;
};

}  // namespace rt
