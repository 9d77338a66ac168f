#pragma once
// Shared set-up for the physics tests: a clean world, loop and clock, and a few object builders.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Collision.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/ObjectRef.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace physics_test {

using namespace engine;

// Records what its object is told.
struct Recorder : Component {
    std::vector<Collision> collisions;
    std::vector<std::string> triggerTags;  // the tag of the other object, per trigger entry
    void OnCollisionStart(const Collision& c) override { collisions.push_back(c); }
    void OnTriggerEnter(Collider& other) override { triggerTags.push_back(other.gameObject().Tag()); }
};

class PhysicsTest : public testing_support::EngineFixture {
  public:
    void SetUp() override {
        EngineFixture::SetUp();
        Physics::Install();
    }

    static void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Physics::Simulate(Time::kFixedDeltaTime);
    }
    // Whole frames of 0.02 s: one physics step each in Automatic mode.
    static void Frames(int frames) {
        for (int i = 0; i < frames; ++i) Loop::Get().RunFrame(Time::kFixedDeltaTime);
    }

    // A wide static box whose top face is at y = top.
    static GameObject& Ground(float top = 0.f, int layer = 0) {
        GameObject& g = World::Get().CreateObject("ground");
        g.SetLayer(layer);
        g.SetTag("Ground");
        g.transform().SetPosition({0.f, top - 1.f});
        g.AddComponent<BoxCollider>().SetSize({40.f, 2.f});
        return g;
    }
    static GameObject& Ball(Vec2 at, float radius = 0.25f, BodyType type = BodyType::Dynamic) {
        GameObject& b = World::Get().CreateObject("ball");
        b.transform().SetPosition(at);
        b.AddComponent<Rigidbody>().SetBodyType(type);
        b.AddComponent<CircleCollider>().SetRadius(radius);
        return b;
    }
    static Rigidbody& Body(GameObject& o) { return *o.GetComponent<Rigidbody>(); }
    static Vec2 Pos(GameObject& o) { return o.transform().Position().xy(); }
};

}  // namespace physics_test
