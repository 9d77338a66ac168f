#pragma once
// Shared by the shot-and-turn tests: a clean engine with physics and tweens installed, a fresh data
// folder holding one game's records over a small level catalogue, the transition overlay that hosts the
// assets' routines, and the game's run state back at its defaults (EngineFixture resets it).

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/TipoDeJuego.h"
#include "core/TransicionEscenas.h"
#include "economy/DatosSO.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Files.h"
#include "engine/tween/Tweens.h"
#include "gameplay/Honda.h"
#include "gameplay/PoolPersonajeSO.h"
#include "support/EngineFixture.h"
#include "world/LevelManagerSO.h"

namespace gameplay_test {

class Carpeta {
  public:
    Carpeta() {
        std::string pattern = (std::filesystem::temp_directory_path() / "resortera-gameplay-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~Carpeta() { std::filesystem::remove_all(path_); }
    Carpeta(const Carpeta&) = delete;
    Carpeta& operator=(const Carpeta&) = delete;
    // NOLINTNEXTLINE(readability-identifier-naming): named as std::filesystem's
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// A level with `enemigos` enemy entries and the given characters (last entry shot first).
inline Juego1::NivelesSo Nivel(int enemigos, std::vector<Juego1::PosicionesPersonajes> personajes) {
    Juego1::NivelesSo n;
    n.posicionesEnemigos.resize(static_cast<size_t>(enemigos));
    n.posicionesPersonajes = std::move(personajes);
    n.posicionHonda = {-12.f, -3.f, 0.f};
    n.posicionCamara = {0.f, 0.f};
    n.sizeCamera = 110.f;
    n.nivelMapa = "1-1";
    return n;
}

inline Juego1::PosicionesPersonajes Espera(
    float x, Juego1::TipoPersonaje tipo = Juego1::TipoPersonaje::PajaroAmarillo) {
    return {{x, -4.f}, tipo};
}

class GameplayFixture : public testing_support::EngineFixture {
  protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        ResetEngine();
        ASSERT_TRUE(engine::OpenDataFolder(carpeta.path()).Ok());
        catalogo.fondosSpritesSO.resize(1);
        catalogo.nivelesSo = {Nivel(3, {Espera(-16.f), Espera(-15.f), Espera(-14.f)}),
                              Nivel(2, {Espera(-15.f), Espera(-14.f)})};
    }
    void TearDown() override {
        datos.reset();
        d3.reset();
        d2.reset();
        EngineFixture::TearDown();
    }

    // Publishes the records of game 0 over `catalogo` (call after editing the catalogue).
    void CargarRegistros() {
        d2 = std::make_unique<Juego1::Datos2Juegos>("progreso.json", 0, Juego1::TamanosProgreso{7, {}, {}});
        std::vector<int> coleccionables(catalogo.nivelesSo.size(), 0);
        d3 = std::make_unique<Juego1::Datos3Juegos>(
            "niveles.json", 0, Juego1::CatalogoNiveles{&catalogo, coleccionables, [] {
                                                           return Juego1::EstadoPartida::Actual().nivel;
                                                       }});
        datos = std::make_unique<Juego1::DatosSO>(std::vector<Juego1::Datos2Juegos*>{d2.get()},
                                                  std::vector<Juego1::Datos3Juegos*>{d3.get()});
        Juego1::TipoDeJuego::TipoDeJuegoSet(Juego1::TipoDeJuegoEnum::Juego1);
        datos->CargarDatos();
        Juego1::DatosSO::CargarDatos2Datos3();
    }

    // The persistent overlay that hosts the data assets' routines.
    Juego1::TransicionEscenas& Overlay() {
        engine::GameObject& o = engine::World::Get().CreateObject("Transicion");
        return o.AddComponent<Juego1::TransicionEscenas>();
    }

    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Loop::Get().RunFrame(kFrame);
    }
    // Runs frames until `seconds` of scaled game time have passed since the call.
    static void Seconds(float seconds) {
        const double end = engine::Time::ScaledTime() + seconds - 1e-4;
        while (engine::Time::ScaledTime() < end) engine::Loop::Get().RunFrame(kFrame);
    }

    // Runs frames until the scaled clock reads at least `t` (frames are 1/60 s: times in between round up).
    static void Hasta(double t) {
        while (engine::Time::ScaledTime() < t - 1e-6) engine::Loop::Get().RunFrame(kFrame);
    }

    // A fresh engine context with the hooks a level needs, and the game's run state as at boot.
    static void ResetEngine() {
        EngineFixture::ResetEngine();
        engine::Input::Install();
        engine::Tweens::Install();
        engine::Physics::Install();
        engine::Random::Seed(3);
    }

    Carpeta carpeta;
    Juego1::LevelManagerSO catalogo;
    std::unique_ptr<Juego1::Datos2Juegos> d2;
    std::unique_ptr<Juego1::Datos3Juegos> d3;
    std::unique_ptr<Juego1::DatosSO> datos;
};

}  // namespace gameplay_test
