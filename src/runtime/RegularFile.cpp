/*
 * Opens a path, checks what was opened and reads it in blocks, reporting the outcome as a status
 * with a reason. The checks are made on the open descriptor, so the file examined is the file read
 * even if the path is replaced meanwhile.
 */
#include "runtime/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace rt {

FileRead readRegularFile(const std::string& path, std::size_t limit) {
    FileRead r;
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The status is still Missing here, and a path that runs through a non-folder counts as
        // missing too.
        if (errno == ENOENT || errno == ENOTDIR) return r;
        r.status = errno == ENXIO || errno == ENODEV ? FileRead::Status::NotRegular : FileRead::Status::Unreadable;
        r.why = std::strerror(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        r.status = FileRead::Status::Unreadable;
        r.why = std::strerror(errno);
    } else if (!S_ISREG(st.st_mode)) {
        r.status = FileRead::Status::NotRegular;
        r.why = S_ISDIR(st.st_mode) ? "is a folder" : "is not a regular file";
    } else if (static_cast<std::uintmax_t>(st.st_size) > limit) {
        r.status = FileRead::Status::TooLarge;
    } else {
        r.status = FileRead::Status::Read;
        char buf[65536];
        while (r.status == FileRead::Status::Read) {
            ssize_t n = ::read(fd, buf, sizeof buf);
            // A signal that interrupts the read is no failure; the same read is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                r.status = FileRead::Status::Unreadable;
                r.why = std::strerror(errno);
            } else if (n == 0) {
                break;
            } else if (r.text.size() + static_cast<std::size_t>(n) > limit) {
                r.status = FileRead::Status::TooLarge;  // it grew while being read
            } else {
                r.text.append(buf, static_cast<std::size_t>(n));
            }
        }
    }
    if (r.status == FileRead::Status::TooLarge) {
        // Drops what was read before the file proved too large.
        r.text.clear();
        r.why = "is larger than " + std::to_string(limit / 1024) + " KiB";
    }
    ::close(fd);
    return r;
}

}  // namespace rt
