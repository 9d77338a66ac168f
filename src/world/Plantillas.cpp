/*
 * Builds the level's objects out of engine components. Each public function returns a lambda that
 * creates a root object under the given parent, adds its components and child objects, and, where
 * the object has a class of its own, stores pointers to those parts in that component. Renderers
 * and particle systems go through the Renderer helper, which gives them their drawing order and
 * the shared material, and bursts start from the settings made by Rafaga. The lambdas hold their
 * own copy of the resource struct, but only its pointers are copied, not what they point at.
 * Whatever depends on a type or a level record is filled in after the build.
 */
#include "world/Plantillas.h"

#include "core/TagManager.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/KinematicPath.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "world/Agua.h"
#include "world/Bloques.h"
#include "world/Enemy.h"
#include "world/Globos.h"
#include "world/GrassInteractive.h"
#include "world/ObjectosExtras.h"
#include "world/TanqueExplosivo.h"

namespace Juego1 {

namespace {

using engine::GameObject;
using engine::ParticleSettings;

GameObject& Hijo(GameObject& padre, const char* nombre) {
    return engine::World::Get().CreateObject(nombre, &padre);
}

// R may be a sprite, a text label or a particle system. Drawn parts of a template should be added
// through here: one added directly would lack the transition material and stay visible while the
// rest of the level fades.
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
    // The whole burst leaves at time 0. With a rate of 0 nothing follows it, and maxParticles
    // equals the burst's count, so the cap cuts none of it.
    s.bursts = {{0.f, cantidad}};
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.3f;
    s.startLifetime = {0.6f, 1.1f};
    s.startSpeed = velocidad;
    s.startSize = tamano;
    s.startRotation = {0.f, 360.f};
    s.angularVelocity = {-360.f, 360.f};
    // A negative value makes the particles drift upwards instead of falling, as the enemy's smoke
    // (-0.1) and the candy's sparkles (-0.2) do.
    s.gravityModifier = gravedad;
    s.colorOverLifetime = true;
    // Opaque for the first 70% of a particle's life, then fading out: one that lives 1 second
    // starts to fade at 0.7 seconds.
    s.colorGradient = engine::Gradient{{{0.f, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 1}}, {1.f, {1, 1, 1, 0}}}};
    s.sizeOverLifetime = true;
    s.sizeStart = 1.f;
    // A fraction of the particle's own starting size: one born at 0.45 ends at 0.18.
    s.sizeEnd = 0.4f;
    return s;
}

// A burst's particle system on `o`, drawn with the effects; untextured without `sprite`.
engine::ParticleSystem& Particulas(GameObject& o, const RecursosPlantillas& r, const ParticleSettings& s,
                                   const engine::Sprite* sprite = nullptr) {
    auto& particulas = Renderer<engine::ParticleSystem>(o, r, kOrdenEfectos);
    // Replaces the complete settings, so a caller that wants something other than Rafaga's values
    // changes its copy before passing it in, as the splash and the candy do.
    particulas.settings() = s;
    particulas.SetSprite(sprite);
    return particulas;
}

}  // namespace

