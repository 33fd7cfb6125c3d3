#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

namespace vexium {

// One run of the game's process-wide state: the service registry, the event bus and the
// single-instance components live here, and their static entry points (ServicesContainer,
// PubSubService, SingletonComponent<T>::I()) reach the current instance. Constructing an instance
// makes it current until it is destroyed, when the one before is current again; without any, the
// process's own instance is current. The executable keeps one for its whole run, and every test
// gets a fresh one, so no test sees another's services or listeners.
class GameInstance {
public:
    GameInstance();
    GameInstance(const GameInstance&) = delete;
    GameInstance& operator=(const GameInstance&) = delete;
    ~GameInstance();

    static GameInstance& Current();

    // The instance's part of type T, made empty on first use and destroyed with the instance.
    template <class T> T& Part() {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot) {
            slot = std::make_shared<T>();
        }
        return *static_cast<T*>(slot.get());
    }

private:
    struct ProcessTag {};
    explicit GameInstance(ProcessTag) {}

    GameInstance* previous_ = nullptr;
    bool pushed_ = false;
    std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

} // namespace vexium
