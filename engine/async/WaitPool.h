#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace engine::detail {

// Reused storage for the scheduler's waits: a wait's block (the wait and its shared count) goes
// back to the pool when the last reference lets go, so a steady stream of waits allocates nothing
// once the pool has grown. Blocks of any other size pass through to the heap. Main thread only.
class WaitPool {
public:
    WaitPool() = default;
    WaitPool(const WaitPool&) = delete;
    WaitPool& operator=(const WaitPool&) = delete;
    ~WaitPool() {
        for (void* block : free_) {
            ::operator delete(block);
        }
    }

    void* Take(std::size_t bytes) {
        if (blockSize_ == 0) {
            blockSize_ = bytes;
        }
        if (bytes != blockSize_) {
            return ::operator new(bytes);
        }
        if (free_.empty()) {
            return ::operator new(bytes);
        }
        void* block = free_.back();
        free_.pop_back();
        return block;
    }
    void Give(void* block, std::size_t bytes) {
        if (bytes != blockSize_) {
            ::operator delete(block);
            return;
        }
        free_.push_back(block);
    }

private:
    std::size_t blockSize_ = 0;
    std::vector<void*> free_;
};

// An allocator drawing on a shared WaitPool; each block it hands out keeps the pool alive.
template <class T> class WaitPoolAllocator {
public:
    using value_type = T;

    explicit WaitPoolAllocator(std::shared_ptr<WaitPool> pool) : pool_(std::move(pool)) {}
    template <class U> WaitPoolAllocator(const WaitPoolAllocator<U>& other) : pool_(other.pool_) {} // NOLINT

    T* allocate(std::size_t n) { return static_cast<T*>(pool_->Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) { pool_->Give(p, n * sizeof(T)); }

    template <class U> bool operator==(const WaitPoolAllocator<U>& other) const {
        return pool_ == other.pool_;
    }

private:
    template <class U> friend class WaitPoolAllocator;
    std::shared_ptr<WaitPool> pool_;
};

} // namespace engine::detail
