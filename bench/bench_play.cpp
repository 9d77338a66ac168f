// A frame of play: a level with its slingshot, character queue, camera and a stack of blocks, and a
// character in flight crossing it; cost per frame and heap allocations per steady-state frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/TransicionEscenas.h"
#include "economy/ScoreSO.h"
#include "engine/context/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/PlantillasGameplay.h"
#include "gameplay/PoolHondaSO.h"
#include "gameplay/PoolPersonajeSO.h"
#include "world/LevelManagerSO.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::Loop::Get().RunFrame(kFrame);
}

// Without dinamica the object gets a collider and no Rigidbody, which is how the ground is made;
// tamano is the full width and height.
engine::GameObject& Caja(engine::Vec2 centro, engine::Vec2 tamano, bool dinamica) {
    engine::GameObject& o = engine::World::Get().CreateObject("Bloque");
    o.transform().SetPosition({centro.x, centro.y, 0.f});
    if (dinamica) o.AddComponent<engine::Rigidbody>().SetMass(2.f);
    o.AddComponent<engine::BoxCollider>().SetSize(tamano);
    return o;
}

// A playable level built in code. The builders and templates keep pointers to catalogo, score and
// personajes, so a Nivel must stay at one address while it lives.
struct Nivel {
    Juego1::LevelManagerSO catalogo;
    Juego1::ScoreSO score;
    Juego1::PoolPersonajeSO personajes;
    Juego1::PoolHondaSO hondas;
    Juego1::Camara* camara = nullptr;

    explicit Nivel(bool conBloques) {
        Juego1::NivelesSo n;
        n.posicionesEnemigos.resize(3);
        // Eight queued characters, from x = -20 to x = -11.6, all left of the slingshot at x =
        // -10.
        for (int i = 0; i < 8; ++i)
            n.posicionesPersonajes.push_back(
                {{-20.f + 1.2f * static_cast<float>(i), -4.f}, Juego1::TipoPersonaje::PajaroAmarillo});
        n.posicionHonda = {-10.f, -3.f, 0.f};
        n.posicionCamara = {0.f, 0.f};
        n.sizeCamera = 110.f;
        catalogo.nivelesSo = {n};
        catalogo.fondosSpritesSO.resize(1);
        // Level 0 selects the catalogue's single entry, so this index and the one-element lists
        // above go together.
        Juego1::EstadoPartida::Actual().nivel = 0;

        engine::World::Get().CreateObject("Transicion").AddComponent<Juego1::TransicionEscenas>();
        engine::GameObject& rig = engine::World::Get().CreateObject("Camara");
        // The rig stays inactive until Armar has handed Camara its transform and camera; only then
        // is it switched on.
        rig.SetActive(false);
        auto& cam = engine::World::Get().CreateObject("MainCamera", &rig).AddComponent<engine::Camera>();
        camara = &rig.AddComponent<Juego1::Camara>();
        camara->Armar({.transform = &rig.transform(), .mainCamera = &cam});
        rig.SetActive(true);

        // The ground and a tower of blocks on the right, or open air.
        if (conBloques) {
            // The ground's top is at -5.5 + 0.5 = -5, exactly the underside of the lowest row
            // (-4.4 - 0.6), so the tower starts at rest on it. Rows touch (1.2 apart, 1.2 high)
            // and columns leave gaps of 0.05.
            Caja({0.f, -5.5f}, {120.f, 1.f}, false);
            for (int fila = 0; fila < 6; ++fila)
                for (int col = 0; col < 5; ++col)
                    Caja({14.f + 1.25f * static_cast<float>(col), -4.4f + 1.2f * static_cast<float>(fila)},
                         {1.2f, 1.2f}, true);
        }

        Juego1::RecursosGameplay recursos;
        recursos.carpetaAssets = RESORTERA_SOURCE_DIR "/assets";
        recursos.personajes = &personajes;
        recursos.scoreSO = &score;
        score._levelManagerSO = &catalogo;
        // Templates, catalogue pointers and the character list must all be in place before the
        // IStart calls below.
        personajes._prefap = Juego1::PlantillaPersonaje(recursos);
        personajes._levelManagerSO = &catalogo;
        personajes._personajes = Juego1::PersonajesDesdeAssets(recursos.carpetaAssets);
        hondas._prefap = Juego1::PlantillaHonda(recursos);
        hondas._levelManagerSO = &catalogo;
        score.ResetearScore();
        hondas.IStart();
        personajes.IStart();
    }
    // Empties both builders while the engine and the members they point at still exist.
    ~Nivel() {
        personajes.Clear();
        hondas.Clear();
    }

