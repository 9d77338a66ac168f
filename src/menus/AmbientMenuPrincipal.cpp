/*
 * Advances a wrapped time value in a material each frame and turns it into sideways offsets for
 * image layers that repeat without a seam.
 */
#include "menus/AmbientMenuPrincipal.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/ui/RectTransform.h"
#include "world/ShadersMaterials.h"

namespace Juego1 {

float AmbientMenuPrincipal::Avanzar(float fase, float delta, float longitud) {
    if (longitud <= 0) return 0;
    const float v = fase + delta;
    // Subtracting whole periods with floor also brings a negative sum into range: with longitud
    // 60, 61 gives 1 and -1 gives 59.
    return std::clamp(v - longitud * std::floor(v / longitud), 0.f, longitud);
}

void AmbientMenuPrincipal::Awake() {
    if (!_shadersSo) return;
    _shadersSo->IStart();
    _shadersSo->SetFloatIndex(1, 0);
}

void AmbientMenuPrincipal::Update() {
    _time = Avanzar(_time, engine::Time::UnscaledDeltaTime() * tiempo, longitud);
    if (_shadersSo) _shadersSo->SetFloatIndex(0, _time);
}

void CapasMenuPrincipal::Update() {
    if (!_material || longitud <= 0) return;
    const float t = _material->GetFloat(_propiedad) / longitud;
    for (std::size_t i = 0; i < _capas.size(); ++i) {
        engine::RectTransform* capa = _capas[i];
        if (!capa) continue;
        const float ancho = capa->LocalRect().width / 2;  // two copies side by side
        const float recorrido = i < _velocidades.size() ? _velocidades[i] : 1.f;
        // At t 0.25, speed 2 and a rect 1000 wide, the layer sits at -250. Whole-number speeds
        // meet the phase's wrap without a jump.
        capa->SetAnchoredPositionX(-std::fmod(t * recorrido, 1.f) * ancho);
    }
}

}  // namespace Juego1
