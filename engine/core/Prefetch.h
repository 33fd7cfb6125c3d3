#pragma once

#include <cstddef>

namespace engine {

// How many items ahead a pass over scattered objects asks for the memory it will read: far enough
// that the load is in by the time the pass gets there, near enough that it is not pushed out again.
inline constexpr std::size_t kPrefetchAhead = 4;

// Starts loading the cache line at `address` for a read soon; a hint only, never a fault.
inline void PrefetchForRead(const void* address) {
    __builtin_prefetch(address, 0, 3);
}

} // namespace engine
