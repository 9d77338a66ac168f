/*
 * Finds a named button in the scene hierarchy and injects a mouse press and release at its centre.
 * It calls no click handler itself: the event system's hit test decides who gets the click.
 */
#include "engine/input/PressButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Searches depth first, parents before children. An inactive object hides its whole subtree, while
// a matching name without a usable Button does not end the search.
Button* Find(const GameObject& object, std::string_view name) {
    if (!object.ActiveSelf()) return nullptr;
    if (object.Name() == name)
        if (Button* b = object.GetComponent<Button>(); b && b->IsActiveAndEnabled()) return b;
    for (const Transform* child : object.transform().Children())
        if (Button* b = Find(child->Owner(), name)) return b;
    return nullptr;
}

}  // namespace

Result<> PressButton(std::string_view objectName) {
    for (const GameObject* root : World::Get().Roots()) {
        Button* button = Find(*root, objectName);
        if (!button) continue;
        const RectTransform* rect = button->gameObject().GetComponent<RectTransform>();
        if (!rect || !rect->GetCanvas())
            return {"button " + std::string(objectName) + " is not under a canvas"};
        const Vec2 centre = rect->ScreenCenter();
        Input::InjectPointerDown(centre);
        Input::InjectPointerUp(centre);
        return {};
    }
    return {"no button " + std::string(objectName)};
}

}  // namespace engine
