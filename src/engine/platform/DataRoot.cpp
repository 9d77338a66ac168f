/*
 * Finds the data folder by testing candidate roots for a marker path, starting from the folder
 * that /proc/self/exe points into. InstalledRoot builds the installed candidate for both the
 * search and its description in words, so the two agree.
 */
#include "engine/platform/DataRoot.h"

#include <system_error>

namespace engine {

namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

fs::path UiFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

namespace {

fs::path InstalledRoot(const fs::path& exeDir, std::string_view package) {
    // With exeDir /opt/g/bin and package x this gives /opt/g/share/x.
    return (exeDir.parent_path() / "share" / package).lexically_normal();
}

}  // namespace

fs::path FindDataRoot(std::string_view package, std::string_view marker) {
#ifdef __EMSCRIPTEN__
    // The browser build preloads its data at the root of the module's own file system (cmake/Web.cmake).
    (void)package;
    std::error_code preloaded;
    return fs::exists(fs::path("/") / marker, preloaded) ? fs::path("/") : fs::path();
#endif
    const fs::path dir = ExecutableDir();
    if (dir.empty()) return {};
    std::error_code ec;
    // The error_code overload makes a folder that cannot be examined count as not holding the
    // marker, instead of throwing.
    const auto holds = [&](const fs::path& root) { return fs::exists(root / marker, ec); };
    const fs::path installed = InstalledRoot(dir, package);
    if (holds(installed)) return installed;
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        if (holds(p)) return p;
        // The parent of "/" is "/" itself, so p never becomes empty on an absolute path and the
        // loop needs this stop.
        if (p == p.root_path()) break;
    }
    return {};
}

std::string DataRootPlaces(std::string_view package) {
    const fs::path dir = ExecutableDir();
    if (dir.empty()) return "nowhere (the executable's folder cannot be read from /proc/self/exe)";
    return InstalledRoot(dir, package).string() + ", then " + dir.string() + " and each folder above it";
}

}  // namespace engine
