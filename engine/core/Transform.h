#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// Position, rotation and scale of a scene object, and its place in the hierarchy. Every
// GameObject has exactly one; it lives and dies with its object. The world position, rotation and
// scale are kept once worked out. A change counts itself on the transform it was made on only, so
// moving an object costs the same however many children it carries: a read sums the counts up the
// parent chain and works the kept pose out again when the sum differs from the one it was worked
// out at (each count only grows, so any change on the chain changes the sum).
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& GetGameObject() const { return owner_; }

    // Local space (relative to the parent).
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    // World space.
    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 p, Quaternion q);
    Vector3 LossyScale() const;
    void Translate(Vector3 worldDelta) { SetPosition(Position() + worldDelta); }
    void Rotate(float zDegrees) {
        SetLocalRotation(localRotation_ * Quaternion::Euler(0.0f, 0.0f, zDegrees));
    }

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetUp(Vector3 up);
    void SetRight(Vector3 right);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return Rotation() * local; }
    Vector3 InverseTransformDirection(Vector3 world) const { return Rotation().Inverse() * world; }

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    Transform& Root();
    // Keeps the world position, rotation and scale unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // Direct child by name, or a path "a/b/c" of names.
    Transform* Find(std::string_view path) const;

    // Set whenever this transform or an ancestor moves; cleared by whoever consumes it.
    bool HasChanged() const { return hasChanged_ || ChainChanges() != clearedAt_; }
    void ClearChanged() {
        hasChanged_ = false;
        clearedAt_ = ChainChanges();
    }
    // A count that grows with every change of this transform or of any transform below it (a local
    // pose, a child coming or going): a watcher of the subtree compares it with the count it last
    // saw instead of visiting the subtree. Only equality means anything.
    std::uint32_t SubtreeChanges() const { return subtreeChanges_; }

private:
    friend class World;
    // A change of this transform's own local pose.
    void MarkChanged();
    // Counts a change in the subtree of this transform and of each ancestor.
    void CountSubtreeChange();
    // A change of the chain itself (a new parent): the sums before and after are not comparable,
    // so the whole subtree is marked at once.
    void MarkSubtreeChanged();
    void DetachFromParent();
    // The changes made on this transform and every ancestor.
    std::uint64_t ChainChanges() const {
        std::uint64_t sum = 0;
        for (const Transform* t = this; t != nullptr; t = t->parent_) {
            sum += t->changes_;
        }
        return sum;
    }
    // Marks the kept pose stale when the chain changed since it was worked out.
    void CheckKeptPose() const;

    // Stale parts of the kept world pose.
    enum Stale : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4, kAll = 7 };

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::One();
    bool hasChanged_ = true;
    mutable std::uint8_t stale_ = kAll;
    std::uint32_t subtreeChanges_ = 0;
    std::uint64_t changes_ = 0;
    std::uint64_t clearedAt_ = 0;
    mutable std::uint64_t keptAt_ = 0;
    mutable Vector3 worldPosition_;
    mutable Quaternion worldRotation_;
    mutable Vector3 lossyScale_;
};

} // namespace engine
