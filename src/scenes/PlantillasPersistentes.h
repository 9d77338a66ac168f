#pragma once
// Templates of the two objects the boot creates once per run and keeps across scenes: the transition
// overlay and the advert component.

#include <string>

#include "engine/core/Template.h"

namespace Juego1 {
class TweenIDSo;
}

namespace escenas {

// The overlay: a top-most canvas, hidden, with a full-screen panel waiting off-screen to the left.
engine::Template PlantillaTransicion(Juego1::TweenIDSo& tweenIDSoGeneric, const std::string& carpetaAssets);
// The advert object, with the unit id setting, and the card shown while an advert plays.
engine::Template PlantillaAnuncios(std::string rewardID, const std::string& carpetaAssets);

}  // namespace escenas
