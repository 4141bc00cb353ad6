#pragma once
// The file-system side of the saved record: finding the file a path really names, setting a bad
// one aside without ever replacing anything, and replacing it atomically and durably. Reading is
// runtime/RegularFile.h.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace rt::store {

// Follows symbolic links from `path` to the file they finally name, which may not exist yet.
// Nothing when the links go round in a loop (`why` says so).
std::optional<std::string> resolveLinks(const std::string& path, std::string& why);

// Renames `path` to "<path>.corrupt-<date>-<time>" (with "-N" added when that name is taken);
// never replaces an existing file. The new name, or nothing with `why`.
std::optional<std::string> setAside(const std::string& path, std::string& why);

// Writes `text` to a new file "<path>.full-<date>-<time>" (with "-N" added when that name is
// taken), synced to disk; never replaces an existing file. When such a copy already holds the
// very same text, its name is given and nothing is written. The name, or nothing with `why`.
std::optional<std::string> keepCopy(const std::string& path, const std::string& text, std::string& why);

// Replaces `path` with `text`: a temporary file unique to this process beside it, written,
// fsync'ed, renamed over `path`, then the folder fsync'ed. Keeps the old file's permissions.
// Temporary files left by copies of the game that are no longer running are removed.
bool replaceFile(const std::string& path, const std::string& text, std::string& why);

// Why a new file cannot be made in the folder `dir` (made first if missing), as the system says
// it ("Read-only file system"), or empty when it can. `plain` gets the cause in a player's words
// (English, marked for translation).
std::string cannotWriteIn(const std::string& dir, std::string& plain);

// One copy of the game at a time keeps its progress in a folder: the first to ask holds the
// folder until its last holder in the process lets go; every other process is refused.
class FolderLock {
public:
    // The process's hold on `dir`, or nothing when another process holds it or the folder
    // cannot be opened (`why` says which).
    static std::shared_ptr<FolderLock> take(const std::string& dir, std::string& why);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int fd) : mFd(fd) {}
    int mFd;
};

}  // namespace rt::store
