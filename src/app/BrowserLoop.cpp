#ifdef __EMSCRIPTEN__
#include "app/BrowserLoop.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "core/EstadoPartida.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UI.h"
#include "gameplay/Honda.h"

namespace app {
namespace {

struct Bucle {
    std::function<void(float)> frame;
    float maxFrame = 0.1f;
    double previous = 0.0;
};

Bucle& Estado() {
    static Bucle b;
    return b;
}

const engine::Button* Boton(const engine::GameObject& o, std::string_view nombre) {
    if (!o.ActiveSelf()) return nullptr;
    if (o.Name() == nombre)
        if (const engine::Button* b = o.GetComponent<engine::Button>(); b && b->IsActiveAndEnabled())
            return b;
    for (const engine::Transform* child : o.transform().Children())
        if (const engine::Button* b = Boton(child->Owner(), nombre)) return b;
    return nullptr;
}

void Frame() {
    Bucle& b = Estado();
    const double now = emscripten_get_now();
    const float dt = b.previous == 0.0 ? 0.f : static_cast<float>((now - b.previous) / 1000.0);
    b.previous = now;
    b.frame(std::min(dt, b.maxFrame));
}

}  // namespace

void RunInBrowser(std::function<void(float)> frame, float maxFrame) {
    Estado() = Bucle{std::move(frame), maxFrame, 0.0};
    // 0: the browser's own frame rate; true: the stack is kept, and this call does not return.
    emscripten_set_main_loop(Frame, 0, true);
    std::abort();  // not reached
}

}  // namespace app

// Where a person would touch, for the page's own tests (tests/web): the centre of the button of that name
// in canvas pixels (docs/script.md names them) while a press there would reach it, the slingshot's rest
// point in metres. 1 when found.
extern "C" EMSCRIPTEN_KEEPALIVE int resortera_boton(const char* nombre, float* xy) {
    for (const engine::GameObject* root : engine::World::Get().Roots()) {
        const engine::Button* b = app::Boton(*root, nombre);
        const engine::RectTransform* rect =
            b ? b->gameObject().GetComponent<engine::RectTransform>() : nullptr;
        if (!rect || !rect->GetCanvas()) continue;
        const engine::Vec2 c = rect->ScreenCenter();
        // Only what a finger would press now: input on (a scene change turns it off), the button
        // interactable and nothing over its centre.
        const engine::EventSystem* eventos = engine::EventSystem::Current();
        if (!eventos || !eventos->gameObject().ActiveInHierarchy() || !b->Interactable()) return 0;
        if (engine::UI::Raycast(c).object != &b->gameObject()) return 0;
        xy[0] = c.x;
        xy[1] = c.y;
        return 1;
    }
    return 0;
}

extern "C" EMSCRIPTEN_KEEPALIVE int resortera_honda(float* xy) {
    if (!Juego1::EstadoPartida::Actual().honda) return 0;
    const engine::Vec2 a = Juego1::EstadoPartida::Actual().honda->AnchorPos();
    xy[0] = a.x;
    xy[1] = a.y;
    return 1;
}

// A point of the world (metres) in canvas pixels, through this frame's camera. 1 when there is one.
extern "C" EMSCRIPTEN_KEEPALIVE int resortera_pantalla(float x, float y, float* xy) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return 0;
    const engine::Vec3 s = camera->WorldToScreenPoint({x, y, 0});
    xy[0] = s.x;
    xy[1] = s.y;
    return 1;
}

// The page calls this when its tab is hidden (1) or shown again (0): a hidden tab gets no animation
// frames, so the game pauses now, as a phone app does when it goes to the background.
extern "C" EMSCRIPTEN_KEEPALIVE void resortera_segundo_plano(int oculta) {
    engine::Display::InjectAppLifecycle(oculta != 0);
}
#endif
