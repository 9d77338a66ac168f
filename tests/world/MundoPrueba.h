#pragma once
// A headless game scene of the level world for the integration tests: the dispatcher, the pool
// coordinator on a persistent routine host, the block and enemy builders with the real templates, the
// splash pool and the transition material, all wired the way the game scene wires them. The tests author
// the level records and the types; a stand-in score keeper, level flow and missions asset record what
// the level objects tell them.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/ControladorEventos.h"
#include "core/EstadoJuegos.h"
#include "core/EstadoPartida.h"
#include "core/EventosJuegosSO.h"
#include "core/TagManager.h"
#include "economy/IPuntuacion.h"
#include "engine/core/Collision.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/FrictionJoint.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/tween/Tweens.h"
#include "support/EngineFixture.h"
#include "world/IMisionSumar.h"
#include "world/IVerificarVictoria.h"
#include "world/ObjectPoolingSo.h"
#include "world/Plantillas.h"
#include "world/PoolBloquesSO.h"
#include "world/PoolEnemigosSO.h"
#include "world/PoolParticulasSo.h"
#include "world/ShadersMaterials.h"

namespace mundo_prueba {

using namespace Juego1;

// Counts kills at a fixed value, like the score keeper with a level of three enemies.
struct PuntuacionPrueba : IPuntuacion {
    int porEnemigo = 17333;
    int score = 0;
    int enemigos = 0;
    int GetSumarScore() const override { return porEnemigo; }
    void SumarScore() override {
        score += porEnemigo;
        ++enemigos;
    }
    void SumarScore(int s) override { score += s; }
};

// The level flow's side of a death: the win test is the enemy parent's child count.
struct FlujoPrueba : IVerificarVictoria {
    PoolEnemigosSO* enemigos = nullptr;
    int ganar = 0;            // calls
    int rutinasVictoria = 0;  // win routines started
    int restados = 0;
    void Ganar() override {
        ++ganar;
        if (enemigos && enemigos->SinEnemigos()) ++rutinasVictoria;
    }
    void RestarEnemigos() override { ++restados; }
};

struct MisionesPrueba : IMisionSumar {
    std::vector<std::pair<int, int>> sumas;
    void MisionSumar(int index, int id) override { sumas.emplace_back(index, id); }
};

// Hosts the coordinator's routines, as the transition overlay does.
struct Anfitrion : engine::Component {};

// Records every phase a builder would receive, with the scaled time it came at.
struct Registro : engine::Asset,
                  EventosIListener::IListenerStart,
                  EventosIListener::IListenerReset,
                  EventosIListener::IListenerNext,
                  EventosIListener::IListenerDisableObjects,
                  EventosIListener::IListenerAnimate,
                  EventosIListener::IListenerClear,
                  EventosIListener::IListenerButtonNext {
    struct Fase {
        std::string nombre;
        double t;
    };
    std::vector<Fase> fases;
    void Anotar(const char* n) { fases.push_back({n, engine::Time::ScaledTime()}); }
    void IStart() override { Anotar("IStart"); }
    void IReset() override { Anotar("IReset"); }
    void Next() override { Anotar("Next"); }
    void DisableObjects() override { Anotar("DisableObjects"); }
    void Animate() override { Anotar("Animate"); }
    void Clear() override { Anotar("Clear"); }
    void ButtonNext() override { Anotar("ButtonNext"); }
    std::vector<std::string> Nombres() const {
        std::vector<std::string> n;
        for (const auto& f : fases) n.push_back(f.nombre);
        return n;
    }
};

inline PosicionesBloques Bloque(engine::Vec3 p, int tipo, int pegado = -1, bool kinematic = false,
                                bool congelar = false, float rotacion = 0) {
    PosicionesBloques b;
    b.posicionesBloques = p;
    b.tipoDeBloque = tipo;
    b.hingeFrictionRigibodyBloque = pegado;
    b.isKinematic = kinematic;
    b.congelarRotacionZ = congelar;
    b.rotacionesObjectosZ = rotacion;
    return b;
}

inline PosicionesEnemigos Enemigo(engine::Vec3 p, int tipo = 0, float escala = 1) {
    PosicionesEnemigos e;
    e.posicionesEnemigos = p;
    e.sizeEnemigos = {escala, escala, 1};
    e.tipoDeEnemigo = tipo;
    return e;
}

// A contact as the physics delivers it, with only the relative velocity that the objects judge by.
inline engine::Collision Contacto(float s) {
    engine::Collision c;
    c.relativeVelocity = {std::sqrt(s), 0};
    return c;
}

class MundoFixture : public testing_support::EngineFixture {
  protected:
    // Block types: 0 dynamic box (threshold 50), 1 static box, 2 dynamic circle, 3 dynamic polygon.
    static constexpr int kDinamico = 0, kEstatico = 1, kCirculo = 2, kPoligono = 3;

    void SetUp() override {
        EngineFixture::SetUp();
        engine::Physics::Install();
        engine::Physics::SetSimulationMode(engine::SimulationMode::Script);
        engine::Tweens::Install();
        engine::Random::Seed(7);
        CrearSprites();
        CrearTipos();
    }
    void TearDown() override {
        engine::World::Get().Clear();  // the scene goes before the test's sprites and files do
        engine::Sprite::ClearCache();
        std::error_code ec;
        std::filesystem::remove_all(carpeta, ec);
        EngineFixture::TearDown();
    }

