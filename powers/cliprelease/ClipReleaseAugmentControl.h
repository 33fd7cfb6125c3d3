#pragma once

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "powers/augments/AugmentBase.h"
#include "powers/cliprelease/ClipReleaseConfigSo.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class CharacterFromEmptyReloadEvent;
class HeroController;

// ClipRelease: when a weapon of the hero starts reloading from an empty clip, by chance a ring of
// the first weapon's bullets flies out from the hero. Never ready; it acts through its listener.
class ClipReleaseAugmentControl : public AugmentBase {
public:
    void InitializeAugment() override;
    void UpdateAugment(int augmentLevel, bool containsSynergy) override;
    void ActivateAugment() override;
    void DeactivateAugment() override;

    void SetClipReleaseConfig(std::shared_ptr<const ClipReleaseConfigSo> config) {
        clipReleaseConfig_ = std::move(config);
    }

    int BulletDamage() const { return bulletDamage_; }
    float ProcChance() const { return procChance_; }

    // The ring's directions: count unit vectors evenly spaced counter-clockwise, the first along +x.
    static std::vector<engine::Vector2> RingDirections(int count);

private:
    void HandleHeroReload(const CharacterFromEmptyReloadEvent& e);

    std::shared_ptr<const ClipReleaseConfigSo> clipReleaseConfig_ =
        std::make_shared<const ClipReleaseConfigSo>();
    engine::Ref<HeroController> heroController_;
    int bulletDamage_ = 0;
    float procChance_ = 0.0f;
    bool initialized_ = false;
};

} // namespace vexium
