#pragma once
// Placement of a GameObject: local position, Euler rotation in degrees and scale relative to the parent,
// with ordered children. The world placement composes the 2D part (x, y, rotation about z, x/y scale) as
// an affine matrix; z positions add up along the chain and x/y Euler angles are kept but do not affect
// the 2D composition (the game is drawn in the z = 0 plane).
// A Transform lives inside its GameObject and dies with it; parent/child links are non-owning.

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& Owner() const { return owner_; }

    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p) {
        localPosition_ = p;
        NoteChange();
    }
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e) {
        localEuler_ = e;
        NoteChange();
    }
    float LocalRotationZ() const { return localEuler_.z; }
    void SetLocalRotationZ(float degrees) {
        localEuler_.z = degrees;
        NoteChange();
    }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s) {
        localScale_ = s;
        NoteChange();
    }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    // World rotation about z in degrees.
    float RotationZ() const;
    void SetRotationZ(float worldDegrees);
    Vec3 EulerAngles() const { return {localEuler_.x, localEuler_.y, RotationZ()}; }
    void SetEulerAngles(Vec3 e) {
        localEuler_.x = e.x;
        localEuler_.y = e.y;
        SetRotationZ(e.z);
    }
    // Product of the x/y scales along the chain (exact when no parent is rotated against a
    // non-uniform scale, which is how the game builds its objects).
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec2 TransformDirection(Vec2 localDir) const;  // rotation only
    Vec2 Right() const { return TransformDirection({1, 0}); }
    Vec2 Up() const { return TransformDirection({0, 1}); }

    Transform* Parent() const { return parent_; }
    // Re-parents (nullptr = root). With keepWorld the world placement stays; otherwise the local values
    // stay and the world placement follows the new parent. The object moves to the end of the new
    // parent's children.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& Child(int i) const { return *children_[static_cast<size_t>(i)]; }
    const std::vector<Transform*>& Children() const { return children_; }
    // Room for `n` children, for a parent whose children come and go during play.
    void ReserveChildren(std::size_t n) { children_.reserve(n); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // 2D affine world matrix: [a c tx; b d ty].
    struct Affine {
        float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
        Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
        Affine operator*(const Affine& o) const;
        Affine Inverse() const;
    };
    Affine LocalMatrix() const;
    Affine WorldMatrix() const;

    // Change mark: one observer (the physics body of the object) may ask to learn of changes, so that
    // it need not compare placements of objects nobody moved. Every change of the local placement or
    // the parent, and of the object's layer, ORs `bit` into `*word`; the observer clears it. Not copied,
    // not inherited by children (an observer of a child object compares every step).
    void SetChangeMark(std::uintptr_t* word, std::uintptr_t bit) {
        markWord_ = word;
        markBit_ = bit;
    }
    const std::uintptr_t* ChangeMark() const { return markWord_; }
    void NoteChange() {
        if (markWord_) *markWord_ |= markBit_;
    }

  private:
    void DetachFromParent();

    GameObject& owner_;
    Vec3 localPosition_{};
    Vec3 localEuler_{};
    Vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::uintptr_t* markWord_ = nullptr;
    std::uintptr_t markBit_ = 0;
};

}  // namespace engine
