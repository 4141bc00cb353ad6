#pragma once
// The bytes of an audio file, for the audio readers: held in memory whole, or read from the file
// as they are needed (a piece of music that streams takes its few kilobytes a second from the
// system's file cache instead of holding the whole file).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

class FileBytes {
public:
    // Held in memory.
    explicit FileBytes(std::vector<std::uint8_t> bytes);
    // Read from `fd` (taken over, closed with these bytes) as they are needed; `size` bytes long.
    FileBytes(int fd, std::size_t size);
    ~FileBytes();
    FileBytes(const FileBytes&) = delete;
    FileBytes& operator=(const FileBytes&) = delete;

    std::size_t size() const { return mSize; }
    // Copies up to `n` bytes from `pos` on into `to` and says how many: fewer at the end, or
    // where the file has been cut short since it was opened. Any thread may read at once.
    std::size_t copy(std::size_t pos, void* to, std::size_t n) const;
    // Whether they begin with these bytes.
    bool startWith(const char* tag, std::size_t n) const;
    // The bytes held in memory; empty for bytes read from their file.
    const std::vector<std::uint8_t>& held() const { return mHeld; }

private:
    std::vector<std::uint8_t> mHeld;
    int mFd = -1;
    std::size_t mSize = 0;
};

using Bytes = std::shared_ptr<const FileBytes>;

// The file's bytes read into memory, or null with `error` saying why.
Bytes readFileBytes(const std::string& path, std::string& error);
// The file open, its bytes read as they are needed; null with `error` saying why.
Bytes openFileBytes(const std::string& path, std::string& error);

}  // namespace audio
