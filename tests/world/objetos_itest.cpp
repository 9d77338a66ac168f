// The props' own reactions: when a balloon pops, a tank explodes or is switched off, a grass tuft bursts
// and a candy is taken, and what each reports (missions, the collectible counter; never the score).

#include <gtest/gtest.h>

#include <cmath>

#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/TagManager.h"
#include "engine/core/Collision.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/UIManagerJuego.h"
#include "gameplay/gameplay_fixture.h"
#include "hud/HudColeccionables.h"
#include "world/Agua.h"
#include "world/Globos.h"
#include "world/GlobosSo.h"
#include "world/GrassInteractive.h"
#include "world/IMisionSumar.h"
#include "world/ObjectosExtras.h"
#include "world/ObjectosExtrasSo.h"
#include "world/Plantillas.h"
#include "world/PoolGlobosSO.h"
#include "world/PoolGrassInteractiveSO.h"
#include "world/PoolObjectosExtrasSO.h"
#include "world/PoolTanquesExplosivosSO.h"
#include "world/TanqueExplosivo.h"

namespace {

using namespace Juego1;

// Keeps every report in order as an (index, id) pair, so a test can check both who reported and
// how often.
struct MisionesPrueba : IMisionSumar {
    std::vector<std::pair<int, int>> sumas;
    void MisionSumar(int index, int id) override { sumas.emplace_back(index, id); }
};

engine::Collision Contacto(float s) {
    engine::Collision c;
    c.relativeVelocity = {std::sqrt(s), 0};
    return c;
}

// Notes the tags of the triggers it enters.
struct Sensor : engine::Component {
    std::vector<std::string> tags;
    // One entry for each trigger entered, in order, so a repeated entry would show up as a second
    // tag.
    void OnTriggerEnter(engine::Collider& other) override { tags.push_back(other.gameObject().Tag()); }
};

// Builds single props from their templates and mostly calls their collision and trigger handlers
// by hand, so the outcome depends on the prop alone. The tests about real overlaps switch the
// simulation on themselves.
class Objetos : public gameplay_test::GameplayFixture {
  protected:
    void SetUp() override {
        GameplayFixture::SetUp();
        // Without gravity the props stay where they are put while the clock runs.
        engine::Physics::SetGravity({0.f, 0.f});
        // Tanks report as 4 and 44, balloons as 3 and 33, so a logged pair tells which prop sent
        // it.
        mision = {&misiones, 4, 44};
        recursos.misionTanque = &mision;
        tipoGlobo.misionesSo = &misiones;
        tipoGlobo._index = 3;
        tipoGlobo._id = 33;
    }
    template <class T>
    T& Crear(const engine::Template& plantilla) {
        engine::GameObject& o = plantilla(nullptr);
        // A frame passes before the prop is handed out, so whatever it does on its first frame is
        // over. T must sit on the template's own root object, since the pointer is dereferenced
        // directly.
        Frames(1);
        return *o.GetComponent<T>();
    }
    Globos& Globo() {
        Globos& g = Crear<Globos>(PlantillaGlobo(recursos));
        // The type is assigned by hand here, where a pool takes it from its `_contenedorSO`, and
        // it has to be in place before Entrada readies the balloon.
        g.globosSo = &tipoGlobo;
        g.Entrada();
        return g;
    }
    TanqueExplosivo& Tanque() {
        TanqueExplosivo& t = Crear<TanqueExplosivo>(PlantillaTanque(recursos));
        t.Entrada();
        return t;
    }
    // A collider tagged `tag` that overlaps nothing, for handing to trigger handlers.
    static engine::Collider& Otro(const std::string& tag) {
        // An empty tag still needs an object name, so "x" stands in for the name while the tag
        // stays empty.
        engine::GameObject& o = engine::World::Get().CreateObject(tag.empty() ? "x" : tag);
        o.SetTag(tag);
        o.transform().SetPosition({100, 100, 0});
        return o.AddComponent<engine::BoxCollider>();
    }
    static bool Activo(const engine::Component& c) { return c.gameObject().ActiveSelf(); }

