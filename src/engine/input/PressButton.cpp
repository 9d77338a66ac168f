#include "engine/input/PressButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The scene's roots, in storage sized at start and kept between presses: a press allocates nothing.
std::vector<GameObject*> gRaices = [] {
    std::vector<GameObject*> v;
    v.reserve(256);
    return v;
}();

// A finger presses a button's centre, so only a button whose centre lies on the screen can be pressed
// (one still sliding in from off screen cannot).
bool EnPantalla(const RectTransform& rect) {
    const Canvas* canvas = rect.GetCanvas();
    const Vec2 pantalla = canvas->Size() * canvas->ScaleFactor();
    const Vec2 c = rect.ScreenCenter();
    return c.x >= 0 && c.y >= 0 && c.x < pantalla.x && c.y < pantalla.y;
}

// The first enabled Button on an active object named `name` that is laid out on screen, in hierarchy
// order; `fuera` is set when one was found but is not under a canvas or off screen.
Button* Find(const GameObject& object, std::string_view name, bool& fuera) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.Name() == name)
        if (Button* b = object.GetComponent<Button>(); b && b->IsActiveAndEnabled()) {
            const RectTransform* rect = object.GetComponent<RectTransform>();
            if (rect && rect->GetCanvas() && EnPantalla(*rect)) return b;
            fuera = true;
        }
    for (const Transform* child : object.transform().Children())
        if (Button* b = Find(child->Owner(), name, fuera)) return b;
    return nullptr;
}

}  // namespace

Result<> PressButton(std::string_view objectName) {
    bool fuera = false;
    World::Get().Roots(gRaices);
    const std::vector<GameObject*>& raices = gRaices;
    for (const GameObject* root : raices) {
        const Button* button = Find(*root, objectName, fuera);
        if (!button) continue;
        const Vec2 centre = button->gameObject().GetComponent<RectTransform>()->ScreenCenter();
        Input::InjectPointerDown(centre);
        Input::InjectPointerUp(centre);
        return {};
    }
    if (fuera) return {"button " + std::string(objectName) + " is not on screen"};
    return {"no button " + std::string(objectName)};
}

}  // namespace engine
