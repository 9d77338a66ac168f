/*
 * Computes world placement on demand by walking up the parent chain; nothing is cached, so a read
 * after a change anywhere above is current. Matrices carry x and y, while z, rotation and scale
 * are gathered by separate sums and products. World setters turn their value into a local one
 * through the parent and end in the local setters, which raise the change mark.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// The right operand applies first, so parent times local takes a point from local space through
// the parent's.
Transform::Affine Transform::Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform::Affine Transform::Affine::Inverse() const {
    const float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return {};  // a zero scale has no inverse: treat as identity
    const float inv = 1.f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    // The old translation goes through the inverted linear part, negated, so that (tx, ty) maps
    // back to the origin.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Transform::Affine Transform::LocalMatrix() const {
    const float rad = localEuler_.z * kDeg2Rad;
    const float cs = std::cos(rad), sn = std::sin(rad);
    // With 90 degrees and scale (2, 1) this gives a = 0, b = 2, c = -1, d = 0: local (1, 0) lands
    // 2 above the position.
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y,
            cs * localScale_.y, localPosition_.x,   localPosition_.y};
}

Transform::Affine Transform::WorldMatrix() const {
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vec3 Transform::Position() const {
    const Affine m = WorldMatrix();
    float z = localPosition_.z;
    for (const Transform* p = parent_; p; p = p->parent_) z += p->localPosition_.z;
    return {m.tx, m.ty, z};
}

void Transform::SetPosition(Vec3 world) {
    if (!parent_) {
        SetLocalPosition(world);
        return;
    }
    const Vec2 local = parent_->WorldMatrix().Inverse().Apply(world.xy());
    SetLocalPosition({local.x, local.y, world.z - parent_->Position().z});
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float Transform::RotationZ() const {
    float r = localEuler_.z;
    for (const Transform* p = parent_; p; p = p->parent_) r += p->localEuler_.z;
    return r;
}

void Transform::SetRotationZ(float worldDegrees) {
    SetLocalRotationZ(worldDegrees - (parent_ ? parent_->RotationZ() : 0.f));
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale_;
    for (const Transform* p = parent_; p; p = p->parent_) {
        s.x *= p->localScale_.x;
        s.y *= p->localScale_.y;
        s.z *= p->localScale_.z;
    }
    return s;
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    const Vec2 p = WorldMatrix().Apply(local.xy());
    return {p.x, p.y, Position().z + local.z};
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec2 p = WorldMatrix().Inverse().Apply(world.xy());
    return {p.x, p.y, world.z - Position().z};
}

Vec2 Transform::TransformDirection(Vec2 localDir) const {
    return Rotate(localDir, RotationZ());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& sib = parent_->children_;
    // Relies on a parented transform being in its parent's list; erasing end() would be undefined.
    sib.erase(std::find(sib.begin(), sib.end(), this));
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == this || (parent && parent->IsChildOf(*this))) return;  // would make a cycle
    // Read before detaching, because these values are computed through the old parent.
    const Vec3 worldPos = Position();
    const float worldRot = RotationZ();
    const Vec3 worldScale = LossyScale();
    const bool wasActive = owner_.ActiveInHierarchy();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    NoteChange();
    if (keepWorld) {
        const Vec3 ps = parent_ ? parent_->LossyScale() : Vec3{1, 1, 1};
        // World scale 6 under a parent scale of 2 becomes local 3; a zero parent scale gives 0
        // instead of a division by zero.
        SetLocalScale({ps.x != 0 ? worldScale.x / ps.x : 0.f, ps.y != 0 ? worldScale.y / ps.y : 0.f,
                       ps.z != 0 ? worldScale.z / ps.z : 0.f});
        SetRotationZ(worldRot);
        SetPosition(worldPos);
    }
    owner_.OnHierarchyChanged(wasActive);
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The size no longer counts this one: in A, B, C, moving A to 3 clamps to 2 and gives B, C, A.
    // SetAsLastSibling relies on this clamp.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// Starts at the parent, so a transform is not its own child; SetParent tests that case separately.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

}  // namespace engine
