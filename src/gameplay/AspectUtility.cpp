/*
 * Fits the camera to the screen by setting a resolution cap first and then a viewport computed
 * from the resulting size. Each call to SetCamera also toggles a background camera: it creates one
 * if none exists and otherwise removes it. A routine removes it too after a short wait.
 */
#include "gameplay/AspectUtility.h"

#include <limits>

#include "core/TimeCorutines.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"

namespace Juego1 {

namespace {

constexpr int kAnchoMaximo = 1920;
constexpr int kAltoMaximo = 1080;
constexpr float kAspecto169 = 1.777778f;

}  // namespace

engine::Rect AspectUtility::ViewportPara(int ancho, int alto) {
    if (alto <= 0) return {0, 0, 1, 1};
    const float r = static_cast<float>(ancho) / static_cast<float>(alto);
    // Cutting to two decimals makes the exact comparison work: 1280x768 gives 1.6667, cut to 1.66.
    // At 1.6, i is about -0.111, so the viewport starts at -0.056 and is 1.111 wide, overflowing
    // both sides.
    const float truncado = static_cast<float>(static_cast<int>(r * 100.f)) / 100.f;
    if (truncado != 1.66f && truncado != 1.6f) return {0, 0, 1, 1};
    const float i = 1.f - kAspecto169 / r;
    return {i / 2.f, 0.f, 1.f - i, 1.f};
}

void AspectUtility::SetCamera() {
    // Both sides must exceed the cap: 2560x1080 keeps its resolution.
    if (engine::Screen::Width() > kAnchoMaximo && engine::Screen::Height() > kAltoMaximo)
        engine::Screen::SetResolution(kAnchoMaximo, kAltoMaximo, true);
    if (_cam) _cam->SetViewport(ViewportPara(engine::Screen::Width(), engine::Screen::Height()));

    if (_backgroundCam) {
        engine::World::Get().Destroy(_backgroundCam->gameObject());
        _backgroundCam = nullptr;
        return;
    }
    engine::GameObject& fondo = engine::World::Get().CreateObject("BackgroundCam");
    _backgroundCam = &fondo.AddComponent<engine::Camera>();
    _backgroundCam->SetDepth(static_cast<float>(std::numeric_limits<int>::min()));
    _backgroundCam->SetClearFlags(engine::CameraClear::SolidColor);
    _backgroundCam->SetBackgroundColor({1, 1, 1, 1});
    // Draws no objects, only its clear colour.
    _backgroundCam->SetCullingMask(0);
    StartRoutine(DestruirFondo());
}

engine::Routine AspectUtility::DestruirFondo() {
    co_await TimeCorutines::Esperar(TimeEnum::T1s);
    // SetCamera may have removed the camera during the wait.
    if (!_backgroundCam) co_return;
    engine::World::Get().Destroy(_backgroundCam->gameObject());
    _backgroundCam = nullptr;
}

}  // namespace Juego1
