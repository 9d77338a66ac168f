#include "engine/context/Engine.h"

#include <cstdlib>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/RewardedAds.h"
#include "engine/tween/Tweens.h"

namespace engine {

Engine::Engine() {
    if (current_) std::abort();  // two contexts would share the modules' storage
    current_ = this;
    BringUp();
}

Engine::~Engine() {
    TearDown();
    current_ = nullptr;
}

void Engine::BringUp() {
    Time::Reset();
    Loop::Get().Reset();
    World::Get().Clear();
    Tweens::Clear();
    Physics::Reset();
    Input::Reset();
}

void Engine::TearDown() {
    World::Get().Clear();  // also ends every routine
    Tweens::Clear();
    Physics::Reset();
    Input::Reset();
    (void)AudioSystem::Get().Close();  // the owner reads the capture's outcome before, when it cares
    RewardedAds::Get().Reset();
    Loop::Get().Reset();
    Time::Reset();
}

}  // namespace engine
