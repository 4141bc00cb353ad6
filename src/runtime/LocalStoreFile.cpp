/*
 * Does the disk work for a saved record: finds the real file behind links, tests and locks its
 * folder, keeps bad or oversized content under a new name, and swaps in new content. Failures come
 * back as a false or empty result with the cause in `why`, not as a log line. New content is
 * written in full under another name in the same folder and synced before it takes the record's
 * name, and the folder is synced after. The functions share no state except the table of held
 * folders, which a mutex guards.
 */
#include "runtime/LocalStoreFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <mutex>

#include "runtime/RegularFile.h"
#include "runtime/Translate.h"

namespace rt::store {
namespace fs = std::filesystem;

namespace {
// Bounds the walk so that a loop ends. A chain of 39 links still resolves, because the fortieth
// look must find something that is not a link.
constexpr int MAX_LINKS = 40;

// Local time to the second, so two calls within one second give the same text. Callers must be
// ready for a name that is taken.
std::string stamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

std::string errorText(int err) { return std::strerror(err); }

// A bare file name has an empty parent, which cannot be opened as a folder; "." stands in for it.
fs::path folderOf(const std::string& path) {
    fs::path dir = fs::path(path).parent_path();
    return dir.empty() ? fs::path(".") : dir;
}

// write() may take only part of the text: if 4 of 10 bytes go out, the next round starts at offset
// 4 with 6 left. An interrupted call is repeated, and an empty text succeeds without writing.
bool writeAll(int fd, const std::string& text, std::string& why) {
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            why = errorText(errno);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Syncing a file does not make its name durable: the entry lives in the folder, which needs its
// own sync after a create or a rename.
bool syncFolder(const fs::path& dir, std::string& why) {
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd < 0) {
        why = "cannot open its folder to make the save durable: " + errorText(errno);
        return false;
    }
    bool ok = ::fsync(dfd) == 0 || errno == EINVAL;  // some file systems cannot sync a folder
    if (!ok) why = "the folder could not be synced: " + errorText(errno);
    ::close(dfd);
    return ok;
}

// "<base>.tmp" (written by older versions) or "<base>.tmp-<pid>-<n>" of a process that is gone.
void removeStaleTemporaries(const std::string& path) {
    const fs::path target(path);
    // Matches both forms; what follows the prefix tells them apart. For "save.json.tmp-4321-7" the
    // rest is "-4321-7", from which 4321 is read as the process.
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folderOf(path), ec)) {
        std::string name = entry.path().filename().string();
        if (name.compare(0, prefix.size(), prefix) != 0) continue;
        std::string rest = name.substr(prefix.size());
        bool stale = rest.empty();
        if (!stale && rest[0] == '-') {
            char* end = nullptr;
            long pid = std::strtol(rest.c_str() + 1, &end, 10);
            // Signal 0 sends nothing and only asks whether the process exists. Just ESRCH means it
            // is gone; a refusal for lack of permission means it is alive under another user. The
            // test for a positive number matters because kill() takes zero and negative values as
            // process groups.
            stale = pid > 0 && pid != ::getpid() && *end == '-' && ::kill(static_cast<pid_t>(pid), 0) != 0 &&
                    errno == ESRCH;
        }
        struct stat st {};
        // lstat() looks at the entry itself, so a link or a folder with a matching name is left
        // alone.
        if (stale && ::lstat(entry.path().c_str(), &st) == 0 && S_ISREG(st.st_mode)) ::unlink(entry.path().c_str());
    }
}
// A regular file "<prefix>..." beside the record that holds exactly `text`.
std::optional<std::string> findCopy(const std::string& prefix, const std::string& text) {
    const fs::path start(prefix);
    const std::string name = start.filename().string();
    std::error_code ec;
    for (auto& entry : fs::directory_iterator(folderOf(prefix), ec)) {
        if (entry.path().filename().string().compare(0, name.size(), name) != 0) continue;
        struct stat st {};
        // The size is compared first, so only files that could be equal are read.
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) ||
            static_cast<std::size_t>(st.st_size) != text.size())
            continue;
        FileRead copy = readRegularFile(entry.path().string(), text.size());
        if (copy.status == FileRead::Status::Read && copy.text == text) return entry.path().string();
    }
    return std::nullopt;
}
}  // namespace

