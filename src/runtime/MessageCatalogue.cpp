/*
 * Turns the bytes of a .mo file into a map from English text to translation. parse() reads the
 * header words through a Reader, then walks two tables in step, entry i of one matching entry i of
 * the other. The strings are copied into the map, so the bytes need not outlive the call.
 */
#include "runtime/MessageCatalogue.h"

#include <cstdint>

namespace rt {
namespace {
constexpr std::uint32_t MAGIC = 0x950412de, MAGIC_SWAPPED = 0xde120495;

struct Reader {
    std::string_view bytes;
    bool swapped = false;

    // Built byte by byte, so neither the host's byte order nor the alignment of `at` matters. The
    // check subtracts from the size instead of adding to `at`, which could wrap round.
    std::optional<std::uint32_t> word(std::size_t at) const {
        if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
        const std::uint32_t b0 = b[0], b1 = b[1], b2 = b[2], b3 = b[3];
        return swapped ? (b0 << 24 | b1 << 16 | b2 << 8 | b3) : (b3 << 24 | b2 << 16 | b1 << 8 | b0);
    }
    // The string of table entry i: its length and offset, bounded by the file.
    std::optional<std::string_view> entry(std::uint32_t table, std::uint32_t i) const {
        auto len = word(std::size_t{table} + std::size_t{i} * 8), at = word(std::size_t{table} + std::size_t{i} * 8 + 4);
        if (!len || !at || *at > bytes.size() || bytes.size() - *at < *len) return std::nullopt;
        return bytes.substr(*at, *len);
    }
};
}  // namespace

std::optional<MessageCatalogue> MessageCatalogue::parse(std::string_view bytes, std::string* why) {
    auto refuse = [&](const char* reason) -> std::optional<MessageCatalogue> {
        if (why) *why = reason;
        return std::nullopt;
    };
    Reader r{bytes};
    auto magic = r.word(0);
    if (!magic || (*magic != MAGIC && *magic != MAGIC_SWAPPED)) return refuse("is not a message catalogue");
    // The magic was read low byte first; found reversed, it means that every later word must be
    // read high byte first.
    r.swapped = *magic == MAGIC_SWAPPED;
    auto revision = r.word(4), count = r.word(8), originals = r.word(12), translations = r.word(16);
    if (!revision || !count || !originals || !translations) return refuse("is cut short");
    if ((*revision >> 16) > 1) return refuse("is of an unknown revision");
    // Each message takes 8 bytes in a table, so 800 bytes can't hold more than 100. Checked before
    // reserve(), or a wild count would ask for that much memory.
    if (*count > bytes.size() / 8) return refuse("counts more messages than it holds");
    MessageCatalogue cat;
    cat.mMessages.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        auto english = r.entry(*originals, i), translated = r.entry(*translations, i);
        if (!english || !translated) return refuse("points outside itself");
        // The header (empty id) and messages left empty are no translations; a plural's forms
        // follow the first after a NUL, and only the first is used.
        if (english->empty() || translated->empty()) continue;
        std::string_view id = english->substr(0, english->find('\0'));
        std::string_view text = translated->substr(0, translated->find('\0'));
        // The text is empty here when the translation starts with a NUL. For a repeated id,
        // emplace keeps the first translation.
        if (!text.empty()) cat.mMessages.emplace(std::string(id), std::string(text));
    }
    return cat;
}

const std::string* MessageCatalogue::find(std::string_view english) const {
    auto it = mMessages.find(std::string(english));
    return it == mMessages.end() ? nullptr : &it->second;
}

}  // namespace rt
