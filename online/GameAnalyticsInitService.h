#pragma once

#include "core/services/InstantService.h"

namespace vexium {
class AdMediation;
}

namespace vexium {

// Starts the product analytics with the player's stored id (empty before the first sign-in), once.
// The tracking-consent answers each start it again with the id as it is then.
class GameAnalyticsInitService : public InstantService {
public:
    void InitializeService() override;
    // The product analytics hear the revenue of every impression the ad mediation reports.
    static void ListenToAdImpressions(AdMediation& mediation);

    void GameAnalyticsATTListenerNotDetermined() { Initialize(); }
    void GameAnalyticsATTListenerRestricted() { Initialize(); }
    void GameAnalyticsATTListenerDenied() { Initialize(); }
    void GameAnalyticsATTListenerAuthorized() { Initialize(); }

private:
    void Initialize() const;

    bool initialized_ = false;
};

} // namespace vexium
