#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/augments/AugmentVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/weaponry/WeaponryGridLooks.h"
#include "tutorial/TutorialTriggerEvent.h"

#include <memory>

namespace vexium {

// One augment of the augments grid: its icon in its tier's frame, its level and a red dot when it
// can be evolved. A tap opens the augment card; on tutorial step 3.2 the DoubleWeapon item is lifted
// over the tutorial's shade and a tap equips it straight into the first slot.
class AugmentsGridItem : public engine::Component {
public:
    static constexpr int kLiftedSortingOrder = 4100;

    struct Parts {
        engine::Ref<engine::GameObject> tutorialHand;
        engine::Ref<engine::Canvas> canvas;
        engine::Ref<engine::Image> tierImage;
        engine::Ref<engine::Image> augmentImage;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::GameObject> badge;
    };

    void Enable(const AugmentVariant& record);
    void OpenInfo();
    const AugmentVariant& Item() const { return item_; }

    void SetParts(Parts parts) { parts_ = std::move(parts); }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }
    void SetTutorialEvent(std::shared_ptr<TutorialTriggerEvent> channel) {
        tutorialEvent_ = std::move(channel);
    }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckBadge(int value);
    // The lifted item is brought into the middle of the grids' scroll view: the tutorial's shadow
    // over the page takes the drags that would scroll to it.
    engine::Routine ScrollIntoView();
    void CycleTutorial(const void* sender, int code);

    engine::RoutineHandle scrollRoutine_;
    static bool OnDoubleWeaponStep();

    Parts parts_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
    std::shared_ptr<TutorialTriggerEvent> tutorialEvent_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    AugmentVariant item_;
};

} // namespace vexium
