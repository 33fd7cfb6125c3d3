#pragma once

#include "engine/core/Component.h"

namespace vexium {

// A component that hears the steps of a screen's show and hide. Each reaction does nothing unless
// a subclass gives it something to do.
class ScreenListenerBase : public engine::Component {
public:
    virtual void ReactOnShow() {}
    virtual void ReactOnShown() {}
    virtual void ReactOnHide() {}
    virtual void ReactOnHidden() {}
};

} // namespace vexium
