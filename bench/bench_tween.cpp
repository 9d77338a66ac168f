// Tween update cost per running tween, and heap allocations of a steady-state frame of tweens.

#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_counter.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace {

using engine::Tweens;

constexpr float kFrame = 1.f / 60.f;

// The world creates the objects and the vector only borrows them, so the pointers are usable only
// while the world keeps those objects.
std::vector<engine::GameObject*> MakeObjects(int n) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) objects.push_back(&engine::World::Get().CreateObject("tweened"));
    return objects;
}

// n endless tweens on n objects, advanced one frame per iteration.
void BM_TweenUpdate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const engine::Engine context;
    Tweens::Reserve(n, 0);
    const auto objects = MakeObjects(n);
    for (int i = 0; i < n; ++i)
        Tweens::LocalMove(objects[static_cast<std::size_t>(i)]->transform(),
                          {static_cast<float>(i), 1.f, 0.f}, 2.f)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
    // One update before timing keeps whatever a tween does only on its first update out of the
    // measurement.
    Tweens::Update(kFrame, kFrame);
    for (auto _ : state) Tweens::Update(kFrame, kFrame);
    // Shown as time per tween.
    state.counters["per_tween"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
// The inverted rate turns total time into time per tween: if one update of the 10000 tweens takes
// 1 ms, per_tween reads 100 ns.
BENCHMARK(BM_TweenUpdate)->Arg(10000);

// Callbacks capture this by reference, so it must outlive every tween and sequence that can still
// call them.
struct Churn {
    int completed = 0;
};

// One frame as a busy scene has it: long-running tweens and looping sequences with callbacks, plus short
// tweens and sequences that complete, auto-kill and are replaced every frame from recycled storage.
void SteadyFrame(engine::GameObject& churnTarget, Churn& churn) {
    // Each of these moves lasts three frames and ten start per call, so about thirty are alive at
    // once while the oldest ten finish.
    for (int i = 0; i < 10; ++i)
        Tweens::LocalMoveX(churnTarget.transform(), static_cast<float>(i), 3 * kFrame)
            .SetEase(engine::Ease::OutBack)
            .OnComplete([&churn] { ++churn.completed; });
    Tweens::NewSequence()
        .Append(Tweens::Scale(churnTarget.transform(), 1.2f, 2 * kFrame))
        .AppendCallback([&churn] { ++churn.completed; });
    Tweens::Update(kFrame, kFrame);
}

void BM_TweenSteadyStateAllocations(benchmark::State& state) {
    const engine::Engine context;
    // Room for the peak load: 1000 endless moves, 8 rotations and roughly thirty short moves, plus
    // the few short scales, stay below 1200.
    Tweens::Reserve(1200, 64);
    const auto objects = MakeObjects(1001);
    // The last of the 1001 objects is set aside for the short tweens, so they never drive a
    // transform that an endless tween is also moving.
    engine::GameObject& churnTarget = *objects.back();
    Churn churn;
    for (int i = 0; i < 1000; ++i)
        Tweens::LocalMoveY(objects[static_cast<std::size_t>(i)]->transform(), 3.f, 0.5f)
            .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo)
            .OnUpdate([] {});
    for (int i = 0; i < 8; ++i)
        Tweens::NewSequence()
            .Insert(0.f, Tweens::LocalRotate(objects[static_cast<std::size_t>(i)]->transform(), {0, 0, -360},
                                             0.5f, engine::RotateMode::Literal))
            .InsertCallback(0.25f, [&churn] { ++churn.completed; })
            .SetLoops(engine::kInfiniteLoops);
    // Thirty frames are ten times the longest short tween's life, so completed ones have been
    // replaced many times before counting starts.
    for (int i = 0; i < 30; ++i) SteadyFrame(churnTarget, churn);  // reach the steady state

    // Proves that the counter works before a zero is believed. DoNotOptimize keeps the compiler
    // from removing the new and delete pair; if the count still has not moved, a result of no
    // allocations would mean nothing.
    const std::uint64_t probe = bench::AllocCount();
    int* canary = new int(1);
    benchmark::DoNotOptimize(canary);
    delete canary;
    if (bench::AllocCount() == probe) state.SkipWithError("the allocation counter is not linked in");

    std::uint64_t allocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench::AllocCount();
        SteadyFrame(churnTarget, churn);
        allocations += bench::AllocCount() - before;
    }
    // The lower bound of 1 avoids dividing by zero when the run was skipped and the loop made no
    // iterations.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["live"] = Tweens::ActiveCount();
    // A single allocation in any measured frame turns the whole run into an error, so this
    // benchmark also works as a test.
    if (allocations != 0) state.SkipWithError("a steady-state frame of tweens allocated");
    benchmark::DoNotOptimize(churn.completed);
}
BENCHMARK(BM_TweenSteadyStateAllocations);

}  // namespace
