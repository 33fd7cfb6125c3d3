#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace vexium {

// A keyed table kept as a stored list of key/value pairs (what config files hold) and answered from
// a map rebuilt after loading. The list may name a key twice: the first pair wins and later ones
// stay in the list, invisible. Every change keeps the list, the map and the positions in step.
// Keys enumerate in the order they first entered the map.
template <class TKey, class TValue> class GenericDictionary {
public:
    struct KeyValuePair {
        TKey key{};
        TValue value{};
        KeyValuePair() = default;
        KeyValuePair(TKey k, TValue v) : key(std::move(k)), value(std::move(v)) {}
    };
    using Pair = std::pair<TKey, TValue>;

    GenericDictionary() = default;
    explicit GenericDictionary(std::vector<KeyValuePair> stored) : list_(std::move(stored)) {
        OnAfterDeserialize();
    }

    // Throws std::out_of_range for an absent key.
    const TValue& operator[](const TKey& key) const { return list_[indexByKey_.at(key)].value; }
    const TValue& At(const TKey& key) const { return (*this)[key]; }
    void Set(const TKey& key, TValue value) {
        if (const auto it = indexByKey_.find(key); it != indexByKey_.end()) {
            list_[it->second] = KeyValuePair(key, std::move(value));
            return;
        }
        Append(key, std::move(value));
    }

    std::vector<TKey> Keys() const { return keyOrder_; }
    std::vector<TValue> Values() const {
        std::vector<TValue> out;
        out.reserve(keyOrder_.size());
        for (const TKey& k : keyOrder_) {
            out.push_back((*this)[k]);
        }
        return out;
    }
    bool ContainsKey(const TKey& key) const { return indexByKey_.contains(key); }

    // Throws std::invalid_argument for a key already present, changing nothing.
    void Add(const TKey& key, TValue value) {
        if (ContainsKey(key)) {
            throw std::invalid_argument("An item with the same key has already been added.");
        }
        Append(key, std::move(value));
    }
    void Add(const Pair& pair) { Add(pair.first, pair.second); }

    bool Remove(const TKey& key) {
        const auto it = indexByKey_.find(key);
        if (it == indexByKey_.end()) {
            return false;
        }
        const std::size_t position = it->second;
        indexByKey_.erase(it);
        list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(position));
        for (auto& [k, index] : indexByKey_) {
            if (index > position) {
                --index;
            }
        }
        keyOrder_.erase(std::find(keyOrder_.begin(), keyOrder_.end(), key));
        return true;
    }
    bool Remove(const Pair& pair) { return Contains(pair) && Remove(pair.first); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const auto it = indexByKey_.find(key); it != indexByKey_.end()) {
            value = list_[it->second].value;
            return true;
        }
        value = TValue{};
        return false;
    }
    const TValue* Find(const TKey& key) const {
        const auto it = indexByKey_.find(key);
        return it != indexByKey_.end() ? &list_[it->second].value : nullptr;
    }

    std::size_t Count() const { return indexByKey_.size(); }
    bool IsReadOnly() const { return false; }
    void Clear() {
        list_.clear();
        indexByKey_.clear();
        keyOrder_.clear();
    }
    bool Contains(const Pair& pair) const {
        const TValue* v = Find(pair.first);
        return v != nullptr && *v == pair.second;
    }

    void CopyTo(std::vector<Pair>* array, int arrayIndex) const {
        if (array == nullptr) {
            throw std::invalid_argument("The array cannot be null.");
        }
        if (arrayIndex < 0) {
            throw std::out_of_range("arrayIndex");
        }
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        if (i > array->size() || array->size() - i < Count()) {
            throw std::invalid_argument("The destination array has fewer elements than the collection.");
        }
        for (const TKey& k : keyOrder_) {
            (*array)[i++] = Pair(k, (*this)[k]);
        }
    }

    // The pairs of the map, in key order of first entry.
    std::vector<Pair> Pairs() const {
        std::vector<Pair> out;
        out.reserve(keyOrder_.size());
        for (const TKey& k : keyOrder_) {
            out.emplace_back(k, (*this)[k]);
        }
        return out;
    }

    // The stored list, duplicates included.
    const std::vector<KeyValuePair>& StoredList() const { return list_; }
    void SetStoredList(std::vector<KeyValuePair> stored) {
        list_ = std::move(stored);
        OnAfterDeserialize();
    }
    std::optional<std::size_t> StoredPosition(const TKey& key) const {
        const auto it = indexByKey_.find(key);
        return it != indexByKey_.end() ? std::optional<std::size_t>(it->second) : std::nullopt;
    }

    // The list is always current, so there is nothing to do before storing.
    void OnBeforeSerialize() {}
    // Rebuilds the map from the stored list: the first pair of each key wins.
    void OnAfterDeserialize() {
        indexByKey_.clear();
        keyOrder_.clear();
        for (std::size_t i = 0; i < list_.size(); ++i) {
            if (indexByKey_.try_emplace(list_[i].key, i).second) {
                keyOrder_.push_back(list_[i].key);
            }
        }
    }

private:
    void Append(const TKey& key, TValue value) {
        list_.emplace_back(key, std::move(value));
        indexByKey_.emplace(key, list_.size() - 1);
        keyOrder_.push_back(key);
    }

    std::vector<KeyValuePair> list_;
    std::map<TKey, std::size_t> indexByKey_; // key -> position of the pair that gave its value
    std::vector<TKey> keyOrder_;             // keys in the order they entered the map
};

// Config files store the list as [{"key": ..., "value": ...}, ...].
template <class TKey, class TValue>
void from_json(const nlohmann::json& j, GenericDictionary<TKey, TValue>& d) {
    std::vector<typename GenericDictionary<TKey, TValue>::KeyValuePair> stored;
    for (const auto& item : j) {
        stored.emplace_back(item.at("key").template get<TKey>(), item.at("value").template get<TValue>());
    }
    d.SetStoredList(std::move(stored));
}

template <class TKey, class TValue>
void to_json(nlohmann::json& j, const GenericDictionary<TKey, TValue>& d) {
    j = nlohmann::json::array();
    for (const auto& pair : d.StoredList()) {
        j.push_back({{"key", pair.key}, {"value", pair.value}});
    }
}

} // namespace vexium
