#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the evolve perks. Only the boot-load entry point is here so far; the record, its file
// and its operations come with the evolve data.
class EvolveDataController : public SingletonComponent<EvolveDataController> {
public:
    void LoadData() {}

protected:
    EvolveDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