std::optional<std::string> resolveLinks(const std::string& path, std::string& why) {
    fs::path current(path);
    for (int i = 0; i < MAX_LINKS; ++i) {
        struct stat st {};
        // A missing file ends the walk as well: a link whose target does not exist yet resolves to
        // that target, and a save can create it there.
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return current.string();
        std::error_code ec;
        fs::path next = fs::read_symlink(current, ec);
        if (ec) return current.string();
        // A relative link counts from the folder that holds it, not from the current directory:
        // /a/save.json pointing to ../b/s.json becomes /a/../b/s.json.
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    why = "too many levels of symbolic links";
    return std::nullopt;
}

std::optional<std::string> setAside(const std::string& path, std::string& why) {
    const std::string base = path + ".corrupt-" + stamp();
    for (int n = 0; n < 1000; ++n) {
        std::string aside = n == 0 ? base : base + "-" + std::to_string(n);
        // The kernel checks and renames in one step, so a file that appears in between cannot be
        // overwritten. A taken name moves on to "-1", "-2" and so on.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        if (errno == EEXIST) continue;
        if (errno == EINVAL || errno == ENOSYS) {
            // A file system without the no-replace rename: check, then rename.
            std::error_code ec;
            // Looks at the name without following it, so even a link that leads nowhere counts as
            // taken.
            if (fs::symlink_status(aside, ec).type() != fs::file_type::not_found) continue;
            if (std::rename(path.c_str(), aside.c_str()) == 0) return aside;
        }
        why = errorText(errno);
        return std::nullopt;
    }
    why = "no free name to keep it under";
    return std::nullopt;
}

std::optional<std::string> keepCopy(const std::string& path, const std::string& text, std::string& why) {
    // A launch that does not save finds the same foreign values again: the copy kept last time
    // already holds them.
    if (auto same = findCopy(path + ".full-", text)) return same;
    const std::string base = path + ".full-" + stamp();
    for (int n = 0; n < 1000; ++n) {
        std::string copy = n == 0 ? base : base + "-" + std::to_string(n);
        // O_EXCL makes creation fail if the name exists, so an earlier copy is never opened for
        // writing. Only the owner may read the new file.
        int fd = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno == EEXIST) continue;
        if (fd < 0) break;
        bool ok = writeAll(fd, text, why);
        if (ok && ::fsync(fd) != 0) {
            ok = false;
            why = errorText(errno);
        }
        ::close(fd);
        // The name is given out only once content and folder entry are both synced. Otherwise the
        // partial copy is removed, and the caller must not drop anything.
        if (ok && syncFolder(folderOf(copy), why)) return copy;
        ::unlink(copy.c_str());
        return std::nullopt;
    }
    // Reached by running out of names or by the break above; errno still tells which.
    why = errno == EEXIST ? "no free name to keep it under" : errorText(errno);
    return std::nullopt;
}

bool replaceFile(const std::string& path, const std::string& text, std::string& why) {
    static unsigned sequence = 0;
    const fs::path dir = folderOf(path);
    std::error_code ec;
    fs::create_directories(dir, ec);

    struct stat old {};
    // With an old regular file its permission bits are carried over: the mask 07777 strips the
    // file type, so 0100600 becomes 0600. Without one, 0644 is used, less the umask.
    const bool keepMode = ::stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = keepMode ? (old.st_mode & 07777) : 0644;

    std::string tmp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        // Beside the target because rename() cannot cross file systems. A name already in use just
        // moves on to the next number.
        tmp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        why = errorText(errno);
        return false;
    }
    if (keepMode) ::fchmod(fd, mode);  // past the umask, as the player left it
    bool ok = writeAll(fd, text, why);
    // Must come before the rename: otherwise a crash could leave the record's name on a file whose
    // content never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        why = errorText(errno);
    }
    // Some file systems report a failed write only at close. The descriptor is closed in either
    // case, but an earlier cause in `why` is kept.
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = errorText(errno);
    }
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        ok = false;
        why = errorText(errno);
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // By now the new content is in place. A false from here means that the rename may not survive
    // a crash, not that the old record is back.
    ok = syncFolder(dir, why);
    removeStaleTemporaries(path);
    return ok;
}

}  // namespace rt::store

namespace rt::store {

std::string cannotWriteIn(const std::string& dir, std::string& plain) {
    // Gives the cause twice: the player's words go into `plain`, the system's own text is returned
    // for the log.
    auto fail = [&](int err) {
        plain = err == EROFS                   ? N_("the disk is read-only")
                : err == EACCES || err == EPERM ? N_("the game may not write there")
                : err == ENOSPC || err == EDQUOT ? N_("the disk is full")
                : err == ENOTDIR || err == EEXIST ? N_("it is not a folder")
                                                 : N_("the disk refuses to keep it");
        return errorText(err);
    };
    struct stat st {};
    if (::stat(dir.c_str(), &st) == 0) {
        if (!S_ISDIR(st.st_mode)) return fail(ENOTDIR);
    } else {
        std::error_code ec;
        fs::create_directories(dir, ec);
        if (ec) return fail(ec.value());
    }
    // The real question, asked as a save asks it: the system's own answer names the cause.
    const std::string probe = (fs::path(dir) / (".tobo-towers-probe-" + std::to_string(::getpid()))).string();
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    // A probe name that already exists is not a refusal by the folder, so it counts as a pass.
    if (fd < 0 && errno != EEXIST) return fail(errno);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
    }
    // `plain` is not touched on success, so a caller may take an empty text there to mean that
    // saving works.
    return "";
}

std::shared_ptr<FolderLock> FolderLock::take(const std::string& dir, std::string& why) {
    static std::mutex guard;
    // Weak pointers, so the table itself does not keep a folder locked after its last user is
    // gone.
    static std::map<std::string, std::weak_ptr<FolderLock>> held;
    std::lock_guard<std::mutex> lock(guard);
    std::error_code ec;
    const std::string key = fs::weakly_canonical(dir, ec).string();
    // flock() belongs to the open descriptor: a second open of the same folder would be refused
    // even within this process. Sharing the existing hold avoids that, and the canonical key lets
    // two spellings of one folder meet.
    if (auto mine = held[key].lock()) return mine;
    // The folder itself is locked, so no lock file is left behind. O_CLOEXEC keeps a program
    // started by the game from inheriting the lock and holding it on.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        why = errorText(errno);
        return nullptr;
    }
    // A file system that cannot lock at all (some network ones) is not held against the player:
    // the game saves there as it always did.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno != ENOLCK && errno != EOPNOTSUPP && errno != EINVAL) {
        if (errno == EINTR) continue;
        why = errno == EWOULDBLOCK ? "another copy of the game is using it" : errorText(errno);
        ::close(fd);
        return nullptr;
    }
    std::shared_ptr<FolderLock> mine(new FolderLock(fd));
    held[key] = mine;
    return mine;
}

// Closing the descriptor releases the lock; the system does the same if the process dies, so a
// crash leaves no stale hold.
FolderLock::~FolderLock() { ::close(mFd); }

}  // namespace rt::store
