#pragma once
// The run's mutable game state in one place: the slingshot and camera of the game scene, the current
// level, the play state, the current game and the hooks the run report listens through. The run's
// resources own one (scenes/RecursosJuego.h); whoever owns one makes it current for its lifetime, and
// the game reads and writes the current one through Actual(). Without an owner a process-wide one is
// current. Constants stay with their classes.

#include <functional>
#include <string>
#include <vector>

#include "core/EstadoJuegos.h"
#include "core/TipoDeJuego.h"
#include "engine/core/Math.h"
#include "engine/core/ObjectRef.h"

namespace engine {
class TextLabel;
}  // namespace engine

namespace Juego1 {

class AdsSo;
class AvisoGuardado;
class Camara;
class Enemy;
class Honda;
class HudCoins;
class HudPoderes;
class IContarColeccionable;
class IEfectosCamara;
class IMostrarMonedas;
class IPoderesActivos;
class IVerificarVictoria;
class Personaje;
class SistemaMejoras;
class TransicionEscenas;
class UIManagerJuego;

// Why a release on the slingshot's pouch launched nothing.
enum class RechazoHonda {
    NoListo,       // no character in the pouch yet, none left, or play paused
    FueraDelCono,  // the last aim was in the forbidden cone, so the pull stayed at 0.3
    Corto,         // the pull was at or below the launch threshold
};

// An enemy's score label still showing, and the height it started rising from.
struct EtiquetaVisible {
    engine::ObjectRef<engine::TextLabel> etiqueta;
    float inicioY;
};

// The values themselves, apart from their owner so that a reset cannot miss one.
struct ValoresPartida {
    // The slingshot of the current game scene; it registers itself on creation.
    Honda* honda = nullptr;
    // A drag may start now (a character sits in the pouch).
    bool isPickable = false;
    // A drag is in progress; the camera stands still meanwhile.
    bool usandoHonda = false;
    // The slingshot upgrade level (1-4) in force instead of the saved one; 0: the saved one. Set by the
    // command line's --honda-level so that shots are judged without a data folder.
    int nivelHondaFijo = 0;
    // The game camera of the current game scene; it registers itself on creation.
    Camara* camara = nullptr;
    // The character queue's index of the character in the pouch or on its way there, which is also
    // the number still to come after it; below 0 once the last one has been launched.
    int count = -1;

    // Index of the current level in the current game's level catalogue; one value shared by both games.
    int nivel = 0;
    // Play state: whether gameplay input and scoring are accepted (EstadoJuegos reads it).
    Estado EstadoJuego = Estado::EnJuego;
    // The game being played (TipoDeJuego reads and sets it).
    TipoDeJuegoEnum tipoDeJuego = TipoDeJuegoEnum::Juego1;
    // A level from outside the content (a player's own, a level file) is played from the slot after the
    // shipped levels, on the scenery of map mapaNivelPropio. The records are sized by the shipped
    // levels, so nothing of that slot is ever stored. -1: no such level.
    int nivelPropio = -1;
    int juegoNivelPropio = 0;  // 0 or 1, as TipoDeJuego numbers the games
    int mapaNivelPropio = 0;
    // The id in my levels of the level in that slot, whose best score a win keeps with it; empty for a
    // level that is not one of my levels (a file from elsewhere, the editor's unsaved level).
    std::string idNivelPropio;
    // The score of the level being played, and whether it is settled (won: nothing adds to it).
    int score = 0;
    bool scoreFijado = false;
    // The language has just changed on the options screen: the menu scene, built again in it, opens
    // that screen at once.
    bool reabrirOpciones = false;
    // The enemies' score labels showing now, which a new one keeps clear of (pruned as they go).
    std::vector<EtiquetaVisible> etiquetasVisibles;

    // The components a scene has one of; each registers itself on creation and clears itself when it
    // goes. Not owned.
    UIManagerJuego* uI = nullptr;                       // the game scene's level flow
    IVerificarVictoria* uIVerificarVictoria = nullptr;  // the same, as the enemies reach it
    HudCoins* hudCoins = nullptr;                       // the wallet counters created last
    HudPoderes* hudPoderes = nullptr;                   // the in-game powers bar
    SistemaMejoras* sistemaMejoras = nullptr;           // the upgrades screen's pictures
    AvisoGuardado* avisoGuardado = nullptr;             // the failed-save notice
    TransicionEscenas* transicionEscenas = nullptr;     // the scene-transition overlay
    AdsSo* adsSo = nullptr;                             // the rewarded adverts
    // The same components as the lower folders reach them, through the interfaces those folders own.
    IEfectosCamara* efectosCamara = nullptr;              // the game camera
    IContarColeccionable* contarColeccionable = nullptr;  // the level flow, for the candies
    IPoderesActivos* poderesActivos = nullptr;            // the powers bar
    IMostrarMonedas* mostrarMonedas = nullptr;            // the wallet counters created last

    // Hooks the run report listens through (none: nobody listens; nothing in the game does).
    std::function<void(RechazoHonda)> alRechazar;  // a release that launched nothing
    // every launch, with the velocity actually given to the body
    std::function<void(const Personaje&, engine::Vec2 from, engine::Vec2 velocity)> alLanzar;
    std::function<void(const Enemy&)> alMorir;   // every enemy death
    std::function<void(int index)> alRecoger;    // every collectible pickup, with its index
    std::function<void(int index)> alUsarPoder;  // every power spent, with its index
};

class EstadoPartida : public ValoresPartida {
  public:
    // Becomes the current state until destroyed; the one it replaced is current again then (owners
    // nest: a test's over the run's).
    EstadoPartida();
    ~EstadoPartida();
    EstadoPartida(const EstadoPartida&) = delete;
    EstadoPartida& operator=(const EstadoPartida&) = delete;

    // The current state.
    static EstadoPartida& Actual();

    // Everything back to its value at process start (a new run, a test's fresh start).
    void Reset();

  private:
    EstadoPartida* _anterior;
};

}  // namespace Juego1
