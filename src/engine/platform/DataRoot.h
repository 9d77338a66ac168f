#pragma once
// Where the game's read-only data (its assets/ and content/ folders) lives. It is found at run time from
// the executable's own location, so no absolute path is compiled in and the same binary works installed
// and in the build tree.

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The first of: `<executable folder>/../share/<package>` (an installed game: /usr/games/x finds
// /usr/share/x), then the executable's folder and each folder above it, that holds `marker` (a path
// relative to the root, e.g. "content/ajustes.json"). Empty when none does. The browser build's data is
// preloaded at the root of its file system: there it is "/" when that holds `marker`.
std::filesystem::path FindDataRoot(std::string_view package, std::string_view marker);

// Where FindDataRoot looks, in words for an error line: "<share folder>, then <exe folder> and each
// folder above it".
std::string DataRootPlaces(std::string_view package);

// The running executable's folder (from /proc/self/exe); empty when it cannot be read.
std::filesystem::path ExecutableDir();

// The UI font file: the system's DejaVu Sans Bold (Debian's fonts-dejavu-core). A platform without
// it ships the same font with the game's data.
std::filesystem::path UiFontPath();

}  // namespace engine
