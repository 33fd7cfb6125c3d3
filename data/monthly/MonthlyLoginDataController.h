#pragma once

#include "core/services/SingletonComponent.h"

namespace vexium {

// Owner of the monthly login calendar. Only the boot-load entry point is here so far; the
// record, its file and its operations come with the monthly login data.
class MonthlyLoginDataController : public SingletonComponent<MonthlyLoginDataController> {
public:
    void LoadData() {}

protected:
    MonthlyLoginDataController& GetCurrentInstance() override { return *this; }
};

} // namespace vexium
