// A headless frame of a shipped level against the raw Box2D step of the same world:
//   BM_ShippedLevelFrame/G/L    one whole frame of the game, as `resortera --headless --game G --level L`
//                               runs it (scenes, HUD, physics, events, tweens, routines; no drawing)
//   BM_ShippedLevelRawStep/G/L  one b2World::Step of a copy of that level's Box2D world, taken when the
//                               level is ready: the same bodies, shapes, masses, surfaces, joints and
//                               layer filter, without the engine around it
// Both start from the level as it stands at a moment of play and go on for kFramesPorCiclo frames
// before starting again from it (untimed), kCiclos times. S = 0: the level left alone, from 2 s after
// its button (placed and settling); S = 1: the level played by its stored solution, from 0.5 s after
// the first shot (the character among the blocks; the raw copy then carries the same bodies through the
// same collapse, without the blocks that break). L is 0-based: 1/10 is level 1-11.

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

#include "alloc_counter.h"
#include "app/Script.h"
#include "app/ScriptRunner.h"
#include "carpeta_privada.h"
#include "content/ContentLoader.h"
#include "core/EstadoPartida.h"
#include "engine/context/Engine.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Files.h"
#include "engine/platform/RewardedAds.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "scenes/EscenaJuego.h"
#include "scenes/EscenaSeleccion.h"
#include "scenes/Escenas.h"
#include "scenes/RecursosJuego.h"
#include "scenes/SingletonManager.h"

namespace {

constexpr float kDt = 1.f / 60.f;
constexpr double kSinTiro = 2.0;  // the level button's transition is over, the level placed
constexpr double kTrasElTiro = 0.5;
constexpr int kFramesPorCiclo = 240;
constexpr int kCiclos = 8;

std::string Solucion(int juego, int nivel) {
    char nombre[64];
    std::snprintf(nombre, sizeof nombre, "/tests/e2e/soluciones/juego%d_%03d.txt", juego, nivel);
    return std::string(RESORTERA_SOURCE_DIR) + nombre;
}

// The game as a headless run without a screenshot brings it up, in the level, with its solution's
// script when `conTiro`; it has played up to the moment of play described above.
class PartidaHeadless {
  public:
    PartidaHeadless(int juego, int nivel, bool conTiro) {
        double desde = kSinTiro;
        std::vector<app::ScriptCommand> comandos;
        if (conTiro) {
            comandos = Guion(Solucion(juego, nivel));
            if (comandos.empty()) return;
            desde = comandos.front().time + kTrasElTiro;
        }
        Abrir(juego, nivel, std::move(comandos), desde);
    }
    // Up to the first frame of the level's scene, with `comandos` playing.
    PartidaHeadless(int juego, int nivel, std::vector<app::ScriptCommand> comandos) {
        Abrir(juego, nivel, std::move(comandos), -1);
    }
    static std::vector<app::ScriptCommand> Guion(const std::string& ruta) {
        auto leido = app::LoadScript(ruta);
        if (auto* e = std::get_if<app::ScriptError>(&leido)) {
            std::fprintf(stderr, "%s\n", e->message.c_str());
            return {};
        }
        return std::move(std::get<std::vector<app::ScriptCommand>>(leido));
    }
    ~PartidaHeadless() {
        if (motor_) engine::World::Get().Clear();
        motor_.reset();
        guion_.reset();
        engine::Display::Close();
    }
    PartidaHeadless(const PartidaHeadless&) = delete;
    PartidaHeadless& operator=(const PartidaHeadless&) = delete;

    bool Listo() const { return listo_; }
    static void Frame() { engine::Loop::Get().RunFrame(kDt); }

