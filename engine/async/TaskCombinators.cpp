#include "engine/async/TaskCombinators.h"

namespace engine {

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const Task<>& task : tasks) {
        co_await detail::Completion(task);
    }
    detail::RethrowGroupFailure(tasks);
}

} // namespace engine
