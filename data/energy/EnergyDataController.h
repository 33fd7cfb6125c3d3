#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the energy progress. Only the boot-load entry point is here so far; the record, its
// file and its operations come with the energy data.
class EnergyDataController : public SingletonComponent<EnergyDataController> {
public:
    void LoadData() {}

protected:
    EnergyDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
