#include "engine/platform/Browser.h"

#include <SDL.h>

namespace engine {

Result<> OpenWebPage(const std::string& url) {
    const bool page =
        url.rfind("file:///", 0) == 0 && url.size() > 13 && url.compare(url.size() - 5, 5, ".html") == 0;
    const bool web = url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || page;
    const bool printable = url.find_first_of(std::string("\0\r\n\t ", 5)) == std::string::npos;
    if (!web || !printable) return {"not a web address: " + url};
    if (SDL_OpenURL(url.c_str()) != 0)
        return {std::string("the browser could not be opened: ") + SDL_GetError()};
    return {};
}

}  // namespace engine
