#pragma once
// The 2D physics world: gravity, stepping mode, the layer collision matrix and point queries.
// Bodies, colliders, joints, paths and effectors are components (Rigidbody.h, Collider.h, Joint.h,
// FrictionJoint.h, HingeJoint.h, KinematicPath.h, PointEffector.h); this is the one world they all live in.
//
// Stepping. In Automatic mode the world steps once per fixed step (Time::kFixedDeltaTime) from the
// loop's FixedStep stage, with 8 velocity and 3 position iterations; in Script mode nothing steps
// unless the game calls Simulate. Every step:
//   1. bodies follow their objects' Transforms where game code moved them (teleports), colliders
//      follow layer and scale changes;
//   2. point effectors push what overlaps them, and kinematic paths set their bodies' velocities;
//   3. the world steps;
//   4. each moving body writes its position and z rotation back to its object's Transform (world
//      space: the object may have a parent);
//   5. overlaps of kinematic triggers with static and kinematic colliders are found (the solver only
//      pairs bodies where one is dynamic);
//   6. collision-start and trigger-entry callbacks are delivered to the components of both objects.
// Game code runs only in 6, never inside the solver, and may change bodies, colliders and activation
// there; an event whose receiver or other collider was destroyed in the meantime, or whose receiving
// object is no longer active, is dropped.
//
// Pairing rules: a collision starts once per pair of colliders when they begin to touch; it starts
// again only after they stopped touching. Trigger entry follows the same rule for a pair where at least
// one collider is a trigger and at least one has a (dynamic or kinematic) body. Only pairs whose layers
// collide in the matrix take part. Dynamic bodies collide with everything; kinematic and body-less
// colliders do not collide with each other (but do raise trigger entries).

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;

enum class SimulationMode { Automatic, Script };

class Physics {
  public:
    static constexpr int kLayerCount = 32;
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;
    static constexpr Vec2 kDefaultGravity{0.f, -9.81f};

    // Adds the FixedStep hook to the loop (again after Loop::Reset; calling twice keeps one hook).
    static void Install();
    // Defaults again: gravity, Automatic mode, every layer pair colliding, no pending events. Bodies and
    // colliders belong to their objects: clear the World first (tests). Once the World is cleared (no
    // body is left), the Box2D world is also built anew, so a run that follows steps exactly as the
    // first run of a process does (its broad phase hands out proxies in the same order).
    static void Reset();

    // What still moves: enabled dynamic bodies that are awake, kinematic ones that are awake and have a
    // collider in the world (but not one on a path that sweeps past no dynamic body: it can push
    // nothing), and point effectors that push. The world is at rest when both are 0 (nothing changes
    // until something wakes a body).
    static int AwakeBodies();
    static int ActiveEffectors();

    static Vec2 Gravity();
    static void SetGravity(Vec2 gravity);

    static SimulationMode Mode();
    static void SetSimulationMode(SimulationMode mode);

    // Steps the world by dt seconds now, whatever the mode, with the callbacks that step raises.
    // Ignored when dt <= 0 and when called from inside a physics callback.
    static void Simulate(float dt);

    // Layers are 0..31; out-of-range layers are ignored. The matrix is symmetric.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    // Colliders (triggers included) whose shape contains the world point and whose object's layer is in
    // the mask, the topmost first: smallest world z first (nearest a camera looking along +z), later
    // created first among equal z. Returns how many were found; `results` is cleared first.
    static int OverlapPointAll(Vec2 point, std::vector<Collider*>& results,
                               std::uint32_t layerMask = kAllLayers);
    // The topmost of those, or nullptr.
    static Collider* OverlapPoint(Vec2 point, std::uint32_t layerMask = kAllLayers);
};

}  // namespace engine
