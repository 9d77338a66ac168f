/*
 * Steps the level scene through its start, restart and level change in 0.01 s frames and checks
 * what has happened by each moment. Events go in through the controller, and the phases they cause
 * are logged with their times in `registro`. Most tests call Empezada first, which plays the
 * opening out and empties that log, then move the clock with Hasta and compare the log, the
 * physics mode and the fade.
 */
#include "MundoPrueba.h"
#include "core/EstadoPartida.h"

namespace {

using namespace mundo_prueba;
using engine::SimulationMode;

// Frames of 0.01 s, so that every moment of the timelines is seen within 0.01 s.
constexpr float kDt = 0.01f;

class ObjectPoolingTest : public MundoFixture {
  protected:
    void SetUp() override {
        MundoFixture::SetUp();
        NivelesSo n;
        // Blocks in the air: any step of the physics moves them.
        n.posicionesBloques = {Bloque({0, 5, 0}, kDinamico), Bloque({2, 5, 0}, kDinamico)};
        n.posicionesEnemigos = {Enemigo({4, 5, 0})};
        // Two equal levels, so that a change to level 1 has a valid target.
        catalogo.nivelesSo = {n, n};
    }
    // The time of the first recorded phase `nombre` at or after `desde`, or -1.
    double Cuando(const std::string& nombre, double desde = 0) const {
        // The small tolerance lets a phase logged exactly at `desde` count despite rounding. The
        // -1 for no match cannot be mistaken for a time, so tests also use it to show that a phase
        // never came.
        for (const auto& f : registro.fases)
            if (f.nombre == nombre && f.t >= desde - 1e-9) return f.t;
        return -1;
    }
    // Runs until scaled time `t` (from wherever the clock is).
    void Hasta(double t) {
        while (engine::Time::ScaledTime() < t - 1e-6) Frames(1, kDt);
    }
    static SimulationMode Modo() { return engine::Physics::Mode(); }
    // The scene started and settled: physics running, transition values at 1.
    double Empezada() {
        Escena();
        // By 3.0 s physics has run since 1.6 s and the fade is complete, so the blocks have
        // already left their recorded places when a test begins.
        Hasta(3.0);
        registro.fases.clear();
        return engine::Time::ScaledTime();
    }
};

TEST_F(ObjectPoolingTest, SceneStartForgetsFirstThenBuildsAndRunsPhysicsFrom1_6s) {
    Escena();
    ASSERT_EQ(registro.Nombres(), (std::vector<std::string>{"Clear"}));  // IAwake
    // IStart waits for the first frame. Until then only the Clear of IAwake has been logged.
    Frames(1, kDt);
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"Clear", "IStart"}));
    EXPECT_EQ(bloques.Count(), 2);
    EXPECT_EQ(salpicaduras._objectos.size(), 3u);
    EXPECT_NEAR(Fade(), 0.f, 1e-6f);  // the level starts hidden
    Hasta(1.58);
    EXPECT_EQ(Modo(), SimulationMode::Script);
    EXPECT_EQ(B(0).transform().Position().y, 5.f);
    Hasta(1.62);
    EXPECT_EQ(Modo(), SimulationMode::Automatic);
    Hasta(2.6);
    EXPECT_NEAR(Fade(), 1.f, 1e-6f);
    EXPECT_LT(B(0).transform().Position().y, 5.f);
}

TEST_F(ObjectPoolingTest, ARestartRebuildsAt0_7sBehindTheEffectWithPhysicsStillUntil1_9s) {
    const double t0 = Empezada();
    // Using up a block and an enemy gives the rebuild something to bring back.
    B(0).OnCollisionStart(Contacto(100));
    E(0).OnCollisionStart(Contacto(100));
    controlador->EventosReset();
    EXPECT_EQ(Modo(), SimulationMode::Script);
    EXPECT_TRUE(registro.fases.empty());

    Hasta(t0 + 0.69);
    EXPECT_TRUE(registro.fases.empty());
    EXPECT_LT(Fade(), 0.1f);
    Hasta(t0 + 0.71);
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"DisableObjects", "IReset"}));
    // The tolerance is one frame of 0.01 s plus a little for rounding.
    EXPECT_NEAR(Cuando("IReset"), t0 + 0.7, 0.011);
    EXPECT_NEAR(Fade(), 0.f, 1e-6f);
    // Every object of the level is back, where the record puts it, and stays there.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(Activo(B(i))) << i;
    EXPECT_TRUE(E(0)._colisionado);
    Hasta(t0 + 1.88);
    EXPECT_EQ(Modo(), SimulationMode::Script);
    // Exact equality works only while physics is not stepping: the blocks hang in the air, and one
    // step would move them.
    EXPECT_EQ(B(0).transform().Position(), (engine::Vec3{0, 5, 0}));
    EXPECT_EQ(E(0).transform().Position(), (engine::Vec3{4, 5, 0}));
    EXPECT_GT(Fade(), 0.9f);
    Hasta(t0 + 1.92);
    EXPECT_EQ(Modo(), SimulationMode::Automatic);
    EXPECT_NEAR(Fade(), 1.f, 1e-6f);
    Hasta(t0 + 2.2);
    EXPECT_LT(B(0).transform().Position().y, 5.f);
}

