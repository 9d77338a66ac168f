#include "engine/render/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/Textures.h"

namespace engine {
namespace detail {

RenderDevice& Device() {
    static RenderDevice device;
    return device;
}

void EnsureMediaLibraries() {
    static bool done = false;
    if (done) return;
    // Set before the calls below, so the libraries are started at most once and a failure is not
    // retried.
    done = true;
    IMG_Init(IMG_INIT_PNG);
    if (!TTF_WasInit()) TTF_Init();
    // SDL reads this hint when a texture is created, so it has to be set before the first texture;
    // "1" selects linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

}  // namespace detail

namespace {

using detail::Device;

struct Listener {
    int id;
    Display::EventListener onEvent;
    std::function<void(bool)> onFocus;
    std::function<void(bool)> onWindow;
};

struct DisplayState {
    std::vector<Listener> listeners;
    int nextId = 1;
    int targetFps = -1;
    std::uint64_t lastThrottle = 0;
    bool focused = true;
    bool fullScreen = false;
    bool videoInit = false;
    int windowedW = 0, windowedH = 0;  // the window's size out of full screen, given back on leaving it
};

DisplayState& State() {
    static DisplayState s;
    return s;
}

Result<> Failed(const std::string& what) {
    return {what + ": " + SDL_GetError()};
}

void RefreshSize() {
    auto& d = Device();
    // The renderer's output size is in pixels, which can differ from the window's size in points.
    // Without a window the size set by MakeHeadlessTarget stands.
    if (d.renderer && d.window) SDL_GetRendererOutputSize(d.renderer, &d.width, &d.height);
}

[[maybe_unused]] bool HasEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool MakeHeadlessTarget(int width, int height) {
    auto& d = Device();
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    // Zeroed pages from the system cost nothing until drawn on, and a headless run draws only the
    // frames it captures: SDL's own surface would clear all of its 8 MB at start.
    const int pitch = width * 4;
    void* pixels = std::calloc(static_cast<std::size_t>(pitch) * static_cast<std::size_t>(height), 1);
    if (!pixels) return false;
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, pitch, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        std::free(pixels);
        return false;
    }
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.surface) SDL_FreeSurface(d.surface);
    std::free(d.pixels);
    d.pixels = pixels;
    d.surface = surface;
    d.renderer = renderer;
    d.width = width;
    d.height = height;
    ++d.generation;
    return true;
}

void NotifyWindow(bool resized) {
    const auto copy = State().listeners;
    for (const auto& l : copy)
        if (l.onWindow) l.onWindow(resized);
}

// The usable part of the display the window opens on (work area without panels), or its whole mode.
bool UsableBounds(int& width, int& height) {
    SDL_Rect r{};
    if (SDL_GetDisplayUsableBounds(0, &r) == 0 && r.w > 0 && r.h > 0) {
        width = r.w;
        height = r.h;
        return true;
    }
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(0, &mode) != 0 || mode.w <= 0 || mode.h <= 0) return false;
    width = mode.w;
    height = mode.h;
    return true;
}

void NotifyFocus(bool focused) {
    auto& s = State();
    // Minimising can send both a minimised and a focus-lost event; listeners hear about the change
    // once.
    if (s.focused == focused) return;
    // Stored before the calls, so Focused() already gives the new value inside a listener.
    s.focused = focused;
    const auto copy = s.listeners;  // a listener may add or remove listeners
    for (const auto& l : copy)
        if (l.onFocus) l.onFocus(focused);
}

}  // namespace

