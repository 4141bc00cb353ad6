#pragma once
// Shared by the runtime tests: plain drawings with known colours and sizes, and a scratch folder.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "runtime/SymbolCatalog.h"

namespace rttest {

// A symbol filled with one opaque colour (0xRRGGBB) over its whole bounds, `frames` frames long.
// Frame f of a multi-frame symbol is drawn in colour + f so that frames can be told apart.
void addSolid(const std::string& name, double w, double h, std::uint32_t rgb, int frames = 1);
// A one-frame symbol of bounds (0, 0, w, h) that `draw` paints.
void addDrawing(const std::string& name, double w, double h, std::function<void(cairo_t*)> draw);

// A fresh empty folder, removed with everything in it when the test ends.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return mPath; }
    std::string str() const { return mPath.string(); }
    std::filesystem::path operator/(const std::string& name) const { return mPath / name; }

private:
    std::filesystem::path mPath;
};

std::string readFile(const std::filesystem::path& p);
void writeFile(const std::filesystem::path& p, const std::string& text);

// Runs `body` in a child process that holds no special rights, so that file permissions bind it
// as they bind a player: as the "nobody" user when the tests run as the superuser (who reads and
// writes any file whatever its mode), as the current user otherwise. Everything under `home` is
// handed to that user first. Returns what `body` returned; a child that could not give up its
// rights, or did not finish, fails the calling test (it never passes by skipping).
std::string asUnprivileged(const std::filesystem::path& home, const std::function<std::string()>& body);

}  // namespace rttest
