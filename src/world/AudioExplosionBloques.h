#pragma once
// Effect sound of a block breaking, as an index into the audio manager's effect sounds.

namespace Juego1 {

enum class AudioExplosionBloques {
    audioExplosionCristal = 9,
    audioExplosionMadera = 10,
    audioExplosionRoca = 11,
};

}  // namespace Juego1
