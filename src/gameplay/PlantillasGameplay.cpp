/*
 * Builds the slingshot, character, bomb and projectile in code rather than from scene files, and
 * loads the character art. Each Plantilla function returns a closure holding its own copy of the
 * resources; running it creates a root under the given parent, adds children and components, and
 * stores their addresses in the gameplay component, so every run gives a separately wired
 * instance. Small helpers create the children, sprites, trails and particles with shared defaults.
 * Effectors, trails and several colliders start switched off, leaving the gameplay components to
 * turn them on. Two small components redraw the sling's bands and gauge each frame from the state
 * that Honda reports.
 */
#include "gameplay/PlantillasGameplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/TagManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PointEffector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "world/Capas.h"
#include "world/ExplosionHabilidad2.h"
#include "world/Objectos.h"

namespace Juego1 {

namespace {

// Draw order inside the play plane: frame back, band, pouch, character, front band and frame.
enum Orden {
    // The entries after this one count up by one, so the pouch is 12 and the front band 15.
    // Inserting or moving an entry changes what covers what; effects start at 30, clear of that
    // run.
    kMarcoAtras = 10,
    kBandaAtras,
    kBolsa,
    kCuerpo,
    kOjos,
    kBandaDelante,
    kMarcoDelante,
    kEfectos = 30
};

// The folder comes without a trailing slash: "assets" and "honda/bolsa.svg" give
// "assets/sprites/honda/bolsa.svg". The caller gets a plain pointer and must not delete it, since
// the sprite cache owns the sprite.
const engine::Sprite* Cargar(const std::string& carpeta, const std::string& relativo) {
    return engine::Sprite::Load(carpeta + "/sprites/" + relativo);
}

// The position is local to the parent, so a child of the pouch left at the default sits exactly on
// the pouch and moves with it.
engine::GameObject& Hijo(engine::GameObject& padre, const char* nombre, engine::Vec3 posicion = {}) {
    engine::GameObject& o = engine::World::Get().CreateObject(nombre, &padre);
    o.transform().SetLocalPosition(posicion);
    return o;
}

// The size is left alone here; callers that need a stretched or fixed picture call SetSize on the
// returned renderer.
engine::SpriteRenderer& Dibujo(engine::GameObject& o, const engine::Sprite* sprite, int orden) {
    auto& r = o.AddComponent<engine::SpriteRenderer>(sprite);
    r.SetSortingOrder(orden);
    return r;
}

// The trail narrows from the given width to nothing and starts without emitting, so an object
// being placed or waiting leaves no streak. It shares the pouch's order, which keeps it behind the
// body it follows.
engine::TrailRenderer& Estela(engine::GameObject& o, float ancho) {
    auto& t = o.AddComponent<engine::TrailRenderer>();
    t.SetWidth(ancho, 0.f);
    t.SetTime(0.4f);
    t.SetEmitting(false);
    t.SetSortingOrder(kBolsa);
    return t;
}

// Sizes are drawn between 60% and 100% of tamano: 0.3 gives 0.18 to 0.3. At 20 particles a second
// living at most 0.6 s, about 12 exist at once, well under the cap of 40; a much higher ritmo
// would need a higher cap.
engine::ParticleSystem& Particulas(engine::GameObject& o, const engine::Sprite* sprite, float tamano,
                                   float ritmo) {
    engine::ParticleSettings s;
    s.duration = 1.f;
    s.looping = true;
    s.maxParticles = 40;
    s.startLifetime = {0.3f, 0.6f};
    s.startSpeed = {0.2f, 0.8f};
    s.startSize = {tamano * 0.6f, tamano};
    s.rateOverTime = ritmo;
    s.shape = engine::ParticleShape::Circle;
    s.radius = 0.3f;
    s.sizeOverLifetime = true;
    auto& p = o.AddComponent<engine::ParticleSystem>(s);
    p.SetSprite(sprite);
    p.SetSortingOrder(kEfectos);
    return p;
}

constexpr float kAnclaY = 1.1f;  // the pouch's rest point above the frame's centre
// The band creaks once the pouch's trigger (radius 0.9) reaches this ring around the rest point: a pull
// of about 1, well before a launching pull.
constexpr float kRadioElastico = 1.9f;
// With 24 sides the middle of an edge lies 1.9 * cos(7.5°), about 1.88, from the centre, so the
// ring stays within 0.02 of a true circle.
constexpr int kLadosElastico = 24;

// A closed ring of trigger edges tagged "SonidoElastic", centred on the pouch's rest point.
void AnilloElastico(engine::GameObject& raiz) {
    // Hung from the root, not from the pouch: the ring has to stay put while the pouch is pulled
    // towards it, or the two would never change distance.
    engine::GameObject& anillo = Hijo(raiz, "SonidoElastic", {0.f, kAnclaY, 0.f});
    anillo.SetTag(TagManager::TAG_SONIDO_ELASTICO);
    std::vector<engine::Vec2> puntos;
    // The bound is inclusive on purpose: 24 sides need 25 points, the last falling back on the
    // first. With < the ring would have a 15 degree gap just below the rightmost point.
    for (int i = 0; i <= kLadosElastico; ++i) {
        const float a = 2.f * engine::kPi * static_cast<float>(i) / kLadosElastico;
        puntos.push_back({kRadioElastico * std::cos(a), kRadioElastico * std::sin(a)});
    }
    auto& borde = anillo.AddComponent<engine::EdgeCollider>();
    borde.SetPoints(puntos);
    borde.SetTrigger(true);
}

// Art only: lays a band picture from its tie point to the pouch, every frame.
class BandaHonda : public engine::Component {
  public:
    engine::Transform* _atadura = nullptr;
    engine::Transform* _bolsa = nullptr;
    engine::SpriteRenderer* _dibujo = nullptr;
    const Honda* _honda = nullptr;  // its tint tells the pull's strength

