#pragma once
// Opens a web page in the user's browser. The address comes from the game's settings and goes to the
// platform's own handler (SDL_OpenURL: an exec of xdg-open on desktops, an intent on Android), never
// through a shell, so no character of it can run a command.

#include <string>

#include "engine/core/Result.h"

namespace engine {

// Only http and https addresses, and file addresses of an absolute path to an .html page (the pages the
// game ships), are opened; anything else, or a platform without a browser, fails saying why.
Result<> OpenWebPage(const std::string& url);

}  // namespace engine
