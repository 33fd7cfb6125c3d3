// Every save record of the game decoded from arbitrary bytes: decoding fails cleanly or gives a
// record that encodes back to exactly the bytes it came from.

#include "data/augments/SaveAugmentDataClass.h"
#include "data/auth/SaveLastAuthProviderClass.h"
#include "data/energy/SaveEnergyDataClass.h"
#include "data/evolve/SaveEvolveDataClass.h"
#include "data/experience/SaveExperienceDataClass.h"
#include "data/hub/SaveDataClass.h"
#include "data/locations/LocationProgressDataClass.h"
#include "data/monthly/MonthlyLoginDataClass.h"
#include "data/store/SaveShopDataClass.h"
#include "data/tasks/DailyWeeklyTasksDataClass.h"
#include "data/weapons/SaveWeaponDataClass.h"
#include "engine/persist/BinarySerializer.h"
#include "tutorial/TutorialPhraseSave.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

// The record version written in the header (after the magic and the format version).
std::uint32_t StoredVersion(std::span<const std::byte> bytes) {
    constexpr std::size_t kOffset = 6;
    std::uint32_t version = 0;
    for (std::size_t i = 0; i < 4 && kOffset + i < bytes.size(); ++i) {
        version |= static_cast<std::uint32_t>(bytes[kOffset + i]) << (8 * i);
    }
    return version;
}

template <class T> void Decode(std::span<const std::byte> bytes) {
    const engine::LoadResult<T> loaded = engine::Deserialize<T>(bytes);
    if (!loaded) {
        return;
    }
    // An older layout is re-written in the current one; the current layout must come back whole.
    if (StoredVersion(bytes) != engine::RecordVersionOf<T>()) {
        return;
    }
    const std::vector<std::byte> again = engine::Serialize(loaded.Value());
    if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::byte> bytes(reinterpret_cast<const std::byte*>(data), size);
    Decode<vexium::SaveDataClass>(bytes);
    Decode<vexium::SaveAugmentDataClass>(bytes);
    Decode<vexium::SaveWeaponDataClass>(bytes);
    Decode<vexium::SaveEnergyDataClass>(bytes);
    Decode<vexium::SaveShopDataClass>(bytes);
    Decode<vexium::SaveEvolveDataClass>(bytes);
    Decode<vexium::DailyWeeklyTasksDataClass>(bytes);
    Decode<vexium::MonthlyLoginDataClass>(bytes);
    Decode<vexium::LocationProgressDataClass>(bytes);
    Decode<vexium::SaveExperienceDataClass>(bytes);
    Decode<vexium::SaveLastAuthProviderClass>(bytes);
    Decode<vexium::TutorialPhraseSave>(bytes);
    return 0;
}
