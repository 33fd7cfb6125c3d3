#pragma once

#include "core/services/InstantService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"

#include <utility>

namespace vexium {

// A full-screen overlay that keeps touches from the interface below while animations run. Several
// owners may hold it at once (a lucky-case animation inside a screen switch, say): it is shown from
// the first request to block and stays until every request has been released again.
class ScreenBlocker : public InstantService {
public:
    // Once: makes the overlay from its template, keeps it across scene loads, hidden.
    void InitializeService() override;

    // true: one more owner blocks (the overlay shows); false: one owner releases it (the overlay
    // hides when no owner is left). A release with nobody blocking changes nothing.
    void ChangeBlockScreenState(bool isActiveState);

    bool IsBlocking() const { return blockRequests_ > 0; }
    int BlockRequests() const { return blockRequests_; }
    // The overlay; nullptr before initialisation or once it has been destroyed.
    engine::GameObject* ScreenBlockerInstance() const { return screenBlocker_.Get(); }

    // Scene set-up: the overlay (a canvas covering the screen with a graphic that takes touches).
    void SetScreenBlockTemplate(engine::Prefab screenBlockTemplate) {
        screenBlockTemplate_ = std::move(screenBlockTemplate);
    }

private:
    void ChangeBlockerState(bool enable);

    engine::Prefab screenBlockTemplate_;
    engine::Ref<engine::GameObject> screenBlocker_;
    int blockRequests_ = 0;
    bool initialized_ = false;
};

} // namespace vexium
