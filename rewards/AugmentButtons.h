#pragma once

#include "core/channels/EventGainHealth.h"
#include "core/events/MulticastEvent.h"
#include "data/augments/AugmentType.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/UiEvent.h"
#include "flow/run/RunContext.h"
#include "rewards/AugmentButton.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class AugmentCounterForCraft;
class GameplayStatsController;

// The offer buttons of the level-up screen: one offer per button, one selected at a time, and the
// pick of the selected one: the Heal option heals the hero by 40, an augment adds its stat card to
// the run's modifiers; then the augment's run level rises.
class AugmentButtons : public engine::Component {
public:
    static constexpr int HealAmount = 40;

    // Fetches the run augment levels, the run's modifiers and the augment records; a click on a
    // button selects it.
    void InitializeButtons();
    // Button i shows offer i (the others are hidden); the first is selected.
    void Populate(const std::vector<AugmentType>& offers);
    // The pick of the selected offer; true when it completed a fatality recipe. False without a
    // selection.
    bool SubmitAugmentAndCheckFatality();
    void DeactivateButtons();
    void Select(AugmentButton& button);

    // None when nothing is selected.
    AugmentType SelectedType() const;
    bool HasSelection() const { return selectedButton_.Get() != nullptr; }

    // Announces every selection.
    MulticastEvent<AugmentType> AugmentSelectedSubject;

    // Template set-up.
    void SetParts(std::vector<engine::Ref<AugmentButton>> augmentButtons,
                  std::shared_ptr<EventGainHealth> gainHealth) {
        augmentButtons_ = std::move(augmentButtons);
        eventGainHealth_ = std::move(gainHealth);
    }

    // The run in progress, whose numbers it reads.
    void SetRunContext(std::shared_ptr<const RunContext> run) { run_ = std::move(run); }

private:
    std::vector<engine::Ref<AugmentButton>> augmentButtons_;
    std::shared_ptr<EventGainHealth> eventGainHealth_;
    engine::Ref<AugmentCounterForCraft> augmentCounterForCraft_;
    engine::Ref<AugmentButton> selectedButton_;
    std::vector<std::pair<engine::Ref<engine::Button>, engine::UiListenerId>> disposable_;
    engine::Ref<GameplayStatsController> statsController_;
    std::shared_ptr<const RunContext> run_;
};

} // namespace vexium
