#include "audio/FileBytes.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace audio {

Bytes readFileBytes(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = std::string("cannot open (") + std::strerror(errno) + ")";
        return nullptr;
    }
    std::streamoff size = in.tellg();
    if (size < 0) {
        error = "cannot read";
        return nullptr;
    }
    auto bytes = std::make_shared<std::vector<std::uint8_t>>(static_cast<std::size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes->data()), size)) {
        error = "cannot read";
        return nullptr;
    }
    return bytes;
}

}  // namespace audio