    // Pulls the pouch to full strength and lets go, as a finger would.
    void Tirar() {
        Juego1::Honda& honda = *Juego1::EstadoPartida::Actual().honda;
        const engine::Vec2 ancla = honda.AnchorPos();
        // Down and to the left, so the shot leaves up and to the right, toward the tower;
        // normalising first makes the pull 2.7 units long, about (-2.46, -1.11).
        const engine::Vec2 tiro = engine::Vec2{-1.f, -0.45f}.Normalized() * 2.7f;
        // The drag calls take screen points, so each world point goes through the camera as it
        // stands at that moment.
        auto pantalla = [this](engine::Vec2 p) {
            const engine::Vec3 s = camara->PartesArmadas().mainCamera->WorldToScreenPoint({p.x, p.y, 0.f});
            return engine::Vec2{s.x, s.y};
        };
        honda.DragBegin(pantalla(ancla));
        for (int i = 1; i <= 4; ++i) honda.Drag(pantalla(ancla + tiro * (static_cast<float>(i) / 4.f)));
        honda.Drag(pantalla(ancla + tiro));
        honda.DragEnd();
    }
    void EsperarPouch() {
        // Gives up after 300 frames, 5 s of game time, without telling the caller.
        for (int i = 0; i < 300 && !Juego1::EstadoPartida::Actual().isPickable; ++i) Frames(1);
    }
};

void BM_PlayFrame(benchmark::State& state) {
    const engine::Engine context;
    // A fixed seed makes the random draws repeat from run to run.
    engine::Random::Seed(1);
    engine::Tweens::Install();
    engine::Physics::Install();
    engine::Tweens::Reserve(256, 64);
    Juego1::EstadoPartida::Actual().EstadoJuego = Juego1::Estado::EnJuego;
    {
        // The level dies at the end of this block, before context, because its destructor needs
        // the engine up.
        auto nivel = std::make_unique<Nivel>(state.range(0) != 0);
        // Warm up: every character of the queue flies once (first flights fill the recycled stores and
        // the bodies' collider lists), then the level restarts.
        for (int i = 0; i < 8; ++i) {
            nivel->EsperarPouch();
            nivel->Tirar();
            Frames(30);
        }
        // Four more seconds let the last flights play out before the restart.
        Frames(240);
        nivel->personajes.IReset();
        nivel->hondas.IReset();
        nivel->EsperarPouch();
        // This shot and its first 10 frames are untimed, so measuring begins with a character
        // already in flight.
        nivel->Tirar();
        Frames(10);

        std::uint64_t asignaciones = 0;
        std::int64_t frames = 0;
        int enVuelo = 0;
        for (auto _ : state) {
            const std::uint64_t antes = bench::AllocCount();
            engine::Loop::Get().RunFrame(kFrame);
            // Only what RunFrame allocates is added; the benchmark library's own allocations fall
            // outside the two readings.
            asignaciones += bench::AllocCount() - antes;
            ++frames;
            // Keep a character in the air: the next shot once the next one sits in the pouch.
            if (++enVuelo > 150 && Juego1::EstadoPartida::Actual().isPickable &&
                Juego1::EstadoPartida::Actual().count >= 0) {
                // The shot's time is left out, but its allocations still go into the total.
                state.PauseTiming();
                const std::uint64_t a = bench::AllocCount();
                nivel->Tirar();
                asignaciones += bench::AllocCount() - a;
                // Restarting the count spaces shots at least 151 frames apart: 900 iterations
                // allow at most five here, six with the untimed one, within the queue of eight.
                enVuelo = 0;
                state.ResumeTiming();
            }
        }
        state.counters["allocs_per_frame"] = static_cast<double>(asignaciones) / static_cast<double>(frames);
        // The plain total shows what the average nearly hides: one allocation in 900 frames is
        // about 0.001 per frame.
        state.counters["allocs_total"] = static_cast<double>(asignaciones);
    }
}
// Arg 0: the character flies through open air; 1: over ground into a tower of 30 blocks.
BENCHMARK(BM_PlayFrame)->Arg(0)->Arg(1)->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace
