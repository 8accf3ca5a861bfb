#pragma once
// A hash set that keeps its elements in the order they were added and is saved by the record
// serializer as {"values":[...]}. The set is the authority while the program runs; values is
// refreshed just before a save and read just after a load (repeats there are kept once).

#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/json/Field.h"

namespace extensions {

template <class T>
class SerializableHashSet {
public:
    std::vector<T> values;

    std::size_t Count() const { return order_.size(); }
    bool Contains(const T& item) const { return members_.count(item) != 0; }
    // False when the item was there already.
    bool Add(T item) {
        if (!members_.insert(item).second) return false;
        order_.push_back(std::move(item));
        return true;
    }
    bool Remove(const T& item) {
        if (members_.erase(item) == 0) return false;
        std::erase(order_, item);
        return true;
    }
    void Clear() {
        members_.clear();
        order_.clear();
    }

    auto begin() const { return order_.begin(); }
    auto end() const { return order_.end(); }

    void OnBeforeSerialize() { values = order_; }
    void OnAfterDeserialize() {
        Clear();
        for (const auto& v : values) Add(v);
    }

private:
    std::vector<T> order_;
    std::unordered_set<T> members_;
};

}  // namespace extensions

template <class T>
struct engine::json::Adapter<extensions::SerializableHashSet<T>> {
    using Set = extensions::SerializableHashSet<T>;
    struct Stored {
        std::vector<T> values;
        CATNOOK_FIELDS(Stored, values)
    };
    static constexpr std::string_view kExpected = "an object with values";
    static Stored Save(const Set& set) { return Stored{std::vector<T>(set.begin(), set.end())}; }
    static bool Load(const Stored& stored, Set& set) {
        set.values = stored.values;
        set.OnAfterDeserialize();
        return true;
    }
};