    // Wires the scene and fires IAwake (the dispatcher's creation); IStart follows on the next frame.
    void Escena() {
        RecursosPlantillas r;
        r.objectPoolingSo = &coordinador;
        r.scoreSO = &score;
        r.materialTransicion = &material;
        r.spriteHumo = sprite["humo"];
        r.spriteSalpicadura = sprite["agua"];
        bloques._prefap = PlantillaBloque(r);
        bloques._levelManagerSO = &catalogo;
        bloques._nombreParent = "Bloques";
        for (auto& t : tiposBloque) bloques._contenedorSO.push_back(t.get());
        enemigos._prefap = PlantillaEnemigo(r);
        enemigos._levelManagerSO = &catalogo;
        enemigos._nombreParent = "Enemigos";
        for (auto& t : tiposEnemigo) enemigos._contenedorSO.push_back(t.get());
        salpicaduras._prefap = PlantillaSalpicadura(r);
        salpicaduras._cantidadInstancias = 3;
        ShadersMaterials::Shaders fade;
        fade._material = &material;
        fade._nombreVariable = "_Fade";
        fade._initializeZero = true;
        shaders._shaders = {fade};

        coordinador._eventos.Agregar(&registro);
        coordinador._eventos.Agregar(&bloques);
        coordinador._eventos.Agregar(&enemigos);
        coordinador._particulas = &salpicaduras;
        coordinador._shadersMaterial = &shaders;
        engine::GameObject& overlay = engine::World::Get().CreateObject("Transicion");
        overlay.MarkPersistent();
        coordinador.transicionEscenas = &overlay.AddComponent<Anfitrion>();

        for (auto* lista : {&eventos._eventosAwake, &eventos._eventosStart, &eventos._eventosNext,
                            &eventos._eventosReset, &eventos._eventosClear, &eventos._eventosButtonNext})
            lista->Agregar(&coordinador);
        flujo.enemigos = &enemigos;
        EstadoPartida::Actual().uIVerificarVictoria = &flujo;
        // Built inactive so that its creation step (IAwake) runs with the asset lists wired.
        engine::GameObject& o = engine::World::Get().CreateObject("ControladorEventos");
        o.SetActive(false);
        controlador = &o.AddComponent<ControladorEventos>();
        controlador->_eventosJuegosSo = &eventos;
        o.SetActive(true);
    }

    void Segundos(double s, float dt = 0.02f) { Frames(static_cast<int>(std::lround(s / dt)), dt); }

    Bloques& B(int i) { return *bloques._objectos[static_cast<std::size_t>(i)]; }
    Enemy& E(int i) { return *enemigos._objectos[static_cast<std::size_t>(i)]; }
    static bool Activo(const engine::Component& c) { return c.gameObject().ActiveSelf(); }
    float Fade() const { return material.GetFloat(engine::Material::PropertyToId("_Fade"), -1.f); }

    LevelManagerSO catalogo;
    std::vector<std::unique_ptr<BloquesSo>> tiposBloque;
    std::vector<std::unique_ptr<TiposDeEnemigosSo>> tiposEnemigo;
    PuntuacionPrueba score;
    FlujoPrueba flujo;
    MisionesPrueba misiones;
    Registro registro;
    engine::Material material{"Transicion"};
    ShadersMaterials shaders;
    PoolParticulasSo salpicaduras;
    PoolBloquesSO bloques;
    PoolEnemigosSO enemigos;
    ObjectPoolingSo coordinador;
    EventosJuegosSO eventos;
    ControladorEventos* controlador = nullptr;
    std::map<std::string, const engine::Sprite*> sprite;
    std::filesystem::path carpeta;

  private:
    void CrearSprites() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "resortera-mundo-XXXXXX").string();
        ASSERT_NE(mkdtemp(plantilla.data()), nullptr);
        carpeta = plantilla;
        for (const char* n :
             {"base", "dano", "escombro", "cuerpo", "ojos1", "ojos2", "ramo", "humo", "agua"}) {
            const auto p = carpeta / (std::string(n) + ".svg");
            std::ofstream(p) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\"/>";
            sprite[n] = engine::Sprite::Load(p.string());
            ASSERT_NE(sprite[n], nullptr) << n;
        }
    }
    void CrearTipos() {
        auto tipo = [&](EstadoBloque estado) {
            auto t = std::make_unique<BloquesSo>();
            t->spriteBase = sprite["base"];
            t->spriteDamage = sprite["dano"];
            t->spriteEscombro = sprite["escombro"];
            t->estadoBloque = estado;
            t->damageBloques = DamageBloques::damageCeleste;
            t->misionesSo = &misiones;
            t->_index = 2;
            t->_id = 5;
            return t;
        };
        for (EstadoBloque e : {EstadoBloque::BloqueDinamico, EstadoBloque::BloqueEstatico}) {
            auto t = tipo(e);
            t->boxColider = true;
            tiposBloque.push_back(std::move(t));
        }
        auto circulo = tipo(EstadoBloque::BloqueDinamico);
        circulo->circleColider = true;
        circulo->circleColiderSize = 0.5f;
        tiposBloque.push_back(std::move(circulo));
        auto poligono = tipo(EstadoBloque::BloqueDinamico);
        poligono->polyColider = true;
        poligono->polyColiderSize = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}};
        tiposBloque.push_back(std::move(poligono));

        auto e = std::make_unique<TiposDeEnemigosSo>();
        e->spriteEnemigos = {sprite["cuerpo"], sprite["ojos1"], sprite["ojos2"]};
        e->spriteRamo = sprite["ramo"];
        e->posicionRamo = {0.4f, -0.1f};
        e->colorExplosion = {0.6f, 0.3f, 0.9f, 1};
        e->sizeCircleCollider = 0.45f;
        tiposEnemigo.push_back(std::move(e));
    }
};

}  // namespace mundo_prueba
