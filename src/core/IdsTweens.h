#pragma once
// Every fixed tween id the game uses, in one place. Tweens built once and replayed carry one of these,
// so the kill-all calls of the registries (TweenIDSo) can spare them; the game scene's registry spares
// 0..kUltimoIdTweenJuego, the run-long registry only the audio dip.

namespace Juego1 {

inline constexpr int kIdTweenMano = 0;          // the tutorial's pointing hand
inline constexpr int kIdTweenTemblor = 1;       // the camera shake
inline constexpr int kIdTweenCamaraLenta = 2;   // the slow-motion dip of the time scale
inline constexpr int kIdTweenAudio = 3;         // the effects volume dip (lives for the whole run)
inline constexpr int kIdTweenHonda = 4;         // the slingshot's idle animation
inline constexpr int kIdTweenCoins = 6;         // the coin icon's pulse
inline constexpr int kIdTweenDiamantes = 7;     // the diamond icon's pulse
inline constexpr int kIdTweenPoderes = 8;       // the powers bar sliding in
inline constexpr int kIdTweenHudIzquierda = 9;  // the HUD slides and result buttons, 9..14
inline constexpr int kIdTweenHudDerecha = 10;
inline constexpr int kIdTweenBotonSiguienteNivel = 11;
inline constexpr int kIdTweenBotonSiguiente = 12;
inline constexpr int kIdTweenBotonReiniciar = 13;
inline constexpr int kIdTweenBotonSalir = 14;
inline constexpr int kUltimoIdTweenJuego = 14;  // ids 0..14: the game scene's built-once tweens

}  // namespace Juego1
