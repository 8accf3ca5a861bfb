#pragma once
// The game's shared helpers: one static class, its functions grouped by subject. Templates are
// defined below the class; the rest lives in a source file per subject (CollectionExtensions,
// RandomExtensions, VectorExtensions, StringExtensions, UIExtensions, ObjectExtensions,
// DateTimeExtensions). Random values come from the shared generator (Random.h): a float drawn
// between a and b includes both ends, an integer includes a and excludes b.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "extensions/Random.h"

namespace engine {
class Label;
class LayoutGroup;
class ScrollRect;
}  // namespace engine

namespace extensions {

class Extensions {
public:
    Extensions() = delete;

    // ---- Collections ----------------------------------------------------------------------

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

    // ---- Random values --------------------------------------------------------------------

    static bool RandomBool(float probability = 0.5f);
    static int RandomSign(float probability = 0.5f);
    // An integer in [min, max) other than exclusion; a plain draw when exclusion is outside.
    static int RandomRangeWithout(int min, int max, int exclusion);
    static glm::vec4 RandomColor();
    static float GetRandom(glm::vec2 range);
    static int GetRandom(glm::ivec2 range);
    static glm::vec2 GetRandomPositionInside(const engine::Rect& bounds);
    static glm::vec2 AddRandomRotation(glm::vec2 vector, float maxAngleDegrees);
    static glm::vec2 AddRotation(glm::vec2 vector, float angleDegrees);

    // ---- Vectors --------------------------------------------------------------------------

    // Halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static glm::ivec2 RoundToInt(glm::vec2 v);
    static glm::ivec3 RoundToInt(glm::vec3 v);
    static glm::ivec2 FloorToInt(glm::vec2 v);
    static glm::ivec3 FloorToInt(glm::vec3 v);
    static glm::ivec2 CeilToInt(glm::vec2 v);
    static glm::ivec3 CeilToInt(glm::vec3 v);
    static glm::vec2 Abs(glm::vec2 v);
    static glm::vec3 Abs(glm::vec3 v);
    static glm::vec3 Divide(glm::vec3 a, glm::vec3 b) { return a / b; }
    static glm::vec3 Multiply(glm::vec3 a, glm::vec3 b) { return a * b; }
    static glm::vec3 WithX(glm::vec3 v, float x) { return {x, v.y, v.z}; }
    static glm::vec3 WithY(glm::vec3 v, float y) { return {v.x, y, v.z}; }
    static glm::vec3 WithZ(glm::vec3 v, float z) { return {v.x, v.y, z}; }
    static glm::vec2 WithX(glm::vec2 v, float x) { return {x, v.y}; }
    static glm::vec2 WithY(glm::vec2 v, float y) { return {v.x, y}; }
    // range.x <= value <= range.y
    static bool Contains(glm::vec2 range, float value) { return range.x <= value && value <= range.y; }
    static bool Contains(glm::ivec2 range, int value) { return range.x <= value && value <= range.y; }
    // Distance to the infinite line through the two points.
    static float DistanceToLine(glm::vec3 point, glm::vec3 lineStart, glm::vec3 lineEnd);
    // Items before cycleOffset are visited once, the rest repeat: size 5, offset 2 maps 5..8 to 2, 3, 4, 2.
    static int ToCycledIndex(int index, int collectionSize, int cycleOffset);

    // ---- Strings --------------------------------------------------------------------------

    static bool IsOnlyEnglishAndNumbers(const std::string& text);
    // Runs of spaces become one; none at either end.
    static std::string TrimAll(std::string_view sourceString);
    // Without the first occurrence of removeString.
    static std::string Remove(std::string sourceString, std::string_view removeString);
    static std::string UppercaseWords(std::string value);
    // The noun form for a count (1 cat, 2 cats-few, 5 cats-many), put into format as {0} number, {1} title.
    static std::string DeclOfNum(int number, std::string_view title1, std::string_view title2,
                                 std::string_view title5, std::string_view format = "{0} {1}");
    // Without decimal digits and hyphens.
    static std::string RemoveNumbers(const std::string& input);
    // Without decimal digits, hyphens, commas and full stops: a number's every trace ("v1.2-3, ok" -> "v
    // ok").
    static std::string RemoveNumbersAndPunctuation(const std::string& input);
    static std::string SetColor(std::string_view targetString, std::string_view colorName);
    static std::string SetColor(std::string_view targetString, glm::vec4 color);

