#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown inside a task when the work it waits for was cancelled. A task that ends with it reads as
// Canceled rather than Faulted.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceledException(const std::string& message) : std::runtime_error(message) {}
};

} // namespace engine
