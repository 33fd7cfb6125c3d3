#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/World.h"

namespace engine {

void GameObject::SetLayer(int layer) {
    if (layer != layer_) {
        layer_ = layer;
        world_.NoteLayerChange();
    }
}

GameObject::GameObject(World& world, std::string name)
    : world_(world), name_(std::move(name)), tag_(&world.InternTag("Untagged")),
      scene_(world.Scenes().ActiveScene().handle), transform_(*this) {
    JoinLifeTable(world.lives_.Table());
}

void GameObject::SetTag(std::string_view tag) {
    tag_ = &world_.InternTag(tag);
}

GameObject::~GameObject() = default;

bool GameObject::IsLive(const Component* c) {
    return c != nullptr && !c->destroyed_;
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint16_t defaultHooks) {
    Component& c = *component;
    c.owner_ = this;
    c.skippedHooks_ |= defaultHooks;
    c.JoinLifeTable(world_.lives_.Table());
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        world_.Awaken(c);
        world_.EnableComponent(c);
    }
}

void GameObject::RefreshContactHooks() const {
    std::uint16_t hooks = 0;
    contactReceivers_.clear();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        const Component& c = *components_[i];
        const auto handled = static_cast<std::uint16_t>(~c.skippedHooks_ & kContactHookBits);
        if (c.activeAndEnabled_ && handled != 0) {
            hooks |= handled;
            contactReceivers_.push_back(static_cast<std::uint32_t>(i));
        }
    }
    contactHooks_ = hooks;
    contactHooksDirty_ = false;
    ++contactReceiversVersion_;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    activeSelf_ = active;
    RefreshActivation();
}

void GameObject::OnParentChanged() {
    if (const Transform* parent = transform_.Parent()) {
        scene_ = parent->GetGameObject().scene_;
    }
    RefreshActivation();
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->activeAndEnabled_) {
            components_[i]->OnTransformParentChanged();
        }
    }
}

void GameObject::NotifyChildrenChanged() {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i]->activeAndEnabled_) {
            components_[i]->OnTransformChildrenChanged();
        }
    }
}

void GameObject::RefreshActivation() {
    const Transform* parent = transform_.Parent();
    const bool parentActive = parent == nullptr || parent->GetGameObject().activeInHierarchy_;
    const bool now = activeSelf_ && parentActive && !building_ && !tornDown_;
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        // Hooks may add components or change the hierarchy: walk by index and re-check.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            if (activeInHierarchy_ != now) {
                break; // a hook switched the object again; that call did the rest
            }
            if (now) {
                world_.Awaken(c);
                if (activeInHierarchy_) {
                    world_.EnableComponent(c);
                }
            } else {
                world_.DisableComponent(c);
            }
        }
    }
    const std::vector<Transform*> children = transform_.Children();
    for (Transform* child : children) {
        if (child->Parent() == &transform_) {
            child->GetGameObject().RefreshActivation();
        }
    }
}

} // namespace engine
