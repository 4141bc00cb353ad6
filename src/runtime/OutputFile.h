#pragma once
// A file the game writes for the player at the end of a run (the input record, a screenshot, the
// display tree): written under a temporary name of its own beside the file and renamed over it
// only when complete, so a run that is refused, fails or is cut short leaves whatever was there
// before. Through a symbolic link (dangling or not) the file it names is written and the link
// stays. Something that is there but is not a regular file (a terminal, a pipe, /dev/full) is
// written straight, and its errors are reported like any other.
#include <string>
#include <string_view>

namespace rt {

// Why the game could not write `path`, in the system's words, or empty when it can: the path is
// not a folder and its folder takes a new file. Leaves nothing behind.
std::string cannotWriteFile(const std::string& path);

// Whether two paths name the same file: one file must never serve two roles in a run.
bool sameFile(const std::string& a, const std::string& b);

class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();  // an output never committed is removed; the old file stays
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool ok() const { return mError.empty(); }
    // The first thing that went wrong, as "PATH: cannot be written (why)".
    const std::string& error() const { return mError; }
    const std::string& path() const { return mPath; }
    // Where the text goes until it is complete, for writers that take a file name.
    const std::string& writingPath() const { return mWriting; }

    // Appends text; false once anything has failed.
    bool write(std::string_view text);
    // Syncs the text to disk and puts it in place; false (with error()) when any step failed.
    bool commit();

private:
    bool fail(int err);
    std::string mPath, mTarget, mWriting, mError;
    int mFd = -1;
    bool mStraight = false;  // not a regular file: written in place
    bool mCommitted = false;
};

}  // namespace rt
