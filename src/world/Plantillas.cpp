#include "world/Plantillas.h"

#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "world/Bloques.h"
#include "world/Enemy.h"

namespace Juego1 {

namespace {

using engine::GameObject;
using engine::ParticleSettings;

GameObject& Hijo(GameObject& padre, const char* nombre) {
    return engine::World::Get().CreateObject(nombre, &padre);
}

template <class R>
R& Renderer(GameObject& o, const RecursosPlantillas& r, int orden) {
    R& renderer = o.AddComponent<R>();
    renderer.SetSortingOrder(orden);
    renderer.SetMaterial(r.materialTransicion);
    return renderer;
}

// A one-shot burst: `cantidad` particles at once, thrown out in a circle, falling and fading.
ParticleSettings Rafaga(int cantidad, engine::MinMax velocidad, engine::MinMax tamano, float gravedad) {
    ParticleSettings s;
    s.duration = 1.f;
    s.looping = false;
    s.maxParticles = cantidad;
    s.rateOverTime = 0.f;
    s.bursts = {{0.f, cantidad}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.3f;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = velocidad;
    s.startSize = tamano;
    s.startRotation = {0.f, 360.f};
    s.angularVelocity = {-360.f, 360.f};
    s.gravityModifier = gravedad;
    s.colorOverLifetime = true;
    s.colorGradient = engine::Gradient{{{0.f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}}};
    s.sizeOverLifetime = true;
    s.sizeStart = 1.f;
    s.sizeEnd = 0.4f;
    return s;
}

}  // namespace

engine::Template PlantillaBloque(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Bloque", parent);
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenBloques);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        auto& poly = o.AddComponent<engine::PolygonCollider>();
        auto& circle = o.AddComponent<engine::CircleCollider>();
        auto& box = o.AddComponent<engine::BoxCollider>();
        poly.SetEnabled(false);
        circle.SetEnabled(false);
        box.SetEnabled(false);
        auto& junta = o.AddComponent<engine::FrictionJoint>();
        junta.SetEnabled(false);

        GameObject& escombros = Hijo(o, "Escombros");
        auto& particula = Renderer<engine::ParticleSystem>(escombros, recursos, kOrdenEfectos);
        particula.settings() = Rafaga(6, {1.5f, 4.f}, {0.25f, 0.45f}, 1.f);
        GameObject& astillas = Hijo(escombros, "Astillas");
        auto& chips = Renderer<engine::ParticleSystem>(astillas, recursos, kOrdenEfectos);
        chips.settings() = Rafaga(10, {2.f, 5.f}, {0.15f, 0.3f}, 1.2f);
        escombros.SetActive(false);

        Bloques& b = o.AddComponent<Bloques>();
        b._spriteRenderer = &renderer;
        b._polygonCollider = &poly;
        b._circleCollider = &circle;
        b._boxCollider = &box;
        b._particula = &particula;
        b._particulaEscombro = &chips;
        b.frictionJoint2D = &junta;
        b.rb = &rb;
        b.objectPoolingSo = recursos.objectPoolingSo;
        b.scoreSO = recursos.scoreSO;
        b._transform = &o.transform();
        return o;
    };
}

engine::Template PlantillaEnemigo(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Enemigo", parent);
        auto& cuerpo = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenEnemigos);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        auto& circle = o.AddComponent<engine::CircleCollider>();
        auto& poly = o.AddComponent<engine::PolygonCollider>();
        poly.SetEnabled(false);

        auto& ojos = Renderer<engine::SpriteRenderer>(Hijo(o, "Ojos"), recursos, kOrdenEnemigos + 1);
        auto& ramo = Renderer<engine::SpriteRenderer>(Hijo(o, "Ramo"), recursos, kOrdenEnemigos + 2);

        GameObject& explosion = Hijo(o, "Explosion");
        auto& particula = Renderer<engine::ParticleSystem>(explosion, recursos, kOrdenEfectos);
        particula.settings() = Rafaga(14, {1.f, 3.5f}, {0.35f, 0.7f}, -0.1f);
        particula.SetSprite(recursos.spriteHumo);

        GameObject& puntos = Hijo(o, "Puntos");
        auto& etiqueta = Renderer<engine::TextLabel>(puntos, recursos, kOrdenPuntos);
        etiqueta.SetSize(kTamanoPuntos);
        // A drop shadow keeps the white figures readable over sky, clouds and bursts.
        GameObject& sombra = Hijo(puntos, "Sombra");
        sombra.transform().SetLocalPosition({0.06f, -0.06f, 0});
        auto& sombraEtiqueta = Renderer<engine::TextLabel>(sombra, recursos, kOrdenPuntos - 1);
        sombraEtiqueta.SetSize(kTamanoPuntos);
        puntos.SetActive(false);

        Enemy& e = o.AddComponent<Enemy>();
        e._rb = &rb;
        e._spriteRenderer = &cuerpo;
        e._spriteRendererOjos = &ojos;
        e._spriteRenderRamo = &ramo;
        e._circleCollider2D = &circle;
        e._polygonCollider2D = &poly;
        e._particula = &particula;
        e._etiquetaPuntos = &etiqueta;
        e._sombraPuntos = &sombraEtiqueta;
        e._scoreSO = recursos.scoreSO;
        e._transform = &o.transform();
        return o;
    };
}

engine::Template PlantillaSalpicadura(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Salpicadura", parent);
        auto& particula = Renderer<engine::ParticleSystem>(o, recursos, kOrdenEfectos);
        ParticleSettings s = Rafaga(16, {3.f, 6.f}, {0.2f, 0.4f}, 1.5f);
        s.shape = engine::ParticleShape::Cone;
        s.angle = 30.f;
        s.radius = 0.4f;
        s.startColor = {0.75f, 0.9f, 1.f, 0.9f};
        s.startColor2 = {0.55f, 0.8f, 1.f, 0.9f};
        particula.settings() = s;
        particula.SetSprite(recursos.spriteSalpicadura);
        return o;
    };
}

}  // namespace Juego1
