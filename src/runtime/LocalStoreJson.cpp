#include "runtime/LocalStoreJson.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace rt::store {

namespace {
std::string compact(const Json& v) { return v.dump(-1, ' ', false, Json::error_handler_t::replace); }
}  // namespace

ParsedRecord parseRecord(const std::string& text) {
    ParsedRecord r;
    std::string currentKey;
    std::set<std::string> tooDeep;
    // The parser walks the text without recursion; the callback refuses to build any container
    // nested too deep and remembers which top-level key it belongs to.
    auto limit = [&](int depth, Json::parse_event_t event, Json& parsed) {
        if (event == Json::parse_event_t::key && depth == 1) currentKey = parsed.get<std::string>();
        bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth > MAX_RECORD_NESTING) {
            tooDeep.insert(currentKey);
            return false;
        }
        return true;
    };
    Json parsed = Json::parse(text, limit, false);
    if (parsed.is_discarded() || !parsed.is_object()) return r;
    r.ok = true;

    std::vector<std::string> keys;
    std::vector<std::size_t> sizes;
    std::size_t total = 0;
    for (auto& [key, value] : parsed.items()) {
        if (tooDeep.count(key)) continue;
        keys.push_back(key);
        sizes.push_back(key.size() + compact(value).size() + 4);
        total += sizes.back();
    }
    std::set<std::string> dropped(tooDeep.begin(), tooDeep.end());
    if (total > MAX_KEPT_BYTES) {
        std::vector<std::size_t> order(keys.size());
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return sizes[a] > sizes[b]; });
        for (std::size_t i : order) {
            if (total <= MAX_KEPT_BYTES) break;
            dropped.insert(keys[i]);
            total -= sizes[i];
        }
    }
    for (auto& [key, value] : parsed.items()) {
        if (dropped.count(key)) r.dropped.push_back(key);
        else r.object[key] = std::move(value);
    }
    return r;
}

std::string writeRecord(const Json& object) { return compact(object) + "\n"; }

}  // namespace rt::store