    RecursosPlantillas recursos;
    MisionesPrueba misiones;
    MisionTanque mision;
    GlobosSo tipoGlobo;
};

TEST_F(Objetos, ABalloonPopsFromOneContactOfSquaredSpeedOneOrFromWhatPassesThroughIt) {
    struct Caso {
        float s;          // a contact, or
        const char* tag;  // a trigger entry by a collider with this tag
        bool revienta;
    };
    // 0.99 and 1 pin the limit from both sides: exactly 1 already pops. A null tag marks a contact
    // row, and the rows with a tag ignore `s`.
    const Caso casos[] = {
        {0.99f, nullptr, false},  {1.f, nullptr, true},
        {1.5f, nullptr, true},    {0, "Personaje", true},
        {0, "Explosiones", true}, {0, "Habilidad5", true},
        {0, "", false},           {0, TagManager::TAG_LIMITES.c_str(), false},
    };
    for (const Caso& c : casos) {
        misiones.sumas.clear();
        Globos& g = Globo();
        if (c.tag)
            g.OnTriggerEnter(Otro(c.tag));
        else
            g.OnCollisionStart(Contacto(c.s));
        // The pop hides the picture at once, but the object itself stays active until its delay
        // has run out.
        EXPECT_EQ(!g._spriteRenderer->Enabled(), c.revienta) << c.s << " " << (c.tag ? c.tag : "");
        EXPECT_EQ(misiones.sumas.size(), c.revienta ? 1u : 0u);
        // The solid capsule and the trigger report in the same step: still one pop, one count.
        g.OnCollisionStart(Contacto(5));
        g.OnTriggerEnter(Otro("Personaje"));
        EXPECT_EQ(misiones.sumas, (std::vector<std::pair<int, int>>{{3, 33}}));
        Seconds(1.6f);
        EXPECT_FALSE(Activo(g)) << "switched off 1.5 s after the pop";
    }
}

TEST_F(Objetos, ATankExplodesOnceAboveSquaredSpeed2Point5AndLeavesTheBoundsQuietly) {
    struct Caso {
        float s;
        bool explota;
    };
    // Here the limit itself is not enough: 2.5 leaves the tank whole and 2.6 sets it off, unlike
    // the balloon, which pops at its limit.
    for (const Caso c : {Caso{2.5f, false}, Caso{2.6f, true}}) {
        misiones.sumas.clear();
        TanqueExplosivo& t = Tanque();
        t.OnCollisionStart(Contacto(c.s));
        // `_collider2d` is the blast circle, enabled only by the explosion, while `_boxCollider2D`
        // is the tank's solid body, which goes in the same moment.
        EXPECT_EQ(t._collider2d->Enabled(), c.explota) << c.s;
        EXPECT_EQ(t._pointEffector2D->Enabled(), c.explota) << c.s;
        EXPECT_EQ(!t._boxCollider2D->Enabled(), c.explota) << c.s;
        if (!c.explota) continue;
        EXPECT_TRUE(t._particulaExplosion->ActiveSelf());
        EXPECT_EQ(t._collider2d->gameObject().Tag(), TagManager::TAG_EXPLOSIONES);
        // A second hit and an ability after the explosion must not add another report.
        t.OnCollisionStart(Contacto(50));
        t.OnTriggerEnter(Otro(TagManager::TAG_HABILIDAD5));
        EXPECT_EQ(misiones.sumas, (std::vector<std::pair<int, int>>{{4, 44}}));
        Seconds(0.25f);
        // The circle keeps its final radius after being disabled, so the growth can still be read
        // here.
        EXPECT_FLOAT_EQ(t._collider2d->Radius(), TanqueExplosivo::kRadioExplosion);
        EXPECT_FALSE(t._collider2d->Enabled()) << "the blast grew to 1.5 in 0.2 s and went";
        Seconds(1.4f);
        EXPECT_FALSE(Activo(t)) << "switched off when the swell ends";
        // The swell changes the scale, and a tank that is used again has to start from its normal
        // size.
        EXPECT_EQ(t.transform().LocalScale(), (engine::Vec3{1, 1, 1}));
    }
    misiones.sumas.clear();
    TanqueExplosivo& fuera = Tanque();
    fuera.OnTriggerEnter(Otro(TagManager::TAG_LIMITES));
    EXPECT_FALSE(Activo(fuera));
    EXPECT_FALSE(fuera._particulaExplosion->ActiveSelf());
    EXPECT_TRUE(misiones.sumas.empty());
    TanqueExplosivo& quinta = Tanque();
    quinta.OnTriggerEnter(Otro(TagManager::TAG_HABILIDAD5));
    EXPECT_FALSE(quinta._boxCollider2D->Enabled()) << "ability 5 sets a tank off";
}

// The blast reaches what stands beside the tank as an "Explosiones" trigger and pushes it away.
TEST_F(Objetos, ATanksBlastTagsAndPushesWhatIsNearIt) {
    // The handlers are not called by hand here. The physics has to run to find the overlap and
    // apply the push.
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    TanqueExplosivo& t = Tanque();
    // A Kinematic body does not answer to forces, so the tank holds its place while the effector
    // acts.
    t._rb->SetBodyType(engine::BodyType::Kinematic);
    engine::GameObject& vecino = engine::World::Get().CreateObject("vecino");
    // With a radius of 0.4 the neighbour covers x from 0.8 to 1.6, so the blast, growing to 1.5,
    // reaches it on the way.
    vecino.transform().SetPosition({1.2f, 0, 0});
    auto& rb = vecino.AddComponent<engine::Rigidbody>();
    vecino.AddComponent<engine::CircleCollider>().SetRadius(0.4f);
    auto& sensor = vecino.AddComponent<Sensor>();
    Frames(2);
    t.Tanque();
    Seconds(0.2f);
    // Exactly one tag: only the blast is entered as a trigger, and only once.
    EXPECT_EQ(sensor.tags, (std::vector<std::string>{TagManager::TAG_EXPLOSIONES}));
    EXPECT_GT(rb.Velocity().x, 0.5f);
}

// The water's trigger fills the drawn water: just under the surface and just above the bed is in it,
// just above the surface is not.
TEST_F(Objetos, TheWaterTriggerIsAsDeepAsTheDrawnWater) {
    engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    Sensor* sensores[3];
    // Water of 6 by 2 around the origin has its surface at y = 1 and its bed at -1. With a radius
    // of 0.1 the first sensor tops out at 0.95, the second reaches down to -0.95, and the third
    // starts at 1.2.
    const engine::Vec2 puntos[] = {{-2.f, 0.85f}, {2.f, -0.85f}, {0.f, 1.3f}};
    for (int i = 0; i < 3; ++i) {
        engine::GameObject& o = engine::World::Get().CreateObject("sensor");
        o.transform().SetPosition({puntos[i].x, puntos[i].y, 0});
        o.AddComponent<engine::Rigidbody>();
        o.AddComponent<engine::CircleCollider>().SetRadius(0.1f);
        sensores[i] = &o.AddComponent<Sensor>();
    }
    Agua& agua = Crear<Agua>(PlantillaAgua(recursos, 0));
    agua.Entrada({6.f, 2.f});
    Seconds(0.1f);
    const std::vector<std::string> enElAgua{TagManager::TAG_WATER};
    EXPECT_EQ(sensores[0]->tags, enElAgua) << "just under the surface";
    EXPECT_EQ(sensores[1]->tags, enElAgua) << "just above the bed";
    EXPECT_TRUE(sensores[2]->tags.empty()) << "above the surface";
    EXPECT_EQ(agua._cuerpo->Size(), (engine::Vec2{6.f, 2.f}));
}

TEST_F(Objetos, GrassBurstsForCharactersAndBlastsOnly) {
    struct Caso {
        std::string tag;
        bool estalla;
    };
    const Caso casos[] = {{"", false},
                          {TagManager::TAG_LIMITES, false},
                          {TagManager::TAG_PERSONAJE, true},
                          {TagManager::TAG_EXPLOSIONES, true},
                          {TagManager::TAG_HABILIDAD5, true}};
    for (const Caso& c : casos) {
        GrassInteractive& g = Crear<GrassInteractive>(PlantillaGrass(recursos));
        g._spriteRenderer->SetColor({0.5f, 0.8f, 0.3f, 1});
        g.OnTriggerEnter(Otro(c.tag));
        EXPECT_EQ(!Activo(g), c.estalla) << c.tag;
        // The particles sit on an object other than the tuft, so they can be active while the tuft
        // is switched off.
        EXPECT_EQ(g.particula->gameObject().ActiveSelf(), c.estalla) << c.tag;
        if (c.estalla) {
            // The burst takes the tuft's own tint, which is why a colour is set before the
            // trigger.
            EXPECT_EQ(g.particula->settings().startColor, (engine::Color{0.5f, 0.8f, 0.3f, 1}));
        }
    }
}

TEST_F(Objetos, ACandyIsTakenOnceAndOnlyInPlay) {
    engine::GameObject& o = engine::World::Get().CreateObject("UI");
    // The test never hands the counter to the candy, so this UI object must exist and have run a
    // frame before the candy is taken.
    auto& ui = o.AddComponent<UIManagerJuego>();
    auto& contador = o.AddComponent<HudColeccionables>();
    ui.hudColeccionables = &contador;
    Frames(1);
    ObjectosExtrasSo tipo;
    ObjectosExtras& c = Crear<ObjectosExtras>(PlantillaColeccionable(recursos));
    c.objectosExtrasSo = &tipo;
    // The candy's number is the index of its flag: 2 sets the third of five.
    c.carameloColeccion = 2;
    c.Entrada();
    EXPECT_TRUE(c._circleCollider->Enabled());

    EstadoPartida::Actual().EstadoJuego = Estado::EnPausa;
    c.OnTriggerEnter(Otro(""));
    // `_colisionado` reads the other way round: true means the candy can still be taken, false
    // that it is gone.
    EXPECT_TRUE(c._colisionado) << "outside play it stays armed";
    EXPECT_EQ(contador._coleccionables, (std::vector<bool>{false, false, false, false, false}));

    EstadoPartida::Actual().EstadoJuego = Estado::EnJuego;
    c.OnTriggerEnter(Otro(""));  // no tag test: whatever enters takes it
    EXPECT_FALSE(c._colisionado);
    EXPECT_FALSE(c._circleCollider->Enabled());
    EXPECT_EQ(contador._coleccionables, (std::vector<bool>{false, false, true, false, false}));
    EXPECT_TRUE(c._particula->ActiveSelf());
    // The flag is cleared by hand because a second taking would otherwise set a value that is
    // already true and go unseen.
    contador._coleccionables[2] = false;
    c.OnTriggerEnter(Otro(""));
    EXPECT_FALSE(contador._coleccionables[2]) << "taken once";
    Seconds(1.05f);
    EXPECT_FALSE(Activo(c)) << "gone when the glow has faded";
}

// A restart puts back what the attempt popped, blew up, burst and took (nothing of it was recorded).
TEST_F(Objetos, ARebuildRestoresEveryPropTheAttemptUsedUp) {
    NivelesSo n;
    n.posicionesGlobos = {{{0, 5, 0}, 0}};
    // The closing true pins the tank, which the rebuild has to show as a Kinematic body.
    n.posicionesTanques = {{{4, 0, 0}, 0, true}};
    n.posicionesGrassInteractives = {{{8, 0, 0}, 0, 0, {1, 1, 1, 1}}};
    n.posicionesObjectosExtras = {{{12, 3, 0}, 0}};
    LevelManagerSO catalogo;
    catalogo.nivelesSo = {n};
    TiposDeGrassInteractive tipoGrass;
    ObjectosExtrasSo tipoCaramelo;
    PoolGlobosSO<> globos;
    PoolTanquesExplosivosSO<> tanques;
    PoolGrassInteractiveSO<> grass;
    PoolObjectosExtrasSO<> caramelos;
    globos._prefap = PlantillaGlobo(recursos);
    globos._contenedorSO = {&tipoGlobo};
    tanques._prefap = PlantillaTanque(recursos);
    grass._prefap = PlantillaGrass(recursos);
    grass._contenedorSO = {&tipoGrass};
    caramelos._prefap = PlantillaColeccionable(recursos);
    caramelos._contenedorSO = {&tipoCaramelo};
    for (auto* lm : {&globos._levelManagerSO, &tanques._levelManagerSO, &grass._levelManagerSO,
                     &caramelos._levelManagerSO})
        *lm = &catalogo;
    // A generic lambda, because the four pools are different types that cannot share one list.
    auto cada = [&](auto&& f) {
        f(globos);
        f(tanques);
        f(grass);
        f(caramelos);
    };
    cada([](auto& c) { c.IStart(); });
    Frames(1);
    // The references are kept across the rebuild, so the checks below also require that the pools
    // use the same objects again.
    Globos& g = *globos._objectos[0];
    TanqueExplosivo& t = *tanques._objectos[0];
    GrassInteractive& h = *grass._objectos[0];
    ObjectosExtras& c = *caramelos._objectos[0];
    g.Explosion();
    t.Tanque();
    h.OnTriggerEnter(Otro(TagManager::TAG_PERSONAJE));
    c.Explosion();
    // Half a second leaves the balloon's delay of 1.5 s, the tank's swell and the candy's glow
    // unfinished, so the rebuild arrives while they are still pending.
    Seconds(0.5f);

    // Every pool is switched off before the first one is refilled, in the order a restart uses.
    cada([](auto& p) { p.DisableObjects(); });
    cada([](auto& p) { p.IReset(); });
    EXPECT_TRUE(Activo(g) && g._spriteRenderer->Enabled() && g._capsuleCollider2D->Enabled());
    EXPECT_TRUE(Activo(t) && t._boxCollider2D->Enabled() && !t._collider2d->Enabled());
    EXPECT_EQ(t._rb->Type(), engine::BodyType::Kinematic) << "as the record pins it";
    EXPECT_TRUE(Activo(h));
    EXPECT_TRUE(Activo(c) && c._colisionado && c._spriteRenderer->Enabled());
    // Long enough for all the old endings to have come due: the balloon's would fall 1 s after the
    // rebuild.
    Seconds(2.f);
    EXPECT_TRUE(Activo(g) && Activo(t) && Activo(c))
        << "no routine or tween of the old attempt switched them off";
}

}  // namespace
