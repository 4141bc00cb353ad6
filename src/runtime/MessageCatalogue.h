#pragma once
// The translations of one language, read from a compiled gettext catalogue (.mo): every English
// message with its translation. A file that is cut short or points outside itself is refused as a
// whole, with the reason; the game then speaks English.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace rt {

class MessageCatalogue {
public:
    // Reads the bytes of a .mo file (either byte order); nullopt and `why` when they are not one.
    static std::optional<MessageCatalogue> parse(std::string_view bytes, std::string* why = nullptr);

    // The translation of `english`, or nullptr when the catalogue has none (or an empty one).
    const std::string* find(std::string_view english) const;
    std::size_t size() const { return mMessages.size(); }

private:
    std::unordered_map<std::string, std::string> mMessages;
};

}  // namespace rt
