// Pointer input over a level-sized scene: what a frame of pressing, dragging and releasing costs and
// allocates, with the hit tests going through a canvas of buttons and 200 world colliders.

#include <benchmark/benchmark.h>

#include <algorithm>

#include "alloc_counter.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

// Counts the drag events delivered, so that the benchmark can tell a working gesture from one that
// hit nothing.
struct DragCounter : engine::Component {
    int drags = 0;
    void OnDrag(const engine::PointerEvent&) override { ++drags; }
};

// One press, eight drag steps and a release on a world disc every ten frames.
void BM_PointerDragFrame(benchmark::State& state) {
    const engine::Engine context;
    engine::Input::Install();
    engine::EventSystem::Install();
    engine::Physics::Install();
    engine::World& world = engine::World::Get();
    engine::GameObject& cam = world.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    engine::Camera& camera = cam.AddComponent<engine::Camera>();
    world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    engine::GameObject& canvas = world.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    for (int i = 0; i < 20; ++i) {
        engine::GameObject& b = world.CreateObject("Boton", &canvas);
        auto& rt = b.AddComponent<engine::RectTransform>();
        // The row runs from x = -900 to 810; a step of 90 with buttons 80 wide leaves gaps of 10.
        rt.SetAnchoredPosition({-900.f + 90.f * static_cast<float>(i), 480.f});
        rt.SetSizeDelta({80, 80});
        b.AddComponent<engine::Image>();
        b.AddComponent<engine::Button>();
    }
    DragCounter* target = nullptr;
    for (int i = 0; i < 200; ++i) {
        engine::GameObject& o = world.CreateObject("Disc");
        // The discs climb from (-10, -2) to (9.9, 1.98). Neighbours are about 0.1 apart with a
        // radius of 0.4, so they overlap heavily and a press can fall on several at once.
        o.transform().SetPosition(
            {-10.f + 0.1f * static_cast<float>(i), -2.f + 0.02f * static_cast<float>(i), 0});
        o.AddComponent<engine::CircleCollider>().SetRadius(0.4f);
        // Overwritten on each pass, so the target ends up as the last disc, at (9.9, 1.98).
        target = &o.AddComponent<DragCounter>();
    }
    // The press point comes from the camera's projection of the target, so it follows the disc if
    // the layout or the camera changes.
    const engine::Vec2 press = camera.WorldToScreenPoint(target->transform().Position()).xy();
    engine::Loop& loop = engine::Loop::Get();
    int frame = 0;
    auto step = [&] {
        // Phase 0 presses, 1 to 8 drag and 9 releases. Frame 23 has phase 3, so its pointer is 36
        // left of the press point and 15 below it in y; the next gesture starts again at the press
        // point.
        const int phase = frame++ % 10;
        const engine::Vec2 at =
            press + engine::Vec2{-12.f * static_cast<float>(phase), -5.f * static_cast<float>(phase)};
        if (phase == 0)
            engine::Input::InjectPointerDown(at);
        else if (phase == 9)
            engine::Input::InjectPointerUp(at);
        else
            engine::Input::InjectPointerMove(at);
        // The pointer event is injected before the frame runs, so its handling is part of the cost
        // measured.
        loop.RunFrame(1.f / 60.f);
    };
    // Sixty frames are six whole gestures: first-use allocations stay out of the count, and the
    // timed loop starts on a press. A number that is not a multiple of ten would start it in
    // mid-gesture.
    for (int i = 0; i < 60; ++i) step();
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::AllocCount();
        step();
        allocations += bench::AllocCount() - before;
    }
    // The max keeps the division defined if no iteration ran.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    // Without a single drag the timings would describe an idle pointer, so the run is reported as
    // an error. The warm-up gestures count towards this check too.
    if (target->drags == 0) state.SkipWithError("the drag never reached the disc");
}
BENCHMARK(BM_PointerDragFrame);

}  // namespace
