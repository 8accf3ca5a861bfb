#pragma once
// Collections: shuffles and random picks (from the shared generator, Random.h), lookups,
// sets and dictionaries, printing.

#include <algorithm>
#include <cstdint>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "extensions/Random.h"
#include "extensions/RandomExtensions.h"

namespace extensions {

class CollectionExtensions {
public:
    CollectionExtensions() = delete;

    // A shuffled copy; the input stays as it was.
    template <class T>
    static std::vector<T> Shuffle(const std::vector<T>& list);
    // Fisher-Yates in place, every order equally likely.
    template <class T>
    static void ShuffleNonAloc(std::vector<T>& list);
    // A random element; the element type's default value for an empty collection.
    template <std::ranges::input_range R>
    static std::ranges::range_value_t<R> GetRandom(const R& collection);
    // A random index, -1 for an empty list.
    template <std::ranges::sized_range R>
    static int GetRandomIndex(const R& list);
    // A random index other than exclusion, -1 for an empty list.
    template <std::ranges::sized_range R>
    static int GetRandomIndexWithout(const R& list, int exclusion);
    // Removes a random element and returns it; std::logic_error on an empty collection.
    template <class C>
    static typename C::value_type RemoveRandom(C& collection);
    template <class T>
    static void Populate(std::span<T> array, const T& value);
    // The element at index when there is one; otherwise value becomes the default and false.
    template <class T>
    static bool TryGetValue(const std::vector<T>& list, int index, T& value);
    // Adds every item; true only if every item was new.
    template <class Set, std::ranges::input_range R>
    static bool AddRange(Set& hashSet, const R& items);
    template <class Set, class Predicate>
    static void RemoveAll(Set& hashSet, Predicate predicate);
    // Refuses a source holding a null element (std::invalid_argument) and a repeated key.
    template <std::ranges::input_range R, class KeySelector>
    static auto ToDictionarySafe(const R& source, KeySelector keySelector);
    template <std::ranges::input_range R, class KeySelector, class ElementSelector>
    static auto ToDictionarySafe(const R& source, KeySelector keySelector, ElementSelector elementSelector);
    // "[ 1, 2 ]"; an empty list gives "[  ]".
    template <std::ranges::input_range R>
    static std::string Print(const R& list);
    // The element nearest to targetValue, the earlier one on a tie; std::invalid_argument when empty.
    template <class T>
    static T GetClosest(const std::vector<T>& list, T targetValue);
    // The components T on key's object and its active descendants, looked up once per key.
    template <class T>
    static const std::vector<T*>& GetComponentsInChindlerOrAdd(
        std::unordered_map<const engine::Component*, std::vector<T*>>& target, const engine::Component& key);

private:
    template <class T>
    static bool IsNull(const T& value) {
        if constexpr (std::is_pointer_v<T> || requires { value == nullptr; })
            return value == nullptr;
        else
            return false;
    }
    template <std::ranges::input_range R>
    static void RefuseNullElements(const R& source) {
        for (const auto& element : source)
            if (IsNull(element))
                throw std::invalid_argument(
                    "The source contains a null element. Please check elements in the source (Parameter "
                    "'source')");
    }
};

template <class T>
std::vector<T> CollectionExtensions::Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    ShuffleNonAloc(copy);
    return copy;
}

template <class T>
void CollectionExtensions::ShuffleNonAloc(std::vector<T>& list) {
    // A generator of its own for each call, seeded from the shared one so a seeded run repeats.
    std::mt19937 generator(static_cast<std::uint32_t>(Random::Range(0, INT32_MAX)));
    auto n = list.size();
    while (n > 1) {
        const auto k = std::uniform_int_distribution<std::size_t>(0, n - 1)(generator);
        --n;
        using std::swap;
        swap(list[k], list[n]);
    }
}

