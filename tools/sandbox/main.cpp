// resortera-sandbox [--demo NAME] [--list] [--size WxH] [--window] [--frames N] [--screenshot FILE]
//                   [--assets DIR]
// Headless by default: runs N frames (90) of 1/60 s and, with --screenshot, writes the last one.
// In a window it runs until closed, or for N frames when --frames is given.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Sandbox.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"

namespace sandbox {
namespace {
// Turns the command line into one run: it picks a registered demo, opens a display, loads the demo
// as scene 0 and steps the loop by a fixed 1/60 s. Options are parsed before the scene loads
// because the demos build their sprite paths through Asset. The exit code is 2 for bad arguments,
// 1 when the display or the screenshot fails, and 0 otherwise.
std::string assetsDir = std::string(RESORTERA_SOURCE_DIR) + "/assets";
}

std::vector<Demo>& Demos() {
    // Created on first call, so registrations in other source files work whatever order their
    // statics are initialised in.
    static std::vector<Demo> demos;
    return demos;
}

std::string Asset(const std::string& relative) {
    return assetsDir + "/" + relative;
}

}  // namespace sandbox

int main(int argc, char** argv) {
    std::string demoName = "world", shot;
    int width = 1920, height = 1080;
    long frames = 90;
    bool window = false, framesGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option whose value is absent falls through to the unknown-option error, as does a
        // size that does not parse.
        const bool more = i + 1 < argc;
        if (a == "--demo" && more)
            demoName = argv[++i];
        else if (a == "--size" && more && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2) {
        } else if (a == "--frames" && more) {
            frames = std::strtol(argv[++i], nullptr, 10);
            framesGiven = true;
        } else if (a == "--screenshot" && more)
            shot = argv[++i];
        else if (a == "--assets" && more)
            sandbox::assetsDir = argv[++i];
        else if (a == "--window")
            window = true;
        else if (a == "--list") {
            for (const auto& d : sandbox::Demos()) std::printf("%-8s %s\n", d.name, d.about);
            return 0;
        } else {
            std::fprintf(stderr, "resortera-sandbox: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    const sandbox::Demo* demo = nullptr;
    // The search does not stop at a match, so the last of two equal names wins.
    for (const auto& d : sandbox::Demos())
        if (demoName == d.name) demo = &d;
    if (!demo) {
        std::fprintf(stderr, "resortera-sandbox: no demo named %s (--list)\n", demoName.c_str());
        return 2;
    }
    engine::WindowSettings settings;
    settings.title = std::string("Resortera sandbox: ") + demo->name;
    settings.width = width;
    settings.height = height;
    const engine::Result<> open =
        window ? engine::Display::OpenWindow(settings) : engine::Display::OpenHeadless(width, height);
    if (!open) {
        std::fprintf(stderr, "resortera-sandbox: %s\n", open.error.c_str());
        return 1;
    }
    engine::Renderer::Install();
    engine::World::Get().RegisterScene(0, demo->name, demo->build);
    engine::World::Get().LoadScene(0);
    engine::Loop& loop = engine::Loop::Get();
    // Requested before the loop starts. For 90 frames the time is 89 / 60 s, that of the last
    // frame when the first is at zero.
    if (!shot.empty()) engine::Renderer::CaptureAt(shot, (frames - 1) / 60.0);
    // A window without a frame count ignores the limit; a quit request ends either mode.
    for (long f = 0; !loop.QuitRequested() && ((window && !framesGiven) || f < frames); ++f) {
        engine::Display::PumpEvents();
        loop.RunFrame(1.f / 60.f);
        engine::Display::Throttle();
    }
    const bool failed = !shot.empty() && !engine::Renderer::CaptureSucceeded();
    // Objects are cleared while the display is still open.
    engine::World::Get().Clear();
    engine::Display::Close();
    if (failed) std::fprintf(stderr, "resortera-sandbox: could not write %s\n", shot.c_str());
    return failed ? 1 : 0;
}
