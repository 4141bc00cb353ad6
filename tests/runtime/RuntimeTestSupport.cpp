/*
 * Registers simple drawings in the symbol catalog, keeps scratch folders and files for tests, and
 * runs a function in a child process without the superuser's rights. The drawings own copies of
 * what they need, because they are called after the function that added them has returned. The
 * child sends its result back through a pipe and its failures as an exit status, which the parent
 * turns into a test failure.
 */
#include "RuntimeTestSupport.h"

#include <cairo.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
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
        // The frame is added to the whole number, so it can carry into the next channel: 0x0000FF
        // at frame 1 becomes 0x000100.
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
    // The process id separates test programs running at once, and the counter separates folders
    // within one. An ended process may have left a folder under a reused id, so it is emptied
    // first.
    mPath = std::filesystem::temp_directory_path() /
            ("tt-rt-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(mPath);
    std::filesystem::create_directories(mPath);
}

TempDir::~TempDir() {
    // File errors land here, as a destructor must not throw. Each entry gets its rights back
    // before the iterator steps on, so that a closed folder can be entered.
    std::error_code ec;
    // A test may have made parts of the folder read-only.
    for (auto it = std::filesystem::recursive_directory_iterator(mPath, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(mPath, ec);
}

// A file that is missing or cannot be opened reads as an empty string, just like an empty one.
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

// Only the returned string comes back: whatever body changes in memory, failed expectations
// included, stays in the child.
std::string asUnprivileged(const std::filesystem::path& home, const std::function<std::string()>& body) {
    constexpr uid_t kNobody = 65534;
    const bool root = ::geteuid() == 0;
    if (root) {
        ::chown(home.c_str(), kNobody, kNobody);
        // Ownership is changed while still root. lchown changes a symbolic link itself and not the
        // file it points to.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(home, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            ::lchown(it->path().c_str(), kNobody, kNobody);
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        ADD_FAILURE() << "no pipe to the unprivileged child";
        return {};
    }
    // The child leaves by _exit on every path, so it runs no destructors and cannot remove the
    // parent's scratch folders.
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(pipeFds[0]);
        // The user goes last, because after setuid the process may no longer change its groups.
        if (root && (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(3);
        const std::string out = body();
        // A pipe may take only part of the text at a time, so writing goes on from where it
        // stopped.
        for (std::size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(pipeFds[1], out.data() + done, out.size() - done);
            if (n <= 0) ::_exit(4);
            done += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string out;
    char buf[4096];
    // Reading ends once no write end is open, which is why the parent closes its own first. It
    // comes before waitpid, since a child with much to say would block on a full pipe.
    for (ssize_t n; (n = ::read(pipeFds[0], buf, sizeof buf)) > 0;) out.append(buf, static_cast<std::size_t>(n));
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the unprivileged child ended with status " << status << (root ? " (as nobody)" : "");
    return out;
}

}  // namespace rttest