// The resources are captured by value because the lambda runs later, once for each instance, when
// the caller's struct may no longer exist.
engine::Template PlantillaBloque(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Bloque", parent);
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenBloques);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        auto& poly = o.AddComponent<engine::PolygonCollider>();
        auto& circle = o.AddComponent<engine::CircleCollider>();
        auto& box = o.AddComponent<engine::BoxCollider>();
        // All three shapes start disabled, so a block has no active collider until its type is
        // applied.
        poly.SetEnabled(false);
        circle.SetEnabled(false);
        box.SetEnabled(false);
        auto& junta = o.AddComponent<engine::FrictionJoint>();
        // PoolBloquesSO::ConfigurarJunta decides for each placed block whether this joint is on
        // and how strongly it holds.
        junta.SetEnabled(false);

        // Two emitters make up the debris: 6 larger pieces here and 10 smaller, faster chips on a
        // child. Nesting the chips lets one switch on this object cover both.
        GameObject& escombros = Hijo(o, "Escombros");
        auto& particula = Particulas(escombros, recursos, Rafaga(6, {1.5f, 4.f}, {0.25f, 0.45f}, 1.f));
        auto& chips =
            Particulas(Hijo(escombros, "Astillas"), recursos, Rafaga(10, {2.f, 5.f}, {0.15f, 0.3f}, 1.2f));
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
        // After the block's own component, so the order its callbacks run in stays as it was.
        b._bisagra = &o.AddComponent<engine::HingeJoint>();
        // Stays off unless the level record asks for a hinge; PoolBloquesSO::ConfigurarBisagra
        // then sets body, anchor and limits before enabling it.
        b._bisagra->SetEnabled(false);
        b._camino = &o.AddComponent<engine::KinematicPath>();
        b._camino->SetEnabled(false);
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
        // The circle is left enabled, so it is the starting shape and the polygon the alternative.
        poly.SetEnabled(false);

        // Body, eyes and accessory take orders 20, 21 and 22, all above blocks at 10 and below
        // water at 30.
        auto& ojos = Renderer<engine::SpriteRenderer>(Hijo(o, "Ojos"), recursos, kOrdenEnemigos + 1);
        auto& ramo = Renderer<engine::SpriteRenderer>(Hijo(o, "Ramo"), recursos, kOrdenEnemigos + 2);

        auto& particula = Particulas(Hijo(o, "Explosion"), recursos,
                                     Rafaga(14, {1.f, 3.5f}, {0.35f, 0.7f}, -0.1f), recursos.spriteHumo);

        GameObject& puntos = Hijo(o, "Puntos");
        auto& etiqueta = Renderer<engine::TextLabel>(puntos, recursos, kOrdenPuntos);
        etiqueta.SetSize(kTamanoPuntos);
        // A drop shadow keeps the white figures readable over sky, clouds and bursts.
        GameObject& sombra = Hijo(puntos, "Sombra");
        // Slightly right of and below the figures, and one order beneath them (49 against 50). As
        // a child of the label it moves and hides with it, but its text is separate, so Enemy
        // receives both labels.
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
        // Starts from the common burst and then swaps the circle for a cone with a 30 degree angle
        // and a wider 0.4 radius. The gravity of 1.5 is the strongest of the bursts here, so the
        // drops fall back quickly.
        ParticleSettings s = Rafaga(16, {3.f, 6.f}, {0.2f, 0.4f}, 1.5f);
        s.shape = engine::ParticleShape::Cone;
        s.angle = 30.f;
        s.radius = 0.4f;
        s.startColor = {0.75f, 0.9f, 1.f, 0.9f};
        s.startColor2 = {0.55f, 0.8f, 1.f, 0.9f};
        // The particle system sits on the root itself, with no child and no class component, so
        // the whole object is the splash.
        Particulas(o, recursos, s, recursos.spriteSalpicadura);
        return o;
    };
}

namespace {

// The round part of a balloon picture lies 0.11 m above its centre (docs/art.md).
constexpr engine::Vec2 kCentroGlobo{0.f, 0.11f};
// Centred at 0.11, a height of 0.92 covers -0.35 to 0.57 around the object's origin, which leaves
// the lower part of the picture outside the collider.
constexpr engine::Vec2 kCapsulaGlobo{0.85f, 0.92f};
constexpr engine::Vec2 kCajaTanque{1.f, 1.3f};
constexpr float kMasaTanque = 1.5f;
constexpr float kFuerzaExplosionTanque = 60.f;
constexpr float kTamanoExplosionTanque = 2.6f;  // drawn size; the swell takes it to about 3.9 m
constexpr float kTamanoBrillo = 1.6f;

}  // namespace

