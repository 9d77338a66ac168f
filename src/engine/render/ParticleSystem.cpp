/*
 * Emits, ages and draws the particles of one effect from a fixed pool in which the first count_
 * slots are the live ones. Play sizes the pool and rewinds the cycle; Update then hands the scaled
 * frame time to Simulate, which retires and moves the living before it emits what the cycle owes.
 * Emission appends at count_ and death moves the last live particle into the gap, so slot order is
 * not age order. Draw only reads that state and turns each visible particle into one quad.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/detail/Draw.h"
#include "engine/render/detail/Textures.h"

namespace engine {
namespace {

constexpr int kMaxParticlesCap = 10000;

std::uint64_t NextSeed() {
    static std::uint64_t counter = 0x9E3779B97F4A7C15ull;
    counter += 0x9E3779B97F4A7C15ull;
    return counter;
}

}  // namespace

ParticleSystem::ParticleSystem() : ParticleSystem(ParticleSettings{}) {}

ParticleSystem::ParticleSystem(ParticleSettings settings) : settings_(std::move(settings)), rng_(NextSeed()) {
    Reserve();
}

float ParticleSystem::Random01() {
    // splitmix64: tiny, and each system's sequence is its own.
    std::uint64_t z = (rng_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    // The top 24 bits over 2^24 fit a float exactly, so the result can be 0 but never rounds up to
    // 1.
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}

void ParticleSystem::Reserve() {
    const auto n = static_cast<std::size_t>(std::clamp(settings_.maxParticles, 0, kMaxParticlesCap));
    // Only grows: a lowered maximum keeps its storage, and the live particles stay in place.
    if (particles_.size() < n) particles_.resize(n);
}

void ParticleSystem::Play() {
    Reserve();
    playing_ = true;
    time_ = 0.f;
    emitCarry_ = 0.f;
    cycleStarted_ = true;
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) Clear();
}

void ParticleSystem::OnEnable() {
    RendererComponent::OnEnable();
    if (settings_.playOnAwake) {
        // Play keeps living particles, so a fresh start has to clear them first.
        Clear();
        Play();
    }
}

void ParticleSystem::OnDisable() {
    Stop(true);
    RendererComponent::OnDisable();
}

void ParticleSystem::Update() {
    // Particles only feed drawing and draw nothing from the game's random source: a headless run
    // without a capture to come never looks at them.
    if (Renderer::NothingWillBeDrawn()) return;
    Simulate(Time::DeltaTime());
}

void ParticleSystem::Emit(int n) {
    // A raised maximum waits for storage, while a lowered one counts at once. With 100 slots, a
    // maximum of 40 and 60 alive, room is -20 and the loop emits nothing.
    const int room = std::min(static_cast<int>(particles_.size()), settings_.maxParticles) - count_;
    for (int i = 0; i < std::min(n, room); ++i) EmitOne();
}

// Takes the next slot without checking for room; Emit has to do that first.
void ParticleSystem::EmitOne() {
    const ParticleSettings& s = settings_;
    Vec2 pos, dir{0, 1};
    switch (s.shape) {
        case ParticleShape::Cone: {
            const float x = (Random01() * 2.f - 1.f) * s.radius;
            // The direction follows the place on the base: radius 1, x = 0.5 and angle 25 turn it
            // by 12.5 degrees. A base with no width draws the spread at random instead, which also
            // avoids dividing by zero.
            const float spread = s.radius > 1e-6f ? x / s.radius : Random01() * 2.f - 1.f;
            pos = {x, 0};
            dir = Rotate({0, 1}, -spread * s.angle);
            break;
        }
        case ParticleShape::Circle: {
            const float a = Random01() * 360.f;
            dir = Rotate({1, 0}, a);
            // The square root spreads particles evenly over the area: a draw of 0.25 gives half
            // the radius, the circle that holds a quarter of the area.
            pos = dir * (s.radius * std::sqrt(Random01()));
            break;
        }
        case ParticleShape::Box:
            pos = {(Random01() - 0.5f) * s.boxSize.x, (Random01() - 0.5f) * s.boxSize.y};
            break;
    }
    Particle& p = particles_[static_cast<std::size_t>(count_++)];
    const float speed = Sample(s.startSpeed);
    // World-space particles take the emitter's pose once, here; local ones are placed by Draw with
    // the pose of the moment.
    if (s.worldSpace) {
        p.position = transform().TransformPoint(Vec3{pos.x, pos.y, 0.f});
        p.velocity = transform().TransformDirection(dir) * speed;
    } else {
        p.position = {pos.x, pos.y, 0.f};
        p.velocity = dir * speed;
    }
    p.age = 0.f;
    // The floor keeps Draw's age / lifetime from dividing by zero.
    p.lifetime = std::max(1e-3f, Sample(s.startLifetime));
    p.size = Sample(s.startSize);
    p.rotation = Sample(s.startRotation);
    p.angularVelocity = Sample(s.angularVelocity);
    p.color = Lerp(s.startColor, s.startColor2, Random01());
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.f)) return;
    const float gravity = -9.81f * settings_.gravityModifier;
    for (int i = 0; i < count_; ++i) {
        Particle& p = particles_[static_cast<std::size_t>(i)];
        p.age += dt;
        if (p.age >= p.lifetime) {
            p = particles_[static_cast<std::size_t>(--count_)];
            // The particle moved into this slot has not been aged in this step, so the slot is
            // visited again.
            --i;
            continue;
        }
        p.velocity.y += gravity * dt;
        p.position += Vec3{p.velocity.x * dt, p.velocity.y * dt, 0.f};
        p.rotation += p.angularVelocity * dt;
    }
    // Once stopped, the living still age and move above; only emission ends.
    if (!playing_) return;
    // A zero duration would let the loop below pass without using up any time.
    const float duration = std::max(settings_.duration, 1e-3f);
    float remaining = dt;
    // A long step may cross several cycle ends; each cycle fires its own bursts.
    for (int guard = 0; playing_ && remaining > 0.f && guard < 64; ++guard) {
        const float prev = time_;
        // With duration 5, time 4.9 and a step of 0.3, the first pass covers 4.9 to 5 and the
        // second 0 to 0.2 of the next cycle.
        const float now = std::min(prev + remaining, duration);
        remaining -= now - prev;
        for (const ParticleBurst& b : settings_.bursts)
            if ((b.time > prev || (cycleStarted_ && b.time >= prev)) && b.time <= now) Emit(b.count);
        cycleStarted_ = false;
        emitCarry_ += settings_.rateOverTime * (now - prev);
        // The tolerance keeps frame-time rounding from losing the particle owed at a whole second.
        const int n = static_cast<int>(emitCarry_ + 1e-3f);
        if (n > 0) {
            // The tolerance can leave the carry slightly below zero, which the next steps pay
            // back, so the average rate holds.
            emitCarry_ -= static_cast<float>(n);
            Emit(n);
        }
        time_ = now;
        if (now >= duration) {
            if (settings_.looping) {
                time_ = 0.f;
                cycleStarted_ = true;
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::Draw(detail::DrawContext& ctx) {
    if (count_ == 0) return;
    const ParticleSettings& s = settings_;
    const Color tint = MaterialTint();
    const Transform::Affine m = transform().WorldMatrix();
    const float emitterZ = transform().Position().z;
    const float localScale = s.worldSpace ? 1.f : std::hypot(m.a, m.b);
    float aspect = 1.f;
    SDL_Texture* tex = nullptr;
    if (sprite_) {
        aspect = static_cast<float>(sprite_->PixelWidth()) /
                 static_cast<float>(std::max(1, sprite_->PixelHeight()));
        // All particles share one texture, so the largest decides the raster asked for.
        float biggest = 0.f;
        for (int i = 0; i < count_; ++i)
            biggest = std::max(biggest, particles_[static_cast<std::size_t>(i)].size);
        const float need = biggest * localScale * ctx.projector.PixelsPerUnitAt(emitterZ) /
                           static_cast<float>(std::max(1, sprite_->PixelWidth()));
        tex = detail::SpriteTexture(*sprite_, need);
    } else {
        tex = detail::DotTexture();
    }
    if (!tex) return;
    const SDL_BlendMode blend = detail::ToSdl(GetMaterial() ? GetMaterial()->Blend() : BlendMode::Alpha);
    // Same order as the corners below: bottom left, bottom right, top right, top left, with v = 1
    // at the bottom.
    static constexpr SDL_FPoint uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < count_; ++i) {
        const Particle& p = particles_[static_cast<std::size_t>(i)];
        // Stays below 1, since Simulate removes a particle once its age reaches its lifetime.
        const float t = p.age / p.lifetime;
        Color c = detail::Mul(p.color, tint);
        if (s.colorOverLifetime) c = detail::Mul(c, s.colorGradient.Evaluate(t));
        if (c.a <= 0.f) continue;
        float size = p.size * localScale;
        if (s.sizeOverLifetime) size *= Lerp(s.sizeStart, s.sizeEnd, t);
        if (size <= 0.f) continue;
        Vec3 centre = p.position;
        if (!s.worldSpace) {
            const Vec2 w = m.Apply(p.position.xy());
            centre = {w.x, w.y, emitterZ + p.position.z};
        }
        // Size is the quad's height and the aspect widens it: size 2 with a 200 by 100 sprite
        // gives 4 by 2 units. Only the particle's own rotation turns the quad, not the emitter's.
        const Vec2 hx = Rotate({0.5f * size * aspect, 0.f}, p.rotation),
                   hy = Rotate({0.f, 0.5f * size}, p.rotation);
        const Vec2 o = centre.xy();
        const Vec3 corners[4] = {{o.x - hx.x - hy.x, o.y - hx.y - hy.y, centre.z},
                                 {o.x + hx.x - hy.x, o.y + hx.y - hy.y, centre.z},
                                 {o.x + hx.x + hy.x, o.y + hx.y + hy.y, centre.z},
                                 {o.x - hx.x + hy.x, o.y - hx.y + hy.y, centre.z}};
        ctx.Quad(tex, blend, corners, uv, detail::ToSdl(c));
    }
}

}  // namespace engine
