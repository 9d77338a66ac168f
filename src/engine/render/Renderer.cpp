#include "engine/render/Renderer.h"

#include "engine/render/ImageFile.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Memory.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/RenderDevice.h"
#include "engine/render/detail/Textures.h"
#include "engine/render/detail/UIDraw.h"

namespace engine {
namespace {

struct Sorted {
    int layer, order;
    float z;
    std::uint64_t serial;
    ComponentHandle renderer;  // a draw may destroy a renderer still waiting its turn
};

constexpr int kFramesGivingMemoryBack = 8;

struct State {
    int hook = 0;
    detail::DrawList list;
    std::vector<Sorted> sorted;
    std::vector<ComponentHandle> cameras;    // this frame's cameras, by depth
    std::vector<ComponentHandle> advancing;  // this frame's renderers, taken before any advances
    std::string capturePath;
    double captureAt = 0;
    bool capturePending = false, captureTaken = false, captureOk = false;
    int drawnScene = -1;    // the scene of the last frame drawn
    int framesInScene = 0;  // drawn since it was first drawn
    Renderer::Stats stats;
};

State& S() {
    static State s;
    return s;
}

void SortRenderers() {
    auto& sorted = S().sorted;
    sorted.clear();
    for (RendererComponent* r : RendererComponent::All())
        sorted.push_back({r->SortingLayer(), r->SortingOrder(), r->transform().Position().z,
                          r->CreationSerial(), r->Handle()});
    std::sort(sorted.begin(), sorted.end(), [](const Sorted& a, const Sorted& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.serial < b.serial;
    });
}

void DrawCamera(Camera& camera, SDL_Renderer* r, int w, int h) {
    const Rect pr = camera.PixelRect();
    // Viewport rows counted from the top, clipped to the screen.
    const int x0 = std::max(0, static_cast<int>(std::floor(pr.x + 0.5f)));
    const int x1 = std::min(w, static_cast<int>(std::floor(pr.x + pr.width + 0.5f)));
    const int y0 =
        std::max(0, static_cast<int>(std::floor(static_cast<float>(h) - (pr.y + pr.height) + 0.5f)));
    const int y1 = std::min(h, static_cast<int>(std::floor(static_cast<float>(h) - pr.y + 0.5f)));
    if (x1 <= x0 || y1 <= y0) return;
    const SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_RenderSetClipRect(r, &clip);
    if (camera.ClearFlags() == CameraClear::SolidColor) {
        const SDL_Color c = detail::ToSdl(camera.BackgroundColor());
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(r, &clip);
    }
    const std::uint32_t mask = camera.CullingMask();
    if (mask == 0) return;
    detail::Projector projector(camera, h);
    detail::DrawContext ctx{projector, S().list};
    for (const Sorted& s : S().sorted) {
        auto* renderer = static_cast<RendererComponent*>(World::Get().Resolve(s.renderer));
        if (renderer && (mask & (1u << (renderer->gameObject().Layer() & 31)))) renderer->Draw(ctx);
    }
    S().list.Flush(r);
}

// The PNG encoder's output, collected in memory (the encoder only ever appends).
SDL_RWops* MemoryWriter(std::string& into) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &into;
    rw->size = [](SDL_RWops*) -> Sint64 { return -1; };
    rw->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* ctx, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(ctx->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        return count;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    return rw;
}

// IMG_SavePNG checks neither its writes nor the file's close, so a full disk left an empty PNG behind a
// success: the image is encoded in memory and written out here with every step checked.
bool WritePng(SDL_Surface* surface, const std::string& path) {
    std::string png;
    SDL_RWops* rw = MemoryWriter(png);
    if (!rw || IMG_SavePNG_RW(surface, rw, 1) != 0 || png.empty()) return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    return std::fclose(file) == 0 && written;
}

bool SavePng(const std::string& path) {
    auto& d = detail::Device();
    if (!d.renderer) return false;
    if (d.surface) return WritePng(d.surface, path);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, d.width, d.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
    ok = ok && WritePng(shot, path);
    SDL_FreeSurface(shot);
    return ok;
}

void OnRenderStage() {
    State& s = S();
    if (Renderer::NothingWillBeDrawn()) return;  // what advances per frame (trails) only feeds drawing
    s.advancing.assign(RendererComponent::All().Handles().begin(), RendererComponent::All().Handles().end());
    for (ComponentHandle h : s.advancing)
        if (auto* r = static_cast<RendererComponent*>(World::Get().Resolve(h))) r->AdvanceFrame();
    const bool capture = s.capturePending && Time::UnscaledTime() + 1e-9 >= s.captureAt;
    const bool windowed = Display::IsOpen() && !Display::Headless();
    if (capture) {
        s.capturePending = false;
        s.captureTaken = true;
        s.captureOk = Renderer::CaptureFrame(s.capturePath).Ok();
    } else if (windowed) {
        Renderer::DrawFrame();
    }
    if (windowed) Display::Present();
}

}  // namespace

void Renderer::Install() {
    Uninstall();  // hook ids are never reused, so a stale one removes nothing
    S().hook = Loop::Get().AddHook(Stage::Render, OnRenderStage);
}

void Renderer::Uninstall() {
    if (S().hook) Loop::Get().RemoveHook(S().hook);
    S().hook = 0;
}

Result<> Renderer::ReadFrame(ImageRGBA& out) {
    auto& d = detail::Device();
    if (!d.renderer) return {"no display is open"};
    DrawFrame();
    ImageRGBA img;
    img.width = d.width;
    img.height = d.height;
    img.pixels.resize(static_cast<std::size_t>(d.width) * static_cast<std::size_t>(d.height));
    if (SDL_RenderReadPixels(d.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), d.width * 4) !=
        0)
        return {std::string("cannot read the frame back: ") + SDL_GetError()};
    out = std::move(img);
    return {};
}

