#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// The attribution events. When the component starts it reports the login and sets the currency of
// the values it reports to US dollars.
class AppsFlyerEvents : public SingletonComponent<AppsFlyerEvents> {
public:
    // "rewarded_video": a rewarded ad was watched to its reward.
    static void EventRewardedAdWatched();

protected:
    AppsFlyerEvents& GetCurrentInstance() override { return *this; }
    void Start() override;
};

} // namespace vexium
