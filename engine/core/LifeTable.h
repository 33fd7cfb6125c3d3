#pragma once

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

// The world's record of which of its objects live: one slot per object and a generation per slot,
// moved on when the object goes, so the slot can serve the next object while every watch taken on
// the old one reads it as gone. The world holds the table and so does every watch, so a watch held
// after the world is gone still reads safely (as gone: the world closes the table when it ends).
// The world runs on one thread, so the holders are counted without atomics.
class LifeTable {
public:
    static constexpr std::uint32_t kNoSlot = 0xFFFFFFFFu;

    LifeTable(const LifeTable&) = delete;
    LifeTable& operator=(const LifeTable&) = delete;

    // A fresh table with its one holder (the world), who drops it with Drop().
    static LifeTable* Open() { return new LifeTable(); }

    std::uint32_t Acquire() {
        if (!free_.empty()) {
            const std::uint32_t slot = free_.back();
            free_.pop_back();
            return slot;
        }
        generations_.push_back(0);
        return static_cast<std::uint32_t>(generations_.size() - 1);
    }
    void Release(std::uint32_t slot) {
        ++generations_[slot];
        free_.push_back(slot);
    }
    // Every object reads as gone from now on.
    void Close() { closed_ = true; }

    std::uint32_t Generation(std::uint32_t slot) const { return generations_[slot]; }
    bool Lives(std::uint32_t slot, std::uint32_t generation) const {
        return !closed_ && generations_[slot] == generation;
    }

    void Hold() { ++holders_; }
    // Out of line: GCC cannot tell that the last holder alone deletes, and warns of a use after
    // free wherever two holders of one table are dropped in one function.
    void Drop();

private:
    LifeTable() = default;
    ~LifeTable() = default;

    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> free_;
    std::uint32_t holders_ = 1;
    bool closed_ = false;
};

// Watches one object's life through its world's table: expired once the object is destroyed (or
// when it watches nothing). Copies are cheap and allocate nothing.
class LifeWatch {
public:
    LifeWatch() = default;
    LifeWatch(LifeTable& table, std::uint32_t slot)
        : table_(&table), slot_(slot), generation_(table.Generation(slot)) {
        table_->Hold();
    }
    LifeWatch(const LifeWatch& other)
        : table_(other.table_), slot_(other.slot_), generation_(other.generation_) {
        if (table_ != nullptr) {
            table_->Hold();
        }
    }
    LifeWatch(LifeWatch&& other) noexcept
        : table_(std::exchange(other.table_, nullptr)), slot_(other.slot_), generation_(other.generation_) {}
    LifeWatch& operator=(LifeWatch other) noexcept {
        std::swap(table_, other.table_);
        slot_ = other.slot_;
        generation_ = other.generation_;
        return *this;
    }
    ~LifeWatch() {
        if (table_ != nullptr) {
            table_->Drop();
        }
    }

    bool Expired() const { return table_ == nullptr || !table_->Lives(slot_, generation_); }

private:
    LifeTable* table_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

// The world's hold on its table: closed and let go when the world ends, after its objects.
class LifeTableOwner {
public:
    LifeTableOwner() = default;
    LifeTableOwner(const LifeTableOwner&) = delete;
    LifeTableOwner& operator=(const LifeTableOwner&) = delete;
    ~LifeTableOwner() {
        table_->Close();
        table_->Drop();
    }

    LifeTable& Table() const { return *table_; }

private:
    LifeTable* table_ = LifeTable::Open();
};

} // namespace engine
