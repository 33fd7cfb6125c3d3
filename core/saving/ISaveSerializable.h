#pragma once

#include "engine/persist/BinarySerializer.h"

#include <concepts>

namespace vexium {

// Marks a record class as one that the save/load service writes into a file of its own. It has no
// members, so every record's defaulted comparison compares the record's own members.
class ISaveSerializable {
public:
    bool operator==(const ISaveSerializable&) const = default;
};

// A record the save/load service can write and read: marked, and walkable by the binary serialiser
// (a type name and one Serialize member, see engine/persist/BinarySerializer.h).
template <class T>
concept SaveRecord = std::derived_from<T, ISaveSerializable> && engine::SerializableRecord<T>;

} // namespace vexium
