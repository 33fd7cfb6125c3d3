#pragma once

#include "engine/async/Task.h"
#include "engine/async/TaskCompletionSource.h"
#include "engine/async/TaskStatus.h"

#include <cstddef>
#include <exception>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

// Resolves the outcome of a finished group: the first Faulted task in list order wins, then any
// Canceled one; a group of succeeded tasks returns normally.
template <typename T> void RethrowGroupFailure(const std::vector<Task<T>>& tasks) {
    for (const Task<T>& task : tasks) {
        if (task.Status() == TaskStatus::Faulted) {
            std::rethrow_exception(task.Exception());
        }
    }
    for (const Task<T>& task : tasks) {
        if (task.Status() == TaskStatus::Canceled) {
            std::rethrow_exception(task.Exception());
        }
    }
}

// A task that succeeds once the given one completes, however it ends.
template <typename T> Task<> Completion(Task<T> task) {
    TaskCompletionSource<> signal;
    Task<> done = signal.GetTask();
    // Shared so the callback can own it; if the watched task is torn down, so is the signal.
    auto shared = std::make_shared<TaskCompletionSource<>>(std::move(signal));
    task.OnCompleted([shared] { shared->TrySetResult(); });
    return done;
}

// A task that ends as the given one does, without its result.
inline Task<> WithoutResult(Task<> task) {
    return task;
}
template <typename T> Task<> WithoutResult(Task<T> task) {
    co_await Completion(task);
    if (const std::exception_ptr error = task.Exception()) {
        std::rethrow_exception(error);
    }
}

} // namespace detail

// GCC 12 rejects a braced list inside a co_await expression, so inside a coroutine either build the
// vector in a statement of its own or use the overloads that take the tasks one by one.

// Completes once every task has completed. Ends Faulted with the exception of the first Faulted task
// in list order, else Canceled if any was cancelled, else Succeeded. An empty list succeeds at once.
Task<> WhenAll(std::vector<Task<>> tasks);

// As above, giving the results in list order.
template <typename T>
requires(!std::is_void_v<T>) Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    for (const Task<T>& task : tasks) {
        co_await detail::Completion(task);
    }
    detail::RethrowGroupFailure(tasks);
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const Task<T>& task : tasks) {
        results.push_back(task.Result());
    }
    co_return results;
}

// Completes with the index of the first task to complete, whatever its outcome (read it from that
// task). When several have completed already, the lowest index. Throws std::invalid_argument for an
// empty list.
template <typename T> Task<std::size_t> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) {
        throw std::invalid_argument("WhenAny needs at least one task");
    }
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (tasks[i].IsCompleted()) {
            return Task<std::size_t>::FromResult(i);
        }
    }
    auto source = std::make_shared<TaskCompletionSource<std::size_t>>();
    Task<std::size_t> first = source->GetTask();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].OnCompleted([source, i] { source->TrySetResult(i); });
    }
    return first;
}

// The same, for tasks of any result types given one by one; results stay in the tasks.
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<> WhenAll(Task<Ts>... tasks) {
    return WhenAll(std::vector<Task<>>{detail::WithoutResult(std::move(tasks))...});
}
template <typename... Ts>
requires(sizeof...(Ts) > 0) Task<std::size_t> WhenAny(Task<Ts>... tasks) {
    return WhenAny(std::vector<Task<>>{detail::WithoutResult(std::move(tasks))...});
}

} // namespace engine
