// What a level costs: one whole frame of the game while a level of about 150 blocks and 10 enemies
// settles (physics, contact events, the objects' reactions, tweens, routines; no drawing), the same
// bodies and shapes stepped by plain Box2D, and a restart's rebuild with the heap allocations it makes.
// The level is bench/nivel_bench.json over the shipped block and enemy types. The settling benchmarks
// place the level afresh (untimed) every kFramesPorNivel frames, so every timed frame is one of a
// settling level, as right after a start or a restart.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "alloc_counter.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "world/Plantillas.h"
#include "world/PoolAguasSO.h"
#include "world/PoolBloquesSO.h"
#include "world/PoolEnemigosSO.h"
#include "world/PoolGlobosSO.h"
#include "world/PoolGrassInteractiveSO.h"
#include "world/PoolObjectosExtrasSO.h"
#include "world/PoolTanquesExplosivosSO.h"

namespace {

using namespace Juego1;

constexpr float kDt = engine::Time::kFixedDeltaTime;  // one physics step per frame
constexpr int kFramesPorNivel = 150;                  // 3 s of settling
constexpr float kSuelo = -3.5f;
constexpr float kFriccion = 0.4f;       // the engine's default surface
constexpr float kFrenoAngular = 0.05f;  // the engine's default angular drag
constexpr float kMasaEnemigo = 1.f;     // the enemy template's body keeps the default mass
// Wide enough for the largest growth benchmark's copies of the level.
constexpr float kCentroSuelo = 300.f;
constexpr float kAnchoSuelo = 800.f;

const content::ContentRegistry& Registro() {
    static const content::ContentRegistry registro = [] {
        auto r = content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {false});
        if (auto* e = std::get_if<content::LoadError>(&r)) std::fprintf(stderr, "%s\n", e->Line().c_str());
        return std::get<content::ContentRegistry>(std::move(r));
    }();
    return registro;
}

const NivelesSo& NivelBench() {
    static const NivelesSo nivel = [] {
        const std::string archivo = std::string(RESORTERA_BENCH_DIR) + "/nivel_bench.json";
        std::ifstream in(archivo);
        std::stringstream texto;
        texto << in.rdbuf();
        const content::ContextoNivel contexto{
            &Registro().Tablas(), &Registro().PerfilesTerreno(0),
            Registro().ContenedorDatos().numerosTextosColeccionables.size()};
        auto n = content::ParseNivel(texto.str(), archivo, contexto);
        if (auto* e = std::get_if<content::LoadError>(&n)) std::fprintf(stderr, "%s\n", e->Line().c_str());
        return std::get<NivelesSo>(std::move(n));
    }();
    return nivel;
}

// The bench level with the props a shipped level carries besides its structure: grass tufts along the
// ground, tanks beside it, balloons above it, candies and two ponds.
NivelesSo NivelConObjetos() {
    NivelesSo n = NivelBench();
    for (int i = 0; i < 20; ++i)
        n.posicionesGrassInteractives.push_back(
            {{-20.f + 2.f * static_cast<float>(i), kSuelo + 0.45f, 0}, 0, i % 2, {0.5f, 0.85f, 0.35f, 1}});
    for (int i = 0; i < 5; ++i)
        n.posicionesTanques.push_back({{30.f + 1.5f * static_cast<float>(i), kSuelo + 0.77f, 0}, 0, false});
    for (int i = 0; i < 6; ++i)
        n.posicionesGlobos.push_back({{-5.f + 4.f * static_cast<float>(i), 12.f, 0}, i % 2});
    for (int i = 0; i < 3; ++i)
        n.posicionesObjectosExtras.push_back({{-10.f + 3.f * static_cast<float>(i), 4.f, 0}, i % 2});
    n.areasAgua = {{{45.f, kSuelo - 0.65f, 0}, {8.f, 1.8f}}, {{58.f, kSuelo - 0.65f, 0}, {6.f, 1.8f}}};
    return n;
}