    // Centres the picture on the midpoint between tie and pouch, turns it along that line and
    // stretches it to the distance. With the sling at the origin and at rest, the left band runs
    // from (-0.5, 1.1) to (0, 1.1): centre (-0.25, 1.1), angle 0, length 0.5. The length never
    // drops below 0.05, so the picture keeps some width even when both ends meet. The tint is
    // optional, but the two transforms and the renderer must be set.
    void Update() override {
        if (_honda) _dibujo->SetColor(_honda->ColorBanda());
        const engine::Vec2 desde = _atadura->Position().xy(), hasta = _bolsa->Position().xy();
        const engine::Vec2 tramo = hasta - desde;
        const engine::Vec2 medio = desde + tramo * 0.5f;
        transform().SetPosition({medio.x, medio.y, 0.f});
        transform().SetRotationZ(std::atan2(tramo.y, tramo.x) * engine::kRad2Deg);
        _dibujo->SetSize({std::max(tramo.Length(), 0.05f), 0.16f});
    }
};

// Art only: a small upright gauge beside the frame, shown while the pouch is pulled; its fill rises
// and warms with the pull's strength (grey and empty while a release would not launch).
class MedidorHonda : public engine::Component {
  public:
    const Honda* _honda = nullptr;
    engine::SpriteRenderer* _pista = nullptr;
    engine::SpriteRenderer* _relleno = nullptr;

    static constexpr float kAlto = 1.8f, kAncho = 0.26f, kBorde = 0.05f;