Result<> Display::OpenWindow(const WindowSettings& settings) {
    Close();
    auto& s = State();
    // A driver asked for by name (SDL_VIDEODRIVER, or the hint tests set) is used as asked. Otherwise:
    // with nothing to connect to, probing would only print the libraries' own complaints, and the
    // fallbacks SDL would pick show nothing: the window would be invisible and spin for nobody.
    const char* pedido = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    const bool porNombre = pedido != nullptr && *pedido != '\0';
    constexpr const char* kSinPantalla = "no display (no X11 or Wayland session)";
#ifndef __EMSCRIPTEN__  // a browser page always has its canvas
    if (!porNombre && !HasEnv("DISPLAY") && !HasEnv("WAYLAND_DISPLAY")) return {kSinPantalla};
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failed("cannot start the video subsystem");
    s.videoInit = true;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!porNombre && driver &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        Close();
        return {kSinPantalla};
    }
    detail::EnsureMediaLibraries();
    int width = settings.width, height = settings.height;
    if (width <= 0 || height <= 0 || settings.shrinkToDisplay) {
        int boundsW = 1280, boundsH = 720;
        UsableBounds(boundsW, boundsH);
        if (width <= 0 || height <= 0) width = height = 0;
        FitInside(boundsW, boundsH, settings.aspect, width, height);
    }
    Uint32 flags = SDL_WINDOW_SHOWN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (settings.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Sprites and shapes are drawn in order, never depth-tested or stencilled: a frame buffer without
    // those planes is a full-screen buffer less (the driver would otherwise pick them by default).
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    auto& d = Device();
    d.window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                std::max(1, width), std::max(1, height), flags);
    if (!d.window) {
        Result<> failed = Failed("cannot open a window");
        Close();
        return failed;
    }
    // The phone draws through OpenGL ES 2; the desktop window takes the same renderer where the system
    // has it (SDL tries the others otherwise, and SDL_RENDER_DRIVER still picks one). The frames are
    // the same; under software GL it holds a few megabytes less than the desktop GL renderer.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
    Uint32 rflags = SDL_RENDERER_ACCELERATED;
    if (settings.vsync) rflags |= SDL_RENDERER_PRESENTVSYNC;
    d.renderer = SDL_CreateRenderer(d.window, -1, rflags);
    if (!d.renderer) d.renderer = SDL_CreateRenderer(d.window, -1, SDL_RENDERER_SOFTWARE);
    if (!d.renderer) {
        Result<> failed = Failed("cannot create a renderer");
        Close();
        return failed;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d.renderer, &info);
    d.vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    d.software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    d.headless = false;
    ++d.generation;
    s.fullScreen = settings.fullScreen;
    s.windowedW = width;
    s.windowedH = height;
    s.focused = true;
    RefreshSize();
    return {};
}

Result<> Display::OpenHeadless(int width, int height) {
    Close();
    detail::EnsureMediaLibraries();
    if (!MakeHeadlessTarget(width, height)) return Failed("cannot create the off-screen frame buffer");
    // Set only after the target exists, because Close() has reset these flags; a failed open
    // leaves the display closed.
    Device().headless = true;
    Device().software = true;
    State().focused = true;
    return {};
}

