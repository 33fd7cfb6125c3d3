#pragma once

#include "core/services/InstantService.h"
#include "powers/model/FatalitiesRenderContainerSo.h"

#include <memory>
#include <utility>

namespace vexium {

// The fatalities' spawning service. Only its picture table is in place: the fatality powers
// themselves are not part of the game yet.
class FatalitiesSpawnService : public InstantService {
public:
    void InitializeService() override { initialized_ = true; }

    // nullptr without a picture table.
    const FatalitiesRenderContainerSo* FatalitiesRenderContainer() const {
        return fatalitiesRenderContainer_.get();
    }

    // Scene set-up.
    void SetFatalitiesRenderContainer(std::shared_ptr<const FatalitiesRenderContainerSo> renders) {
        fatalitiesRenderContainer_ = std::move(renders);
    }

private:
    std::shared_ptr<const FatalitiesRenderContainerSo> fatalitiesRenderContainer_;
    bool initialized_ = false;
};

} // namespace vexium
