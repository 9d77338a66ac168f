#pragma once
// Opens a web page in the user's browser. The address comes from the game's settings and goes to the
// platform's own handler (SDL_OpenURL: an exec of xdg-open on desktops, an intent on Android), never
// through a shell, so no character of it can run a command.

#include <filesystem>
#include <string>

#include "engine/core/Result.h"

namespace engine {

// Only http and https addresses, and the addresses ShippedPageAddress gives, are opened; anything else,
// or a platform without a browser, fails saying why.
Result<> OpenWebPage(const std::string& url);

// Where the browser finds an .html page shipped with the game: on a desktop the file:// address of
// `file` (an existing file, made absolute, unusual bytes escaped); in the browser build `relative`
// itself, its path under the assets folder, since the web page's folder serves a copy there.
std::string ShippedPageAddress(const std::filesystem::path& file, const std::string& relative);

}  // namespace engine
