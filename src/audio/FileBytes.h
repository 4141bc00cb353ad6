#pragma once
// A whole file read into memory, for the audio readers.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace audio {

using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// The file's bytes, or null with `error` saying why.
Bytes readFileBytes(const std::string& path, std::string& error);

}  // namespace audio
