#pragma once

#include "menus/header/HeaderDisplayBase.h"

namespace vexium {

// The header's coin counter: shows the wallet's coins each time it is enabled.
class CoinsDisplay : public HeaderDisplayBase {
protected:
    void OnEnable() override;
};

// The header's Vexium counter, shown in the gem counter's place on the evolve page.
class VexiumsDisplay : public HeaderDisplayBase {
protected:
    void OnEnable() override;
};

} // namespace vexium
