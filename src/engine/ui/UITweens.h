/*
 * Animates one value of a component by giving Tweens::To a getter, a setter, an end value and a
 * duration. The lambdas hold a reference to the component, so it must outlive the running tween.
 * Callers use the returned Tween to add easing, a delay or a completion callback.
 */
#pragma once
// Tweens of UI and renderer values, one line each over Tweens::To: bound to the element's object, so they
// die with it.

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

inline Tween TweenAnchorPos(RectTransform& r, Vec2 to, float duration) {
    return Tweens::To(
        r.gameObject(), [&r] { return r.AnchoredPosition(); }, [&r](Vec2 v) { r.SetAnchoredPosition(v); }, to,
        duration);
}
// Drives x alone, so it can run beside TweenAnchorPosY with a different duration or easing.
inline Tween TweenAnchorPosX(RectTransform& r, float to, float duration) {
    return Tweens::To(
        r.gameObject(), [&r] { return r.AnchoredPosition().x; }, [&r](float v) { r.SetAnchoredPositionX(v); },
        to, duration);
}
inline Tween TweenAnchorPosY(RectTransform& r, float to, float duration) {
    return Tweens::To(
        r.gameObject(), [&r] { return r.AnchoredPosition().y; }, [&r](float v) { r.SetAnchoredPositionY(v); },
        to, duration);
}
// Writes the whole colour, alpha included, so a TweenFade running on the same graphic competes
// with it.
inline Tween TweenColor(Graphic& g, Color to, float duration) {
    return Tweens::To(
        g.gameObject(), [&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, to, duration);
}
inline Tween TweenFade(Graphic& g, float alpha, float duration) {
    return Tweens::To(
        g.gameObject(), [&g] { return g.GetColor().a; },
        [&g](float a) {
            // The colour is read afresh at each step, so red, green or blue changed during the
            // fade are kept.
            Color c = g.GetColor();
            c.a = a;
            g.SetColor(c);
        },
        alpha, duration);
}
inline Tween TweenColor(SpriteRenderer& s, Color to, float duration) {
    return Tweens::To(
        s.gameObject(), [&s] { return s.GetColor(); }, [&s](Color c) { s.SetColor(c); }, to, duration);
}
inline Tween TweenFade(SpriteRenderer& s, float alpha, float duration) {
    return Tweens::To(
        s.gameObject(), [&s] { return s.GetColor().a; },
        [&s](float a) {
            Color c = s.GetColor();
            c.a = a;
            s.SetColor(c);
        },
        alpha, duration);
}
// Sets no limits of its own; Camara::AumentoLanzar clamps its target before calling.
inline Tween TweenFieldOfView(Camera& c, float to, float duration) {
    return Tweens::To(
        c.gameObject(), [&c] { return c.FieldOfView(); }, [&c](float v) { c.SetFieldOfView(v); }, to,
        duration);
}

}  // namespace engine
