#pragma once
// The game scene's screen UI: the two top HUD panels, the pause button, the four end-of-level buttons
// that slide in (each labelled), the pause, results and lose panels (each over a veil that dims the
// level), the wallet bar with its payout coins, and the
// powers bar. Buttons are named after the handler fields they stand for ("BotonSiguiente",
// "BotonSiguienteNivel", "BotonReiniciar", "BotonSalir", "BotonPausa"; in the pause panel
// "BotonReanudar", "BotonPausaReiniciar", "BotonPausaSalir"), because scripted input presses buttons by
// object name. Everything is built under a canvas object the caller owns.
// The powers bar holds "BotonPoder0".."BotonPoder2" and "BotonTiendaPoderes", and the in-level powers
// shop is built into its own hidden panel.

#include <array>
#include <string>

#include "engine/core/Template.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Juego1 {

class HudColeccionables;
class HudCoins;
class HudCoinsSO;
class HudEnemigos;
class HudEstrellas;
class HudPoderes;
class HudScore;
class TarjetasAyuda;
class UIManagerJuego;

// What ConstruirHudJuego made, for wiring. Every pointer is set.
struct HudJuegoUI {
    engine::RectTransform* hudArribaIzquierda = nullptr;  // score and level label, slides in from the left
    engine::RectTransform* hudArribaDerecha = nullptr;    // room for the counters, slides in from the right
    engine::GameObject* hudBotones = nullptr;             // the pause button's group
    engine::Text* textoScore = nullptr;
    engine::Text* textoMapaNivel = nullptr;
    engine::Button* botonPausa = nullptr;
    engine::RectTransform* botonSiguienteNivel = nullptr;
    engine::RectTransform* botonSiguiente = nullptr;
    engine::RectTransform* botonReiniciar = nullptr;
    engine::RectTransform* botonSalir = nullptr;
    engine::GameObject* menuPause = nullptr;
    engine::Button* botonReanudar = nullptr;
    engine::Button* botonPausaReiniciar = nullptr;
    engine::Button* botonPausaSalir = nullptr;
    engine::GameObject* menuGanaste = nullptr;
    engine::Text* textoScoreMenuGanaste = nullptr;
    std::array<engine::RectTransform*, 3> estrellas{};
    std::array<engine::RectTransform*, 3> estrellasVacias{};
    engine::GameObject* premioGanaste = nullptr;  // the coin and its "+N"
    engine::Text* textoMonedasGanadas = nullptr;  // "+N": the coins this win pays
    engine::Text* textoRecord = nullptr;          // "¡Nuevo récord!", shown only for a new best
    engine::GameObject* menuPerdiste = nullptr;
    engine::RectTransform* tarjetaAyuda = nullptr;  // a first-time explanation card, hidden
    engine::Image* imagenTarjeta = nullptr;
    engine::Text* tituloTarjeta = nullptr;
    engine::Text* textoTarjeta = nullptr;
    engine::RectTransform* bannerVictoria = nullptr;  // "¡Victoria!" over the level at the last kill, hidden
    engine::Text* textoScorePerdiste = nullptr;
    engine::Text* textoEnemigosRestantes = nullptr;
    engine::RectTransform* hudCoinsPadre = nullptr;  // hidden in play
    engine::RectTransform* hudCoins = nullptr;       // the bar that slides in at a win
    engine::Text* coinsText = nullptr;
    engine::Text* diamanteText = nullptr;
    engine::Image* imagenCoin = nullptr;
    engine::Image* imagenDiamantes = nullptr;
    engine::Text* textoCantidadEnemigos = nullptr;       // in the top-right panel
    engine::Image* imagenEnemigo = nullptr;              // the counter's enemy: body
    engine::Image* imagenOjosEnemigo = nullptr;          // and eyes
    engine::RectTransform* hudColeccionables = nullptr;  // the collectible panel, off the right edge
    engine::Text* textoCantidadColeccionables = nullptr;
    engine::RectTransform* hudPoderes = nullptr;  // the powers bar, hidden below the screen
    std::array<engine::Button*, 3> botonesPoder{};
    std::array<engine::Text*, 3> textosCantidadPoderes{};
    engine::Button* botonTiendaPoderes = nullptr;
    engine::GameObject* tiendaPoderes = nullptr;  // the in-level shop's panel, hidden
};

// Builds the whole HUD under `canvas` (an object with an engine::Canvas), sprites from `carpetaAssets`;
// the score plate, the counters and the wallet bar, with their labels, at `escalaHud` times their size.
HudJuegoUI ConstruirHudJuego(engine::GameObject& canvas, const std::string& carpetaAssets,
                             float escalaHud = 1.f);

// Screens wider than 2:1 are phones with rounded corners and cut-outs: the corner HUD keeps this far
// (canvas units) from the left and right edges. None on narrower screens.
constexpr float kAspectoSinMargen = 2.f;
constexpr float kMargenSeguro = 64.f;
float MargenSeguro(float ancho, float alto);
// Where the top-left HUD (score and enemy counter, 700 units wide) waits off screen: out of sight
// whatever the safe margin and the larger HUD's scale.
constexpr float kEsperaHudIzquierda = -1000.f;

// One flying payout coin (a coin image), for HudCoinsSO::_prefapCoin.
engine::Template PlantillaCoinVolador(const std::string& carpetaAssets);

// One flying diamond (a diamond image), for HudCoinsSO::_prefapDiamante.
engine::Template PlantillaDiamanteVolador(const std::string& carpetaAssets);

// Wires the explanation card into its component.
void ConectarTarjetas(const HudJuegoUI& hud, TarjetasAyuda& tarjetas);

// Wires the enemy and collectible counters into their components and the level flow. The diamond of a
// completed set lands on the wallet bar's diamond icon.
void ConectarContadores(const HudJuegoUI& hud, UIManagerJuego& ui, HudColeccionables* hudColeccionables,
                        HudEnemigos* hudEnemigos);

// Wires the HUD into its components and the buttons into the level flow's handlers. Optional
// components may be null.
void ConectarHudJuego(const HudJuegoUI& hud, UIManagerJuego& ui, HudScore* hudScore,
                      HudEstrellas* hudEstrellas, HudCoins* hudCoins, HudPoderes* hudPoderes);

}  // namespace Juego1
