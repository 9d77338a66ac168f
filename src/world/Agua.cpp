#include "world/Agua.h"

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Juego1 {

namespace {

// A strip short of the water's width by its roll both ways, so it never hangs over the banks; the two
// strips roll against each other and cover each other's ends.
void Ola(engine::SpriteRenderer& ola, engine::Vec2 tamano, float desfase, float periodo) {
    engine::Transform& t = ola.transform();
    engine::Tweens::Kill(ola.gameObject());
    const float ancho = tamano.x - 2 * Agua::kRecorridoOla;
    ola.SetSize({ancho > Agua::kAlturaOla ? ancho : Agua::kAlturaOla, Agua::kAlturaOla});
    const float y = tamano.y / 2 - Agua::kAlturaOla / 2 + desfase * 0.06f;
    t.SetLocalPosition({-Agua::kRecorridoOla * desfase, y, 0});
    engine::Tweens::LocalMoveX(t, Agua::kRecorridoOla * desfase, periodo)
        .SetEase(engine::Ease::InOutSine)
        .SetLoops(engine::kInfiniteLoops, engine::LoopType::Yoyo);
}

}  // namespace

void Agua::Entrada(engine::Vec2 tamano) {
    _boxCollider->SetSize(tamano);
    _cuerpo->SetSize(tamano);
    Ola(*_olaDetras, tamano, -1.f, kPeriodoOla * 1.3f);
    Ola(*_olaDelante, tamano, 1.f, kPeriodoOla);
}

}  // namespace Juego1
