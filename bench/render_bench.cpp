// Frame cost of the renderer on the headless software path: a level-sized scene (sprites, particles,
// a trail, labels and a HUD canvas) drawn into a 1920x1080 frame, and the same frame when nothing is
// captured (what every headless frame pays).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <optional>
#include <string>

#include "carpeta_privada.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// The folder is a function-local static, so it is made on the first call and stays until the
// process exits; the returned path outlives the call that wrote it. Later calls write the same
// file again.
std::string BlockSvg() {
    static const bench::CarpetaPrivada carpeta;
    const std::string path = (carpeta.Ruta() / "block.svg").string();
    if (FILE* f = std::fopen(path.c_str(), "w")) {
        std::fputs(
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"124\" height=\"124\" viewBox=\"0 0 124 124\">"
            "<rect x=\"4\" y=\"4\" width=\"116\" height=\"116\" rx=\"12\" fill=\"#c58a4a\" "
            "stroke=\"#3a2a1a\" "
            "stroke-width=\"5\"/></svg>",
            f);
        std::fclose(f);
    }
    return path;
}

// Fills the current world, so the caller must already hold a live Engine; both benchmarks also
// open the display first. It ends by running frames, which leaves the scene warmed up rather than
// just created.
void BuildLevelLikeScene(int sprites) {
    GameObject& cam = World::Get().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<Camera>().SetFieldOfView(100.f);
    Sprite* block = Sprite::Load(BlockSvg());
    for (int i = 0; i < sprites; ++i) {
        GameObject& o = World::Get().CreateObject("Block");
        // Rows of 30, one unit apart: block 31 is in column 1 of row 1, at x = -14, y = -4.
        o.transform().SetPosition({-15.f + static_cast<float>(i % 30), -5.f + static_cast<float>(i / 30), 0});
        o.transform().SetLocalRotationZ(static_cast<float>(i * 7));
        o.AddComponent<SpriteRenderer>(block);
    }
    GameObject& fx = World::Get().CreateObject("Burst");
    ParticleSettings s;
    s.rateOverTime = 60;
    s.maxParticles = 200;
    fx.AddComponent<ParticleSystem>(s);
    GameObject& flier = World::Get().CreateObject("Flier");
    flier.AddComponent<TrailRenderer>();
    for (int i = 0; i < 10; ++i)
        World::Get().CreateObject("Label").AddComponent<TextLabel>(std::to_string(1000 * i));
    GameObject& canvas = World::Get().CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    for (int i = 0; i < 12; ++i) {
        GameObject& e = World::Get().CreateObject("Hud", &canvas);
        auto& rt = e.AddComponent<RectTransform>();
        // Twelve elements in one row, from x = -800 to -800 + 140 * 11 = 740.
        rt.SetAnchoredPosition({-800.f + 140.f * static_cast<float>(i), 480});
        e.AddComponent<Image>(block);
        World::Get().CreateObject("Count", &e).AddComponent<Text>(std::to_string(i));
    }
    Renderer::Install();
    // Thirty steps of 1/60 advance the scene by half a second, after Renderer::Install() so that
    // the renderer takes part in them.
    for (int i = 0; i < 30; ++i) Loop::Get().RunFrame(1.f / 60.f);  // particles up, textures made
}

// Times drawing alone: the loop calls DrawFrame() without running the Loop, so game time stands
// still between iterations. The draw before the loop keeps first-draw costs out of the
// measurement.
void BM_DrawFrame1080p(benchmark::State& state) {
    std::optional<Engine> context{std::in_place};
    if (!Display::OpenHeadless(1920, 1080)) state.SkipWithError("no off-screen frame buffer");
    BuildLevelLikeScene(static_cast<int>(state.range(0)));
    Renderer::DrawFrame();
    for (auto _ : state) Renderer::DrawFrame();
    // Both counters describe the last frame drawn, and are read while the engine is still up.
    state.counters["triangles"] = Renderer::LastFrameStats().triangles;
    state.counters["drawCalls"] = Renderer::LastFrameStats().drawCalls;
    // The context is an optional so that it can be destroyed here, ahead of the sprite cache and
    // the display, instead of at the end of the function.
    context.reset();  // the renderers go before their sprites
    Sprite::ClearCache();
    Display::Close();
}
// The argument is the number of block sprites: 100 fills three rows and a third of the fourth, 300
// fills ten.
BENCHMARK(BM_DrawFrame1080p)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// Times whole Loop frames, so unlike the drawing benchmark the scene moves on by 1/60 s in each
// iteration.
void BM_HeadlessFrameNotDrawn(benchmark::State& state) {
    std::optional<Engine> context{std::in_place};
    if (!Display::OpenHeadless(1920, 1080)) state.SkipWithError("no off-screen frame buffer");
    BuildLevelLikeScene(static_cast<int>(state.range(0)));
    for (auto _ : state) Loop::Get().RunFrame(1.f / 60.f);
    context.reset();  // the renderers go before their sprites
    Sprite::ClearCache();
    Display::Close();
}
BENCHMARK(BM_HeadlessFrameNotDrawn)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
