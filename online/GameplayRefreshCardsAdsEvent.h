#pragma once

#include "core/events/IObserverEvent.h"

namespace vexium {

// The rewarded ad for new level-up offers has closed: watched to its reward, or not.
class GameplayRefreshCardsAdsEvent : public IObserverEvent {
public:
    explicit GameplayRefreshCardsAdsEvent(bool success) : success_(success) {}

    bool Success() const { return success_; }

private:
    bool success_;
};

} // namespace vexium