engine::Template PlantillaGlobo(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Globo", parent);
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenObjetos);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        // No weight, so the balloon does not fall when nothing else pushes it.
        rb.SetGravityScale(0.f);
        auto& solido = o.AddComponent<engine::CapsuleCollider>();
        solido.SetSize(kCapsulaGlobo);
        solido.SetOffset(kCentroGlobo);
        // A second capsule with the same size and offset as the solid one. One collider cannot
        // both block bodies and act as a trigger, so keep the two shapes in step when changing
        // either.
        auto& sensor = o.AddComponent<engine::CapsuleCollider>();
        sensor.SetSize(kCapsulaGlobo);
        sensor.SetOffset(kCentroGlobo);
        sensor.SetTrigger(true);
        auto& junta = o.AddComponent<engine::FrictionJoint>();

        GameObject& estallido = Hijo(o, "Estallido");
        // The pop comes from the middle of the round part rather than from the object's origin.
        estallido.transform().SetLocalPosition({kCentroGlobo.x, kCentroGlobo.y, 0});
        auto& particula = Particulas(estallido, recursos, Rafaga(10, {2.f, 4.5f}, {0.3f, 0.55f}, 0.3f));
        estallido.SetActive(false);

        Globos& g = o.AddComponent<Globos>();
        g._spriteRenderer = &renderer;
        g._capsuleCollider2D = &solido;
        g._capsuleCollider2DTrigger = &sensor;
        g._frictionJoint2D = &junta;
        g._particulaGlobo = &particula;
        g._transform = &o.transform();
        return o;
    };
}

engine::Template PlantillaTanque(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Tanque", parent);
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenObjetos);
        renderer.SetSprite(recursos.spriteTanque);
        // Picture and solid box share one constant, so what is drawn is also what collides.
        renderer.SetSize(kCajaTanque);
        auto& rb = o.AddComponent<engine::Rigidbody>();
        rb.SetMass(kMasaTanque);
        auto& caja = o.AddComponent<engine::BoxCollider>();
        caja.SetSize(kCajaTanque);

        // The blast lives on its own child so that only the blast, not the tank's solid box, carries the
        // "Explosiones" tag that enemies, balloons and grass react to.
        GameObject& onda = Hijo(o, "Onda");
        onda.SetTag(TagManager::TAG_EXPLOSIONES);
        auto& area = onda.AddComponent<engine::CircleCollider>();
        area.SetTrigger(true);
        area.SetUsedByEffector(true);
        // The blast has no reach at rest: its circle has radius 0 and both it and the effector are
        // disabled. Either one left enabled here could act before the tank goes off.
        area.SetRadius(0.f);
        area.SetEnabled(false);
        auto& efector = onda.AddComponent<engine::PointEffector>();
        efector.forceMagnitude = kFuerzaExplosionTanque;
        // Constant falloff applies the same force of 60 across the blast circle instead of
        // weakening with distance from its centre.
        efector.falloff = engine::EffectorFalloff::Constant;
        efector.SetEnabled(false);

        GameObject& explosion = Hijo(o, "Explosion");
        auto& fuego = Renderer<engine::SpriteRenderer>(explosion, recursos, kOrdenEfectos);
        fuego.SetSprite(recursos.spriteExplosionTanque);
        fuego.SetSize({kTamanoExplosionTanque, kTamanoExplosionTanque});
        explosion.SetActive(false);

        TanqueExplosivo& t = o.AddComponent<TanqueExplosivo>();
        t._collider2d = &area;
        t._boxCollider2D = &caja;
        t._pointEffector2D = &efector;
        t._spriteRenderer = &renderer;
        t._particulaExplosion = &explosion;
        t._transform = &o.transform();
        t._rb = &rb;
        // The pointer was copied with the resources, but what it points at is read now, for each
        // tank built. Changes made before the build count; later ones do not reach a finished
        // tank. Without a mission the tank keeps its class's own defaults.
        if (const MisionTanque* m = recursos.misionTanque) {
            t.misionesSo = m->misionesSo;
            t._index = m->_index;
            t._id = m->_id;
        }
        t._camino = &o.AddComponent<engine::KinematicPath>();
        t._camino->SetEnabled(false);
        return o;
    };
}

engine::Template PlantillaGrass(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Grass", parent);
        o.SetTag(TagManager::TAG_GRASS_INTERACTIVE);
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenObjetos);
        auto& caja = o.AddComponent<engine::BoxCollider>();
        // A trigger reports contact without blocking, so bodies pass through the tuft.
        caja.SetTrigger(true);

        GameObject& burst = Hijo(o, "Briznas");
        auto& particula =
            Particulas(burst, recursos, Rafaga(12, {1.5f, 3.5f}, {0.2f, 0.35f}, 0.8f), recursos.spriteBrizna);
        burst.SetActive(false);

        GrassInteractive& g = o.AddComponent<GrassInteractive>();
        g._spriteRenderer = &renderer;
        g._boxCollider2D = &caja;
        g._transform = &o.transform();
        g.particula = &particula;
        return o;
    };
}

