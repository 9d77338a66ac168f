/*
 * Converts points between world, viewport and screen space and keeps the list of enabled cameras.
 * A world point is projected onto the camera's axes, divided by the size of the view at its depth,
 * then scaled into the pixel rectangle; the inverse conversions undo those steps in reverse order.
 * Pose and pixel rectangle are recomputed on each call, so a change to the transform, field of
 * view or screen size shows in the next conversion. Enabling adds a camera to the list; disabling
 * or destroying removes it.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

HandleList<Camera>& Live() {
    static HandleList<Camera> cameras;
    return cameras;
}

Vec3 Add(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
float Dot3(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// R = Ry * Rx * Rz applied to v (z first, then x, then y).
Vec3 RotateEuler(Vec3 v, Vec3 eulerDeg) {
    const float cz = std::cos(eulerDeg.z * kDeg2Rad), sz = std::sin(eulerDeg.z * kDeg2Rad);
    const float cx = std::cos(eulerDeg.x * kDeg2Rad), sx = std::sin(eulerDeg.x * kDeg2Rad);
    const float cy = std::cos(eulerDeg.y * kDeg2Rad), sy = std::sin(eulerDeg.y * kDeg2Rad);
    Vec3 r{v.x * cz - v.y * sz, v.x * sz + v.y * cz, v.z};
    r = {r.x, r.y * cx - r.z * sx, r.y * sx + r.z * cx};
    return {r.x * cy + r.z * sy, r.y, -r.x * sy + r.z * cy};
}

}  // namespace

Camera::Camera() = default;
Camera::~Camera() {
    Live().Remove(*this);
}

Camera* Camera::Main() {
    for (Camera* c : Live())
        if (c->gameObject().CompareTag("MainCamera")) return c;
    return Live().First();
}

const HandleList<Camera>& Camera::All() {
    return Live();
}

void Camera::OnEnable() {
    Live().Add(*this);
}
void Camera::OnDisable() {
    Live().Remove(*this);
}

void Camera::SetFieldOfView(float degrees) {
    // The limits keep the tangent in HalfHeightAt finite and above zero: at 180 degrees it would
    // blow up, and at 0 the projection would divide by zero.
    fov_ = Clamp(degrees, 1e-3f, 179.f);
}

Rect Camera::PixelRect() const {
    float w, h;
    Screen::SizeOrReference(w, h);
    return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.height > 0 ? r.width / r.height : 1.f;
}

float Camera::HalfHeightAt(float distance) const {
    // With a 60 degree field of view and distance 10 this is 10 * tan(30°), about 5.77.
    return distance * std::tan(fov_ * 0.5f * kDeg2Rad);
}

Vec3 Camera::Pose::ToView(Vec3 world) const {
    const Vec3 d = world - position;
    return {Dot3(d, right), Dot3(d, up), Dot3(d, forward)};
}

Vec3 Camera::Pose::FromView(Vec3 v) const {
    return Add(Add(Add(position, right * v.x), up * v.y), forward * v.z);
}

Camera::Pose Camera::GetPose() const {
    const Transform& t = transform();
    Vec3 euler = t.LocalEulerAngles();
    // Only x and y are summed here; z is replaced after the loop by the composed rotation.
    for (const Transform* p = t.Parent(); p; p = p->Parent()) {
        euler.x += p->LocalEulerAngles().x;
        euler.y += p->LocalEulerAngles().y;
    }
    euler.z = t.RotationZ();
    return {t.Position(), RotateEuler({1, 0, 0}, euler), RotateEuler({0, 1, 0}, euler),
            RotateEuler({0, 0, 1}, euler)};
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 v = GetPose().ToView(world);
    // A depth close to zero becomes 1e-6 to avoid dividing by zero. Larger negative depths are
    // kept, so a point behind the camera comes out mirrored, with a negative z to tell it apart.
    const float hh = HalfHeightAt(std::fabs(v.z) > 1e-6f ? v.z : 1e-6f);
    const float hw = hh * Aspect();
    return {0.5f + 0.5f * v.x / hw, 0.5f + 0.5f * v.y / hh, v.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 vp) const {
    const float hh = HalfHeightAt(vp.z);
    const float hw = hh * Aspect();
    return GetPose().FromView({(vp.x - 0.5f) * 2.f * hw, (vp.y - 0.5f) * 2.f * hh, vp.z});
}

Vec3 Camera::ScreenToViewportPoint(Vec3 s) const {
    const Rect r = PixelRect();
    return {r.width != 0 ? (s.x - r.x) / r.width : 0.f, r.height != 0 ? (s.y - r.y) / r.height : 0.f, s.z};
}

Vec3 Camera::ViewportToScreenPoint(Vec3 vp) const {
    const Rect r = PixelRect();
    return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vec3 Camera::ScreenToWorldOnPlane(Vec2 screen, float planeZ) const {
    const Pose pose = GetPose();
    const Vec3 onUnit = ScreenToWorldPoint({screen.x, screen.y, 1.f});
    const Vec3 dir = onUnit - pose.position;
    // A ray this close to parallel would make the division below explode.
    if (std::fabs(dir.z) < 1e-6f)
        return ScreenToWorldPoint({screen.x, screen.y, std::fabs(planeZ - pose.position.z)});
    // dir spans one unit of depth, not unit length. With the camera at z = -10, dir.z = 1 and
    // planeZ = 0, t is 10. A plane behind the camera gives a negative t and a point on the ray's
    // backward extension.
    const float t = (planeZ - pose.position.z) / dir.z;
    return Add(pose.position, dir * t);
}

}  // namespace engine
