#include <cstdio>
#include <variant>

#include "app/Application.h"
#include "app/CommandLine.h"

int main(int argc, char** argv) {
    auto parsed = app::ParseCommandLine(argc, argv);
    if (auto* error = std::get_if<app::ParseError>(&parsed)) {
        std::fprintf(stderr, "resortera: %s\n", error->message.c_str());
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
    return app::Run(options);
}
