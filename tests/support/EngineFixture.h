#pragma once
// Every test that touches the engine runs inside its own engine context, built in SetUp and dropped
// whole in TearDown, over the game's run state as at start: nothing of one test reaches the next.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/EstadoPartida.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override { ResetEngine(); }
    void TearDown() override { context_.reset(); }

    // Drops the context and builds a fresh one, and puts the game's run state back as at start (a test
    // that plays two runs in a row).
    static void ResetEngine() {
        context_.reset();
        context_.emplace();
        Juego1::EstadoPartida::Actual().Reset();
    }
    // Runs n frames of 1/60 s (the headless frame time).
    static void Frames(int n, float dt = 1.f / 60.f) {
        for (int i = 0; i < n; ++i) engine::Loop::Get().RunFrame(dt);
    }

  private:
    static inline std::optional<engine::Engine> context_;
};

// The first object named `nombre` in the scene tree (under `o`), active or not; nullptr when none.
inline engine::GameObject* Buscar(engine::GameObject& o, const std::string& nombre) {
    if (o.Name() == nombre) return &o;
    for (engine::Transform* t : o.transform().Children())
        if (engine::GameObject* g = Buscar(t->Owner(), nombre)) return g;
    return nullptr;
}
inline engine::GameObject* Buscar(const std::string& nombre) {
    for (engine::GameObject* r : engine::World::Get().Roots())
        if (engine::GameObject* g = Buscar(*r, nombre)) return g;
    return nullptr;
}

}  // namespace testing_support
