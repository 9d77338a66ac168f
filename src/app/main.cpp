/*
 * Turns the command line into an exit code: a parse error ends with 2, help and version print to
 * stdout and end with 0, and otherwise the result of app::Run is returned. Both entry points,
 * desktop and Android, share this one path.
 */
#include <cstdio>
#include <variant>

#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/ErrorLine.h"
#include "engine/platform/Memory.h"

namespace {

int RunMain(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        app::PrintError(error->message);
        return 2;
    }
    const app::Options& options = std::get<app::Options>(parsed);
    if (options.help) {
        std::fputs(app::UsageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("resortera %s\n", RESORTERA_VERSION);
        return 0;
    }
    // Reached only by a real run; errors, help and version have already returned.
    engine::KeepLargeBlocksApart();
    return app::Run(options);
}

}  // namespace

#ifdef RESORTERA_ANDROID
// SDL's Android activity loads libmain.so and calls SDL_main on its own thread.
extern "C" __attribute__((visibility("default"))) int SDL_main(int argc, char** argv) {
    return RunMain(argc, argv);
}
#else
int main(int argc, char** argv) {
    return RunMain(argc, argv);
}
#endif