    // ---- UI -------------------------------------------------------------------------------

    // True while the primary pointer is held over a UI element whose tag is not one of
    // exceptionTags (elements that should not stop taps on the scene carry such tags).
    static bool IsPointerOverUIObject(std::span<const std::string> exceptionTags = {});
    static engine::RectTransform* GetRectTransform(const engine::Component& component);
    // Whether any point lies in parentRect (xMin <= x < xMax, yMin <= y < yMax).
    static bool Contains(const engine::Rect& parentRect, std::span<const glm::vec3> localPoints);
    // The same for world points, taken into parent's local space first.
    static bool Contains(const engine::Rect& parentRect, const engine::Transform& parent,
                         std::span<const glm::vec3> worldPoints);
    // The rectangle's corners from the lower left, clockwise; fewer than 4 slots is an error.
    static void GetLocalCorners(const engine::Rect& rect, std::span<glm::vec3> fourCornersArray);
    // The rectangle's edges as distances from its anchors (left and bottom inwards, right and
    // top inwards from the far edges); each returns the rectangle.
    static engine::RectTransform& SetLeft(engine::RectTransform& rect, float left);
    static engine::RectTransform& SetRight(engine::RectTransform& rect, float right);
    static engine::RectTransform& SetTop(engine::RectTransform& rect, float top);
    static engine::RectTransform& SetBottom(engine::RectTransform& rect, float bottom);
    // How far the content can scroll past the viewport, in the scroll view's layout units
    // (negative when the content is the smaller).
    static float GetMaxVerticalScrollPosition(const engine::ScrollRect& scrollRect);
    static float GetMaxHorizontalScrollPosition(const engine::ScrollRect& scrollRect);
    // Lays the group's children out now and restarts its object (its children's OnEnable run again).
    static void Rebuild(engine::LayoutGroup& layoutGroup);
    // The same, then freezes the layout 0.1 s of game time later by disabling the group: a list
    // laid out once stops costing a pass every frame.
    static void RebuildWithDisable(engine::LayoutGroup& layoutGroup);
    // Counts the label up from initValue to maxValue over duration seconds, written through format.
    static engine::RoutineHandle AnimateText(engine::Label& label, int initValue, int maxValue,
                                             std::string format, float duration);

    // ---- Engine objects -------------------------------------------------------------------

    // Nothing when the component no longer exists.
    static void SetActive(const engine::Ref<engine::Component>& component);
    static void SetInactive(const engine::Ref<engine::Component>& component);
    static void SetActive(engine::GameObject& object) { object.SetActive(true); }
    static void SetInactive(engine::GameObject& object) { object.SetActive(false); }
    // Parents keeping the world placement, then resets what is asked.
    static void ParentAndReset(engine::Transform& transform, engine::Transform* parent,
                               bool resetPosition = true, bool resetRotation = true, bool resetScale = true);
    static void DestroyAllChildren(engine::Transform& transform);
    static int GetParentsCount(const engine::Transform& transform);
    // From parent's local space to world space, in place.
    static std::vector<glm::vec3>& TransformPoints(std::vector<glm::vec3>& localPoints,
                                                   const engine::Transform& parent);
    // Stops the routine when there is one; true when there was.
    static bool StopCoroutineSafe(engine::Component& owner, engine::RoutineHandle& routine);
    // Whether the bit (layer modulo 32) is set.
    static bool Contains(std::int32_t layerMask, int layer);
    // The highest set bit; 31 for a mask of 0 or below.
    static int GetLayerNumber(std::int32_t mask);
    template <class T>
    static T* GetComponent(const engine::Component& target, T*& variable) {
        return variable = target.GetComponent<T>();
    }
    template <class T>
    static T* GetComponentInChildren(const engine::Component& target, T*& variable) {
        return variable = target.GetComponentInChildren<T>();
    }
    template <class T>
    static void GetComponentsInChildren(const engine::Component& target, std::vector<T*>& variable) {
        variable = target.gameObject().GetComponentsInChildren<T>();
    }

