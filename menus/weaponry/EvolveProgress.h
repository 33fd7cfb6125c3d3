#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

namespace vexium {

// The shard bar of the weapon and augment cards: the shards held against those the next evolve
// takes, filling green once there are enough, or "MAX" and full at the top level.
class EvolveProgress : public engine::Component {
public:
    static constexpr int Fail = engine::Animator::StringToHash("Fail");
    static constexpr int Success = engine::Animator::StringToHash("Success");
    // The fill while shards are short, and once they are enough.
    static constexpr engine::Color kShortFill = engine::Color::White();
    static constexpr engine::Color kEnoughFill{80.0f / 255.0f, 1.0f, 0.0f, 1.0f};

    struct SceneObjects {
        engine::Ref<engine::Text> current;
        engine::Ref<engine::Image> fillImage;
        engine::Ref<engine::Image> shardTypeImage;
        engine::Ref<engine::Image> iconImage;
        engine::Ref<engine::Animator> animator;
    };
    void SetSceneObjects(SceneObjects objects) { scene_ = std::move(objects); }

    // An empty icon sprite hides the icon.
    void Enable(int currentShards, int currentLevel, const std::string& iconSprite,
                const std::string& shardSprite, bool isMax);
    void TriggerFailAnim();
    void TriggerSuccessAnim();

private:
    SceneObjects scene_;
};

} // namespace vexium
