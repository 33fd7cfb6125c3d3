#pragma once

#include "core/events/ListenerToken.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexium {

// Blocks play while the installed version is older than the lowest one the remote settings still
// support: each settings update checks again, and the popup's only ways out are the store page and
// quitting.
class VersionUpdate : public engine::Component {
public:
    static constexpr std::string_view kCheckFailedText = "VU: Failed to check application version";

    // Whether `installed` is older than `minimum`, both dotted numbers of two to four parts (a
    // missing part ranks below 0, so "1.2" is older than "1.2.0"); nothing when either is not one.
    static std::optional<bool> IsOlder(std::string_view installed, std::string_view minimum);

    void SetUpdatePopUp(engine::GameObject& popup) { updatePopUp_ = popup; }
    void SetStoreUrl(std::string url) { storeUrl_ = std::move(url); }

    void OnUpdateClick();
    void OnCloseClick();
    // Shows or hides the popup for the installed version against the remote minimum.
    void CheckVersion();

protected:
    void Start() override;

private:
    engine::Ref<engine::GameObject> updatePopUp_;
    std::string storeUrl_;
    ListenerToken settingsToken_{*this};
};

} // namespace vexium
