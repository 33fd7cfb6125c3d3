#pragma once

#include "engine/core/LifeTable.h"

#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>

namespace engine {

class GameObject;

// Base of everything the world owns (scene objects and components). Each object has a slot in its
// world's life table; `Ref` watches it, so a reference held across frames reads as absent once the
// object is gone instead of dangling. An object outside any world (an input asset) gets a table of
// its own the first time it is watched.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() {
        if (lives_ != nullptr) {
            lives_->Release(slot_);
            if (ownsTable_) {
                lives_->Close();
            }
            lives_->Drop();
        }
    }

    LifeWatch LifeToken() const {
        if (lives_ == nullptr) {
            lives_ = LifeTable::Open();
            ownsTable_ = true;
            slot_ = lives_->Acquire();
        }
        return LifeWatch(*lives_, slot_);
    }

private:
    friend class GameObject;

    // Takes a slot in the world's table; an object already watched keeps the table it has.
    void JoinLifeTable(LifeTable& table) {
        if (lives_ == nullptr) {
            table.Hold();
            lives_ = &table;
            slot_ = table.Acquire();
        }
    }

    // Held (LifeTable::Hold) while the object lives, so it never outlives its table.
    mutable LifeTable* lives_ = nullptr;
    mutable std::uint32_t slot_ = LifeTable::kNoSlot;
    mutable bool ownsTable_ = false;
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
        life_ = object != nullptr ? object->LifeToken() : LifeWatch{};
    }

    T* Get() const { return life_.Expired() ? nullptr : ptr_; }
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
    LifeWatch life_;
};

} // namespace engine
