/*
 * Serves ranges of a file's bytes through one copy call, backed either by a vector filled up front
 * or by an open descriptor. The two functions at the end choose the backing. The size is fixed at
 * construction, and a negative descriptor marks the in-memory kind.
 */
#include "audio/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace audio {
namespace {

std::string cannotOpen() { return std::string("cannot open (") + std::strerror(errno) + ")"; }

}  // namespace

// mHeld is declared before mSize, so the size is taken after the move has filled it.
FileBytes::FileBytes(std::vector<std::uint8_t> bytes) : mHeld(std::move(bytes)), mSize(mHeld.size()) {}

FileBytes::FileBytes(int fd, std::size_t size) : mFd(fd), mSize(size) {}

FileBytes::~FileBytes() {
    if (mFd >= 0) ::close(mFd);
}

std::size_t FileBytes::copy(std::size_t pos, void* to, std::size_t n) const {
    if (pos >= mSize) return 0;
    // Cannot wrap, as pos is below mSize here: with 10 bytes, pos 8 and n 5 give 2.
    n = std::min(n, mSize - pos);
    if (mFd < 0) {
        std::memcpy(to, mHeld.data() + pos, n);
        return n;
    }
    std::size_t done = 0;
    while (done < n) {
        // pread takes its own offset and leaves the descriptor's position alone, so concurrent
        // readers don't disturb each other.
        ssize_t got = ::pread(mFd, static_cast<char*>(to) + done, n - done, static_cast<off_t>(pos + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    return done;
}

bool FileBytes::startWith(const char* tag, std::size_t n) const {
    char head[16];
    // The length test comes first: a tag over 16 bytes gives false before copy could overrun head.
    return n <= sizeof head && copy(0, head, n) == n && std::memcmp(head, tag, n) == 0;
}

Bytes readFileBytes(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = cannotOpen();
        return nullptr;
    }
    // Opened at the end, so the position is the size.
    std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read";
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        error = "cannot read";
        return nullptr;
    }
    return std::make_shared<const FileBytes>(std::move(bytes));
}

Bytes openFileBytes(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = cannotOpen();
        return nullptr;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "cannot read";
        ::close(fd);
        return nullptr;
    }
    return std::make_shared<const FileBytes>(fd, static_cast<std::size_t>(st.st_size));
}

}  // namespace audio