void Display::Close() {
    detail::CloseFonts();
    auto& d = Device();
    if (d.renderer) SDL_DestroyRenderer(d.renderer);
    if (d.surface) SDL_FreeSurface(d.surface);
    std::free(d.pixels);
    if (d.window) SDL_DestroyWindow(d.window);
    const int generation = d.generation + 1;
    d = detail::RenderDevice{};
    d.generation = generation;
    auto& s = State();
    if (s.videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    s.videoInit = false;
    s.fullScreen = false;
}

bool Display::IsOpen() {
    return Device().renderer != nullptr;
}
bool Display::Headless() {
    return Device().headless;
}
int Display::Width() {
    return Device().width;
}
int Display::Height() {
    return Device().height;
}
bool Display::FullScreen() {
    return State().fullScreen;
}
bool Display::Focused() {
    return State().focused;
}

std::uint32_t Display::WindowId() {
    return Device().window ? SDL_GetWindowID(Device().window) : 0;
}

// Scales points to pixels, then flips y. In an 800x600 window with 1600x1200 pixels, (100, 50)
// becomes (200, 1200 - 100) = (200, 1100). A window reporting a zero size keeps a scale of 1.
Vec2 Display::FromWindowPoint(float x, float y) {
    auto& d = Device();
    float sx = 1.f, sy = 1.f;
    if (d.window) {
        int ww = 0, wh = 0;
        SDL_GetWindowSize(d.window, &ww, &wh);
        if (ww > 0 && wh > 0) {
            sx = static_cast<float>(d.width) / static_cast<float>(ww);
            sy = static_cast<float>(d.height) / static_cast<float>(wh);
        }
    }
    return {x * sx, static_cast<float>(d.height) - y * sy};
}

void Display::SetResolution(int width, int height, bool fullScreen) {
    auto& d = Device();
    width = std::clamp(width, 1, 8192);
    height = std::clamp(height, 1, 8192);
    if (d.headless) {
        // An unchanged size keeps the current buffer and its contents; a new size starts a fresh
        // one. Full screen is merely recorded when headless.
        if (width != d.width || height != d.height) MakeHeadlessTarget(width, height);
        State().fullScreen = fullScreen;
        return;
    }
    // With nothing open the request is dropped, not remembered for the next window.
    if (!d.window) return;
    if (fullScreen) {
        // The unknown format and zero refresh rate leave both choices to SDL. If no mode is large
        // enough, the window's display mode is left as it was.
        SDL_DisplayMode want{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr}, got{};
        const int index = SDL_GetWindowDisplayIndex(d.window);
        if (SDL_GetClosestDisplayMode(index < 0 ? 0 : index, &want, &got))
            SDL_SetWindowDisplayMode(d.window, &got);
        SDL_SetWindowFullscreen(d.window, SDL_WINDOW_FULLSCREEN);
    } else {
        // Full screen is left first so that the new size applies to the ordinary window.
        SDL_SetWindowFullscreen(d.window, 0);
        SDL_SetWindowSize(d.window, width, height);
    }
    State().fullScreen = fullScreen;
    // Refreshed now because the size event is not seen until the next PumpEvents().
    RefreshSize();
}

void Display::SetFullScreen(bool on) {
    auto& d = Device();
    auto& s = State();
    if (d.window) {
        if (on && !s.fullScreen) SDL_GetWindowSize(d.window, &s.windowedW, &s.windowedH);
        if (SDL_SetWindowFullscreen(d.window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
        // Not every system gives the windowed size back by itself (an X server without a window
        // manager keeps the desktop's).
        if (!on && s.windowedW > 0 && s.windowedH > 0) SDL_SetWindowSize(d.window, s.windowedW, s.windowedH);
        RefreshSize();
    }
    if (State().fullScreen == on) return;
    State().fullScreen = on;
    NotifyWindow(false);
}

void Display::WindowSize(int& width, int& height) {
    auto& d = Device();
    width = d.width;
    height = d.height;
    if (d.window) SDL_GetWindowSize(d.window, &width, &height);
}

int Display::AddWindowListener(std::function<void(bool)> listener) {
    auto& s = State();
    s.listeners.push_back({s.nextId, nullptr, nullptr, std::move(listener)});
    return s.nextId++;
}

void Display::FitInside(int boundsW, int boundsH, float aspect, int& width, int& height) {
    boundsW = std::max(1, boundsW);
    boundsH = std::max(1, boundsH);
    if (width <= 0 || height <= 0) {
        // The largest area of that shape: full width if it is not too tall, else full height.
        width = boundsW;
        height = static_cast<int>(static_cast<float>(boundsW) / aspect);
        if (height > boundsH) {
            height = boundsH;
            width = static_cast<int>(static_cast<float>(boundsH) * aspect);
        }
        return;
    }
    const float shrink = std::min({1.f, static_cast<float>(boundsW) / static_cast<float>(width),
                                   static_cast<float>(boundsH) / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * shrink));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * shrink));
}

void Display::DesktopSize(int& width, int& height) {
    auto& d = Device();
    // These defaults hold when headless or when SDL cannot report the desktop mode.
    width = d.width;
    height = d.height;
    if (!d.window) return;
    SDL_DisplayMode mode{};
    const int index = SDL_GetWindowDisplayIndex(d.window);
    if (SDL_GetDesktopDisplayMode(index < 0 ? 0 : index, &mode) == 0) {
        width = mode.w;
        height = mode.h;
    }
}

void Display::SetTargetFrameRate(int fps) {
    State().targetFps = fps;
}
int Display::TargetFrameRate() {
    return State().targetFps;
}

namespace {

// A window shows no more frames than its display refreshes, whatever the target asks (999 means no
// cap of the game's own); drawing the rest would only burn the processor.
int WindowFrameCap(int targetFps) {
    SDL_DisplayMode mode{};
    SDL_Window* window = Device().window;
    const int refresh = window && SDL_GetWindowDisplayMode(window, &mode) == 0 && mode.refresh_rate > 0
                            ? mode.refresh_rate
                            : 60;
    // On a 60 Hz display a target of 30 gives 30, while 999 and -1 both give 60.
    return targetFps > 0 ? std::min(targetFps, refresh) : refresh;
}

}  // namespace

// Paces frames against a running due time instead of the moment the thread woke, so small
// oversleeps do not add up. With 16 ms frames and a last mark of 100, the frame is due at 116;
// waking at 117 stores 116, so the next is due at 132. Waking at 140 is more than a frame late and
// stores 140.
void Display::Throttle() {
    auto& s = State();
    using Clock = std::chrono::steady_clock;
    const std::uint64_t now = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    // The first windowed call has no earlier mark to measure from, so it records the time and
    // returns.
    if (Device().headless || !Device().window || s.lastThrottle == 0) {
        s.lastThrottle = now;
        return;
    }
    const auto frame = static_cast<std::uint64_t>(
        std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)).count() /
        WindowFrameCap(s.targetFps));
    const std::uint64_t due = s.lastThrottle + frame;
    // Sleep, not spin, until the frame is due: an idle game leaves the processor alone.
    if (now < due) std::this_thread::sleep_for(Clock::duration(due - now));
    const std::uint64_t after = static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    // A long frame does not earn a burst of short ones afterwards.
    s.lastThrottle = (after > due + frame) ? after : due;
}

