#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

// String-to-integer map of the saved records (booster counts, currency amounts). Enumerates in the
// order entries were first added, which is the order of the "m_Keys"/"m_Values" arrays in the save
// file. Maps hold a handful of entries, so lookups are linear.
class StringIntMap {
  public:
    using Entry = std::pair<std::string, std::int32_t>;
    using const_iterator = std::vector<Entry>::const_iterator;

    StringIntMap() = default;
    StringIntMap(std::initializer_list<Entry> entries) {
        for (const auto& e : entries) Set(e.first, e.second);
    }

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    const std::int32_t* Find(std::string_view key) const {
        for (const auto& e : entries_)
            if (e.first == key) return &e.second;
        return nullptr;
    }
    std::int32_t* Find(std::string_view key) {
        return const_cast<std::int32_t*>(static_cast<const StringIntMap*>(this)->Find(key));
    }
    bool TryGetValue(std::string_view key, std::int32_t& value) const {
        const auto* found = Find(key);
        if (found) value = *found;
        return found != nullptr;
    }
    // Inserts at the end, or overwrites in place when the key is present.
    void Set(std::string_view key, std::int32_t value) {
        if (auto* found = Find(key)) {
            *found = value;
        } else {
            entries_.emplace_back(std::string(key), value);
        }
    }
    // Inserts 0 when the key is absent.
    std::int32_t& operator[](std::string_view key) {
        if (auto* found = Find(key)) return *found;
        entries_.emplace_back(std::string(key), 0);
        return entries_.back().second;
    }
    bool Remove(std::string_view key) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if (it->first == key) {
                entries_.erase(it);
                return true;
            }
        }
        return false;
    }
    void Clear() { entries_.clear(); }
    std::size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    bool operator==(const StringIntMap&) const = default;

  private:
    std::vector<Entry> entries_;
};

}  // namespace game
