/*
 * Locates read-only data by testing candidate roots for a marker file, working outwards from the
 * running executable's folder.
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

fs::path FindDataRoot(std::string_view package, std::string_view marker) {
    const fs::path dir = ExecutableDir();
    if (dir.empty()) return {};
    std::error_code ec;
    // With an error_code, a candidate that cannot be examined counts as absent instead of
    // throwing.
    const auto holds = [&](const fs::path& root) { return fs::exists(root / marker, ec); };
    const fs::path installed = (dir.parent_path() / "share" / package).lexically_normal();
    if (holds(installed)) return installed;
    for (fs::path p = dir; !p.empty(); p = p.parent_path()) {
        if (holds(p)) return p;
        // The root is its own parent, so without this stop the loop would never end.
        if (p == p.root_path()) break;
    }
    return {};
}

}  // namespace engine
