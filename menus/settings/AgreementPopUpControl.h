#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

#include <string_view>

namespace vexium {

// The user agreement. The very first time it shows, its close button is hidden, so the player
// answers through the popup's own control; every later showing can simply be closed. Lives on the
// popup's own object.
class AgreementPopUpControl : public engine::Component {
public:
    static constexpr std::string_view kFirstGameEnterKey = "FirstGameEnter";

    void SetCloseButtonObject(engine::GameObject& closeButton) { closeButtonObject_ = closeButton; }

protected:
    void OnEnable() override;

private:
    engine::Ref<engine::GameObject> closeButtonObject_;
};

} // namespace vexium
