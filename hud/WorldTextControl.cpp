/*
 * Runs the floating texts while the gameplay scene is active. Awake subscribes to scene changes,
 * and OnActiveSceneChanged switches the world-text listener and the per-frame routine on and off
 * together, with controlActivated_ as the record of which state holds. A raised text comes from
 * the pool, joins spawnedWorldTexts_ and is placed at once, then again each frame by
 * UpdateRoutine. It leaves through its own OnRelease event or, when the scene changes, through
 * ClearAllTexts.
 */
#include "hud/WorldTextControl.h"

#include "core/pooling/PoolingService.h"
#include "core/services/ServicesContainer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "hud/WorldTextController.h"

#include <algorithm>

namespace vexium {

void WorldTextControl::Awake() {
    scenesControlService_ = ServicesContainer::GetService<ScenesControlService>();
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->ActiveSceneChangedEvent.AddListener(this, &WorldTextControl::OnActiveSceneChanged);
    }
}

void WorldTextControl::OnDestroy() {
    // The service may be gone before this component; the reference is checked so that only a
    // living one is unsubscribed from.
    if (ScenesControlService* const scenes = scenesControlService_.Get()) {
        scenes->ActiveSceneChangedEvent.RemoveListener(this, &WorldTextControl::OnActiveSceneChanged);
    }
    if (controlActivated_ && scene_.eventWorldText) {
        scene_.eventWorldText->event.RemoveListener(this, &WorldTextControl::RaiseWorldText);
    }
}

// Acts only on a change of state, so a second report of the gameplay scene adds no second listener
// or routine. A null scene counts as leaving gameplay.
void WorldTextControl::OnActiveSceneChanged(const std::shared_ptr<const SceneSo>& scene) {
    const bool gameplay = scene != nullptr && scene == scene_.gameplayScene;
    if (gameplay && !controlActivated_) {
        controlActivated_ = true;
        // Looked up once per entry into gameplay; Place uses this camera until the next entry.
        activeCamera_ = engine::Camera::Main(GetWorld());
        StopRoutine(updateRoutine_);
        updateRoutine_ = StartRoutine(UpdateRoutine());
        if (scene_.eventWorldText) {
            scene_.eventWorldText->event.AddListener(this, &WorldTextControl::RaiseWorldText);
        }
        return;
    }
    if (!gameplay && controlActivated_) {
        controlActivated_ = false;
        ClearAllTexts();
        StopRoutine(updateRoutine_);
        updateRoutine_ = {};
        if (scene_.eventWorldText) {
            scene_.eventWorldText->event.RemoveListener(this, &WorldTextControl::RaiseWorldText);
        }
    }
}

void WorldTextControl::RaiseWorldText(const void* /*sender*/, const EventWorldTextConfig& config) {
    engine::RectTransform* const parent = scene_.spawnParent.Get();
    if (parent == nullptr) {
        return;
    }
    WorldTextController* const text = PoolingService::GetObject<WorldTextController>(
        scene_.worldTextControllerTemplate, parent->GetTransform(), false);
    if (text == nullptr) {
        return;
    }
    text->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
    // Activation runs the text's OnEnable, which starts its release timer.
    text->GetGameObject().SetActive(true);
    text->OnRelease.AddListener(this, &WorldTextControl::ReleaseWorldText);
    text->Display(config);
    text->RememberWorldPosition({config.Position.x, config.Position.y, 0.0f});
    if (engine::RectTransform* const rect = text->AttachedRectTransform()) {
        // Anchored to the parent's lower left corner, because Place works out its position as an
        // offset from there.
        rect->SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
    }
    spawnedWorldTexts_.emplace_back(text);
    // Placed right away so the text need not wait for the routine's next round to reach its point.
    Place(*text);
}

void WorldTextControl::ReleaseWorldText(WorldTextController& text) {
    // Also sweeps out references whose text has been destroyed in the meantime.
    std::erase_if(spawnedWorldTexts_, [&text](const engine::Ref<WorldTextController>& spawned) {
        return spawned.Get() == &text || !spawned;
    });
    text.OnRelease.RemoveListener(this, &WorldTextControl::ReleaseWorldText);
    PoolingService::ReturnObject(text);
}

void WorldTextControl::ClearAllTexts() {
    // Returns the texts directly instead of through ReleaseWorldText, which would erase from the
    // list while this loop walks it.
    for (const engine::Ref<WorldTextController>& spawned : spawnedWorldTexts_) {
        if (WorldTextController* const text = spawned.Get()) {
            text->OnRelease.RemoveListener(this, &WorldTextControl::ReleaseWorldText);
            PoolingService::ReturnObject(*text);
        }
    }
    spawnedWorldTexts_.clear();
}

void WorldTextControl::Place(WorldTextController& text) const {
    const engine::Camera* const camera = activeCamera_.Get();
    const engine::RectTransform* const canvas = scene_.canvasRectTransform.Get();
    engine::RectTransform* const rect = text.AttachedRectTransform();
    if (camera == nullptr || canvas == nullptr || rect == nullptr) {
        return;
    }
    const engine::UiRect area = canvas->Rect();
    const float referenceWidth =
        scene_.canvasScaler ? scene_.canvasScaler->ReferenceResolution().x : area.width;
    // The viewport position runs from 0 to 1 across the canvas, but the parent is only as wide as
    // the reference and centred, so its left edge lies half the difference further in. For a
    // canvas 1200 wide and a reference of 1000, a point at 0.5 gives 600 - 100 = 500, the parent's
    // middle. Without a scaler the shift is 0.
    const engine::Vector3 viewport = camera->WorldToViewportPoint(text.DisplayWorldPosition());
    rect->SetAnchoredPosition(
        {viewport.x * area.width - (area.width - referenceWidth) * 0.5f, viewport.y * area.height});
}

// Has no end of its own; OnActiveSceneChanged stops it. The wait stands outside the inner loop, so
// texts can be added or released between frames without upsetting the iteration.
engine::Routine WorldTextControl::UpdateRoutine() {
    while (true) {
        for (const engine::Ref<WorldTextController>& spawned : spawnedWorldTexts_) {
            if (WorldTextController* const text = spawned.Get()) {
                Place(*text);
            }
        }
        co_await engine::NextFrame();
    }
}

std::vector<WorldTextController*> WorldTextControl::SpawnedWorldTexts() const {
    std::vector<WorldTextController*> texts;
    for (const engine::Ref<WorldTextController>& spawned : spawnedWorldTexts_) {
        if (WorldTextController* const text = spawned.Get()) {
            texts.push_back(text);
        }
    }
    return texts;
}

} // namespace vexium
