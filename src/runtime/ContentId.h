#pragma once
// A drawing's key as a 64-bit number: what the compositor's cache is keyed by, so that finding
// a raster compares integers instead of hashing text in every frame. Never 0 (0: nothing drawn).
#include <cstdint>
#include <string_view>

namespace rt {

// Spreads the bits of v over the whole word (a finalizer of the splitmix family).
constexpr std::uint64_t mixBits(std::uint64_t v) {
    v ^= v >> 30;
    v *= 0xBF58476D1CE4E5B9ull;
    v ^= v >> 27;
    v *= 0x94D049BB133111EBull;
    v ^= v >> 31;
    return v;
}

// Two numbers taken together, in order.
constexpr std::uint64_t combineIds(std::uint64_t a, std::uint64_t b) {
    return mixBits(a ^ (b + 0x9E3779B97F4A7C15ull + (a << 6) + (a >> 2)));
}

constexpr std::uint64_t contentIdOf(std::string_view key) {
    if (key.empty()) return 0;
    std::uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a over the bytes, then mixed
    for (char c : key) {
        h ^= static_cast<unsigned char>(c);
        h *= 0x100000001B3ull;
    }
    h = mixBits(h);
    return h ? h : 1;
}

}  // namespace rt