TEST_F(ObjectPoolingTest, ALevelChangeSendsAnimateAtOnceAndTheRebuildAt0_7sButNeverNext) {
    const double t0 = Empezada();
    // The level number changes before the event, so the rebuild 0.7 s later already finds the new
    // one.
    Juego1::EstadoPartida::Actual().nivel = 1;
    controlador->EventosNext();
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"Animate"}));
    Hasta(t0 + 0.69);
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"Animate"}));
    Hasta(t0 + 0.71);
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"Animate", "DisableObjects", "IReset"}));
    EXPECT_NEAR(Cuando("DisableObjects"), t0 + 0.7, 0.011);
    Hasta(t0 + 2.5);
    EXPECT_EQ(Modo(), SimulationMode::Automatic);
    EXPECT_EQ(Cuando("Next"), -1);
}

TEST_F(ObjectPoolingTest, ButtonNextAndClearReachTheListAndClearForgetsThePools) {
    Empezada();
    controlador->EventosButtonNext();
    controlador->EventosClear();
    EXPECT_EQ(registro.Nombres(), (std::vector<std::string>{"ButtonNext", "Clear"}));
    EXPECT_EQ(bloques.Count(), 0);
    EXPECT_EQ(bloques._respawn, nullptr);
    EXPECT_EQ(enemigos._respawn, nullptr);
    EXPECT_TRUE(salpicaduras._objectos.empty());
}

TEST_F(ObjectPoolingTest, ASplashWhileAllArePlayingMovesTheOldest) {
    Empezada();
    // Four splashes share three objects. The first three take slots 0 to 2 and the fourth wraps
    // round to slot 0, moving it to x = 3. `_index` is the slot used next, so it ends at 1.
    for (int i = 0; i < 4; ++i) coordinador.SpawnParticulas({static_cast<float>(i), -3});
    EXPECT_EQ(salpicaduras._objectos[0]->transform().Position(), (engine::Vec3{3, -3, 0}));
    EXPECT_EQ(salpicaduras._objectos[1]->transform().Position(), (engine::Vec3{1, -3, 0}));
    EXPECT_EQ(salpicaduras._index, 1);
}

// The transition is visible: every renderer of the level objects reads the fading material.
TEST_F(ObjectPoolingTest, TheLevelObjectsFadeWithTheTransitionMaterial) {
    Empezada();
    const engine::RendererComponent* renderers[] = {
        B(0)._spriteRenderer,   B(0)._particula,      E(0)._spriteRenderer,     E(0)._spriteRendererOjos,
        E(0)._spriteRenderRamo, E(0)._etiquetaPuntos, salpicaduras._objectos[0]};
    for (const auto* r : renderers) EXPECT_EQ(r->GetMaterial(), &material);
    EXPECT_NEAR(material.DrawTint().a, 1.f, 1e-6f);
    const double t0 = engine::Time::ScaledTime();
    controlador->EventosReset();
    Hasta(t0 + 0.35);
    // 0.35 s is half of the 0.7 s before the rebuild. The wide bounds only ask for a fade under
    // way, without fixing its curve.
    EXPECT_GT(material.DrawTint().a, 0.05f);
    EXPECT_LT(material.DrawTint().a, 0.95f);
    Hasta(t0 + 0.75);
    EXPECT_NEAR(material.DrawTint().a, 0.f, 1e-6f);
}

TEST_F(ObjectPoolingTest, StoppingTheHostsRoutinesCancelsAPendingRebuild) {
    const double t0 = Empezada();
    controlador->EventosReset();
    // The rebuild and the return of physics both wait in routines on this host, so stopping them
    // also leaves the simulation in Script mode.
    coordinador.transicionEscenas->StopAllRoutines();
    Hasta(t0 + 2.5);
    EXPECT_TRUE(registro.fases.empty());
    EXPECT_EQ(Modo(), SimulationMode::Script);
}

}  // namespace
