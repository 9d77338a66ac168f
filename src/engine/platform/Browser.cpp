/*
 * Vets an address's scheme and characters before handing it to SDL.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

namespace engine {

Result<> OpenWebPage(const std::string& url) {
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0;
    // The explicit length 5 keeps the leading NUL in the set of refused characters.
    const bool printable = url.find_first_of(std::string("\0\r\n\t ", 5)) == std::string::npos;
    if (!web || !printable) return {"not a web address: " + url};
    if (SDL_OpenURL(url.c_str()) != 0)
        return {std::string("the browser could not be opened: ") + SDL_GetError()};
    return {};
}

}  // namespace engine