  private:
    // `desde` < 0: until the level scene's first frame has run.
    void Abrir(int juego, int nivel, std::vector<app::ScriptCommand> comandos, double desde) {
        if (!engine::OpenDataFolder((carpeta_.Ruta() / "datos").string()).Ok()) return;
        // As the game reads it: levels in full when first played.
        auto cargado =
            content::LoadContent(content::DefaultContentDir(), content::DefaultAssetsDir(), {true, true});
        if (auto* e = std::get_if<content::LoadError>(&cargado)) {
            std::fprintf(stderr, "%s\n", e->Line().c_str());
            return;
        }
        std::string error;
        recursos_ = escenas::CrearRecursos(std::move(std::get<content::ContentRegistry>(cargado)),
                                           content::DefaultContentDir().string(),
                                           content::DefaultAssetsDir().string(), error);
        if (!recursos_) return;
        motor_.emplace();
        if (!engine::Display::OpenHeadless(1920, 1080)) return;
        engine::Renderer::DrawOnlyScheduledCaptures();
        engine::Input::Install();
        engine::EventSystem::Install();
        engine::Renderer::Install();
        engine::Tweens::Install();
        engine::Physics::Install();
        engine::Loop::Get().AddHook(engine::Stage::LateUpdate, [] {
            engine::RewardedAds::Get().Tick(engine::Time::UnscaledDeltaTime());
        });
        app::ObjetivosScript objetivos;
        objetivos.anchor = []() -> std::optional<engine::Vec2> {
            if (!Juego1::EstadoPartida::Actual().honda) return std::nullopt;
            return Juego1::EstadoPartida::Actual().honda->AnchorPos();
        };
        objetivos.personajeEnVuelo = [this]() -> std::optional<engine::Vec2> {
            const Juego1::Personaje* p = recursos_->escenaJuego->personajes.PersonajeLanzado();
            if (!p) return std::nullopt;
            return p->transform().Position().xy();
        };
        objetivos.nombreBotonPoder = [](int n) { return "BotonPoder" + std::to_string(n); };
        objetivos.presionFallida = [](double t, const std::string& nombre) {
            std::fprintf(stderr, "missed press at %.2f s: %s\n", t, nombre.c_str());
        };
        guion_.emplace(std::move(comandos), std::move(objetivos));
        guion_->Install();
        Juego1::SingletonManager::CargadoEditor();
        escenas::RegistrarEscenas(*recursos_);
        engine::World::Get().LoadScene(escenas::kSeleccion);
        Frame();
        escenas::ElegirDesdeLineaDeOrdenes(juego, nivel);
        if (desde < 0) {
            while (engine::World::Get().ActiveSceneIndex() != escenas::kJuego) Frame();
        } else {
            while (engine::Time::UnscaledTime() + 1e-9 < desde) Frame();
        }
        listo_ = true;
    }

    bench::CarpetaPrivada carpeta_;
    std::unique_ptr<escenas::RecursosJuego> recursos_;  // before the engine: the world goes first
    std::optional<engine::Engine> motor_;
    std::optional<app::ScriptRunner> guion_;
    bool listo_ = false;
};

// The engine's layer matrix, for fixtures that carry their layer in their user data.
class FiltroCapas : public b2ContactFilter {
  public:
    std::array<std::uint32_t, 32> choca{};
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const auto la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
        return ((choca[la] >> lb) & 1u) != 0;
    }
};

// A copy of a Box2D world: bodies (state, fixtures, mass), friction joints, and the layer filter.
class MundoCopiado {
  public:
    // From the engine's world: the fixtures' layers and the layer matrix come from the engine.
    static std::unique_ptr<MundoCopiado> DelMotor() {
        auto m = std::make_unique<MundoCopiado>();
        engine::PhysicsWorld& pw = engine::PhysicsWorld::Get();
        for (int a = 0; a < 32; ++a)
            for (int b = 0; b < 32; ++b)
                if (pw.LayersCollide(a, b)) m->filtro_.choca[static_cast<std::size_t>(a)] |= 1u << b;
        m->Copiar(pw.World(), [](b2Fixture* f) {
            return static_cast<std::uintptr_t>(engine::PhysicsWorld::ColliderOf(f)->CachedLayer());
        });
        return m;
    }
    // From another copy.
    std::unique_ptr<MundoCopiado> Otra() {
        auto m = std::make_unique<MundoCopiado>();
        m->filtro_ = filtro_;
        m->Copiar(mundo_, [](b2Fixture* f) { return f->GetUserData().pointer; });
        return m;
    }
    void Step() {
        mundo_.Step(kDt, engine::Physics::kVelocityIterations, engine::Physics::kPositionIterations);
    }
    int Cuerpos() const { return mundo_.GetBodyCount(); }

  private:
    template <class Capa>
    void Copiar(b2World& origen, Capa capa) {
        mundo_.SetGravity(origen.GetGravity());
        mundo_.SetContactFilter(&filtro_);
        std::unordered_map<const b2Body*, b2Body*> copias;
        for (b2Body* b = origen.GetBodyList(); b; b = b->GetNext()) {
            b2BodyDef def;
            def.type = b->GetType();
            def.position = b->GetPosition();
            def.angle = b->GetAngle();
            def.linearVelocity = b->GetLinearVelocity();
            def.angularVelocity = b->GetAngularVelocity();
            def.linearDamping = b->GetLinearDamping();
            def.angularDamping = b->GetAngularDamping();
            def.allowSleep = b->IsSleepingAllowed();
            def.awake = b->IsAwake();
            def.fixedRotation = b->IsFixedRotation();
            def.bullet = b->IsBullet();
            def.enabled = b->IsEnabled();
            def.gravityScale = b->GetGravityScale();
            b2Body* c = mundo_.CreateBody(&def);
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                b2FixtureDef fd;
                fd.shape = f->GetShape();
                fd.friction = f->GetFriction();
                fd.restitution = f->GetRestitution();
                fd.restitutionThreshold = f->GetRestitutionThreshold();
                fd.density = f->GetDensity();
                fd.isSensor = f->IsSensor();
                fd.filter = f->GetFilterData();
                fd.userData.pointer = capa(f);
                c->CreateFixture(&fd);
            }
            if (def.type == b2_dynamicBody) {
                b2MassData masa;
                b->GetMassData(&masa);
                c->SetMassData(&masa);
            }
            copias[b] = c;
        }
        for (b2Joint* j = origen.GetJointList(); j; j = j->GetNext()) {
            if (j->GetType() != e_frictionJoint) continue;
            auto* fj = static_cast<b2FrictionJoint*>(j);
            b2FrictionJointDef def;
            def.bodyA = copias[j->GetBodyA()];
            def.bodyB = copias[j->GetBodyB()];
            def.localAnchorA = fj->GetLocalAnchorA();
            def.localAnchorB = fj->GetLocalAnchorB();
            def.maxForce = fj->GetMaxForce();
            def.maxTorque = fj->GetMaxTorque();
            def.collideConnected = j->GetCollideConnected();
            mundo_.CreateJoint(&def);
        }
    }

    FiltroCapas filtro_;
    b2World mundo_{b2Vec2(0, -9.81f)};
};

