#pragma once

#include "core/channels/IntEventChannelSO.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"
#include "rewards/LuckyTrainActivatedEvent.h"
#include "rewards/LuckyTrainAugmentVisualCell.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vexium {

class ScreenBlocker;

// The lucky train reel: a strip of augment cells, each augment repeated 3 times (6 when there are
// at most 2), shuffled, that spins at the press of its button, slows down, lands on a cell and
// activates that cell's augment in the run. It opens on `LuckyTrainActivatedEvent`, pauses the run
// while open and runs in real time.
class LuckyTrainScreenControl : public engine::Component {
public:
    static constexpr int CellsMultipleCount = 3;
    static constexpr int AdditiveMultipleCount = 6;
    static constexpr int MaxCellsToAdditiveMultipleCount = 2;
    static constexpr float ScreenActivationDelay = 2.0f;
    static constexpr int CirclesAmount = 2;
    static constexpr float CirclesAugmentsCountModifier = 3.5f;
    static constexpr float MinPreAnimationTime = 1.5f;
    static constexpr float MaxPreAnimationTime = 2.0f;
    static constexpr float MinLastStageDist = 1000.0f;
    static constexpr float MaxLastStageDist = 2500.0f;
    static constexpr float CellSize = 200.0f;
    static constexpr float DefaultRectOffset = 340.0f;
    static constexpr int CellsCountClip = 4;
    static constexpr float WinAnimationDelay = 1.0f;
    static constexpr int MaxWinnerIndexOffset = 5;
    static constexpr float LandingSeconds = 0.3f;
    static constexpr float DisableButtonDelay = 0.1f;

    struct Parts {
        std::shared_ptr<IntEventChannelSO> onLuckyTrainStart;
        engine::Prefab cellTemplate;
        engine::Ref<engine::Animator> screenActivationAnimator;
        engine::Ref<engine::Animator> luckyCaseAnimator;
        engine::Ref<engine::ParticleSystem> luckyTrainParticle;
        engine::Ref<engine::RectTransform> visualCellsParent;
        engine::Ref<engine::Button> activateButton;
        // The strip's layout: the gap between cells and the inset before the first.
        float spacing = 20.0f;
        float padding = 0.0f;
    };
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    void OnLuckyTrainActivated(const LuckyTrainActivatedEvent& e);
    void OnButtonClicked();
    // The winner's augment joins the run; the screen closes and gives the pause back.
    void HandleOnComplete(int winIndex);
    void ToDefaultState();
    void FillAugmentsCells(const std::vector<AugmentVariant>& augments);

    // Fast-spin rounds for a strip of `cells` cells without its end copies: at least one.
    static int CirclesFor(int cells);

    const std::vector<engine::Ref<LuckyTrainAugmentVisualCell>>& SpawnedCells() const {
        return spawnedLuckyTrainCells_;
    }
    bool IsOpen() const { return pausePushed_; }
    float StripX() const;
    engine::Ease lastStageEase = engine::Ease::OutSine;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Routine ActivateTrainRoutine(std::vector<AugmentVariant> augments);
    engine::Routine LuckyTrainWheelRoutine();
    void SetStripX(float x);
    void ShowScreen(bool shown);
    void Block(bool blocked);

    Parts parts_;
    std::vector<engine::Ref<LuckyTrainAugmentVisualCell>> spawnedLuckyTrainCells_;
    engine::Ref<ScreenBlocker> screenBlocker_;
    engine::RoutineHandle activateTrainRoutine_;
    engine::RoutineHandle luckyWheelRoutine_;
    engine::Tween luckyCaseWheelTween_;
    engine::Tween buttonDeactivationTween_;
    std::function<void()> completeAction_;
    engine::UiListenerId buttonListener_ = 0;
    bool pausePushed_ = false;
    bool blocking_ = false;
    bool initialized_ = false;
};

} // namespace vexium
