#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the store state. Only the boot-load entry point is here so far; the record, its file
// and its operations come with the store data.
class StoreDataController : public SingletonComponent<StoreDataController> {
public:
    void LoadData() {}

protected:
    StoreDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
