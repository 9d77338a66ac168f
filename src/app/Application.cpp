#include "app/Application.h"

#include <cstdio>

#include "engine/Loop.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/World.h"

namespace app {
namespace {

constexpr float kHeadlessFrameTime = 1.f / 60.f;

// True once the run's frame or time limit is reached.
bool LimitReached(const Options& o) {
    if (o.frames && engine::Time::FrameCount() >= *o.frames) return true;
    if (o.seconds && engine::Time::UnscaledTime() + 1e-9 >= *o.seconds) return true;
    return false;
}

int RunHeadless(const Options& o) {
    engine::Loop& loop = engine::Loop::Get();
    while (!loop.QuitRequested() && !LimitReached(o)) loop.RunFrame(kHeadlessFrameTime);
    return 0;
}

}  // namespace

int Run(const Options& o) {
    if (o.seed) engine::Random::Seed(*o.seed);
    const int status = RunHeadless(o);
    engine::World::Get().Clear();
    return status;
}

}  // namespace app
