/*
 * Turns the JSON of the effect looks into a container of templates and a container of material
 * names. FromJson walks the "effects" table, building one template per entry through
 * EnemyEffectVisualTemplates::Make, then the "materials" table, which holds plain names. An entry
 * that fails a check stops the read by throwing, so a result is complete or not given. Load asks
 * for the same type from the asset file and supplies the words for the log.
 */
#include "enemies/effects/EnemyEffectVisualAssets.h"

#include "core/utilities/DataFileLoader.h"
#include "core/utilities/EnumExtensions.h"
#include "enemies/effects/EnemyEffectVisualTemplates.h"
#include "engine/persist/JsonValue.h"
#include "engine/persist/Resources.h"

#include <string>
#include <utility>
#include <vector>

namespace vexium {

namespace {

// A table's key that names an effect type.
EffectType EffectTypeKey(const engine::JsonValue& entry, const std::string& name) {
    // Names are compared exactly, one by one; a name outside the table ends in Fail, which throws
    // instead of returning.
    for (const EnumNameEntry<EffectType>& type : EnumNames<EffectType>::entries) {
        if (type.name == name) {
            return type.value;
        }
    }
    entry.Fail("\"" + name + "\" is no effect type");
}

} // namespace

EnemyEffectVisualAssets EnemyEffectVisualAssets::FromJson(const nlohmann::json& json) {
    const engine::JsonValue root(json);
    EnemyEffectsContainerSo::EffectsDictionary effects;
    for (const auto& [name, entry] : root["effects"].Members()) {
        const EffectType type = EffectTypeKey(entry, name);
        EffectVisualSettings settings;
        settings.appendToLocalParent = entry["appendToLocalParent"].Bool();
        settings.appliedOrderedEffect = entry["appliedOrderedEffect"].Bool();
        settings.appliedAnimatedEffect = entry["appliedAnimatedEffect"].Bool();
        settings.size = entry["size"].Float();
        // Written as a negated test so that NaN is refused along with 0 and negatives.
        if (!(settings.size > 0.0f)) {
            entry["size"].Fail("an effect's size must be above 0");
        }
        settings.sprite = entry["sprite"].String();
        // The one optional field: without it the default of 0.5 s stays.
        if (const std::optional<engine::JsonValue> duration = entry.Find("animDuration")) {
            settings.animDuration = duration->FloatIn(0.01f, 60.0f);
        }
        PoolTemplateRef made = EnemyEffectVisualTemplates::Make(type, settings);
        // Waiver, SupremacySlow and None end here, so one such entry fails the whole read.
        if (!made) {
            entry.Fail(name + " has no effect object");
        }
        effects.Set(type, std::move(made));
    }
    EnemyShaderEffectsContainerSo::MaterialsDictionary materials;
    for (const auto& [name, entry] : root["materials"].Members()) {
        const EffectType type = EffectTypeKey(entry, name);
        // None is accepted as a key beside Flaming and Freeze; a BoneBreakerSlow entry, for
        // example, fails.
        if (type != EffectType::None && type != EffectType::Flaming && type != EffectType::Freeze) {
            entry.Fail(name + " has no whole-enemy look");
        }
        materials.Set(type, entry.String());
    }
    EnemyEffectVisualAssets assets;
    assets.effectsContainer = std::make_shared<const EnemyEffectsContainerSo>(std::move(effects));
    assets.shaderEffectsContainer =
        std::make_shared<const EnemyShaderEffectsContainerSo>(std::move(materials));
    return assets;
}

std::optional<EnemyEffectVisualAssets> EnemyEffectVisualAssets::Load(const engine::Resources& assets) {
    return LoadDataFile<EnemyEffectVisualAssets>(assets, kAssetPath,
                                                 {"Status effect looks", "effects take effect unseen"});
}

} // namespace vexium
