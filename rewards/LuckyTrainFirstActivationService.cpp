/*
 * Remembers in the stored preferences whether a first run has been finished, and turns the
 * configured list of first-run augments into variants. The flag is read once at start-up, kept in
 * memory, and cleared at the first session end, when the preferences are updated too.
 */
#include "rewards/LuckyTrainFirstActivationService.h"

#include "core/events/PubSubService.h"
#include "core/utilities/JsonEnumField.h"
#include "data/augments/AugmentsDataController.h"
#include "engine/core/World.h"
#include "engine/persist/JsonValue.h"

namespace vexium {

LuckyTrainFirstRunConfigSo LuckyTrainFirstRunConfigSo::FromJson(const nlohmann::json& json) {
    LuckyTrainFirstRunConfigSo config;
    for (const engine::JsonValue& name : engine::JsonValue(json)["augmentsGivenFirstRun"].Elements()) {
        const AugmentType augment = JsonEnumField<AugmentType>(name);
        // Both values are valid members of the enum but stand for no augment that could be given,
        // so the entry is reported as bad.
        if (augment == AugmentType::Closed || augment == AugmentType::None) {
            name.Fail("is no augment");
        }
        config.augmentsGivenFirstRun.push_back(augment);
    }
    return config;
}

void LuckyTrainFirstActivationService::InitializeService() {
    if (initialized_) {
        return;
    }
    initialized_ = true;
    // A missing key reads as 0, so a new player gets true; after the first finished session the
    // stored 1 gives false at the next start.
    activated_ = GetWorld().Prefs().GetInt(FirstRunKey, 0) <= 0;
    PubSubService::RegisterListener<GameplaySessionFinishedEvent>(
        this, &LuckyTrainFirstActivationService::OnSessionFinished);
}

void LuckyTrainFirstActivationService::OnDestroy() {
    PubSubService::UnregisterListener<GameplaySessionFinishedEvent>(
        this, &LuckyTrainFirstActivationService::OnSessionFinished);
}

void LuckyTrainFirstActivationService::OnSessionFinished(const GameplaySessionFinishedEvent& /*e*/) {
    if (!activated_) {
        return;
    }
    activated_ = false;
    GetWorld().Prefs().SetInt(FirstRunKey, 1);
    GetWorld().Prefs().Save();
}

// Empty when the config or the data controller is missing, so callers must handle an empty list;
// otherwise one variant per configured entry, in order, repeats included.
std::vector<AugmentVariant> LuckyTrainFirstActivationService::GetAvailableAugmentVariants() const {
    std::vector<AugmentVariant> variants;
    const AugmentsDataController* const augments = AugmentsDataController::I();
    if (!luckyTrainFirstRunConfig_ || augments == nullptr) {
        return variants;
    }
    for (const AugmentType augment : luckyTrainFirstRunConfig_->AugmentsGivenFirstRun()) {
        variants.push_back(augments->GetAugmentByType(augment));
    }
    return variants;
}

} // namespace vexium
