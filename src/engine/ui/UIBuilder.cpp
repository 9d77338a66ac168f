/*
 * Builds UI objects in steps: a new object under the parent gets its RectTransform first, then
 * graphics and controls are added to that same object. CreateButton chains the other helpers in
 * this order, because the Button needs the finished Image as its target graphic.
 */
#include "engine/ui/UIBuilder.h"

#include "engine/core/World.h"

namespace engine {

RectTransform& CreateUIElement(GameObject& parent, const std::string& name, const UIBox& box) {
    GameObject& o = World::Get().CreateObject(name, &parent);
    auto& r = o.AddComponent<RectTransform>();
    // Both anchors at one point leave nothing to stretch, so the size delta is the element's whole
    // size.
    r.SetAnchors(box.anchor, box.anchor);
    r.SetPivot(box.pivot);
    r.SetAnchoredPosition(box.position);
    r.SetSizeDelta(box.size);
    return r;
}

RectTransform& CreateStretchedElement(GameObject& parent, const std::string& name) {
    GameObject& o = World::Get().CreateObject(name, &parent);
    auto& r = o.AddComponent<RectTransform>();
    r.SetAnchors({0, 0}, {1, 1});
    r.SetSizeDelta({0, 0});
    return r;
}

Image& AddImage(RectTransform& element, const Sprite* sprite, bool preserveAspect) {
    auto& i = element.gameObject().AddComponent<Image>(sprite);
    i.SetPreserveAspect(preserveAspect);
    return i;
}

Text& AddLabel(RectTransform& element, const std::string& text, float fontSize, TextAlignment alignment) {
    auto& t = element.gameObject().AddComponent<Text>(text);
    t.SetFontSize(fontSize);
    t.SetAlignment(alignment);
    t.SetWrap(false);
    // UI::Raycast takes the last drawn target, so a label left as one would be hit instead of the
    // graphic beneath it.
    t.SetRaycastTarget(false);
    return t;
}

Button& CreateButton(GameObject& parent, const std::string& name, const UIBox& box, const Sprite* sprite) {
    RectTransform& r = CreateUIElement(parent, name, box);
    Image& image = AddImage(r, sprite);
    auto& b = r.gameObject().AddComponent<Button>();
    b.SetTargetGraphic(&image);
    return b;
}

}  // namespace engine
