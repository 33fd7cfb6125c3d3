#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the weapon progress. Only the boot-load entry point is here so far; the record, its
// file and its operations come with the weapon data.
class WeaponDataController : public SingletonComponent<WeaponDataController> {
public:
    void LoadData() {}

protected:
    WeaponDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