// The bench level's structure repeated side by side (every kPasoCopia metres) until it holds `bloques`
// blocks; its enemies come with each copy. For the growth benchmarks.
constexpr float kPasoCopia = 45.f;
NivelesSo NivelDeBloques(int bloques) {
    const NivelesSo& base = NivelBench();
    NivelesSo n = base;
    n.posicionesBloques.clear();
    n.posicionesEnemigos.clear();
    for (int copia = 0; static_cast<int>(n.posicionesBloques.size()) < bloques; ++copia) {
        const float dx = kPasoCopia * static_cast<float>(copia);
        for (PosicionesBloques b : base.posicionesBloques) {
            if (static_cast<int>(n.posicionesBloques.size()) == bloques) break;
            b.posicionesBloques.x += dx;
            n.posicionesBloques.push_back(b);
        }
        for (PosicionesEnemigos e : base.posicionesEnemigos) {
            e.posicionesEnemigos.x += dx;
            n.posicionesEnemigos.push_back(e);
        }
    }
    return n;
}

// The game's side: the level world of a game scene with the shipped templates, physics running. With
// `objetos`, the level also holds the props and their builders take part in the rebuild.
class EscenaJuego {
  public:
    explicit EscenaJuego(bool objetos = false) : EscenaJuego(objetos ? NivelConObjetos() : NivelBench()) {}
    explicit EscenaJuego(NivelesSo nivel) {
        engine::Physics::Install();
        engine::Tweens::Install();
        engine::Tweens::Reserve(256, 64);
        engine::RoutineScheduler::Get().Reserve(64);
        EstadoPartida::Actual().nivel = 0;
        catalogo_.nivelesSo = {std::move(nivel)};
        engine::GameObject& suelo = engine::World::Get().CreateObject("suelo");
        suelo.transform().SetPosition({kCentroSuelo, kSuelo - 1, 0});
        suelo.AddComponent<engine::BoxCollider>().SetSize({kAnchoSuelo, 2});

        const RecursosPlantillas recursos;
        bloques_._prefap = PlantillaBloque(recursos);
        for (auto* lm : {&bloques_._levelManagerSO, &enemigos_._levelManagerSO, &grass_._levelManagerSO,
                         &tanques_._levelManagerSO, &globos_._levelManagerSO,
                         &coleccionables_._levelManagerSO, &aguas_._levelManagerSO})
            *lm = &catalogo_;
        bloques_._contenedorSO = Registro().TablaBloques();
        enemigos_._prefap = PlantillaEnemigo(recursos);
        enemigos_._contenedorSO = Registro().TablaEnemigos();
        grass_._prefap = PlantillaGrass(recursos);
        grass_._contenedorSO = Registro().TablaGrass();
        tanques_._prefap = PlantillaTanque(recursos);
        globos_._prefap = PlantillaGlobo(recursos);
        globos_._contenedorSO = Registro().TablaGlobos();
        coleccionables_._prefap = PlantillaColeccionable(recursos);
        coleccionables_._contenedorSO = Registro().TablaColeccionables();
        aguas_._prefap = PlantillaAgua(recursos, 20);
        Cada([](auto& c) { c.IStart(); });
        engine::Physics::SetSimulationMode(engine::SimulationMode::Automatic);
    }
    ~EscenaJuego() { Desmontar(); }
    // The scene goes before the builders it points at.
    void Desmontar() { context_.reset(); }

    // What the coordinator's rebuild does at 0.7 s of a restart.
    void Reconstruir() {
        Cada([](auto& c) { c.DisableObjects(); });
        Cada([](auto& c) { c.IReset(); });
    }
    static void Frame() { engine::Loop::Get().RunFrame(kDt); }

  private:
    // Every builder, in the game scene's rebuild order.
    template <class F>
    void Cada(F&& f) {
        f(bloques_);
        f(enemigos_);
        f(grass_);
        f(tanques_);
        f(globos_);
        f(coleccionables_);
        f(aguas_);
    }

