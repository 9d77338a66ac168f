/*
 * Opens http, https and shipped .html pages through SDL, and builds the addresses of shipped
 * pages. The address builder percent-encodes a desktop path, so one with spaces still passes the
 * opener's whitespace check; under Emscripten the relative path serves as the address unchanged.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include <cctype>
#include <system_error>

namespace engine {
namespace {

bool EndsWithHtml(const std::string& s) {
    return s.size() > 5 && s.compare(s.size() - 5, 5, ".html") == 0;
}

}  // namespace

Result<> OpenWebPage(const std::string& url) {
#ifdef __EMSCRIPTEN__
    // A shipped page, relative to the web page: plain segments only, so it stays in the game's folder.
    const bool page = EndsWithHtml(url) && url.find("..") == std::string::npos &&
                      url.find(':') == std::string::npos && url[0] != '/';
#else
    const bool page = url.rfind("file:///", 0) == 0 && url.size() > 13 && EndsWithHtml(url);
#endif
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || page;
    // The explicit length 5 keeps the leading NUL in the set; without it the string would end
    // there and be empty.
    const bool printable = url.find_first_of(std::string("\0\r\n\t ", 5)) == std::string::npos;
    if (!web || !printable) return {"not a web address: " + url};
    if (SDL_OpenURL(url.c_str()) != 0)
        return {std::string("the browser could not be opened: ") + SDL_GetError()};
    return {};
}

std::string ShippedPageAddress(const std::filesystem::path& file, const std::string& relative) {
#ifdef __EMSCRIPTEN__
    (void)file;
    return relative;
#else
    (void)relative;
    static const char* const kHex = "0123456789ABCDEF";
    std::error_code ec;
    std::string url = "file://";
    for (const unsigned char c : std::filesystem::absolute(file, ec).lexically_normal().string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            url += static_cast<char>(c);
        } else {
            // Each other byte becomes two hex digits, high half first: a space, 32, gives 2 and 0,
            // so "%20".
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
#endif
}

}  // namespace engine
