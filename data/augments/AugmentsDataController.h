#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the augment progress. Only the entry points of the boot load are here so far; the
// record, its file and its operations come with the augment data.
class AugmentsDataController : public SingletonComponent<AugmentsDataController> {
public:
    // Builds the table of default augments; runs before LoadData.
    void Initialize() {}
    void LoadData() {}

protected:
    AugmentsDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