    // ---- Date and time --------------------------------------------------------------------

    // A moment in 100-nanosecond ticks: reaches back to year one, which the system clock's
    // nanoseconds cannot (take one with std::chrono::floor<DateTime::duration>).
    using DateTime = std::chrono::sys_time<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>;
    // Whole seconds since 0001-01-01 00:00.
    static std::int64_t InSeconds(DateTime dateTime);
    // "1:2:03:04" with days, "2:03:04" with hours, "5:03" otherwise (spliter ":").
    static std::string FormatedDateTime(std::chrono::seconds span, std::string_view spliter);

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

// ---------------------------------------------------------------------------------------------

template <class T>
std::vector<T> Extensions::Shuffle(const std::vector<T>& list) {
    std::vector<T> copy = list;
    ShuffleNonAloc(copy);
    return copy;
}

template <class T>
void Extensions::ShuffleNonAloc(std::vector<T>& list) {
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
std::ranges::range_value_t<R> Extensions::GetRandom(const R& collection) {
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
int Extensions::GetRandomIndex(const R& list) {
    const auto count = static_cast<int>(std::ranges::size(list));
    return count == 0 ? -1 : Random::Range(0, count);
}

template <std::ranges::sized_range R>
int Extensions::GetRandomIndexWithout(const R& list, int exclusion) {
    const auto count = static_cast<int>(std::ranges::size(list));
    return count == 0 ? -1 : RandomRangeWithout(0, count, exclusion);
}

template <class C>
typename C::value_type Extensions::RemoveRandom(C& collection) {
    if (std::ranges::empty(collection)) throw std::logic_error("RemoveRandom on an empty collection");
    auto picked = GetRandom(collection);
    if constexpr (requires { collection.erase(picked); })
        collection.erase(picked);
    else
        collection.erase(std::ranges::find(collection, picked));
    return picked;
}

template <class T>
void Extensions::Populate(std::span<T> array, const T& value) {
    std::ranges::fill(array, value);
}

template <class T>
bool Extensions::TryGetValue(const std::vector<T>& list, int index, T& value) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) {
        value = list[static_cast<std::size_t>(index)];
        return true;
    }
    value = T{};
    return false;
}

template <class Set, std::ranges::input_range R>
bool Extensions::AddRange(Set& hashSet, const R& items) {
    bool allNew = true;
    for (const auto& item : items) allNew = hashSet.insert(item).second && allNew;
    return allNew;
}

template <class Set, class Predicate>
void Extensions::RemoveAll(Set& hashSet, Predicate predicate) {
    std::erase_if(hashSet, predicate);
}

template <std::ranges::input_range R, class KeySelector>
auto Extensions::ToDictionarySafe(const R& source, KeySelector keySelector) {
    return ToDictionarySafe(source, keySelector, [](const auto& element) { return element; });
}

template <std::ranges::input_range R, class KeySelector, class ElementSelector>
auto Extensions::ToDictionarySafe(const R& source, KeySelector keySelector, ElementSelector elementSelector) {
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
std::string Extensions::Print(const R& list) {
    return "[ " + fmt::format("{}", fmt::join(list, ", ")) + " ]";
}

template <class T>
T Extensions::GetClosest(const std::vector<T>& list, T targetValue) {
    if (list.empty()) throw std::invalid_argument("GetClosest needs at least one element");
    auto distance = [&](const T& v) { return v < targetValue ? targetValue - v : v - targetValue; };
    const T* closest = &list.front();
    for (const auto& v : list)
        if (distance(v) < distance(*closest)) closest = &v;
    return *closest;
}

template <class T>
const std::vector<T*>& Extensions::GetComponentsInChindlerOrAdd(
    std::unordered_map<const engine::Component*, std::vector<T*>>& target, const engine::Component& key) {
    auto it = target.find(&key);
    if (it == target.end()) it = target.emplace(&key, key.gameObject().GetComponentsInChildren<T>()).first;
    return it->second;
}

}  // namespace extensions
