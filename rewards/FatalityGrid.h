#pragma once

#include "engine/core/Component.h"
#include "powers/fatalities/FatalityCardsConfigSo.h"

#include <memory>
#include <utility>

namespace vexium {

// One fatality's entry in the run's panels; it carries the fatality's config.
class FatalityGrid : public engine::Component {
public:
    const FatalityCardsConfigSo* FatalityConfig() const { return fatalityConfig_.get(); }

    // Scene set-up.
    void SetFatalityConfig(std::shared_ptr<const FatalityCardsConfigSo> config) {
        fatalityConfig_ = std::move(config);
    }

private:
    std::shared_ptr<const FatalityCardsConfigSo> fatalityConfig_;
};

} // namespace vexium
