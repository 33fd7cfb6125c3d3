#pragma once

#include "core/saving/RunCredit.h"
#include "engine/core/World.h"
#include "engine/persist/BinarySerializer.h"
#include "engine/platform/Log.h"

#include <exception>
#include <string>
#include <string_view>
#include <vector>

namespace vexium {

// The reads and writes of the game's save files. While a run's end is being credited (RunCredit), a
// write is held by the credit instead of going to the disk, and a read finds the held record.

// True when the record was written, or held by the credit; a failure is logged and leaves the old
// file as it was.
template <engine::SerializableRecord T>
bool WriteSaveRecord(engine::World& world, std::string_view path, const T& record) {
    RunCredit& credit = RunCredit::Current();
    if (!credit.IsHolding()) {
        return engine::SaveRecordFile(world.Data(), path, record);
    }
    std::vector<std::byte> bytes;
    try {
        bytes = engine::Serialize(record);
    } catch (const std::exception& error) {
        engine::Log::Error("SaveRecordFile: cannot encode '" + std::string(path) + "': " + error.what());
        return false;
    }
    return credit.Hold(world.Data(), path, std::move(bytes));
}

// The record of a save file, as LoadRecordFile reads it, or the one the credit holds for it.
template <engine::SerializableRecord T>
engine::LoadResult<T> ReadSaveRecord(engine::World& world, std::string_view path) {
    if (const std::vector<std::byte>* const held = RunCredit::Current().Held(path)) {
        engine::LoadResult<T> result = engine::Deserialize<T>(*held);
        if (!result) {
            return engine::serialization_detail::PrefixMessage(path, result.Failure());
        }
        return result;
    }
    return engine::LoadRecordFile<T>(world.Data(), path);
}

// Deletes a save file, and the credit's held record of it.
inline bool RemoveSaveFile(engine::World& world, std::string_view path) {
    RunCredit::Current().Forget(path);
    return world.Data().Remove(path);
}

} // namespace vexium
