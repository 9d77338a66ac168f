/*
 * Runs one frame as a fixed sequence of hooks and world passes. RunFrame advances the clock before
 * anything reads it, and flushes destroyed objects after LateUpdate but before the Render hooks.
 */
#include "engine/core/Loop.h"

#include <algorithm>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {

Loop& Loop::Get() {
    static Loop loop;
    return loop;
}

int Loop::AddHook(Stage stage, Hook hook) {
    hooks_.push_back({nextId_, stage, std::move(hook)});
    return nextId_++;
}

void Loop::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Entry& e) { return e.id == id; }),
                 hooks_.end());
}

void Loop::Run(Stage stage) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].stage == stage) hooks_[i].hook();
}

void Loop::RunFrame(float unscaledDelta) {
    Time::BeginFrame(unscaledDelta);
    World& world = World::Get();
    world.SetInFrame(true);
    world.ApplyPendingSceneLoad();
    Run(Stage::Input);
    world.RunStarts();
    accumulator_ += std::min(Time::DeltaTime(), Time::kMaxCatchUp);
    // A small tolerance so that 0.02 s of float time still counts as one whole step.
    constexpr float kEpsilon = 1e-5f;
    // With 0.05 s stored and a 0.02 s step, two steps run and about 0.01 s carries over to the
    // next frame.
    while (accumulator_ + kEpsilon >= Time::kFixedDeltaTime) {
        accumulator_ -= Time::kFixedDeltaTime;
        Run(Stage::FixedStep);
    }
    // The tolerance can let the last step overdraw by up to 1e-5 s; that debt is dropped.
    if (accumulator_ < 0.f) accumulator_ = 0.f;
    Run(Stage::Events);
    world.RunUpdates();
    RoutineScheduler::Get().ResumeReady();
    Run(Stage::LateUpdate);
    world.FlushDestroyed();
    Run(Stage::Render);
    world.SetInFrame(false);
}

void Loop::Reset() {
    // nextId_ is left alone, so an id from before the reset cannot remove a newer hook.
    hooks_.clear();
    accumulator_ = 0.f;
    quit_ = false;
}

}  // namespace engine
