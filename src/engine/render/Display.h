#pragma once
// The process's single display: a window with a hardware renderer (software when there is none) or,
// headless, an off-screen frame buffer drawn by SDL's software renderer only when a frame is asked for.
// The app opens it once at start and closes it at exit; everything that draws goes through it.
//
// Window events: PumpEvents() reads SDL's queue once per frame (the app calls it before the frame's
// Input stage). It handles quit (Loop::RequestQuit), size changes and focus itself, and forwards every
// event, those included, to the listeners added with AddEventListener (the input layer).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Math.h"

union SDL_Event;

#include "engine/core/Result.h"

namespace engine {

struct WindowSettings {
    std::string title = "Resortera";
    // The windowed size in window points; 0 (either side): the largest area of `aspect` that fits the
    // usable part of the display.
    int width = 0;
    int height = 0;
    float aspect = 16.f / 9.f;
    bool shrinkToDisplay = false;  // a given size larger than the usable display is shrunk into it
    bool fullScreen = false;       // borderless at the desktop's size; the windowed size is kept for later
    bool resizable = true;
    bool vsync = true;
};

class Display {
  public:
    // Opens a window, or fails with one line saying why; with no display to show it on (no X11 or
    // Wayland, SDL would fall back to an invisible one) it fails.
    static Result<> OpenWindow(const WindowSettings& settings);
    // Opens an off-screen frame buffer of this size (no video subsystem, works with no display).
    static Result<> OpenHeadless(int width, int height);
    // Closes whatever is open; textures made for it are dropped. Safe to call when nothing is open.
    static void Close();

    static bool IsOpen();
    static bool Headless();
    static int Width();  // drawable pixels; 0 when closed
    static int Height();
    // Resizes the window (or the headless buffer); full screen uses the desktop mode of that size.
    static void SetResolution(int width, int height, bool fullScreen);
    static bool FullScreen();
    // Full screen (borderless, desktop size) or back to the windowed size. F11 in a window does the same.
    // Headless, only the flag changes. Window listeners hear of it.
    static void SetFullScreen(bool on);
    // The window's size in window points, full screen or not (the headless buffer's size when headless).
    static void WindowSize(int& width, int& height);
    // Told after the window's size changes (resized true) or its full-screen state does (false; also
    // headless, for the flag).
    static int AddWindowListener(std::function<void(bool resized)> listener);
    // The size of the desktop the window is on (the headless buffer's size when headless).
    static void DesktopSize(int& width, int& height);
    // The largest width x height of `aspect` inside `boundsW` x `boundsH`, and a wanted size shrunk to
    // fit them (0 wanted: the largest). Pure arithmetic, for OpenWindow and its tests.
    static void FitInside(int boundsW, int boundsH, float aspect, int& width, int& height);

    // Frame-rate cap: Throttle() sleeps for the rest of 1/fps since the previous Throttle(). A window
    // never goes faster than its display's refresh rate (60 when unknown), also with a target of 0 or
    // below or a target above it; headless never waits. With vsync the display may cap lower by itself.
    static void SetTargetFrameRate(int fps);
    static int TargetFrameRate();
    static void Throttle();

    static void PumpEvents();
    using EventListener = std::function<void(const SDL_Event&)>;
    static int AddEventListener(EventListener listener);
    // Told false when the window loses focus, is minimised or the app goes to the background, true when
    // it comes back.
    static int AddFocusListener(std::function<void(bool focused)> listener);
    static void RemoveListener(int id);
    static bool Focused();
    // What the platform says when the app goes to the background (true) or comes back (false), handled
    // exactly as the real event: for scripts and tests, and it works headless.
    static void InjectAppLifecycle(bool background);
    static std::uint32_t WindowId();  // SDL window id; 0 when headless
    // An SDL mouse or window position (window points, origin top-left) as a screen position (drawable
    // pixels, origin bottom-left), for the input layer. Handles windows whose pixels are not points.
    static Vec2 FromWindowPoint(float x, float y);

    // Shows the drawn frame (windowed only).
    static void Present();
};

}  // namespace engine
