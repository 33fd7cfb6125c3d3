#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

#include <algorithm>

namespace engine {

namespace {
Vector3 DivideSafe(Vector3 v, Vector3 s) {
    auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
    return {div(v.x, s.x), div(v.y, s.y), div(v.z, s.z)};
}
} // namespace

void Transform::MarkChanged() {
    ++changes_;
    hasChanged_ = true;
    stale_ = kAll;
    CountSubtreeChange();
}

void Transform::CountSubtreeChange() {
    for (Transform* t = this; t != nullptr; t = t->parent_) {
        ++t->subtreeChanges_;
    }
}

void Transform::MarkSubtreeChanged() {
    MarkChanged();
    for (Transform* child : children_) {
        child->MarkSubtreeChanged();
    }
}

void Transform::CheckKeptPose() const {
    const std::uint64_t chain = ChainChanges();
    if (chain != keptAt_) {
        keptAt_ = chain;
        stale_ = kAll;
    }
}

void Transform::SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    localRotation_ = q;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::Position() const {
    CheckKeptPose();
    if ((stale_ & kPosition) != 0) {
        worldPosition_ = parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
        stale_ &= ~kPosition;
    }
    return worldPosition_;
}

void Transform::SetPosition(Vector3 p) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    CheckKeptPose();
    if ((stale_ & kRotation) != 0) {
        worldRotation_ = parent_ != nullptr ? parent_->Rotation() * localRotation_ : localRotation_;
        stale_ &= ~kRotation;
    }
    return worldRotation_;
}

void Transform::SetRotation(Quaternion q) {
    SetLocalRotation(parent_ != nullptr ? parent_->Rotation().Inverse() * q : q);
}

void Transform::SetPositionAndRotation(Vector3 p, Quaternion q) {
    SetPosition(p);
    SetRotation(q);
}

Vector3 Transform::LossyScale() const {
    CheckKeptPose();
    if ((stale_ & kScale) != 0) {
        lossyScale_ = parent_ != nullptr ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
        stale_ &= ~kScale;
    }
    return lossyScale_;
}

void Transform::SetUp(Vector3 up) {
    const Vector2 dir = Vector2{up.x, up.y}.Normalized();
    SetRotation(Quaternion::Euler(0.0f, 0.0f, Vector2::SignedAngle(Vector2::Up(), dir)));
}

void Transform::SetRight(Vector3 right) {
    const Vector2 dir = Vector2{right.x, right.y}.Normalized();
    SetRotation(Quaternion::Euler(0.0f, 0.0f, Vector2::SignedAngle(Vector2::Right(), dir)));
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Vector3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(world) : world;
    return DivideSafe(localRotation_.Inverse() * (inParent - localPosition_), localScale_);
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->parent_ != nullptr) {
        t = t->parent_;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

void Transform::DetachFromParent() {
    if (parent_ == nullptr) {
        return;
    }
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_->CountSubtreeChange(); // the chain left behind has lost a subtree
    parent_ = nullptr;
    MarkSubtreeChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_ || (parent != nullptr && parent->IsChildOf(*this))) {
        return; // no change, or a cycle
    }
    const Vector3 worldPos = Position();
    const Quaternion worldRot = Rotation();
    const Vector3 worldScale = LossyScale();
    Transform* const previous = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
    }
    if (worldPositionStays) {
        localScale_ = parent_ != nullptr ? DivideSafe(worldScale, parent_->LossyScale()) : worldScale;
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    MarkSubtreeChanged();
    owner_.OnParentChanged();
    if (previous != nullptr) {
        previous->owner_.NotifyChildrenChanged();
    }
    if (parent_ != nullptr) {
        parent_->owner_.NotifyChildrenChanged();
    }
}

int Transform::GetSiblingIndex() const {
    if (parent_ == nullptr) {
        return 0;
    }
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (parent_ == nullptr) {
        return; // root order is the creation order
    }
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    const auto at = std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(s.size()));
    s.insert(s.begin() + at, this);
    parent_->owner_.NotifyChildrenChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_ != nullptr) {
        SetSiblingIndex(static_cast<int>(parent_->children_.size()));
    }
}

Transform* Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_.Name() == head) {
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
        }
    }
    return nullptr;
}

} // namespace engine