    std::optional<engine::Engine> context_{std::in_place};  // first: up before the builders
    LevelManagerSO catalogo_;
    PoolBloquesSO bloques_;
    PoolEnemigosSO enemigos_;
    PoolGrassInteractiveSO<> grass_;
    PoolTanquesExplosivosSO<> tanques_;
    PoolGlobosSO<> globos_;
    PoolObjectosExtrasSO<> coleccionables_;
    PoolAguasSO aguas_;
};

// Plain Box2D: the same bodies, shapes, masses and surfaces, and the same ground.
class NivelBox2D {
  public:
    NivelBox2D() : NivelBox2D(NivelBench()) {}
    explicit NivelBox2D(const NivelesSo& nivel) : world_(std::make_unique<b2World>(b2Vec2(0, -9.81f))) {
        b2BodyDef sueloDef;
        b2Body* suelo = world_->CreateBody(&sueloDef);
        b2PolygonShape caja;
        caja.SetAsBox(kAnchoSuelo / 2, 1, {kCentroSuelo, kSuelo - 1}, 0);
        suelo->CreateFixture(&caja, 0);
        const auto tipos = Registro().TablaBloques();
        for (const PosicionesBloques& r : nivel.posicionesBloques) {
            const BloquesSo& t = *tipos[static_cast<std::size_t>(r.tipoDeBloque)];
            b2Body* b = Cuerpo(r.posicionesBloques.xy(), r.rotacionesObjectosZ);
            if (t.boxColider) {
                b2PolygonShape s;
                s.SetAsBox(t.boxColiderSize.x / 2, t.boxColiderSize.y / 2);
                if (t.edgeRadius > 0) s.m_radius = t.edgeRadius;
                Forma(b, s, t.masa);
            }
            if (t.circleColider) {
                b2CircleShape s;
                s.m_radius = t.circleColiderSize;
                Forma(b, s, t.masa);
            }
            if (t.polyColider) {
                b2PolygonShape s;
                std::vector<b2Vec2> puntos;
                for (engine::Vec2 p : t.polyColiderSize) puntos.emplace_back(p.x, p.y);
                s.Set(puntos.data(), static_cast<int>(puntos.size()));
                Forma(b, s, t.masa);
            }
        }
        const auto tiposEnemigo = Registro().TablaEnemigos();
        for (const PosicionesEnemigos& r : nivel.posicionesEnemigos) {
            const TiposDeEnemigosSo& t = *tiposEnemigo[static_cast<std::size_t>(r.tipoDeEnemigo)];
            b2CircleShape s;
            s.m_radius = t.sizeCircleCollider * r.sizeEnemigos.x;
            Forma(Cuerpo(r.posicionesEnemigos.xy(), 0), s, kMasaEnemigo);
        }
    }
    void Step() {
        world_->Step(kDt, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
    }

  private:
    b2Body* Cuerpo(engine::Vec2 p, float grados) {
        b2BodyDef def;
        def.type = b2_dynamicBody;
        def.position = {p.x, p.y};
        def.angle = grados * engine::kDeg2Rad;
        def.angularDamping = kFrenoAngular;
        return world_->CreateBody(&def);
    }
    // A fixture whose density gives the body `masa` from this shape alone.
    static void Forma(b2Body* b, const b2Shape& s, float masa) {
        b2MassData unidad;
        s.ComputeMass(&unidad, 1);
        b2FixtureDef fd;
        fd.shape = &s;
        fd.density = masa / unidad.mass;
        fd.friction = kFriccion;
        b->CreateFixture(&fd);
    }
    std::unique_ptr<b2World> world_;
};

void BM_LevelFrame(benchmark::State& state) {
    auto escena = std::make_unique<EscenaJuego>();
    int frames = 0;
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        if (++frames == kFramesPorNivel) {
            state.PauseTiming();
            escena->Reconstruir();
            frames = 0;
            state.ResumeTiming();
        }
        const auto antes = bench::AllocCount();
        EscenaJuego::Frame();
        allocs += bench::AllocCount() - antes;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMicrosecond);

void BM_RawBox2DLevel(benchmark::State& state) {
    auto nivel = std::make_unique<NivelBox2D>();
    int pasos = 0;
    for (auto _ : state) {
        if (++pasos == kFramesPorNivel) {
            state.PauseTiming();
            nivel = std::make_unique<NivelBox2D>();
            pasos = 0;
            state.ResumeTiming();
        }
        nivel->Step();
    }
}
BENCHMARK(BM_RawBox2DLevel)->Unit(benchmark::kMicrosecond);

// A restart of the same level with its props: every object switched off and placed again, after a second
// of play (untimed) has moved, broken and killed what it would.
void BM_LevelRebuild(benchmark::State& state) {
    EscenaJuego escena(true);
    std::uint64_t allocs = 0;
    escena.Reconstruir();  // the first restart may still size what the later ones reuse
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < 50; ++i) EscenaJuego::Frame();
        state.ResumeTiming();
        const auto antes = bench::AllocCount();
        escena.Reconstruir();
        allocs += bench::AllocCount() - antes;
    }
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelRebuild)->Unit(benchmark::kMicrosecond);

