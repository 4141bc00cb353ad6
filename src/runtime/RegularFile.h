#pragma once
// Reading a file that the game did not write itself (a saved record, a world file) safely: only a
// regular file is read, never more than a limit, and opening never blocks (a FIFO in its place
// cannot stall the game, a link to an endless device cannot fill the memory).
#include <cstddef>
#include <string>

namespace rt {

struct FileRead {
    enum class Status { Missing, Read, Unreadable, NotRegular, TooLarge };
    Status status = Status::Missing;
    std::string text;
    std::string why;  // for every status but Missing and Read
};

FileRead readRegularFile(const std::string& path, std::size_t limit);

}  // namespace rt