template <std::ranges::input_range R>
std::ranges::range_value_t<R> CollectionExtensions::GetRandom(const R& collection) {
    if constexpr (std::ranges::random_access_range<R> && std::ranges::sized_range<R>) {
        const auto count = static_cast<int>(std::ranges::size(collection));
        if (count == 0) return {};
        return *(std::ranges::begin(collection) + Random::Range(0, count));
    } else {
        std::vector<std::ranges::range_value_t<R>> list(std::ranges::begin(collection),
                                                        std::ranges::end(collection));
        return GetRandom(list);
    }
}

template <std::ranges::sized_range R>
int CollectionExtensions::GetRandomIndex(const R& list) {
    const auto count = static_cast<int>(std::ranges::size(list));
    return count == 0 ? -1 : Random::Range(0, count);
}

template <std::ranges::sized_range R>
int CollectionExtensions::GetRandomIndexWithout(const R& list, int exclusion) {
    const auto count = static_cast<int>(std::ranges::size(list));
    return count == 0 ? -1 : RandomExtensions::RandomRangeWithout(0, count, exclusion);
}

template <class C>
typename C::value_type CollectionExtensions::RemoveRandom(C& collection) {
    if (std::ranges::empty(collection)) throw std::logic_error("RemoveRandom on an empty collection");
    auto picked = GetRandom(collection);
    if constexpr (requires { collection.erase(picked); })
        collection.erase(picked);
    else
        collection.erase(std::ranges::find(collection, picked));
    return picked;
}

template <class T>
void CollectionExtensions::Populate(std::span<T> array, const T& value) {
    std::ranges::fill(array, value);
}

template <class T>
bool CollectionExtensions::TryGetValue(const std::vector<T>& list, int index, T& value) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        value = list[static_cast<std::size_t>(index)];
        return true;
    }
    value = T{};
    return false;
}

template <class Set, std::ranges::input_range R>
bool CollectionExtensions::AddRange(Set& hashSet, const R& items) {
    bool allNew = true;
    for (const auto& item : items) allNew = hashSet.insert(item).second && allNew;
    return allNew;
}

template <class Set, class Predicate>
void CollectionExtensions::RemoveAll(Set& hashSet, Predicate predicate) {
    std::erase_if(hashSet, predicate);
}

template <std::ranges::input_range R, class KeySelector>
auto CollectionExtensions::ToDictionarySafe(const R& source, KeySelector keySelector) {
    return ToDictionarySafe(source, keySelector, [](const auto& element) { return element; });
}

template <std::ranges::input_range R, class KeySelector, class ElementSelector>
auto CollectionExtensions::ToDictionarySafe(const R& source, KeySelector keySelector,
                                            ElementSelector elementSelector) {
    RefuseNullElements(source);
    using Element = std::ranges::range_value_t<R>;
    using Key = std::decay_t<std::invoke_result_t<KeySelector&, const Element&>>;
    using Value = std::decay_t<std::invoke_result_t<ElementSelector&, const Element&>>;
    std::unordered_map<Key, Value> dictionary;
    for (const auto& element : source)
        if (!dictionary.emplace(keySelector(element), elementSelector(element)).second)
            throw std::invalid_argument("An item with the same key has already been added");
    return dictionary;
}

template <std::ranges::input_range R>
std::string CollectionExtensions::Print(const R& list) {
    return "[ " + fmt::format("{}", fmt::join(list, ", ")) + " ]";
}

template <class T>
T CollectionExtensions::GetClosest(const std::vector<T>& list, T targetValue) {
    if (list.empty()) throw std::invalid_argument("GetClosest needs at least one element");
    auto distance = [&](const T& v) { return v < targetValue ? targetValue - v : v - targetValue; };
    const T* closest = &list.front();
    for (const auto& v : list)
        if (distance(v) < distance(*closest)) closest = &v;
    return *closest;
}

template <class T>
const std::vector<T*>& CollectionExtensions::GetComponentsInChindlerOrAdd(
    std::unordered_map<const engine::Component*, std::vector<T*>>& target, const engine::Component& key) {
    auto it = target.find(&key);
    if (it == target.end()) it = target.emplace(&key, key.gameObject().GetComponentsInChildren<T>()).first;
    return it->second;
}

}  // namespace extensions