engine::Template PlantillaColeccionable(const RecursosPlantillas& recursos) {
    return [recursos](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Coleccionable", parent);
        o.SetTag(TagManager::TAG_COLLECCIONABLE);
        // One order above the glow, which would otherwise share the candy's layer.
        auto& renderer = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenObjetos + 1);
        auto& circulo = o.AddComponent<engine::CircleCollider>();
        circulo.SetTrigger(true);
        auto& caja = o.AddComponent<engine::BoxCollider>();
        caja.SetTrigger(true);
        // Matches the default type, circle on and box off; TipoDeColider sets both again from the
        // actual type when Entrada runs.
        caja.SetEnabled(false);

        // The glow needs its own object because it turns while the candy stays upright. The pulse
        // scales the root, so it carries the glow along.
        GameObject& brillo = Hijo(o, "Brillo");
        auto& glow = Renderer<engine::SpriteRenderer>(brillo, recursos, kOrdenObjetos);
        glow.SetSprite(recursos.spriteBrillo);
        glow.SetSize({kTamanoBrillo, kTamanoBrillo});

        GameObject& recogida = Hijo(o, "Recogida");
        ParticleSettings s = Rafaga(12, {1.5f, 3.5f}, {0.25f, 0.45f}, -0.2f);
        s.startColor = {1.f, 0.95f, 0.6f, 1.f};
        s.startColor2 = {1.f, 0.7f, 0.9f, 1.f};
        Particulas(recogida, recursos, s, recursos.spriteChispa);
        recogida.SetActive(false);

        // The type asset is not set here. It must be assigned before Entrada, which reads through
        // the pointer without a check.
        ObjectosExtras& c = o.AddComponent<ObjectosExtras>();
        c._circleCollider = &circulo;
        c._boxCollider = &caja;
        c._spriteRenderer = &renderer;
        c._spriteRendererEfecto = &glow;
        // This takes the child object rather than its particle system, because ObjectosExtras
        // plays the effect by activating the object.
        c._particula = &recogida;
        c._transform = &o.transform();
        return o;
    };
}

engine::Template PlantillaAgua(const RecursosPlantillas& recursos, int capa) {
    return [recursos, capa](GameObject* parent) -> GameObject& {
        GameObject& o = engine::World::Get().CreateObject("Agua", parent);
        o.SetTag(TagManager::TAG_WATER);
        o.SetLayer(capa);
        auto& caja = o.AddComponent<engine::BoxCollider>();
        caja.SetTrigger(true);
        auto& cuerpo = Renderer<engine::SpriteRenderer>(o, recursos, kOrdenAgua);
        cuerpo.SetSprite(recursos.spriteAgua);
        // Captures by reference, which is sound because it is called only below, while the object
        // and the resources still exist.
        auto ola = [&](const char* nombre, int orden, float alfa) -> engine::SpriteRenderer& {
            auto& r = Renderer<engine::SpriteRenderer>(Hijo(o, nombre), recursos, orden);
            r.SetSprite(recursos.spriteOla);
            // The strip repeats its picture along x, so a wide area gets more waves instead of
            // stretched ones.
            r.SetTileX(true);
            r.SetColor({1, 1, 1, alfa});
            return r;
        };
        Agua& a = o.AddComponent<Agua>();
        a._boxCollider = &caja;
        a._cuerpo = &cuerpo;
        // The strips take orders 29 and 31 around the body at 30. The one behind is drawn at 70%
        // opacity, the one in front fully opaque.
        a._olaDetras = &ola("OlaDetras", kOrdenAgua - 1, 0.7f);
        a._olaDelante = &ola("OlaDelante", kOrdenAgua + 1, 1.f);
        return o;
    };
}

}  // namespace Juego1
