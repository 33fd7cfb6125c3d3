#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/weapons/WeaponVariant.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/weaponry/WeaponryGridLooks.h"

#include <memory>
#include <string>

namespace vexium {

// One weapon of the weapons grid: its picture in its tier's frame, its level and rating once
// unlocked, where to get it while locked (greyed), and a red dot when it can be evolved or a stat
// raised. A tap opens the weapon card.
class WeaponsGridItem : public engine::Component {
public:
    static constexpr engine::Color kLockedTint{100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f};

    struct Parts {
        engine::Ref<engine::Image> tierImage;
        engine::Ref<engine::Image> weaponImage;
        engine::Ref<engine::Text> level;
        engine::Ref<engine::GameObject> levelObject;
        engine::Ref<engine::Text> unlockText;
        engine::Ref<engine::GameObject> unlockTextObject;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::GameObject> ratingObject;
        engine::Ref<engine::Image> ratingImage;
    };

    // The hint of a locked weapon: the account level that unlocks it, or the store for the two the
    // store sells.
    static std::string UnlockHint(WeaponType type);

    void Enable(const WeaponVariant& record);
    void OpenInfo();
    const WeaponVariant& Item() const { return item_; }

    void SetParts(Parts parts) { parts_ = std::move(parts); }
    void SetLooks(std::shared_ptr<const WeaponryGridLooks> looks) { looks_ = std::move(looks); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CheckBadge(int value);

    Parts parts_;
    std::shared_ptr<const WeaponryGridLooks> looks_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    WeaponVariant item_;
};

} // namespace vexium
