// The world renderers together: a camera like the game's, spline-like ground as a mesh, sprites in
// draw order, a character flying with a trail and a trajectory line, a burst, falling leaves and a
// score label.

#include <cmath>

#include "Sandbox.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/render/TrailRenderer.h"

namespace {

using namespace engine;

// Shows a scene built around one launch curve. Flight turns a time into a point on it, and both
// the preview line and Flier use that function, so the drawn path and the flown path cannot
// disagree. Ground fills a mesh by hand, while SpriteAt makes every textured object, optionally as
// a child of another. Build sets everything up once, and Flier then recomputes its place from
// engine time at each update. Sorting orders, from -5 for the ground to 10 for the score label,
// settle what covers what.
const Vec2 kLaunch{-9.f, -2.f}, kVelocity{11.f, 9.f};
constexpr float kGravity = -9.81f;

// Start plus velocity times t plus half gravity times t squared. At t = 1 this gives x = -9 + 11 =
// 2 and y = -2 + 9 - 4.905 = 2.095.
Vec2 Flight(float t) {
    return kLaunch + kVelocity * t + Vec2{0, 0.5f * kGravity * t * t};
}

// Moves its object along the launch parabola, looping every 2.2 s.
class Flier : public Component {
  public:
    void Update() override {
        // The pose comes from the clock rather than from adding steps, so no error builds up. A
        // scaled time of 5 s wraps to 0.6 s.
        const float t = std::fmod(static_cast<float>(Time::ScaledTime()), 2.2f);
        const Vec2 p = Flight(t);
        transform().SetPosition({p.x, p.y, 0});
        transform().SetLocalRotationZ(-t * 200.f);
    }
};

// The position is local: with a parent it is an offset from that parent, without one it is a world
// position. The path also becomes the object's name.
GameObject& SpriteAt(const char* path, Vec3 position, int order = 0, GameObject* parent = nullptr) {
    GameObject& o = World::Get().CreateObject(path, parent);
    o.transform().SetLocalPosition(position);
    o.AddComponent<SpriteRenderer>(Sprite::Load(sandbox::Asset(path))).SetSortingOrder(order);
    return o;
}

void Ground() {
    // A rolling hill: a fill from the wavy top down to y = -14, lighter at the top.
    Mesh mesh;
    // 40 strips across 48 units, each 1.2 wide, need 41 columns of vertices, hence the inclusive
    // loop.
    const int n = 40;
    for (int i = 0; i <= n; ++i) {
        const float x = -24.f + 48.f * static_cast<float>(i) / n;
        // The two waves add up to at most 1.1, so the surface stays between -5.1 and -2.9.
        const float top = -4.f + 0.8f * std::sin(x * 0.35f) + 0.3f * std::sin(x * 1.1f);
        // Each column adds its top vertex and then its bottom one. The uv and colour lists must
        // grow in the same order, because one index addresses all three.
        mesh.vertices.push_back({x, top});
        mesh.vertices.push_back({x, -14.f});
        mesh.uv.push_back({x / 4.f, 0});
        mesh.uv.push_back({x / 4.f, 0});
        mesh.colors.push_back({0.45f, 0.78f, 0.3f, 1});
        mesh.colors.push_back({0.2f, 0.45f, 0.15f, 1});
        if (i > 0) {
            // The top of the previous column. For i = 1, a is 0 and the triangles are 0, 2, 3 and
            // 0, 3, 1, both wound the same way. The first column has no left neighbour and adds
            // none.
            const int a = 2 * (i - 1);
            mesh.indices.insert(mesh.indices.end(), {a, a + 2, a + 3, a, a + 3, a + 1});
        }
    }
    GameObject& o = World::Get().CreateObject("Ground");
    o.AddComponent<MeshRenderer>().SetMesh(mesh);
    o.GetComponent<MeshRenderer>()->SetSortingOrder(-5);
}

void Build() {
    GameObject& cam = World::Get().CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 1.5f, -10});
    Camera& camera = cam.AddComponent<Camera>();
    // Taken as the vertical angle, 100 degrees seen from 10 units away shows about 11.9 units
    // above and below y = 1.5. That hides the ground's lower edge at -14 and the leaves' start at
    // 14.
    camera.SetFieldOfView(100.f);
    camera.SetBackgroundColor({0.55f, 0.8f, 0.98f, 1});
    Ground();

    SpriteAt("sprites/honda/marco_atras.svg", {kLaunch.x, kLaunch.y - 1.2f, 0}, -1);
    SpriteAt("sprites/honda/marco_delante.svg", {kLaunch.x, kLaunch.y - 1.2f, 0}, 2);

    // A small structure: two posts, a plank and a roof of glass; stone at the foot.
    const float base = -3.4f;
    // Heights are measured from base. The offsets fit posts 2.4 tall, centred at 1.2, with a plank
    // 0.48 thick resting on them.
    SpriteAt("sprites/bloques/madera_tablon_largo.svg", {6.f, base + 2.4f + 0.24f, 0})
        .transform()
        .SetLocalRotationZ(0);
    GameObject& post1 = SpriteAt("sprites/bloques/madera_tablon_corto.svg", {4.4f, base + 1.2f, 0});
    post1.transform().SetLocalRotationZ(90);
    GameObject& post2 = SpriteAt("sprites/bloques/madera_tablon_corto.svg", {7.6f, base + 1.2f, 0});
    post2.transform().SetLocalRotationZ(90);
    SpriteAt("sprites/bloques/vidrio_cuadrado.svg", {6.f, base + 3.3f, 0});
    SpriteAt("sprites/bloques/piedra_cuadrado.svg", {9.4f, base + 0.6f, 0});
    GameObject& enemy = SpriteAt("sprites/enemigos/enemigo0_cuerpo.svg", {6.f, base + 0.6f, 0}, 1);
    // As children of the enemy, the eyes and the next sprite follow it, and their positions are
    // offsets from its centre.
    SpriteAt("sprites/enemigos/enemigo0_ojos_abiertos.svg", {0, 0.05f, 0}, 2, &enemy);
    SpriteAt("sprites/enemigos/ramo.svg", {0.45f, -0.25f, 0}, 3, &enemy);
    GameObject& label = World::Get().CreateObject("Points");
    label.transform().SetPosition({6.f, base + 5.0f, 0});
    TextLabel& points = label.AddComponent<TextLabel>("5200");
    points.SetSize(0.9f);
    points.SetColor({1, 0.95f, 0.4f, 1});
    points.SetSortingOrder(10);

    // The preview of the shot, and the character flying it with a trail.
    GameObject& preview = World::Get().CreateObject("Trajectory");
    LineRenderer& line = preview.AddComponent<LineRenderer>();
    line.SetPositionCount(30);
    for (int i = 0; i < 30; ++i) {
        // The last point is at 29 * 0.07 = 2.03 s, shortly before Flier wraps at 2.2 s.
        const Vec2 p = Flight(static_cast<float>(i) * 0.07f);
        line.SetPosition(i, {p.x, p.y, 0});
    }
    line.SetWidth(0.12f, 0.04f);
    line.SetColors({1, 1, 1, 0.9f}, {1, 1, 1, 0.1f});
    GameObject& flier = SpriteAt("sprites/personajes/0_cuerpo.svg", {kLaunch.x, kLaunch.y, 0}, 5);
    SpriteAt("sprites/personajes/0_ojos_vuelo.svg", {0, 0, 0}, 6, &flier);
    flier.AddComponent<Flier>();
    TrailRenderer& trail = flier.AddComponent<TrailRenderer>();
    trail.SetTime(0.6f);
    trail.SetWidth(0.8f, 0.f);
    trail.SetColorGradient(Gradient::Between({1, 1, 1, 0.8f}, {1, 1, 1, 0}));
    // One below the body's 5, so the trail stays behind the character.
    trail.SetSortingOrder(4);

    // Sparks from the structure, and leaves drifting down from above the view.
    GameObject& sparks = World::Get().CreateObject("Sparks");
    sparks.transform().SetPosition({6.f, base + 1.f, 0});
    ParticleSettings s;
    s.looping = true;
    s.duration = 1.5f;
    // With no steady rate, the sparks come only from the burst of 24 at the start of each 1.5 s
    // cycle. The longest lifetime, 1.2 s, ends before the next burst.
    s.rateOverTime = 0;
    s.bursts = {{0.f, 24}};
    s.shape = ParticleShape::Circle;
    s.radius = 0.3f;
    s.startSpeed = {3.f, 6.f};
    s.startLifetime = {0.6f, 1.2f};
    s.startSize = {0.3f, 0.6f};
    s.startColor = {1, 0.9f, 0.3f, 1};
    s.startColor2 = {1, 0.55f, 0.2f, 1};
    s.gravityModifier = 0.6f;
    s.sizeOverLifetime = true;
    s.colorOverLifetime = true;
    ParticleSystem& burst = sparks.AddComponent<ParticleSystem>(s);
    burst.SetSprite(Sprite::Load(sandbox::Asset("sprites/particulas/estrella_chispa.svg")));
    burst.SetSortingOrder(8);

    GameObject& weather = World::Get().CreateObject("Leaves");
    weather.transform().SetPosition({0, 14, 0});
    weather.transform().SetLocalRotationZ(180);  // emit downwards
    ParticleSettings w;
    w.shape = ParticleShape::Box;
    w.boxSize = {40.f, 1.f};
    w.rateOverTime = 8;
    w.startSpeed = {1.5f, 2.5f};
    // At 8 leaves a second, about 96 are alive at once, well under the cap of 200. Speed alone
    // carries a leaf 18 to 30 units in this time, from y = 14 to between -4 and -16.
    w.startLifetime = 12.f;
    w.startSize = {0.35f, 0.6f};
    w.startRotation = {0.f, 360.f};
    w.angularVelocity = {-90.f, 90.f};
    w.maxParticles = 200;
    ParticleSystem& leaves = weather.AddComponent<ParticleSystem>(w);
    leaves.SetSprite(Sprite::Load(sandbox::Asset("sprites/clima/hoja.svg")));
    leaves.SetSortingOrder(9);
}

}  // namespace

SANDBOX_DEMO("world", "sprites, mesh ground, trail, line, particles, label", Build);
