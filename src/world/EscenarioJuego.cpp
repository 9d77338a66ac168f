/*
 * Assembles the scenery as objects under one root and hands the pieces to the component that runs
 * them. CrearEscenario makes the background, the grass strips, the weather emitters and, on
 * request, the menu ground, noting a pointer to each in the Escenario it returns. The Ambiente
 * comes last, on an inactive host, because it takes those pointers and must have them before it is
 * activated. The material and its animated set come from the caller's RecursosEscenario and are
 * only pointed to.
 */
#include "world/EscenarioJuego.h"

#include "core/TipoDeJuego.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SplineShape.h"
#include "engine/render/SwaySpriteRenderer.h"
#include "world/Ambiente.h"
#include "world/PerfilesSpline.h"
#include "world/PrecalentarParticulas.h"
#include "world/SeguirCamara.h"
#include "world/juego2/Ambiente.h"

namespace Juego1 {
namespace {

// The material set and the grass strips both find the properties by these names, so a renamed one
// has to change for both, which sharing the constants ensures.
constexpr const char* kPropiedadTiempo = "_Tiempo";
constexpr const char* kPropiedadAltura = "_AlturaOffset";

// The emitters hang just above the widest view the game camera gets (field of view 118 at 20:9).
constexpr float kAnchoClima = 80.f;
constexpr float kZClima = -2.f;

// Opaque for most of the life, fading out over the last quarter.
engine::Gradient FundidoFinal() {
    return {{{0.f, {1, 1, 1, 1}}, {0.75f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}}};
}

engine::ParticleSettings Hojas() {
    engine::ParticleSettings s;
    // At 5 leaves a second living at most 12 seconds, about 60 exist at once, well under this cap.
    s.maxParticles = 120;
    s.rateOverTime = 5;
    s.startLifetime = {9, 12};  // with the fade, most are gone by the time they reach the ground
    s.startSpeed = {1.2f, 2.2f};
    s.startSize = {0.25f, 0.45f};  // the map's own size replaces this
    s.startRotation = {0, 360};
    s.angularVelocity = {-140, 140};
    s.startColor = {1, 1, 1, 1};
    s.startColor2 = {1, 0.85f, 0.7f, 1};
    s.shape = engine::ParticleShape::Cone;
    // The radius reaches to both sides, so half the width, 40, gives an emitter 80 wide like the
    // rain's box.
    s.radius = kAnchoClima / 2;
    s.angle = 25;
    s.colorOverLifetime = true;
    s.colorGradient = FundidoFinal();
    return s;
}

engine::ParticleSettings Lluvia() {
    engine::ParticleSettings s;
    // 180 drops a second living up to 1.25 seconds make about 225 at once; raising the rate or the
    // lifetime must keep the product below this cap.
    s.maxParticles = 500;
    s.rateOverTime = 180;
    s.startLifetime = {1.0f, 1.25f};
    s.startSpeed = {16, 20};
    s.startSize = {0.35f, 0.5f};
    s.startColor = {0.85f, 0.92f, 1, 0.75f};
    s.startColor2 = {0.7f, 0.82f, 1, 0.55f};
    s.shape = engine::ParticleShape::Box;
    s.boxSize = {kAnchoClima, 1};
    return s;
}

engine::ParticleSettings Nieve() {
    engine::ParticleSettings s;
    // This cap is the tightest of the three: 20 flakes a second living up to 13 seconds already
    // make 260.
    s.maxParticles = 300;
    s.rateOverTime = 20;
    s.startLifetime = {10, 13};
    s.startSpeed = {1.0f, 1.8f};
    s.startSize = {0.18f, 0.42f};
    s.startRotation = {0, 360};
    s.angularVelocity = {-40, 40};
    s.startColor = {1, 1, 1, 0.95f};
    s.startColor2 = {0.9f, 0.95f, 1, 0.8f};
    s.shape = engine::ParticleShape::Cone;
    s.radius = kAnchoClima / 2;
    s.angle = 15;
    s.colorOverLifetime = true;
    s.colorGradient = FundidoFinal();
    return s;
}

engine::ParticleSystem* CrearClima(engine::GameObject& raiz, const char* nombre,
                                   engine::ParticleSettings ajustes, const engine::Sprite* sprite,
                                   const ConfigEscenario& config) {
    engine::GameObject& o = engine::World::Get().CreateObject(nombre, &raiz);
    o.SetActive(false);  // the Ambiente switches on the map's weather, which then plays ahead
    o.transform().SetPosition({0, 16, kZClima});
    o.transform().SetLocalRotationZ(180);  // emitters shoot along their +y: point it down
    auto& ps = o.AddComponent<engine::ParticleSystem>(std::move(ajustes));
    ps.SetSprite(sprite);
    ps.SetSortingOrder(kOrdenClima);
    auto& pre = o.AddComponent<PrecalentarParticulas>();
    pre._particulas = &ps;
    auto& seguir = o.AddComponent<SeguirCamara>();
    seguir._camara = config.camara;
    seguir.anclaVista = {0, 1.1f};
    // Run once by hand while the object is inactive, so that with a camera the emitter has its
    // place over the view before it is first switched on.
    seguir.Seguir();
    return &ps;
}

}  // namespace

RecursosEscenario::RecursosEscenario() {
    shadersSo.name = "ShadersEscenario";
    for (const char* nombre : {kPropiedadTiempo, kPropiedadAltura}) {
        ShadersMaterials::Shaders s;
        // The entry points at this object's own material member, so a copy of the class would
        // still animate the first one's material; the class cannot be copied.
        s._material = &material;
        s._nombreVariable = nombre;
        s._initializeZero = true;
        shadersSo._shaders.push_back(std::move(s));
    }
}

Escenario CrearEscenario(const ConfigEscenario& config) {
    engine::World& world = engine::World::Get();
    Escenario e;
    engine::GameObject& raiz = world.CreateObject("Escenario", config.parent);
    e.raiz = &raiz;
    engine::Material* material = config.recursos ? &config.recursos->material : nullptr;

    engine::GameObject& fondo = world.CreateObject("Fondo", &raiz);
    fondo.transform().SetPosition({0, 0, 20});
    auto& fondoRenderer = fondo.AddComponent<engine::SpriteRenderer>();
    fondoRenderer.SetSortingOrder(kOrdenFondo);
    e.fondo = &fondoRenderer;
    auto& seguirFondo = fondo.AddComponent<SeguirCamara>();
    seguirFondo._camara = config.camara;
    seguirFondo.paralaje = 0.06f;
    seguirFondo._cubrir = &fondoRenderer;
    seguirFondo.pieVista = config.pieFondo;
    seguirFondo.corteAlPie = config.corteAlPie;

    // The ids are looked up once, ahead of the loop, and shared by all strips.
    const int propTiempo = engine::Material::PropertyToId(kPropiedadTiempo);
    const int propAltura = engine::Material::PropertyToId(kPropiedadAltura);
    // The strips get neither a position nor a picture here; they reach the Ambiente as
    // _grassSprite.
    for (int k = 0; k < config.tirasCesped; ++k) {
        engine::GameObject& tira = world.CreateObject("Cesped", &raiz);
        auto& r = tira.AddComponent<engine::SwaySpriteRenderer>();
        r.SetSortingOrder(kOrdenCesped);
        r.SetMaterial(material);
        r.sway().timeProperty = propTiempo;
        r.sway().heightProperty = propAltura;
        e.cesped.push_back(&r);
    }

    // The list goes to the Ambiente as it stands, so the order of these calls decides the index of
    // each effect: leaves 0, rain 1, snow 2.
    e.clima.push_back(CrearClima(raiz, "Hojas", Hojas(), nullptr, config));
    e.clima.push_back(
        CrearClima(raiz, "Lluvia", Lluvia(), CargarSprite(config.assets, "sprites/clima/gota.svg"), config));
    e.clima.push_back(
        CrearClima(raiz, "Nieve", Nieve(), CargarSprite(config.assets, "sprites/clima/copo.svg"), config));

    if (config.sueloMenu) {
        engine::GameObject& suelo = world.CreateObject("SueloMenu", &raiz);
        auto& shape = suelo.AddComponent<engine::SplineShape>();
        shape.SetSortingOrder(kOrdenSuelo);
        // A low rolling hill across the bottom of the menu's view.
        const engine::Vec2 puntos[] = {{-40, -30}, {40, -30}, {40, -9}, {14, -7.5f}, {-12, -9.5f}, {-40, -8}};
        engine::Spline& sp = shape.spline();
        // The points run counter-clockwise from the bottom left corner, and the count of 6 has to
        // match the array above.
        for (int i = 0; i < 6; ++i) sp.InsertPointAt(i, puntos[i]);
        // Points 3 and 4 are the inner ones of the top edge, which runs from right to left. Their
        // right tangents therefore point towards -x: the one at (14, -7.5) reaches 8 units towards
        // (-12, -9.5).
        for (int i : {3, 4}) {
            sp.SetTangentMode(i, engine::TangentMode::Continuous);
            sp.SetRightTangent(i, {-8, 0});
        }
        e.suelo = &shape;
    }

    // Wired before it wakes: its creation step shows the current map.
    engine::GameObject& host = world.CreateObject("Ambiente", &raiz);
    host.SetActive(false);
    // Each game's scenes carry that game's own environment component.
    Ambiente& ambiente = TipoDeJuego::TipoDeJuegoIndex() == 1 ? host.AddComponent<Juego2::Ambiente>()
                                                              : host.AddComponent<Ambiente>();
    // Either game's component is held through the same base reference, so this wiring serves both.
    ambiente._fondo = e.fondo;
    ambiente._grassSprite.assign(e.cesped.begin(), e.cesped.end());
    ambiente._levelManagerSO = config.levelManagerSO;
    ambiente._particleSystems = e.clima;
    ambiente._shadersSo = config.recursos ? &config.recursos->shadersSo : nullptr;
    // Null unless config.sueloMenu was set.
    ambiente._terrainShapeController = e.suelo;
    ambiente._assets = config.assets;
    ambiente._variarPorNivel = config.variarPorNivel;
    e.ambiente = &ambiente;
    // Any further reference the Ambiente needs has to be set above this line, since activation
    // lets its creation step run.
    host.SetActive(true);
    return e;
}

}  // namespace Juego1