void Niveles(benchmark::internal::Benchmark* b) {
    for (const bool tiro : {false, true}) b->Args({1, 0, tiro})->Args({1, 10, tiro})->Args({2, 82, tiro});
    b->Unit(benchmark::kMicrosecond)->Iterations(kFramesPorCiclo * kCiclos);
}

void BM_ShippedLevelFrame(benchmark::State& state) {
    const int juego = static_cast<int>(state.range(0)), nivel = static_cast<int>(state.range(1));
    const bool tiro = state.range(2) != 0;
    auto partida = std::make_unique<PartidaHeadless>(juego, nivel, tiro);
    int frames = 0;
    for (auto _ : state) {
        if (!partida->Listo()) {
            state.SkipWithError("the level did not open");
            return;
        }
        if (++frames == kFramesPorCiclo) {
            state.PauseTiming();
            partida.reset();
            partida = std::make_unique<PartidaHeadless>(juego, nivel, tiro);
            frames = 0;
            state.ResumeTiming();
        }
        PartidaHeadless::Frame();
    }
    state.counters["bodies"] = engine::PhysicsWorld::Get().World().GetBodyCount();
}
BENCHMARK(BM_ShippedLevelFrame)->Apply(Niveles);

void BM_ShippedLevelRawStep(benchmark::State& state) {
    std::unique_ptr<MundoCopiado> plantilla;
    {
        const PartidaHeadless partida(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                      state.range(2) != 0);
        if (!partida.Listo()) {
            state.SkipWithError("the level did not open");
            return;
        }
        plantilla = MundoCopiado::DelMotor();
    }
    auto mundo = plantilla->Otra();
    int pasos = 0;
    for (auto _ : state) {
        if (++pasos == kFramesPorCiclo) {
            state.PauseTiming();
            mundo = plantilla->Otra();
            pasos = 0;
            state.ResumeTiming();
        }
        mundo->Step();
    }
    state.counters["bodies"] = mundo->Cuerpos();
}
BENCHMARK(BM_ShippedLevelRawStep)->Apply(Niveles);

// Heap allocations along the game's real path (the scenes, templates and code of a headless run):
// the start up to the level's first frame, that frame, the level's later frames, a shot, a win, a
// restart from the win panel and one from the pause panel, and the next level. One pass; the counts
// are the counters, and each phase's frames are listed on stderr by half second.
void BM_RealPathAllocations(benchmark::State& state) {
    const std::string guion = std::string(RESORTERA_BENCH_DIR) + "/camino_real.txt";
    for (auto _ : state) {
        const auto inicio = bench::AllocCount();
        PartidaHeadless partida(1, 0, PartidaHeadless::Guion(guion));
        if (!partida.Listo()) {
            state.SkipWithError("the level did not open");
            return;
        }
        state.counters["start_to_level"] = static_cast<double>(bench::AllocCount() - inicio);
        struct Fase {
            const char* nombre;
            double hasta;  // unscaled seconds
            std::uint64_t allocs = 0;
        };
        Fase fases[] = {{"level_frame1", 0},
                        {"level_frames_to_shot", 2.0},
                        {"shot", 4.0},
                        {"win", 9.0},
                        {"restart_win_panel", 14.0},
                        {"restart_pause", 20.0},
                        {"shot_again_win", 27.0},
                        {"next_level", 32.0}};
        std::size_t f = 0;
        bool primero = true;
        while (f < std::size(fases)) {
            const auto antes = bench::AllocCount();
            PartidaHeadless::Frame();
            const std::uint64_t n = bench::AllocCount() - antes;
            fases[f].allocs += n;
            if (n)
                std::fprintf(stderr, "%-22s t=%6.3f  %llu\n", fases[f].nombre, engine::Time::UnscaledTime(),
                             static_cast<unsigned long long>(n));
            if (primero) {
                primero = false;
                ++f;
            } else if (engine::Time::UnscaledTime() + 1e-9 >= fases[f].hasta) {
                ++f;
            }
        }
        for (const Fase& fase : fases) state.counters[fase.nombre] = static_cast<double>(fase.allocs);
    }
}
BENCHMARK(BM_RealPathAllocations)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