namespace {

void HandleEvent(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT:
            Loop::Get().RequestQuit();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            NotifyFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            NotifyFocus(true);
            break;
        case SDL_KEYDOWN:
            // The desktop's usual full-screen key, in every scene.
            if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0)
                Display::SetFullScreen(!Display::FullScreen());
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    RefreshSize();
                    NotifyWindow(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                    NotifyFocus(true);
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
    const auto copy = State().listeners;
    for (const auto& l : copy)
        if (l.onEvent) l.onEvent(e);
}

}  // namespace

void Display::PumpEvents() {
    // Without the video subsystem SDL's queue is not read; InjectAppLifecycle still works then
    // because it calls HandleEvent directly.
    if (!State().videoInit) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) HandleEvent(e);
}

void Display::InjectAppLifecycle(bool background) {
    SDL_Event e{};
    e.type = background ? SDL_APP_WILLENTERBACKGROUND : SDL_APP_DIDENTERFOREGROUND;
    HandleEvent(e);
}

int Display::AddEventListener(EventListener listener) {
    auto& s = State();
    s.listeners.push_back({s.nextId, std::move(listener), nullptr, nullptr});
    return s.nextId++;
}

int Display::AddFocusListener(std::function<void(bool)> listener) {
    auto& s = State();
    s.listeners.push_back({s.nextId, nullptr, std::move(listener), nullptr});
    return s.nextId++;
}

void Display::RemoveListener(int id) {
    auto& l = State().listeners;
    // An unknown id matches nothing and leaves the list unchanged.
    l.erase(std::remove_if(l.begin(), l.end(), [id](const Listener& x) { return x.id == id; }), l.end());
}

void Display::Present() {
    auto& d = Device();
    // Headless frames stay in the surface, with nothing to swap.
    if (d.renderer && d.window) SDL_RenderPresent(d.renderer);
}

}  // namespace engine
