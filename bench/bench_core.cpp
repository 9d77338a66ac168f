// Timed routines and the engine's frame: resuming many routines, what a steady-state frame of
// objects, routines and tweens allocates, and leaving a scene of many objects.

#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

class Host : public engine::Component {
  public:
    void Update() override { ++updates; }
    int updates = 0;
};

engine::Routine EveryFrame() {
    while (true) co_await engine::NextFrame{};
}

const engine::WaitForSeconds kShortWait{0.05f};

engine::Routine Waits() {
    while (true) co_await kShortWait;
}

void BM_RoutineResume(benchmark::State& state) {
    const engine::Engine context;
    const int n = static_cast<int>(state.range(0));
    engine::RoutineScheduler::Get().Reserve(static_cast<std::size_t>(n));
    Host& host = engine::World::Get().CreateObject("host").AddComponent<Host>();
    for (int i = 0; i < n; ++i) host.StartRoutine(EveryFrame());
    long long frame = 1;
    for (auto _ : state) {
        // Only the time the routine pass needs: a frame number that moves on.
        engine::Time::BeginFrame(1.f / 60.f);
        engine::RoutineScheduler::Get().ResumeReady();
        benchmark::DoNotOptimize(++frame);
    }
    state.counters["ns_per_routine"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RoutineResume)->Arg(10000);

// A scene of 500 objects with a per-frame update, 1 000 routines waiting and resuming, and 200 looping
// tweens: from the scene's first frame on, the whole loop must allocate nothing. The scene is loaded
// twice, as a level that is entered again: the first load of the run may size what later ones reuse.
void BM_SteadyStateFrame(benchmark::State& state) {
    const engine::Engine context;
    engine::Tweens::Install();
    engine::Tweens::Reserve(256, 16);
    engine::RoutineScheduler::Get().Reserve(1024);
    engine::World& world = engine::World::Get();
    world.RegisterScene(0, "steady", [&world] {
        for (int i = 0; i < 500; ++i) {
            auto& o = world.CreateObject("o");
            o.AddComponent<Host>();
            if (i < 200)
                engine::Tweens::LocalMoveX(o.transform(), 5.f, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
        }
    });
    // Routines start once the objects are awake, as a component's Start would start them.
    auto load = [&world] {
        engine::Tweens::Clear();
        world.LoadScene(0);
        for (engine::GameObject* o : world.Roots()) {
            Host& h = *o->GetComponent<Host>();
            h.StartRoutine(Waits());
            h.StartRoutine(EveryFrame());
        }
    };
    engine::Loop& loop = engine::Loop::Get();
    load();
    auto start = bench::AllocCount();
    loop.RunFrame(1.f / 60.f);
    const auto firstLoad = bench::AllocCount() - start;
    for (int i = 0; i < 120; ++i) loop.RunFrame(1.f / 60.f);
    load();
    std::uint64_t allocations = 0, firstFrame = 0;
    bool first = true;
    for (auto _ : state) {
        const auto before = bench::AllocCount();
        loop.RunFrame(1.f / 60.f);
        const auto made = bench::AllocCount() - before;
        if (first) firstFrame = made;
        first = false;
        allocations += made;
    }
    state.counters["allocs_first_load_frame1"] = static_cast<double>(firstLoad);
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["allocs_frame1"] = static_cast<double>(firstFrame);
}
BENCHMARK(BM_SteadyStateFrame);

class Idle : public engine::Component {};

// Leaving a scene of n objects (half of them children, each with a component that updates and one that
// does not) for an empty one: the teardown alone is timed.
void BM_ClearScene(benchmark::State& state) {
    const engine::Engine context;
    const int n = static_cast<int>(state.range(0));
    engine::World& world = engine::World::Get();
    world.RegisterScene(0, "full", [n, &world] {
        for (int i = 0; i < n / 2; ++i) {
            engine::GameObject& root = world.CreateObject("root");
            root.AddComponent<Host>();
            root.AddComponent<Idle>();
            engine::GameObject& child = world.CreateObject("child", &root);
            child.AddComponent<Host>();
            child.AddComponent<Idle>();
        }
    });
    world.RegisterScene(1, "empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        world.LoadScene(0);
        engine::Loop::Get().RunFrame(1.f / 60.f);
        state.ResumeTiming();
        world.LoadScene(1);
    }
    state.counters["ns_per_object"] =
        benchmark::Counter(static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ClearScene)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
