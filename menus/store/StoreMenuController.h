#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"
#include "menus/RequiredResource.h"

#include <optional>
#include <vector>

namespace vexium {

// The store page. So far it only knows its sections and how to scroll to the one that sells a
// resource the player is short of; the sections' offers join it later.
class StoreMenuController : public engine::Component {
public:
    static constexpr double kScrollDelaySeconds = 0.1;
    static constexpr float kScrollSpeed = 3.0f;

    // The section of shards, of gems, or of coins and Vexium.
    static int SectionIndex(RequiredResource type);

    // Scrolls, after a short wait, to the section that sells `type`; a page without sections stays
    // where it is.
    void ScrollToResource(RequiredResource type);

    // The resource of the last scroll asked for; nothing before the first.
    std::optional<RequiredResource> LastScrollRequest() const { return lastScrollRequest_; }

    // Scene set-up: the page's scroll view and its sections, by section index.
    void SetScrollRect(engine::ScrollRect& scrollRect) { scrollRect_ = scrollRect; }
    void SetStoreContainers(std::vector<engine::Ref<engine::GameObject>> containers) {
        storeContainers_ = std::move(containers);
    }

private:
    engine::Routine ScrollRoutine(int section);

    engine::Ref<engine::ScrollRect> scrollRect_;
    std::vector<engine::Ref<engine::GameObject>> storeContainers_;
    engine::RoutineHandle scrollRoutine_;
    engine::RoutineHandle focusRoutine_;
    std::optional<RequiredResource> lastScrollRequest_;
};

} // namespace vexium
