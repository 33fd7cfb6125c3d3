#pragma once

#include "core/fsm/FSM.h"
#include "core/fsm/IProvideThings.h"
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

namespace vexium {

// A component that owns a state machine and serves its states the components of its own object,
// found once and then cached by class.
class FSMOwner : public engine::Component, public IProvideThings {
public:
    FSM& GetFSM() { return fsm_; }
    const FSM& GetFSM() const { return fsm_; }

    // Pre-registers a thing under the declared class T; the first registration of a class wins.
    template <class T> void CacheThing(T& thing) {
        cachedThings_.try_emplace(std::type_index(typeid(T)), &thing);
    }

protected:
    void* ProvideThing(const std::type_info& type, Lookup lookup) override;

    FSM fsm_;

private:
    std::unordered_map<std::type_index, void*> cachedThings_;
};

} // namespace vexium
