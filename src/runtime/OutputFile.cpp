#include "runtime/OutputFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "runtime/LocalStoreFile.h"
#include "runtime/Translate.h"

namespace rt {
namespace fs = std::filesystem;

namespace {
// The file a path finally names, through every link; the path itself when the links loop (the
// write then fails with the system's own words).
std::string finalTarget(const std::string& path) {
    // A terminal or a pipe is reached through its own name: /dev/stdout leads to a link such as
    // "pipe:[1234]" that names no file.
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode)) return path;
    std::string why;
    return store::resolveLinks(path, why).value_or(path);
}
}  // namespace

std::string cannotWriteFile(const std::string& path) {
    const std::string target = finalTarget(path);
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return rt::tr("it is a folder");
        if (!S_ISREG(st.st_mode)) {
            int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd < 0) return std::strerror(errno);
            ::close(fd);
            return "";
        }
    }
    // A regular file is replaced by a new one beside it: the folder is what must take it.
    const std::string probe = target + ".tmp-" + std::to_string(::getpid()) + "-check";
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return "";
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa {}, sb {};
    if (::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0) return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
    std::error_code ea, eb;
    fs::path pa = fs::weakly_canonical(fs::absolute(finalTarget(a), ea), ea);
    fs::path pb = fs::weakly_canonical(fs::absolute(finalTarget(b), eb), eb);
    return !ea && !eb && pa == pb;
}

OutputFile::OutputFile(std::string path) : mPath(std::move(path)), mTarget(finalTarget(mPath)) {
    struct stat st {};
    mStraight = ::stat(mTarget.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
    if (mStraight) {
        mWriting = mTarget;
        mFd = ::open(mTarget.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    } else {
        // The player's file keeps its permissions; a new one gets the usual ones.
        const mode_t mode = ::stat(mTarget.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0644;
        static unsigned sequence = 0;
        for (int attempt = 0; attempt < 100; ++attempt) {
            mWriting = mTarget + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(++sequence);
            mFd = ::open(mWriting.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
            if (mFd >= 0 || errno != EEXIST) break;
        }
    }
    if (mFd < 0) {
        fail(errno);
        mWriting.clear();
    }
}

OutputFile::~OutputFile() {
    if (mFd >= 0) ::close(mFd);
    if (!mCommitted && !mStraight && !mWriting.empty()) ::unlink(mWriting.c_str());
}

bool OutputFile::fail(int err) {
    if (mError.empty()) mError = rt::fillIn(rt::tr("%1$s: cannot be written (%2$s)"), {mPath, std::strerror(err)});
    return false;
}

bool OutputFile::write(std::string_view text) {
    if (!ok() || mFd < 0) return false;
    for (std::size_t done = 0; done < text.size();) {
        ssize_t n = ::write(mFd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(ENOSPC);
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool OutputFile::commit() {
    if (!ok() || mFd < 0 || mCommitted) return ok() && mCommitted;
    // A full disk may only say so when the text is synced: the rename waits for that answer.
    if (::fsync(mFd) != 0 && !(mStraight && (errno == EINVAL || errno == EROFS))) return fail(errno);
    int fd = mFd;
    mFd = -1;
    if (::close(fd) != 0) return fail(errno);
    if (!mStraight && std::rename(mWriting.c_str(), mTarget.c_str()) != 0) return fail(errno);
    mCommitted = true;
    return true;
}

}  // namespace rt
