#pragma once
// The saved record's text: one JSON object. Reading is bounded so that no file, however strange,
// can make loading or a later save slow or overflow the stack: nesting deeper than
// MAX_RECORD_NESTING, or an object of more than MAX_RECORD_KEYS keys, drops the key that holds
// it (keys past the limit of the record itself are dropped one by one), and a record larger than
// MAX_KEPT_BYTES sheds its largest values first (the game's own values are a few hundred bytes).
// The owner's own keys are read first wherever they stand in the file: the limits trim the
// foreign keys around them, so no number of strangers can push the player's progress out. Writing is compact, so its size follows the
// data and never the nesting.
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace rt::store {

using Json = nlohmann::ordered_json;

inline constexpr std::size_t MAX_RECORD_BYTES = 1u << 20;  // a larger file is not read
inline constexpr int MAX_RECORD_NESTING = 16;
inline constexpr std::size_t MAX_RECORD_KEYS = 1024;  // per object: an object's keys are looked up one by one
inline constexpr std::size_t MAX_KEPT_BYTES = 512u * 1024;

struct ParsedRecord {
    bool ok = false;                   // the text is one JSON object
    Json object = Json::object();      // what is kept of it
    std::vector<std::string> dropped;  // keys left out, in file order
};

ParsedRecord parseRecord(const std::string& text, const std::vector<std::string>& ownKeys = {});

// The record as written to disk: compact JSON and a line feed.
std::string writeRecord(const Json& object);

}  // namespace rt::store
