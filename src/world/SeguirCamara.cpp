#include "world/SeguirCamara.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

namespace Juego1 {

void SeguirCamara::Seguir() {
    if (!_camara) return;
    const engine::Vec3 cam = _camara->transform().Position();
    engine::Transform& t = transform();
    const float z = t.Position().z;
    const float distancia = z - cam.z;
    if (distancia <= _camara->NearClip()) return;
    const float halfH = _camara->HalfHeightAt(distancia);
    const float halfW = halfH * _camara->Aspect();
    float x = cam.x * (1.f - paralaje) + anclaVista.x * halfW;
    float y = cam.y + anclaVista.y * halfH;
    const engine::Sprite* sprite = _cubrir ? _cubrir->GetSprite() : nullptr;
    if (sprite) {
        const engine::Vec2 natural = sprite->WorldSize();
        if (natural.x > 1e-4f && natural.y > 1e-4f) {
            // Wide enough for the lag at the far ends of the camera's travel, tall enough for the view.
            const float ancho = 2.f * (halfW + std::abs(paralaje) * recorrido) * 1.02f;
            // Uniform scale, so a wide screen crops the picture instead of stretching its sun round.
            const float alto = 2.f * halfH * (1.f - pieVista) * 1.02f;
            const float escala = std::max(ancho / natural.x, alto / natural.y);
            const engine::Vec2 size = natural * escala;
            _cubrir->SetSize(size);
            const float pie = cam.y - halfH * (1.f - 2.f * pieVista) - 0.01f * halfH;
            y = pie - corteAlPie * (size.y - alto) + 0.5f * size.y;
        }
    }
    t.SetPosition({x, y, z});
}

}  // namespace Juego1
