#pragma once
// The game scene's level flow and in-game menus: starts the HUD, notices a win (the last enemy died)
// and a loss (enemies left 12 s after the last launch), runs the win, lose, pause, restart, exit and
// next-level sequences, settles a win in one save the moment it is won (Victoria: best score, unlock,
// payout, pass, missions), and fires the phases Victoria, ButtonNext, Next, IReset and Clear that the
// rest of the scene follows. Every public operation but Ganar and Perdiste is
// a button handler.

#include "engine/core/Routine.h"
#include "engine/tween/Tween.h"
#include "gameplay/UIManagerGeneric.h"
#include "world/IContarColeccionable.h"
#include "world/IVerificarVictoria.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

namespace Juego1 {

class HudColeccionables;
class HudEnemigos;
class PoolEnemigosSO;
class PoolPersonajeSO;
class TutorialJuego;
class TweenIDSo;
struct LevelManagerSO;

class UIManagerJuego : public UIManagerGeneric, public IVerificarVictoria, public IContarColeccionable {
  public:
    // Published as EstadoPartida's uI, as its uIVerificarVictoria for the enemies and as its
    // contarColeccionable for the candies.

    // The HUD's parts the level flow slides, shows and writes, handed over by ConectarHudJuego; the
    // ones not marked optional are required.
    struct Partes {
        engine::GameObject* hudPoderes = nullptr;  // the powers bar
        engine::RectTransform* hudArribaIzquierda = nullptr;
        engine::RectTransform* hudArribaDerecha = nullptr;
        engine::GameObject* hudBotones = nullptr;  // the pause button and its kin
        engine::RectTransform* botonSiguienteNivel = nullptr;
        engine::RectTransform* botonSiguiente = nullptr;  // continue after a win
        engine::RectTransform* botonReiniciar = nullptr;
        engine::RectTransform* botonSalir = nullptr;
        engine::Text* textoMapaNivel = nullptr;
        engine::Text* textoRecord = nullptr;              // optional; shown at a win that beats the best
        engine::Text* textoMonedasGanadas = nullptr;      // optional; "+N" coins of the win
        engine::Text* textoScorePerdiste = nullptr;       // optional; the lose panel's score
        engine::Text* textoEnemigosRestantes = nullptr;   // optional; and the enemies left
        engine::RectTransform* bannerVictoria = nullptr;  // optional; pops up over the level at the last kill
    };
    // Takes the HUD's parts before the first frame; a debug check refuses a missing required one.
    void Armar(const Partes& partes);
    const Partes& PartesArmadas() const { return _partes; }

    PoolEnemigosSO* _poolEnemigosSO = nullptr;  // authored asset: its parent object holds the living enemies
    PoolPersonajeSO* _personajes = nullptr;     // optional; the character queue, for the lose at rest
    HudColeccionables* hudColeccionables = nullptr;  // optional
    HudEnemigos* hudEnemigos = nullptr;              // optional
    TutorialJuego* tutorialJuego = nullptr;          // optional
    TweenIDSo* _tweenIDSo1 = nullptr;                // spared by restarts and results: ids 0-14
    TweenIDSo* _tweenIDSoGeneric = nullptr;          // spared on exit

    void Awake() override;
    void OnDestroy() override;
    // The back key (Escape) pauses and resumes.
    void Update() override;
    // The level label, play state, music fade, the six slides, then the HUD slides in.
    void Start() override;

    // An enemy died and left the enemies' parent: when none is left, the win moment (a sting and a
    // banner over the level) and the win sequence. Once the lose sequence has begun, a late death
    // changes nothing: the level stays lost.
    void Ganar() override;
    // One enemy fewer on the enemy counter.
    void RestarEnemigos() override;
    // Candy `index` taken: the collectibles counter shows it.
    void ContarColeccionable(int index) override;
    // The lose check, 12 s from now, or as soon as the world has come to rest (a comfort option).
    void Perdiste();
    bool Perdido() const { return _perdido; }

    // Button handlers.
    void BotonSiguiente();
    void SiguienteNivel();
    void PauseEntrar();
    void PauseSalir();
    void Reiniciar();
    void Salir();
    void HudAnimacion();

    static constexpr float kVolumenMusicaJuego = 0.3f;
    // Where the restart button rests at the bottom: high enough for its label beneath it.
    static constexpr float kAlturaBotonReiniciar = 150.f;
    // And how far the side buttons rest from the screen's sides, so their labels fit.
    static constexpr float kMargenBotonLateral = 45.f;

  private:
    Partes _partes;
    int _escuchaFoco = 0;
    // The level was won (its last enemy died) / that win has been paid and saved, at once; a win whose
    // save failed is settled by whichever button ends the level (continue, restart, exit, next).
    bool _ganado = false;
    bool _victoriaLiquidada = false;
    bool _confirmado = false;  // continue was pressed: the results are shown
    bool _perdido = false;     // the lose sequence has begun
    bool EnReposo() const;
    void MostrarBanner();
    void OcultarBanner();
    bool HayNivelSiguiente() const;
    engine::Routine CorutinaHud();
    engine::Routine Ganaste();
    engine::Routine PerdisteCorutina();
    engine::Routine CorutinaBotonesResultados();
    engine::Routine CorutinaInput();
    void ReiniciarHud();
    void LiquidarVictoria();
    bool NivelPropio() const;   // the level comes from outside the content
    bool _nuevoRecord = false;  // the settled win beat the best score
    // Keeps the best score; true when this win beat it.
    bool GuardadoDatos();
    void MostrarResultados(bool record);
    void MostrarDerrota();
    void MostrarHud(bool mostrar);
    void DetenerRutinas();
    void MostrarTextoNivel();
    bool SinEnemigos() const;
    void FundirMusica(float volumen);
    const LevelManagerSO* Catalogo() const;

    engine::Tween _tweenHudArribaIzquierda;   // id 9
    engine::Tween _tweenHudArribaDerecha;     // id 10
    engine::Tween _tweenBotonSiguienteNivel;  // id 11
    engine::Tween _tweenBotonSiguiente;       // id 12
    engine::Tween _tweenBotonReiniciar;       // id 13
    engine::Tween _tweenBotonSalir;           // id 14
};

}  // namespace Juego1
