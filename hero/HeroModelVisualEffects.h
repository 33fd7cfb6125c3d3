#pragma once

#include "core/channels/EventLevelUp.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <utility>
#include <vector>

namespace vexium {

// The hero model's own look, and the effect of a level-up: it remembers the model's scale once and
// puts scale and colours back whenever an effect has changed them; each level-up shows the level-up
// effect for half a second of real time.
class HeroModelVisualEffects : public engine::Component {
public:
    static constexpr double LevelUpEffectSeconds = 0.5;

    // Once: remembers the model's scale. The default colour is the field's own, not the model's.
    void Initialize();
    // Scale and every part's colour back to their defaults.
    void RefreshVisualEffects();

    engine::GameObject* HeroModelTransform() const { return heroModelTransform_.Get(); }
    const std::vector<engine::Ref<engine::SpriteRenderer>>& HeroPartsRenderer() const {
        return heroPartsRenderer_;
    }
    engine::Color DefaultPartsColor() const { return defaultPartsColor_; }
    engine::Vector3 DefaultScale() const { return defaultScale_; }

    // Template set-up.
    struct Parts {
        std::shared_ptr<EventLevelUp> levelUpEvent;
        engine::Ref<engine::GameObject> levelUpAnimatorObj;
        engine::Ref<engine::GameObject> heroModelTransform;
        std::vector<engine::Ref<engine::SpriteRenderer>> heroPartsRenderer;
    };
    void SetParts(Parts parts);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLevelUp(const void* sender, int levels);
    engine::Routine ShowLevelUp();

    std::shared_ptr<EventLevelUp> levelUpEvent_;
    engine::Ref<engine::GameObject> levelUpAnimatorObj_;
    engine::Ref<engine::GameObject> heroModelTransform_;
    std::vector<engine::Ref<engine::SpriteRenderer>> heroPartsRenderer_;
    engine::Color defaultPartsColor_ = engine::Color::White();
    engine::Vector3 defaultScale_{1.0f, 1.0f, 1.0f};
    bool initialized_ = false;
};

} // namespace vexium
