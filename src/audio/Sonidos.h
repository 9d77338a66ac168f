#pragma once
// The indices into the sound tables of the audio manager (content/audio.json, docs/audio.md), by name.
// Call sites say which sound they mean; the tables keep the order listed here.

namespace Juego1 {

// _clipsEfectosUI, played through AudioManagerSO::AudiosUI.
namespace SonidoUI {
inline constexpr int kConfirmar = 0;
inline constexpr int kAtras = 1;
inline constexpr int kMonedas = 2;
inline constexpr int kCompra = 3;
inline constexpr int kVictoria = 5;
inline constexpr int kDerrota = 6;
inline constexpr int kNivelPase = 7;
inline constexpr int kRemate = 8;   // the sting at a level's last kill
inline constexpr int kRechazo = 9;  // a save failed and its change was undone
}  // namespace SonidoUI

// _clipsEfectos, played through AudioManagerSO::AudioEfectos.
namespace SonidoEfecto {
inline constexpr int kElastico = 0;
inline constexpr int kLanzamiento = 1;
inline constexpr int kExplosion = 2;
inline constexpr int kRetirada = 3;
inline constexpr int kAgua = 4;
inline constexpr int kImpactoCristal = 5;
inline constexpr int kImpactoMadera = 6;
inline constexpr int kImpactoRoca = 7;
inline constexpr int kRetroceso = 8;
inline constexpr int kRoturaCristal = 9;
inline constexpr int kRoturaMadera = 10;
inline constexpr int kRoturaRoca = 11;
inline constexpr int kEnemigo = 12;
inline constexpr int kColeccionable = 13;
inline constexpr int kHierba = 14;
inline constexpr int kGlobo = 15;
inline constexpr int kDerrumbe = 16;  // a structure falling: breaks past the mix's budget
}  // namespace SonidoEfecto

// _clipsEfectosHabilidades, played through AudioManagerSO::AudioEfectosHabilidades.
namespace SonidoHabilidad {
inline constexpr int kImpulso = 0;
inline constexpr int kBomba = 1;
inline constexpr int kDivision = 2;
inline constexpr int kEstallido = 3;
}  // namespace SonidoHabilidad

}  // namespace Juego1
