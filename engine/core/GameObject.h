#pragma once

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Component;
class World;

using SceneHandle = int;

// A scene object: name, tag, layer, active flag, one transform and a list of components. The
// world owns it; destroying it (deferred to the end of the frame) destroys its children too.
class GameObject : public Object {
public:
    GameObject(World& world, std::string name);
    ~GameObject() override;

    World& GetWorld() const { return world_; }
    Transform& GetTransform() { return transform_; }
    const Transform& GetTransform() const { return transform_; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return *tag_; }
    void SetTag(std::string_view tag);
    bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
    int Layer() const { return layer_; }
    // A change is counted by the world, so systems that mirror layers look again only after one.
    void SetLayer(int layer);
    SceneHandle Scene() const { return scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return destroyPending_; }

    // Adds a component; it awakes (and enables) at once when the object is active.
    template <class T, class... Args>
    requires std::is_base_of_v<Component, T> T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned), T::template DefaultHooksOf<T>());
        return ref;
    }

    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    // The contact hooks (bits of ComponentHook) that some active and enabled component of this
    // object may handle; the physics skips an object whose mask lacks the hook it delivers.
    std::uint16_t ContactHooks() const {
        if (contactHooksDirty_) {
            RefreshContactHooks();
        }
        return contactHooks_;
    }
    // Where in Components() those components are, in order; read it after ContactHooks(). It
    // holds while ContactReceiversVersion() stays the same.
    const std::vector<std::uint32_t>& ContactReceivers() const { return contactReceivers_; }
    std::uint32_t ContactReceiversVersion() const { return contactReceiversVersion_; }

private:
    friend class World;
    friend class Transform;
    friend class Component;

    static bool IsLive(const Component* c);
    // `defaultHooks`: the hooks the component's class is known not to override.
    void Attach(std::unique_ptr<Component> component, std::uint16_t defaultHooks);
    void OnParentChanged();
    // Tells the active components that the children of this object changed.
    void NotifyChildrenChanged();
    // Recomputes the active-in-hierarchy flag of this subtree and runs the enable/disable hooks.
    void RefreshActivation();
    void RefreshContactHooks() const;
    template <class T, class Fn> void VisitSubtree(bool includeInactive, Fn&& fn) const;

    World& world_;
    std::string name_;
    // The world keeps one copy of each tag: most objects share a few.
    const std::string* tag_;
    int layer_ = 0;
    SceneHandle scene_ = 0;
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool building_ = false; // being filled from a template; activation waits until it is done
    bool destroyPending_ = false;
    bool tornDown_ = false; // destruction has begun; the object is inactive for good
    void MarkContactHooksDirty() {
        contactHooksDirty_ = true;
        ++contactReceiversVersion_;
    }
    mutable bool contactHooksDirty_ = true;
    mutable std::uint16_t contactHooks_ = 0;
    mutable std::uint32_t contactReceiversVersion_ = 0;
    mutable std::vector<std::uint32_t> contactReceivers_;
};

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && IsLive(c.get())) {
            return t;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && IsLive(c.get())) {
            out.push_back(t);
        }
    }
    return out;
}

template <class T, class Fn> void GameObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy_) {
        return;
    }
    for (T* t : GetComponents<T>()) {
        if (!fn(t)) {
            return;
        }
    }
    for (const Transform* child : transform_.Children()) {
        child->GetGameObject().VisitSubtree<T>(includeInactive, fn);
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    // Depth first, the object itself first, as the engine's lookup does.
    if (!includeInactive && !activeInHierarchy_) {
        return nullptr;
    }
    if (T* own = GetComponent<T>()) {
        return own;
    }
    for (const Transform* child : transform_.Children()) {
        if (T* found = child->GetGameObject().GetComponentInChildren<T>(includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree<T>(includeInactive, [&out](T* t) {
        out.push_back(t);
        return true;
    });
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = &transform_; t != nullptr; t = t->Parent()) {
        const GameObject& go = t->GetGameObject();
        if (includeInactive || go.activeInHierarchy_) {
            if (T* found = go.GetComponent<T>()) {
                return found;
            }
        }
    }
    return nullptr;
}

} // namespace engine
