/*
 * Walks the text once and decides at each position what may pass unchanged: a printable ASCII
 * byte, or a whole UTF-8 sequence whose length the helper returns. A length of 0 sends just the
 * current byte to the escape branch. PrintError runs its text through EscapeLine, so both share
 * that one rule.
 */
#include "app/ErrorLine.h"

#include <cstdio>

namespace app {
namespace {

// Length of the well-formed UTF-8 sequence starting at `i` that encodes a printable code point (not a
// C1 control), or 0.
std::size_t Utf8Imprimible(std::string_view s, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    std::size_t n = 0;
    char32_t cp = 0;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them starts a sequence.
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    if (i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    // Indexed by sequence length. E0 80 80 decodes to 0, below the 0x800 a three-byte form must
    // reach, so overlong spellings are refused.
    const char32_t minimo[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < minimo[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    if (cp < 0xA0) return 0;  // C1 controls
    return n;
}

}  // namespace

std::string EscapeLine(std::string_view text) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
        } else if (const std::size_t n = c >= 0x80 ? Utf8Imprimible(text, i) : 0; n > 0) {
            out.append(text.substr(i, n));
            i += n;
        } else {
            if (c == '\n') {
                out += "\\n";
            } else if (c == '\t') {
                out += "\\t";
            } else {
                out += "\\x";
                out += kHex[c >> 4];
                out += kHex[c & 0xF];
            }
            // Advancing a single byte resynchronises after a broken sequence: C3 followed by 'A'
            // comes out as \xc3A.
            ++i;
        }
    }
    return out;
}

void PrintError(std::string_view text) {
    std::fprintf(stderr, "resortera: %s\n", EscapeLine(text).c_str());
}

}  // namespace app
