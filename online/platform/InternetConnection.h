#pragma once

namespace vexium {

// The answer of the start-up internet check.
enum class InternetConnection {
    Ok = 0,
    NotOk = 1,
    // The check has not finished yet.
    NotTested = 2,
};

} // namespace vexium
