#pragma once
// Demo scenes register themselves with SANDBOX_DEMO; the sandbox's main builds the one asked for.
// Each demo uses only the engine and the shipped assets (missing sprites simply do not draw).

#include <string>
#include <vector>

namespace sandbox {

struct Demo {
    const char* name;
    const char* about;
    void (*build)();
};

std::vector<Demo>& Demos();

struct Registration {
    explicit Registration(Demo demo) { Demos().push_back(demo); }
};

// A sprite under the assets folder given on the command line ("sprites/ui/panel.svg").
std::string Asset(const std::string& relative);

}  // namespace sandbox

#define SANDBOX_DEMO(name, about, fn) \
    static const sandbox::Registration sandbox_registration_##fn({name, about, fn})
