#include "runtime/LocalStoreJson.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace rt::store {

namespace {
std::string compact(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

ParsedRecord parseRecord(const std::string& text, const std::vector<std::string>& ownKeys) {
    ParsedRecord r;
    const std::set<std::string> own(ownKeys.begin(), ownKeys.end());
    // The record's own keys never count against its limit: the foreign ones share what is left.
    const std::size_t foreignRoom = MAX_RECORD_KEYS > own.size() ? MAX_RECORD_KEYS - own.size() : 0;
    std::size_t foreignKeys = 0;
    std::string currentKey;
    std::set<std::string> refused;
    std::vector<std::string> pastLimit;    // top-level keys beyond the limit, dropped as read
    std::vector<std::size_t> keysAtDepth;  // keys read so far in the object open at each depth
    // The parser walks the text without recursion; the callback refuses to build any container
    // nested too deep or any object with too many keys, and remembers which top-level key it
    // belongs to. A refused key is never looked up, so reading stays linear.
    auto limit = [&](int depth, Json::parse_event_t event, Json& parsed) {
        const auto d = static_cast<std::size_t>(depth);
        switch (event) {
            case Json::parse_event_t::object_start:
            case Json::parse_event_t::array_start:
                if (depth > MAX_RECORD_NESTING) {
                    refused.insert(currentKey);
                    return false;
                }
                if (event == Json::parse_event_t::object_start) {
                    if (keysAtDepth.size() <= d + 1) keysAtDepth.resize(d + 2);
                    keysAtDepth[d + 1] = 0;
                }
                return true;
            case Json::parse_event_t::key:
                if (depth == 1) {
                    std::string key = parsed.get<std::string>();
                    if (!own.count(key) && ++foreignKeys > foreignRoom) {
                        pastLimit.push_back(std::move(key));
                        return false;
                    }
                    currentKey = std::move(key);
                    return true;
                }
                if (d < keysAtDepth.size() && ++keysAtDepth[d] > MAX_RECORD_KEYS) {
                    refused.insert(currentKey);
                    return false;
                }
                return true;
            default:
                return true;
        }
    };
    Json parsed = Json::parse(text, limit, false);
    if (parsed.is_discarded() || !parsed.is_object()) return r;
    r.ok = true;

    std::vector<std::string> keys;
    std::vector<std::size_t> sizes;
    std::size_t total = 0;
    for (auto& [key, value] : parsed.items()) {
        if (refused.count(key)) continue;
        keys.push_back(key);
        sizes.push_back(key.size() + compact(value).size() + 4);
        total += sizes.back();
    }
    std::set<std::string> dropped(refused.begin(), refused.end());
    dropped.insert(pastLimit.begin(), pastLimit.end());
    if (total > MAX_KEPT_BYTES) {
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        // Foreign values go first, largest first; the owner's own only if they alone are too large.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            const bool ownA = own.count(keys[a]) != 0, ownB = own.count(keys[b]) != 0;
            if (ownA != ownB) return ownB;
            return sizes[a] > sizes[b];
        });
        for (std::size_t i : order) {
            if (total <= MAX_KEPT_BYTES) break;
            dropped.insert(keys[i]);
            total -= sizes[i];
        }
    }
    std::set<std::string> kept;
    for (auto& [key, value] : parsed.items()) {
        if (dropped.count(key)) {
            r.dropped.push_back(key);
        } else {
            kept.insert(key);
            r.object[key] = std::move(value);
        }
    }
    for (const std::string& key : pastLimit)
        if (!kept.count(key)) r.dropped.push_back(key);
    return r;
}

std::string writeRecord(const Json& object) { return compact(object) + "\n"; }

}  // namespace rt::store
