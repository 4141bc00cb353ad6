#include "RuntimeTestSupport.h"

#include <cairo.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>

namespace rttest {

void addSolid(const std::string& name, double w, double h, std::uint32_t rgb, int frames) {
    rt::SymbolDef def;
    def.name = name;
    def.bounds = {0, 0, w, h};
    def.frames = frames;
    def.draw = [w, h, rgb, frames](cairo_t* cr, int frame) {
        std::uint32_t c = frames > 1 ? rgb + static_cast<std::uint32_t>(frame) : rgb;
        cairo_set_source_rgb(cr, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0, (c & 255) / 255.0);
        cairo_rectangle(cr, 0, 0, w, h);
        cairo_fill(cr);
    };
    rt::SymbolCatalog::add(std::move(def));
}

void addDrawing(const std::string& name, double w, double h, std::function<void(cairo_t*)> draw) {
    rt::SymbolDef def;
    def.name = name;
    def.bounds = {0, 0, w, h};
    def.frames = 1;
    def.draw = [draw = std::move(draw)](cairo_t* cr, int) { draw(cr); };
    rt::SymbolCatalog::add(std::move(def));
}

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    mPath = std::filesystem::temp_directory_path() /
            ("tt-rt-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    std::error_code ec;
    // A test may have made parts of the folder read-only.
    for (auto it = std::filesystem::recursive_directory_iterator(mPath, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(mPath, ec);
}

std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeFile(const std::filesystem::path& p, const std::string& text) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << text;
}

}  // namespace rttest
