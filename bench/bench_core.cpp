// Timed routines and the engine's frame: resuming many routines, and what a steady-state frame of
// objects, routines and tweens allocates.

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

// A frame of 500 objects with a per-frame update, 1 000 routines waiting and resuming, and 200 looping
// tweens, after a warm-up: the whole loop must allocate nothing.
void BM_SteadyStateFrame(benchmark::State& state) {
    const engine::Engine context;
    engine::Tweens::Install();
    engine::Tweens::Reserve(256, 16);
    engine::RoutineScheduler::Get().Reserve(1024);
    for (int i = 0; i < 500; ++i) {
        auto& o = engine::World::Get().CreateObject("o");
        Host& h = o.AddComponent<Host>();
        if (i < 200) engine::Tweens::LocalMoveX(o.transform(), 5.f, 1.f).SetLoops(-1, engine::LoopType::Yoyo);
        h.StartRoutine(Waits());
        h.StartRoutine(EveryFrame());
    }
    engine::Loop& loop = engine::Loop::Get();
    for (int i = 0; i < 120; ++i) loop.RunFrame(1.f / 60.f);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const auto before = bench::AllocCount();
        loop.RunFrame(1.f / 60.f);
        allocations += bench::AllocCount() - before;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
}
BENCHMARK(BM_SteadyStateFrame);

}  // namespace
