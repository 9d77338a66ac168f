// Cost of one physics step: a 20-row pyramid of 210 boxes on a ground, stepped with plain Box2D and
// through the engine's components (which adds transform sync, write-back and event delivery).
// The pyramid falls asleep after about 6 s; the awake benchmarks rebuild it (untimed) every
// kStepsPerBuild steps so that every timed step is an awake one, the asleep ones time the rest state.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <memory>
#include <optional>

#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace {

// Untimed steps after each build, so that the boxes' first contacts with each other and the ground
// are not measured.
constexpr int kSettleSteps = 30;
// With the settling steps, a pyramid gets at most 230 steps before it is replaced. Raising this
// far enough would let sleeping steps into the awake timings.
constexpr int kStepsPerBuild = 200;
constexpr float kFriction = 0.6f;
constexpr float kDt = engine::Time::kFixedDeltaTime;

// Calls f with each box centre, bottom row first, every row one box shorter and centred on x = 0.
// With 20 rows the bottom one spans x = -9.975 to 9.975 at y = 0.5, and the last box sits at (0,
// 19.5). The 1.05 spacing leaves 0.05 between unit boxes, so neighbours in a row start without
// touching.
template <class F>
void ForEachBox(int rows, F&& f) {
    for (int i = 0; i < rows; ++i) {
        const int count = rows - i;
        for (int j = 0; j < count; ++j)
            f(engine::Vec2{(static_cast<float>(j) - 0.5f * static_cast<float>(count - 1)) * 1.05f,
                           0.5f + static_cast<float>(i)});
    }
}

// Smallest number of rows that holds at least the requested boxes. 210 gives 20 rows exactly, but
// 200 also gives 20, so the pyramid can have more boxes than asked for.
int RowsFor(int boxes) {
    int rows = 0;
    while (rows * (rows + 1) / 2 < boxes) ++rows;
    return rows;
}

// The Box2D baseline: its geometry, mass and friction must match BuildEnginePyramid, or the
// difference between the two timings no longer shows the engine's own cost.
struct RawPyramid {
    std::unique_ptr<b2World> world;
    explicit RawPyramid(int boxes) : world(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))) {
        // A default body definition is static, so the ground needs no type.
        b2BodyDef groundDef;
        b2Body* ground = world->CreateBody(&groundDef);
        b2PolygonShape groundShape;
        // SetAsBox takes half extents: this is a 40 by 2 slab centred at y = -1, with its top at y
        // = 0, where the bottom row rests.
        groundShape.SetAsBox(20.f, 1.f, {0.f, -1.f}, 0.f);
        ground->CreateFixture(&groundShape, 0.f);
        b2PolygonShape box;
        box.SetAsBox(0.5f, 0.5f);
        ForEachBox(RowsFor(boxes), [&](engine::Vec2 p) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position = {p.x, p.y};
            b2FixtureDef fd;
            fd.shape = &box;
            // Density 1 over a 1 by 1 box gives mass 1, the value the engine's bodies are set to.
            fd.density = 1.f;
            fd.friction = kFriction;
            world->CreateBody(&def)->CreateFixture(&fd);
        });
    }
    void Step() {
        // Uses the engine's own step length and iteration counts, so both sides ask the solver for
        // the same work.
        world->Step(kDt, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
    }
};

// On a fresh engine each time.
void BuildEnginePyramid(std::optional<engine::Engine>& context, int boxes) {
    using namespace engine;
    // The old engine is destroyed before the next is built, so the two never coexist. References
    // to objects of the previous pyramid are invalid from here on.
    context.reset();
    context.emplace();
    GameObject& ground = World::Get().CreateObject("ground");
    ground.transform().SetPosition({0.f, -1.f});
    ground.AddComponent<BoxCollider>().SetSize({40.f, 2.f});
    ForEachBox(RowsFor(boxes), [](Vec2 p) {
        GameObject& o = World::Get().CreateObject("box");
        o.transform().SetPosition(p);
        auto& rb = o.AddComponent<Rigidbody>();
        rb.SetMass(1.f);
        // Box2D bodies have no angular damping by default, so the engine's drag is set to zero to
        // match.
        rb.SetAngularDrag(0.f);  // as plain Box2D
        auto& c = o.AddComponent<BoxCollider>();
        c.SetSize({1.f, 1.f});
        c.SetMaterial({kFriction, 0.f});
    });
}

void BM_RawBox2DStep(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    auto pyramid = std::make_unique<RawPyramid>(boxes);
    for (int i = 0; i < kSettleSteps; ++i) pyramid->Step();
    int steps = 0;
    for (auto _ : state) {
        // The check comes before the step, so the iteration that rebuilds also times the first
        // step after settling.
        if (++steps == kStepsPerBuild) {
            // Building and settling are kept off the clock; only the step below is timed.
            state.PauseTiming();
            pyramid = std::make_unique<RawPyramid>(boxes);
            for (int i = 0; i < kSettleSteps; ++i) pyramid->Step();
            steps = 0;
            state.ResumeTiming();
        }
        pyramid->Step();
    }
}
BENCHMARK(BM_RawBox2DStep)->Arg(210)->Unit(benchmark::kMicrosecond);

void BM_EngineStep(benchmark::State& state) {
    const int boxes = static_cast<int>(state.range(0));
    std::optional<engine::Engine> context;
    BuildEnginePyramid(context, boxes);
    // Calls the physics step directly instead of running the loop, so no other frame work enters
    // the timing.
    for (int i = 0; i < kSettleSteps; ++i) engine::Physics::Simulate(kDt);
    int steps = 0;
    for (auto _ : state) {
        if (++steps == kStepsPerBuild) {
            state.PauseTiming();
            BuildEnginePyramid(context, boxes);
            for (int i = 0; i < kSettleSteps; ++i) engine::Physics::Simulate(kDt);
            steps = 0;
            state.ResumeTiming();
        }
        engine::Physics::Simulate(kDt);
    }
}
BENCHMARK(BM_EngineStep)->Arg(210)->Unit(benchmark::kMicrosecond);

// The same pyramid once everything sleeps: what the engine's per-body bookkeeping costs at rest.
constexpr int kSleepSteps = 600;

void BM_RawBox2DStepAsleep(benchmark::State& state) {
    RawPyramid pyramid(static_cast<int>(state.range(0)));
    // 600 steps are 12 s at 0.02 s each, about twice the time the pyramid takes to fall asleep.
    for (int i = 0; i < kSleepSteps; ++i) pyramid.Step();
    for (auto _ : state) pyramid.Step();
}
BENCHMARK(BM_RawBox2DStepAsleep)->Arg(210)->Unit(benchmark::kMicrosecond);

void BM_EngineStepAsleep(benchmark::State& state) {
    std::optional<engine::Engine> context;
    BuildEnginePyramid(context, static_cast<int>(state.range(0)));
    for (int i = 0; i < kSleepSteps; ++i) engine::Physics::Simulate(kDt);
    // Nothing disturbs the sleeping boxes, so this loop needs no rebuild, unlike the awake one.
    for (auto _ : state) engine::Physics::Simulate(kDt);
}
BENCHMARK(BM_EngineStepAsleep)->Arg(210)->Unit(benchmark::kMicrosecond);

}  // namespace
