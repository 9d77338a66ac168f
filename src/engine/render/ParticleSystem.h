#pragma once
// A particle effect: bursts and a steady emission from a cone, circle or box, simulated in scaled time
// each frame (in world space by default, so particles stay behind when the emitter moves), drawn as
// camera-facing quads of one sprite (the texture sheet's first sprite; a soft dot when none is set).
//
// Storage for settings().maxParticles particles is made when the system is created and when Play()
// finds the maximum raised; emitting, simulating and drawing never allocate.
//
// Activity: with playOnAwake set (the default) the system plays from the beginning every time it
// becomes enabled on an active object; becoming disabled or inactive stops it and clears its
// particles. Each system has its own random sequence (seeded from its creation order), so effects never
// disturb the game's random source.

#include <cstdint>
#include <vector>

#include "engine/core/Gradient.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class Sprite;

struct MinMax {
    float min = 0, max = 0;
    constexpr MinMax() = default;
    constexpr MinMax(float v) : min(v), max(v) {}  // NOLINT: a constant reads naturally
    constexpr MinMax(float lo, float hi) : min(lo), max(hi) {}
};

enum class ParticleShape { Cone, Circle, Box };

struct ParticleBurst {
    float time = 0.f;  // seconds into each cycle
    int count = 10;
};

struct ParticleSettings {
    // Main.
    float duration = 5.f;  // one cycle; a looping system repeats it
    bool looping = true;
    bool playOnAwake = true;
    int maxParticles = 100;
    MinMax startLifetime{5.f};
    MinMax startSpeed{5.f};
    MinMax startSize{1.f};        // world units
    MinMax startRotation{0.f};    // degrees
    MinMax angularVelocity{0.f};  // degrees per second
    Color startColor{};
    Color startColor2{};          // each particle picks between startColor and this one
    float gravityModifier = 0.f;  // multiples of 9.81 downwards
    bool worldSpace = true;
    // Emission.
    float rateOverTime = 10.f;  // particles per second while emitting
    std::vector<ParticleBurst> bursts;
    // Shape: cone and box emit along the emitter's local +y; a circle emits outwards.
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25.f;  // cone half angle, degrees
    float radius = 1.f;  // cone base and circle radius
    Vec2 boxSize{1.f, 1.f};
    // Over lifetime (0 = birth, 1 = death): colour multiplied in, size multiplier from start to end.
    bool colorOverLifetime = false;
    Gradient colorGradient = Gradient::Between({1, 1, 1, 1}, {1, 1, 1, 0});
    bool sizeOverLifetime = false;
    float sizeStart = 1.f, sizeEnd = 0.f;
};

class ParticleSystem : public RendererComponent {
  public:
    ParticleSystem();
    explicit ParticleSystem(ParticleSettings settings);

    // Change freely; a larger maxParticles takes effect at the next Play().
    ParticleSettings& settings() { return settings_; }
    const ParticleSettings& settings() const { return settings_; }

    // The texture sheet's first sprite (not owned; the sprite cache owns it). nullptr: the soft dot.
    const Sprite* GetSprite() const { return sprite_; }
    void SetSprite(const Sprite* sprite) { sprite_ = sprite; }

    // Plays from the beginning of the cycle (the particles alive stay).
    void Play();
    // Stops emitting; with clear, the particles alive go too.
    void Stop(bool clear = false);
    void Clear() { count_ = 0; }
    bool IsPlaying() const { return playing_; }
    // Playing, or particles still alive.
    bool IsAlive() const { return playing_ || count_ > 0; }
    int ParticleCount() const { return count_; }
    // Emits n particles now (as many as there is room for).
    void Emit(int n);
    // Advances the simulation by dt seconds (Update calls it with the scaled frame time).
    void Simulate(float dt);

    int ExecutionOrder() const override { return 1000; }  // after the game's updates that move emitters
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(detail::DrawContext& ctx) override;

  private:
    struct Particle {
        Vec3 position;  // world, or local to the emitter
        Vec2 velocity;
        float age, lifetime, size, rotation, angularVelocity;
        Color color;
    };
    float Random01();
    float Sample(MinMax r) { return Lerp(r.min, r.max, Random01()); }
    void Reserve();
    void EmitOne();

    ParticleSettings settings_;
    const Sprite* sprite_ = nullptr;
    std::vector<Particle> particles_;
    int count_ = 0;
    bool playing_ = false;
    float time_ = 0.f;           // into the current cycle
    float emitCarry_ = 0.f;      // fraction of a particle owed by the rate
    bool cycleStarted_ = false;  // bursts at time 0 of the cycle are due
    std::uint64_t rng_;
};

}  // namespace engine
