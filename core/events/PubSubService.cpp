#include "core/events/PubSubService.h"

#include "core/services/GameInstance.h"

#include <algorithm>
#include <iterator>

namespace vexium {

PubSubService::EventMap& PubSubService::Events(Kind kind) {
    // The current game instance's topics.
    struct Topics {
        EventMap parametrizedEvents;
        EventMap nonParametrizedEvents;
    };
    Topics& topics = GameInstance::Current().Part<Topics>();
    return kind == Kind::Parametrized ? topics.parametrizedEvents : topics.nonParametrizedEvents;
}

void PubSubService::DropDead(ListenerList& list) {
    std::erase_if(list, [](const EntryPtr& entry) { return !entry->identity.IsAlive(); });
}

PubSubService::ListenerList* PubSubService::LiveList(EventMap& map, std::type_index key) {
    const auto it = map.find(key);
    if (it == map.end()) {
        return nullptr;
    }
    DropDead(it->second);
    if (it->second.empty()) {
        map.erase(it);
        return nullptr;
    }
    return &it->second;
}

void PubSubService::Add(Kind kind, std::type_index key, const ListenerIdentity& identity,
                        std::function<void(const void*)> deliver) {
    ListenerList& list = Events(kind)[key];
    DropDead(list); // so that a dead listener never stands in for a new one at the same address
    list.push_back(std::make_shared<const Entry>(Entry{identity, std::move(deliver)}));
}

void PubSubService::Remove(Kind kind, std::type_index key, const ListenerIdentity& identity) {
    EventMap& map = Events(kind);
    ListenerList* const list = LiveList(map, key);
    if (list == nullptr) {
        return;
    }
    const auto last = std::find_if(list->rbegin(), list->rend(), [&identity](const EntryPtr& entry) {
        return entry->identity == identity;
    });
    if (last == list->rend()) {
        return;
    }
    list->erase(std::next(last).base());
    if (list->empty()) {
        map.erase(key);
    }
}

PubSubService::ListenerList PubSubService::Listeners(Kind kind, std::type_index key) {
    const ListenerList* const list = LiveList(Events(kind), key);
    return list != nullptr ? *list : ListenerList{};
}

std::size_t PubSubService::Count(Kind kind, std::type_index key) {
    const ListenerList* const list = LiveList(Events(kind), key);
    return list != nullptr ? list->size() : 0;
}

void PubSubService::Clear() {
    Events(Kind::Parametrized).clear();
    Events(Kind::Parameterless).clear();
}

} // namespace vexium
