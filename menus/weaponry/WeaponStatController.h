#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "data/weapons/WeaponStat.h"
#include "data/weapons/WeaponStatIconsSO.h"
#include "data/weapons/WeaponType.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace vexium {

class WeaponSO;

// One stat row of the weapon card: the stat's value with what the next level adds, and its upgrade
// button and price in coins. A stat opens at its own weapon level (damage 1, attack speed 2, crit
// chance 3, knock-back 4): one level before, the row says which level it needs; earlier it shows
// nothing. Crit chance tops out at stat level 35.
class WeaponStatController : public engine::Component {
public:
    static constexpr int StatUpgrade = engine::Animator::StringToHash("StatUpgrade");
    static constexpr int kCritChanceMaxLevel = 35;

    // The weapon level at which a stat's upgrades open.
    static int UnlockLevel(WeaponStatsType type);
    // "value  (+increment)" with the increment in the Rare colour, or "40" for a crit chance at its top.
    static std::string ValueText(const WeaponSO& weapon, const WeaponStat& stat);

    struct SceneObjects {
        engine::Ref<engine::GameObject> activeObj;
        engine::Ref<engine::GameObject> inActiveObj;
        engine::Ref<engine::Text> nameText;
        engine::Ref<engine::Text> valueText;
        engine::Ref<engine::Text> priceText;
        engine::Ref<engine::Text> unlocksAtText;
        engine::Ref<engine::Image> statIconImage;
        engine::Ref<engine::Image> buttonImage;
        engine::Ref<engine::GameObject> badge;
        engine::Ref<engine::Animator> animator;
        engine::Ref<engine::GameObject> actionButton;
        engine::Ref<engine::GameObject> maxObject;
    };

    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }
    void SetIconsList(std::shared_ptr<const WeaponStatIconsSO> icons) { iconsList_ = std::move(icons); }
    // 0: affordable, 1: not.
    void SetImageSprites(std::array<std::string, 2> sprites) { imageSprites_ = std::move(sprites); }
    void SetUpdateBadgesChannel(std::shared_ptr<IntEventChannelSO> channel) {
        updateBadgesChannel_ = std::move(channel);
    }

    void Enable(const WeaponStat& stat, int weaponLevel, WeaponType type);
    // The row's upgrade button.
    void UpdateStat();
    // The weapon's stat price factor times the next stat level; 0 without the weapon's config.
    int GetPrice() const;
    void CheckBadgesStatus(int value = 0);

    const WeaponStat& Stat() const { return stat_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool AtCritTop() const;
    void DrawValue();
    void TintPrice(int coins);

    SceneObjects scene_;
    std::shared_ptr<const WeaponStatIconsSO> iconsList_;
    std::array<std::string, 2> imageSprites_;
    std::shared_ptr<IntEventChannelSO> updateBadgesChannel_;
    WeaponStat stat_;
    std::shared_ptr<WeaponSO> weaponSO_;
    WeaponType weaponType_ = WeaponType::Pistol;
};

} // namespace vexium
