/*
 * Turns the optional byte fields of a cloud document into typed records through one shared helper.
 * Decode runs that helper over the fields in a fixed order and gives up at the first one that
 * cannot be deserialized, so the caller gets either a full set of records or an error naming the
 * field.
 */
#include "online/CloudProgressRecords.h"

#include "engine/persist/BinarySerializer.h"

#include <span>

namespace vexium {

namespace {

template <class Record>
bool DecodeCloudField(const std::optional<std::vector<std::byte>>& field, std::string_view name,
                      std::optional<Record>& out, std::string& error) {
    // An absent field counts as success and leaves out empty, so a document holding only some of
    // the records still decodes.
    if (!field) {
        return true;
    }
    engine::LoadResult<Record> loaded = engine::Deserialize<Record>(std::span<const std::byte>(*field));
    if (!loaded) {
        error = std::string(name) + ": " + std::string(loaded.Message());
        return false;
    }
    out = std::move(loaded).Value();
    return true;
}

} // namespace

std::optional<CloudProgressRecords> CloudProgressRecords::Decode(const CloudSaveDocument& document,
                                                                 std::string& error) {
    CloudProgressRecords records;
    records.hasPlayedOnce = document.hasPlayedOnce;
    // The && chain stops at the first failure. If WeaponDataProgress is damaged, the augments are
    // already decoded but MainDataProgress and the later fields are not tried, and error keeps the
    // weapon message.
    const bool sound =
        DecodeCloudField(document.AugmentsDataProgress, "AugmentsDataProgress", records.augments, error) &&
        DecodeCloudField(document.WeaponDataProgress, "WeaponDataProgress", records.weapons, error) &&
        DecodeCloudField(document.MainDataProgress, "MainDataProgress", records.main, error) &&
        DecodeCloudField(document.ExperienceDataProgress, "ExperienceDataProgress", records.experience,
                         error) &&
        DecodeCloudField(document.HeroDataProgress, "HeroDataProgress", records.hero, error) &&
        DecodeCloudField(document.LocationDataProgress, "LocationDataProgress", records.locations, error) &&
        DecodeCloudField(document.ShopDataProgress, "ShopDataProgress", records.shop, error);
    if (!sound) {
        return std::nullopt;
    }
    return records;
}

} // namespace vexium
