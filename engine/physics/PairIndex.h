#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// The contact table's index from a collider pair's key (never 0) to its slot: open addressing
// with linear probing in one array, so pairs that begin and end every step allocate nothing once
// the table has grown.
class PairIndex {
public:
    static constexpr std::uint32_t kAbsent = 0xFFFFFFFFu;

    std::size_t Size() const { return size_; }

    std::uint32_t Find(std::uint64_t key) const {
        if (entries_.empty()) {
            return kAbsent;
        }
        for (std::size_t i = Home(key);; i = Next(i)) {
            if (entries_[i].key == key) {
                return entries_[i].slot;
            }
            if (entries_[i].key == 0) {
                return kAbsent;
            }
        }
    }
    bool Contains(std::uint64_t key) const { return Find(key) != kAbsent; }

    // Adds the key with the slot; false (and nothing changed) when the key is there already.
    bool Insert(std::uint64_t key, std::uint32_t slot) {
        if ((size_ + 1) * 2 > entries_.size()) {
            Grow();
        }
        std::size_t i = Home(key);
        for (; entries_[i].key != 0; i = Next(i)) {
            if (entries_[i].key == key) {
                return false;
            }
        }
        entries_[i] = {key, slot};
        ++size_;
        return true;
    }

    void Erase(std::uint64_t key) {
        if (entries_.empty()) {
            return;
        }
        std::size_t i = Home(key);
        while (entries_[i].key != key) {
            if (entries_[i].key == 0) {
                return;
            }
            i = Next(i);
        }
        // Close the gap: later entries of the run that could sit here move back.
        for (std::size_t j = Next(i);; j = Next(j)) {
            if (entries_[j].key == 0) {
                break;
            }
            const std::size_t home = Home(entries_[j].key);
            const bool between = i <= j ? (i < home && home <= j) : (i < home || home <= j);
            if (!between) {
                entries_[i] = entries_[j];
                i = j;
            }
        }
        entries_[i] = {};
        --size_;
    }

private:
    struct Entry {
        std::uint64_t key = 0;
        std::uint32_t slot = kAbsent;
    };

    std::size_t Home(std::uint64_t key) const {
        // Fibonacci hashing spreads the packed pair ids over the table.
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (entries_.size() - 1);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (entries_.size() - 1); }

    void Grow() {
        std::vector<Entry> old = std::move(entries_);
        entries_.assign(old.empty() ? 64 : old.size() * 2, Entry{});
        size_ = 0;
        for (const Entry& e : old) {
            if (e.key != 0) {
                Insert(e.key, e.slot);
            }
        }
    }

    std::vector<Entry> entries_;
    std::size_t size_ = 0;
};

} // namespace engine
