#pragma once

#include "core/channels/EventWorldTextConfig.h"
#include "core/events/MulticastEvent.h"
#include "core/pooling/IPoolComponent.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/math/Vector.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace vexium {

// One floating text: its label in the kind's colour, the crit icon of a critical hit, and a short
// rise-and-fade; 0.9 s of game time after it is shown it asks to be released.
class WorldTextController : public engine::Component, public IPoolComponent {
public:
    static constexpr double LifeSeconds = 0.9;
    // The art rises this far and grows this much in the first part of the animation.
    static constexpr float RiseHeight = 45.0f;
    static constexpr float RiseScale = 1.2f;
    static constexpr float RiseSeconds = 0.2f;
    static constexpr float SettleSeconds = 0.7f;
    static constexpr float ShadowAlpha = 0.75f;

    // Raised with the text when its time is up.
    MulticastEvent<WorldTextController&> OnRelease;

    // The text, its colour, the crit icon (only for a critical hit), and the animation from the start.
    void Display(const EventWorldTextConfig& config);
    void RememberWorldPosition(engine::Vector3 position) { displayWorldPosition_ = position; }
    engine::Vector3 DisplayWorldPosition() const { return displayWorldPosition_; }
    engine::RectTransform* AttachedRectTransform() const { return attachedRectTransform_.Get(); }

    const PoolTemplateRef& OriginalTemplate() const override { return originalTemplate_; }
    void SetOriginalTemplate(PoolTemplateRef original) override { originalTemplate_ = std::move(original); }

    // Template set-up.
    void SetParts(engine::Text& text, engine::Image& critIcon, engine::RectTransform& attached,
                  engine::RectTransform& art) {
        text_ = &text;
        critIconImage_ = &critIcon;
        attachedRectTransform_ = &attached;
        artRectTransform_ = &art;
    }
    // A dark copy of the label under it, so a text reads over any picture.
    void SetShadow(engine::Text& shadow) { shadow_ = &shadow; }
    engine::Text* Label() const { return text_.Get(); }
    engine::Text* Shadow() const { return shadow_.Get(); }
    engine::Image* CritIcon() const { return critIconImage_.Get(); }

protected:
    // The release timer starts.
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine ReleaseAfterLife();
    void KillAnimation();

    engine::Ref<engine::Text> text_;
    engine::Ref<engine::Text> shadow_;
    engine::Ref<engine::Image> critIconImage_;
    engine::Ref<engine::RectTransform> attachedRectTransform_;
    engine::Ref<engine::RectTransform> artRectTransform_;
    engine::RoutineHandle destroyRoutine_;
    engine::Sequence animationTweenSequence_;
    engine::Vector3 displayWorldPosition_;
    PoolTemplateRef originalTemplate_;
};

} // namespace vexium
