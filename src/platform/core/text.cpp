/*
 * Plain helpers for trimming, changing case, splitting and joining, plus conversion between UTF-8
 * and code points. They keep no state and ignore the locale. Trimming and case changes match ASCII
 * bytes only, so multi-byte characters pass through whole.
 */
#include "platform/core/text.h"

#include <bit>

namespace casino {

std::string trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(kBlanks);
    // Text of blanks alone must leave here, since `substr` throws when it starts at npos.
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string toLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

std::string toUpper(std::string_view text) {
    std::string upper(text);
    for (char& letter : upper) {
        if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    return upper;
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (;;) {
        const auto end = text.find(separator);
        // With no separator left, `end` is npos and the piece is all the rest. "a,,b" gives "a",
        // "" and "b".
        pieces.emplace_back(text.substr(0, end));
        if (end == std::string_view::npos) return pieces;
        text.remove_prefix(end + 1);
    }
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const auto& piece : pieces) {
        // Compares addresses, not contents, so a later piece equal to the first still gets its
        // separator.
        if (&piece != &pieces.front()) text += separator;
        text += piece;
    }
    return text;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string decoded;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        // The leading one bits give the sequence length: 0xE2 has three, so the mask 0x0F keeps 2
        // and two more bytes are due.
        const int length = std::countl_one(lead);
        char32_t code = lead & (0x7Fu >> length);
        int missing = length == 0 ? 0 : length - 1;
        // Stops at a byte that continues nothing and leaves it to be the next lead, so a cut-off
        // sequence doesn't swallow the character after it.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        const bool valid = missing == 0 && length != 1 && length <= 4 && code <= 0x10FFFF;
        decoded += valid ? code : U'\uFFFD';
    }
    return decoded;
}

std::string encodeUtf8(std::u32string_view text) {
    constexpr char32_t kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    for (const char32_t code : text) {
        // U+20AC needs two trailing bytes: the lead is 0xE0 | 2, then come 0x82 and 0xAC.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        encoded += static_cast<char>(kLeads[trailing] | code >> (6 * trailing));
        for (int i = trailing - 1; i >= 0; --i) encoded += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return encoded;
}

}  // namespace casino