    void Update() override {
        const bool visible = _honda && _honda->Tensada();
        _pista->SetEnabled(visible);
        _relleno->SetEnabled(visible);
        // Also covers a null _honda: visible is false then, so the reads below are not reached.
        if (!visible) return;
        // The usable height is 1.8 minus two borders, 1.7. A tension of 0.5 gives a fill of 0.85;
        // the 0.04 floor leaves a sliver of 0.068 at zero tension, so a pulled sling always shows
        // some fill.
        const float alto = (kAlto - 2.f * kBorde) * std::max(_honda->Tension(), 0.04f);
        _relleno->SetSize({kAncho - 2.f * kBorde, alto});
        _relleno->SetColor(_honda->ColorBanda());
        // The sprite is placed by its centre, so the centre must rise by half the height to keep
        // the foot fixed at -0.85. For a fill of 0.85 it goes to -0.425, and the top reaches 0.
        const float pie = -0.5f * kAlto + kBorde;
        _relleno->transform().SetLocalPosition({0.f, pie + 0.5f * alto, 0.f});
    }
};

}  // namespace

// The resources are captured by value because the template runs later, possibly after the caller's
// struct is gone. Only the folder string is really copied; the assets behind the pointers are
// shared by every instance. The parts are gathered in partes as they are created and given to
// Honda at the end.
engine::Template PlantillaHonda(const RecursosGameplay& recursos) {
    return [recursos](engine::GameObject* parent) -> engine::GameObject& {
        const std::string& a = recursos.carpetaAssets;
        engine::GameObject& raiz = engine::World::Get().CreateObject("Honda", parent);
        auto& honda = raiz.AddComponent<Honda>();
        Honda::Partes partes{.transformPadre = &raiz.transform(), .personajes = recursos.personajes};

        engine::GameObject& marco = Hijo(raiz, "Marco");
        Dibujo(marco, Cargar(a, "honda/marco_atras.svg"), kMarcoAtras);
        Dibujo(Hijo(marco, "MarcoDelante"), Cargar(a, "honda/marco_delante.svg"), kMarcoDelante);
        partes.rotacionHonda = &marco.transform();

        // The pouch, with the rest point as its child so that a loaded character follows the pull. The
        // code turns the pouch to -90 at rest and to the aim angle while pulled; the picture is turned
        // so that its hollow faces the launch while pulled.
        engine::GameObject& bolsa = Hijo(raiz, "Bolsa", {0.f, kAnclaY, 0.f});
        bolsa.transform().SetLocalEulerAngles({0, 0, -90.f});
        engine::GameObject& cuero = Hijo(bolsa, "Cuero");
        // This adds to the pouch's own turn: the picture stands at -180 in all at rest, and at the
        // aim angle minus 90 while pulled.
        cuero.transform().SetLocalEulerAngles({0, 0, -90.f});
        Dibujo(cuero, Cargar(a, "honda/bolsa.svg"), kBolsa);
        // Kinematic, so gravity and collisions do not move the pouch; its position comes from code
        // alone.
        bolsa.AddComponent<engine::Rigidbody>().SetBodyType(engine::BodyType::Kinematic);
        auto& gatillo = bolsa.AddComponent<engine::CircleCollider>();
        gatillo.SetRadius(0.9f);
        gatillo.SetTrigger(true);
        bolsa.AddComponent<ArrastreHonda>()._honda = &honda;
        partes.transform = &bolsa.transform();
        partes.posicionRespawn = &Hijo(bolsa, "PosicionRespawn").transform();
        partes.posicionRespawn->ReserveChildren(1);  // each character in turn sits on it
        AnilloElastico(raiz);

        // The band ends at the tie points; each band stretches from its tie point to the pouch.
        const engine::Sprite* banda = Cargar(a, "honda/banda.svg");
        engine::GameObject& izquierda = Hijo(raiz, "BandaIzquierda", {-0.5f, kAnclaY, 0.f});
        engine::GameObject& derecha = Hijo(raiz, "BandaDerecha", {0.5f, kAnclaY, 0.f});
        // The left band goes in front and the right one behind, so the pouch and a loaded
        // character are drawn between them. Both read the same pouch transform and so meet there.
        for (auto [extremo, orden] :
             {std::pair{&izquierda, int{kBandaDelante}}, std::pair{&derecha, int{kBandaAtras}}}) {
            engine::GameObject& tira = Hijo(*extremo, "Banda");
            auto& estirar = tira.AddComponent<BandaHonda>();
            estirar._atadura = &extremo->transform();
            estirar._bolsa = &bolsa.transform();
            estirar._dibujo = &Dibujo(tira, banda, orden);
            estirar._honda = &honda;
        }
        partes.rotacionIzquierda = &izquierda.transform();
        partes.rotacionDerecha = &derecha.transform();

        // Centred at height 0.6, the 1.8 tall gauge spans -0.3 to 1.5 beside the frame.
        engine::GameObject& medidor = Hijo(raiz, "Medidor", {1.15f, kAnclaY - 0.5f, 0.f});
        const engine::Sprite* barra = Cargar(a, "honda/medidor.svg");
        auto& gauge = medidor.AddComponent<MedidorHonda>();
        gauge._honda = &honda;
        gauge._pista = &Dibujo(medidor, barra, kEfectos);
        gauge._pista->SetSize({MedidorHonda::kAncho, MedidorHonda::kAlto});
        gauge._pista->SetColor({0.12f, 0.16f, 0.24f, 0.75f});
        // Track and fill start disabled so that neither shows before the gauge's first Update
        // decides on visibility.
        gauge._pista->SetEnabled(false);
        // The same picture as the track, one order higher so that the fill is drawn over it.
        gauge._relleno = &Dibujo(Hijo(medidor, "Relleno"), barra, kEfectos + 1);
        gauge._relleno->SetEnabled(false);

        engine::GameObject& trayectoria = Hijo(raiz, "Trayectoria");
        auto& linea = trayectoria.AddComponent<engine::LineRenderer>();
        linea.SetWidth(0.12f, 0.04f);
        linea.SetColors({1, 1, 1, 0.9f}, {1, 1, 1, 0.2f});
        linea.SetSortingOrder(kEfectos);
        linea.SetEnabled(false);
        // Sized here, with the level's build: the sling's Start sets the same count and finds it made.
        linea.SetPositionCount(TiroHonda::kPuntosTrayectoria);
        partes.lineRenderer = &linea;
        // Comes last, once the frame, pouch, rest point, ties and line are all in partes; a new
        // part has to be filled in before this call.
        honda.Armar(partes);
        return raiz;
    };
}

engine::Template PlantillaPersonaje(const RecursosGameplay& recursos) {
    return [recursos](engine::GameObject* parent) -> engine::GameObject& {
        const std::string& a = recursos.carpetaAssets;
        engine::GameObject& raiz = engine::World::Get().CreateObject("Personaje", parent);
        raiz.SetTag(TagManager::TAG_PERSONAJE);
        raiz.SetLayer(kCapaPersonajes);
        auto& rb = raiz.AddComponent<engine::Rigidbody>();
        // Kinematic from the start, so a character waiting in line does not fall before its
        // launch.
        rb.SetBodyType(engine::BodyType::Kinematic);
        // Continuous detection keeps a fast body from passing through a thin shape between two
        // physics steps.
        rb.SetContinuous(true);
        auto& col = raiz.AddComponent<engine::CircleCollider>();
        col.SetRadius(Personaje::kRadioCuerpo);
        col.SetMaterial({0.6f, 0.2f});
        // All three circles and the effector start disabled, so a fresh character neither
        // collides, takes ability taps nor pushes anything until Personaje enables them.
        col.SetEnabled(false);
        auto& habilidad = raiz.AddComponent<engine::CircleCollider>();
        habilidad.SetRadius(0.8f);  // a little larger than the body, for a thumb
        habilidad.SetTrigger(true);
        habilidad.SetEnabled(false);
        auto& globo = raiz.AddComponent<engine::CircleCollider>();
        globo.SetTrigger(true);
        globo.SetEnabled(false);
        auto& efector = raiz.AddComponent<engine::PointEffector>();
        efector.forceMagnitude = 30.f;
        // Constant falloff pushes with the same strength at every distance within reach, not
        // harder near the centre.
        efector.falloff = engine::EffectorFalloff::Constant;
        efector.SetEnabled(false);
        // Type 0's body and eyes match the default of tipoDePersonaje; the template itself does
        // not know which type the instance will be given.
        auto& cuerpo = Dibujo(raiz, Cargar(a, "personajes/0_cuerpo.svg"), kCuerpo);
        auto& estela = Estela(raiz, 0.35f);

        auto& p = raiz.AddComponent<Personaje>();
        p._rb = &rb;
        p._transform = &raiz.transform();
        p._col = &col;
        p._colHabilidad = &habilidad;
        p._colGlobo = &globo;
        p._pointEffector = &efector;
        p._spriteRendererCuerpo = &cuerpo;
        p._trailRenderer = &estela;
        p._spriteRendererOjos = &Dibujo(Hijo(raiz, "Ojos"), Cargar(a, "personajes/0_ojos_idle.svg"), kOjos);
        p._particulasRastreo =
            &Particulas(Hijo(raiz, "Rastreo"), Cargar(a, "particulas/estrella_chispa.svg"), 0.3f, 20.f);
        engine::GameObject& anillo = Hijo(raiz, "Anillo");
        p._efectoTransparenteSpriteRenderer = &Dibujo(anillo, Cargar(a, "efectos/anillo.svg"), kEfectos);
        p._efectoTransparente = &anillo.transform();
        engine::GameObject& explosion = Hijo(raiz, "ExplosionHabilidad5");
        Dibujo(explosion, Cargar(a, "efectos/explosion.svg"), kEfectos);
        p._particulaExplosionHabilidad5 = &explosion;
        engine::GameObject& poder = Hijo(raiz, "Poder4");
        Particulas(poder, Cargar(a, "particulas/estrella_chispa.svg"), 0.4f, 12.f);
        // Starts inactive, since its particle settings loop and the effect belongs only to the
        // low-gravity power.
        poder.SetActive(false);
        p._particulaPoder4 = &poder;
        p._personajes = recursos.personajes;
        p._scoreSO = recursos.scoreSO;
        p._objectPoolingSo = recursos.objectPoolingSo;
        return raiz;
    };
}

// Laid out like the character but simpler: one circle, which is left enabled, and an effector that
// waits disabled. Of the resources it uses only the art folder and the splash pool.
engine::Template PlantillaBomba(const RecursosGameplay& recursos) {
    return [recursos](engine::GameObject* parent) -> engine::GameObject& {
        const std::string& a = recursos.carpetaAssets;
        engine::GameObject& raiz = engine::World::Get().CreateObject("Bomba", parent);
        raiz.SetTag(TagManager::TAG_EXPLOSIONES);
        raiz.SetLayer(kCapaPersonajes);
        auto& rb = raiz.AddComponent<engine::Rigidbody>();
        rb.SetBodyType(engine::BodyType::Kinematic);
        auto& col = raiz.AddComponent<engine::CircleCollider>();
        col.SetRadius(ExplosionHabilidad2::kRadioBomba);
        auto& efector = raiz.AddComponent<engine::PointEffector>();
        efector.forceMagnitude = 40.f;
        efector.falloff = engine::EffectorFalloff::Constant;
        efector.SetEnabled(false);
        auto& bomba = raiz.AddComponent<ExplosionHabilidad2>();
        bomba._rb = &rb;
        bomba._col = &col;
        bomba._pointEffector2D = &efector;
        bomba._spriteRenderer = &Dibujo(raiz, Cargar(a, "efectos/bomba.svg"), kCuerpo);
        bomba._trailRenderer = &Estela(raiz, 0.3f);
        bomba._transform = &raiz.transform();
        bomba._objectPoolingSo = recursos.objectPoolingSo;
        engine::GameObject& explosion = Hijo(raiz, "Explosion");
        Dibujo(explosion, Cargar(a, "efectos/explosion.svg"), kEfectos).SetSize({5.f, 5.f});
        bomba._particulaExplosion = &explosion;
        return raiz;
    };
}

// Sets no body type, so the projectile keeps the engine's default, where the character and the
// bomb are made kinematic.
engine::Template PlantillaProyectil(const RecursosGameplay& recursos) {
    return [recursos](engine::GameObject* parent) -> engine::GameObject& {
        engine::GameObject& raiz = engine::World::Get().CreateObject("Proyectil", parent);
        raiz.SetLayer(kCapaPersonajes);
        auto& rb = raiz.AddComponent<engine::Rigidbody>();
        rb.SetContinuous(true);
        raiz.AddComponent<engine::CircleCollider>().SetRadius(0.31f);
        Dibujo(raiz, Cargar(recursos.carpetaAssets, "efectos/proyectil.svg"), kCuerpo);
        auto& proyectil = raiz.AddComponent<Objectos>();
        proyectil._rb = &rb;
        proyectil._trailRenderer = &Estela(raiz, 0.25f);
        proyectil._transform = &raiz.transform();
        proyectil._objectPoolingSo = recursos.objectPoolingSo;
        return raiz;
    };
}

// Returns looks indexed by type, so tipos[2] holds the files that start with "2_". The order of
// kOjos is the expression index used to pick an eye sprite: for type 2, index 3 is
// "personajes/2_ojos_golpe.svg". Reordering the names would show the wrong expression without any
// error.
std::vector<Personajes> PersonajesDesdeAssets(const std::string& carpetaAssets) {
    static constexpr std::array<const char*, 4> kOjos{"ojos_idle", "ojos_vuelo", "ojos_parpadeo",
                                                      "ojos_golpe"};
    std::vector<Personajes> tipos(7);
    for (int t = 0; t < 7; ++t) {
        const std::string base = "personajes/" + std::to_string(t) + "_";
        Personajes& p = tipos[static_cast<size_t>(t)];
        p.spritesCuerpo = Cargar(carpetaAssets, base + "cuerpo.svg");
        p.spritePersonajeUI = Cargar(carpetaAssets, base + "menu.svg");
        for (const char* ojos : kOjos) {
            p.spritesOjos.push_back(Cargar(carpetaAssets, base + ojos + ".svg"));
            // The menus share the in-level eye sprites; only the pointer is stored twice, the
            // picture is not loaded again.
            p.spritesOjosUI.push_back(p.spritesOjos.back());
        }
    }
    return tipos;
}

}  // namespace Juego1