// Growth with the number of blocks (the bench level repeated: 100 to 1,600 blocks, with an enemy per
// 15 blocks). Each size is set in play for 50 frames (untimed) before a restart or a teardown, as a
// player leaves or restarts a level. tools/perf/growth.py reads the exponent of each series from the
// JSON output; the raw Box2D series is the floor.
constexpr int kFramesAntes = 50;

// A fixed count of iterations: the untimed play before each timed one would otherwise dominate the run.
void Bloques(benchmark::internal::Benchmark* b) {
    for (int n = 100; n <= 1600; n *= 2) b->Arg(n);
    b->Unit(benchmark::kMicrosecond)->Iterations(8);
}

// A level built from nothing: the engine up, the builders placing every object.
void BM_BlocksBuild(benchmark::State& state) {
    const NivelesSo nivel = NivelDeBloques(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto escena = std::make_unique<EscenaJuego>(nivel);
        state.PauseTiming();
        escena.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BlocksBuild)->Apply(Bloques);

// What a restart does to a level in play: every object off and placed again.
void BM_BlocksRestart(benchmark::State& state) {
    EscenaJuego escena(NivelDeBloques(static_cast<int>(state.range(0))));
    escena.Reconstruir();
    std::uint64_t allocs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kFramesAntes; ++i) EscenaJuego::Frame();
        state.ResumeTiming();
        const auto antes = bench::AllocCount();
        escena.Reconstruir();
        allocs += bench::AllocCount() - antes;
    }
    state.counters["allocs_per_rebuild"] =
        benchmark::Counter(static_cast<double>(allocs), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BlocksRestart)->Apply(Bloques);

// Leaving a level in play: the scene and every body in it go.
void BM_BlocksTeardown(benchmark::State& state) {
    const NivelesSo nivel = NivelDeBloques(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto escena = std::make_unique<EscenaJuego>(nivel);
        for (int i = 0; i < kFramesAntes; ++i) EscenaJuego::Frame();
        state.ResumeTiming();
        escena->Desmontar();
        state.PauseTiming();  // the builders' own memory goes untimed
        escena.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BlocksTeardown)->Apply(Bloques);

// The floor: plain Box2D building the same bodies, and destroying them after the same 50 steps.
void BM_RawBox2DBuild(benchmark::State& state) {
    const NivelesSo nivel = NivelDeBloques(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto mundo = std::make_unique<NivelBox2D>(nivel);
        state.PauseTiming();
        mundo.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RawBox2DBuild)->Apply(Bloques);

void BM_RawBox2DTeardown(benchmark::State& state) {
    const NivelesSo nivel = NivelDeBloques(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        auto mundo = std::make_unique<NivelBox2D>(nivel);
        for (int i = 0; i < kFramesAntes; ++i) mundo->Step();
        state.ResumeTiming();
        mundo.reset();
    }
}
BENCHMARK(BM_RawBox2DTeardown)->Apply(Bloques);

}  // namespace
