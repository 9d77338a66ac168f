#pragma once
// Effect sound of a hard impact on a block, as an index into the audio manager's effect sounds.

namespace Juego1 {

enum class AudioImpactoBloques {
    audioImpactoCristal = 5,
    audioImpactoMadera = 6,
    audioImpactoRoca = 7,
};

}  // namespace Juego1
