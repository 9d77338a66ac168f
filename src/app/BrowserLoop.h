#pragma once
// The browser build's frame loop: the page's animation frames drive the game (a browser tab cannot run a
// loop of its own), and the page's visibility goes through the same path as an app going to the background.

#include <functional>

namespace app {

// Runs `frame(dt)` once per animation frame, dt in seconds capped at `maxFrame`. Never returns: the
// caller's stack, and everything the run holds on it, stays alive for the page's lifetime.
[[noreturn]] void RunInBrowser(std::function<void(float)> frame, float maxFrame);

}  // namespace app