void Renderer::DrawFrame() {
    auto& d = detail::Device();
    if (!d.renderer) return;
    State& s = S();
    SDL_Renderer* r = d.renderer;
    s.list.ResetStats();
    const bool otherScene = World::Get().ActiveSceneIndex() != s.drawnScene;
    // The backgrounds of the scenes before go before this one makes its own, so that two full-screen
    // rasters never sit in memory together.
    if (otherScene) {
        detail::ReleaseLargeSprites();
        ReleaseFreedMemory();
    }
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SortRenderers();
    s.cameras.clear();
    for (const Camera* c : Camera::All()) s.cameras.push_back(c->Handle());
    const auto depth = [](ComponentHandle h) {
        return static_cast<Camera*>(World::Get().Resolve(h))->Depth();
    };
    // By depth, in creation order within one: an insertion sort, as stable_sort would take a buffer
    // from the heap every drawn frame (there are only a few cameras).
    for (size_t i = 1; i < s.cameras.size(); ++i)
        for (size_t j = i; j > 0 && depth(s.cameras[j]) < depth(s.cameras[j - 1]); --j)
            std::swap(s.cameras[j], s.cameras[j - 1]);
    for (ComponentHandle h : s.cameras)
        if (auto* c = static_cast<Camera*>(World::Get().Resolve(h))) DrawCamera(*c, r, d.width, d.height);
    SDL_RenderSetClipRect(r, nullptr);
    detail::DrawCanvases(s.list, d.height);
    s.list.Flush(r);
    // A scene's first frame draws what it shows: rasters that only the scenes before it drew go now,
    // rather than stay for the whole run.
    if (otherScene) {
        detail::ReleaseUndrawnSprites();
        s.drawnScene = World::Get().ActiveSceneIndex();
        s.framesInScene = 0;
    }
    detail::DestroyRetiredTextures();
    // The driver lets go of the textures freed above over the next few frames; the allocator gives
    // their pages back on each of them.
    if (++s.framesInScene <= kFramesGivingMemoryBack) ReleaseFreedMemory();
    s.stats = {s.list.drawCalls, s.list.triangles};
}

Result<> Renderer::CaptureFrame(const std::string& path) {
    if (!Display::IsOpen()) return {"no display is open"};
    DrawFrame();
    if (!SavePng(path)) return {path + ": the frame cannot be written"};
    return {};
}

void Renderer::CaptureAt(std::string path, double unscaledSeconds) {
    State& s = S();
    s.capturePath = std::move(path);
    s.captureAt = unscaledSeconds;
    s.capturePending = true;
    s.captureTaken = s.captureOk = false;
}

void Renderer::DrawOnlyScheduledCaptures() {
    if (Display::IsOpen() && Display::Headless()) detail::Device().capturesOnly = true;
}

bool Renderer::NothingWillBeDrawn() {
    return detail::Device().capturesOnly && !S().capturePending;
}

bool Renderer::CaptureTaken() {
    return S().captureTaken;
}
bool Renderer::CaptureSucceeded() {
    return S().captureOk;
}
Renderer::Stats Renderer::LastFrameStats() {
    return S().stats;
}

}  // namespace engine
