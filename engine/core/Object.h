#pragma once

#include <cassert>
#include <memory>
#include <string>

namespace engine {

// Base of everything the world owns (scene objects and components). Each object carries a life
// token; `Ref` watches it, so a reference held across frames reads as absent once the object is
// gone instead of dangling.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    std::weak_ptr<const void> LifeToken() const { return life_; }

private:
    std::shared_ptr<const int> life_ = std::make_shared<const int>(0);
};

// Non-owning reference to a world object that knows when the object has been destroyed.
template <class T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT: a null reference converts implicitly, like a null pointer
    Ref(T* object) { Reset(object); }  // NOLINT
    Ref(T& object) { Reset(&object); } // NOLINT

    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other)
        : ptr_(other.ptr_), life_(other.life_) {} // NOLINT

    void Reset(T* object = nullptr) {
        ptr_ = object;
        life_ = object != nullptr ? object->LifeToken() : std::weak_ptr<const void>{};
    }

    T* Get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return Get(); }
    // On a lost or empty reference this stops a debug build at once, where reading on would fail
    // later and farther away.
    T& operator*() const {
        T* const object = Get();
        assert(object != nullptr && "dereferenced a reference to a lost or empty object");
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }
    // True while it names an object, destroyed or not; tells an empty slot from a lost object.
    bool WasAssigned() const { return ptr_ != nullptr; }

private:
    template <class U> friend class Ref;
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

} // namespace engine
