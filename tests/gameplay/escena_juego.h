#pragma once
// A game scene as the tests need it: the overlay, the camera rig, the score, the character queue and
// the slingshot built from the shipped templates, and helpers that drag the pouch the way a finger does.

#include <string>

#include "core/EstadoPartida.h"
#include "economy/ScoreSO.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "gameplay/Camara.h"
#include "gameplay/Honda.h"
#include "gameplay/Personaje.h"
#include "gameplay/PlantillasGameplay.h"
#include "gameplay/PoolHondaSO.h"
#include "gameplay/PoolPersonajeSO.h"
#include "gameplay/gameplay_fixture.h"

namespace gameplay_test {

class EscenaJuego : public GameplayFixture {
  protected:
    void TearDown() override {
        personajes.Clear();
        hondas.Clear();
        GameplayFixture::TearDown();
    }

    // Builds the scene over the current catalogue and raises IStart as the dispatcher would.
    void Construir() {
        CargarRegistros();
        Overlay();
        // Built inactive so that the references are wired before the creation steps run, as they are
        // in a scene build.
        engine::GameObject& rig = engine::World::Get().CreateObject("Camara");
        rig.SetActive(false);
        engine::GameObject& lente = engine::World::Get().CreateObject("MainCamera", &rig);
        engine::Camera& cam = lente.AddComponent<engine::Camera>();
        camara = &rig.AddComponent<Juego1::Camara>();
        camara->Armar({.transform = &rig.transform(), .mainCamera = &cam});
        rig.SetActive(true);

        score._levelManagerSO = &catalogo;
        recursos.carpetaAssets = RESORTERA_SOURCE_DIR "/assets";
        recursos.personajes = &personajes;
        recursos.scoreSO = &score;
        personajes._prefap = Juego1::PlantillaPersonaje(recursos);
        personajes._levelManagerSO = &catalogo;
        personajes._personajes = Juego1::PersonajesDesdeAssets(recursos.carpetaAssets);
        hondas._prefap = Juego1::PlantillaHonda(recursos);
        hondas._levelManagerSO = &catalogo;

        score.ResetearScore();
        hondas.IStart();
        personajes.IStart();
        honda = Juego1::EstadoPartida::Actual().honda;
        Frames(1);
    }

    // Waits until a character sits in the pouch (at most `limite` seconds).
    bool EsperarPouch(float limite = 3.f) {
        const double fin = engine::Time::ScaledTime() + limite;
        while (!Juego1::EstadoPartida::Actual().isPickable && engine::Time::ScaledTime() < fin) Frames(1);
        return Juego1::EstadoPartida::Actual().isPickable;
    }

    engine::Vec2 Pantalla(engine::Vec2 mundo) const {
        const engine::Vec3 s =
            camara->PartesArmadas().mainCamera->WorldToScreenPoint({mundo.x, mundo.y, 0.f});
        return {s.x, s.y};
    }
    // A drag of the pouch from the anchor to anchor + `tiro` over `pasos` steps, one per frame.
    void Arrastrar(engine::Vec2 tiro, int pasos = 8) {
        const engine::Vec2 ancla = honda->AnchorPos();
        honda->DragBegin(Pantalla(ancla));
        for (int i = 1; i <= pasos; ++i) {
            honda->Drag(Pantalla(ancla + tiro * (static_cast<float>(i) / static_cast<float>(pasos))));
            Frames(1);
        }
        honda->Drag(Pantalla(ancla + tiro));  // hold: the last step starts where the pouch already is
    }
    // A full shot: pull and release. Returns the launched character.
    Juego1::Personaje* Tirar(engine::Vec2 tiro) {
        Juego1::Personaje* p = personajes.Personaje();
        Arrastrar(tiro);
        honda->DragEnd();
        return p;
    }

    // A solid static box at `centro`.
    static engine::GameObject& Bloque(engine::Vec2 centro, engine::Vec2 tamano, const char* tag = "Untagged",
                                      bool trigger = false) {
        engine::GameObject& o = engine::World::Get().CreateObject("Bloque");
        o.transform().SetPosition({centro.x, centro.y, 0.f});
        o.SetTag(tag);
        auto& box = o.AddComponent<engine::BoxCollider>();
        box.SetSize(tamano);
        box.SetTrigger(trigger);
        return o;
    }

    Juego1::RecursosGameplay recursos;
    Juego1::ScoreSO score;
    Juego1::PoolPersonajeSO personajes;
    Juego1::PoolHondaSO hondas;
    Juego1::Camara* camara = nullptr;
    Juego1::Honda* honda = nullptr;
};

}  // namespace gameplay_test
