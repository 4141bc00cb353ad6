#pragma once
// Where the game's data (world files, music and sounds) lives: beside the executable in a build
// tree, or in share/tobo-towers of the prefix the game was installed to.
#include <string>

namespace app {

// The data folder for an executable in `exeDir`. Falls back to `exeDir` itself when neither place
// holds the world files, so that the missing files are reported by name when they are opened.
std::string findGameData(const std::string& exeDir);
// The folder of the message catalogues: locale/ beside the executable in a build tree, else the
// prefix's share/locale. Empty when neither holds the game's catalogues (the game speaks English).
std::string findLocaleDir(const std::string& exeDir);

}  // namespace app
