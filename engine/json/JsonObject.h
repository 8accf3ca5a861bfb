#pragma once
// Records (structs with CATNOOK_FIELDS) as JSON objects: one member per field, named after it, in
// declaration order, printed compact. Reading applies a text over an existing record, so data
// written by an older version that lacks newer fields keeps those fields' current values.
//
// Field types: bool, integers, float/double, std::string, enums (as their integer value),
// std::vector of these, nested records, glm float vectors (as lists of numbers) and types with an
// Adapter (Field.h).

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/json/Field.h"

namespace engine::json {

struct ApplyResult {
    bool ok = true;
    std::string error;  // what could not be read, empty when ok
    // How many of the record's fields the text names (read or not): none in a text that is not
    // JSON, not an object, or an object of only unknown members.
    std::size_t knownMembers = 0;
};

template <HasFields T>
nlohmann::ordered_json ToJsonValue(const T& record);

template <HasFields T>
std::string ToJson(const T& record);

// Overwrites the fields whose members are present in the text; absent members, unknown members and
// an empty text change nothing. A member of the wrong type leaves its field (a whole list, not part
// of it) untouched and makes the result not ok, while the other members are still applied.
template <HasFields T>
ApplyResult FromJsonOverwrite(std::string_view text, T& record);

// ---------------------------------------------------------------------------------------------
// Implementation

namespace detail {

using Errors = std::vector<std::string>;

std::string Dump(const nlohmann::ordered_json& value);
// Parses a whole text; on failure returns false and describes why.
bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error);
bool IsBlank(std::string_view text);
// The double whose shortest form is the float's shortest form, so 0.1f prints as 0.1.
double WidenFloat(float value);
bool FitsFloat(double value);
std::string MemberPath(const std::string& parent, std::string_view name);
bool Mismatch(const std::string& path, std::string_view expected, const nlohmann::ordered_json& found,
              Errors& errors);
bool OutOfRange(const std::string& path, const nlohmann::ordered_json& found, Errors& errors);
std::string JoinErrors(const Errors& errors);

template <class M>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class>
inline constexpr bool kUnsupported = false;

template <class M>
nlohmann::ordered_json Encode(const M& value) {
    if constexpr (HasAdapter<M>) {
        return Encode(Adapter<M>::Save(value));
    } else if constexpr (HasFields<M>) {
        return ToJsonValue(value);
    } else if constexpr (IsVector<M>::value) {
        auto array = nlohmann::ordered_json::array();
        for (const auto& item : value) array.push_back(Encode<typename M::value_type>(item));
        return array;
    } else if constexpr (std::is_enum_v<M>) {
        return static_cast<std::underlying_type_t<M>>(value);
    } else if constexpr (std::is_same_v<M, float>) {
        return WidenFloat(value);
    } else if constexpr (std::is_arithmetic_v<M> || std::is_same_v<M, std::string>) {
        return value;
    } else {
        static_assert(kUnsupported<M>, "field type cannot be saved as JSON");
    }
}

template <class I>
bool DecodeInteger(const nlohmann::ordered_json& json, I& out, const std::string& path, Errors& errors) {
    if (!json.is_number_integer()) return Mismatch(path, "an integer", json, errors);
    if (json.is_number_unsigned()) {
        const auto v = json.get<std::uint64_t>();
        if (!std::in_range<I>(v)) return OutOfRange(path, json, errors);
        out = static_cast<I>(v);
    } else {
        const auto v = json.get<std::int64_t>();
        if (!std::in_range<I>(v)) return OutOfRange(path, json, errors);
        out = static_cast<I>(v);
    }
    return true;
}

template <HasFields T>
bool ApplyMembers(const nlohmann::ordered_json& object, T& record, const std::string& path, Errors& errors);

// Writes `out` only when the whole value reads, except records, which take every member they can.
template <class M>
bool Decode(const nlohmann::ordered_json& json, M& out, const std::string& path, Errors& errors) {
    if constexpr (HasAdapter<M>) {
        auto stored = Adapter<M>::Save(out);
        if (!Decode(json, stored, path, errors)) return false;
        if (!Adapter<M>::Load(stored, out)) return Mismatch(path, Adapter<M>::kExpected, json, errors);
        return true;
    } else if constexpr (HasFields<M>) {
        if (!json.is_object()) return Mismatch(path, "an object", json, errors);
        return ApplyMembers(json, out, path, errors);
    } else if constexpr (IsVector<M>::value) {
        if (!json.is_array()) return Mismatch(path, "a list", json, errors);
        M items;
        items.reserve(json.size());
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename M::value_type item{};
            if (!Decode(json[i], item, path + "[" + std::to_string(i) + "]", errors)) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (std::is_same_v<M, bool>) {
        if (!json.is_boolean()) return Mismatch(path, "true or false", json, errors);
        out = json.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<M>) {
        std::underlying_type_t<M> raw{};
        if (!DecodeInteger(json, raw, path, errors)) return false;
        out = static_cast<M>(raw);
        return true;
    } else if constexpr (std::is_integral_v<M>) {
        return DecodeInteger(json, out, path, errors);
    } else if constexpr (std::is_floating_point_v<M>) {
        if (!json.is_number()) return Mismatch(path, "a number", json, errors);
        const auto v = json.get<double>();
        if constexpr (std::is_same_v<M, float>)
            if (!FitsFloat(v)) return OutOfRange(path, json, errors);
        out = static_cast<M>(v);
        return true;
    } else if constexpr (std::is_same_v<M, std::string>) {
        if (!json.is_string()) return Mismatch(path, "a text", json, errors);
        out = json.get<std::string>();
        return true;
    } else {
        static_assert(kUnsupported<M>, "field type cannot be read from JSON");
    }
}

template <HasFields T>
bool ApplyMembers(const nlohmann::ordered_json& object, T& record, const std::string& path, Errors& errors) {
    bool allRead = true;
    std::apply(
        [&](const auto&... field) {
            auto apply = [&](const auto& f) {
                auto it = object.find(f.name);
                if (it == object.end()) return true;
                return Decode(*it, record.*f.member, MemberPath(path, f.name), errors);
            };
            ((allRead = apply(field) && allRead), ...);
        },
        T::CatnookFields());
    return allRead;
}

}  // namespace detail

template <glm::length_t N>
struct Adapter<glm::vec<N, float, glm::defaultp>> {
    using Vec = glm::vec<N, float, glm::defaultp>;
    using Stored = std::vector<float>;
    static constexpr std::string_view kExpected = "a list of numbers of the vector's size";
    static Stored Save(const Vec& v) {
        Stored stored(N);
        for (glm::length_t i = 0; i < N; ++i) stored[static_cast<std::size_t>(i)] = v[i];
        return stored;
    }
    static bool Load(const Stored& stored, Vec& v) {
        if (stored.size() != static_cast<std::size_t>(N)) return false;
        for (glm::length_t i = 0; i < N; ++i) v[i] = stored[static_cast<std::size_t>(i)];
        return true;
    }
};

template <HasFields T>
nlohmann::ordered_json ToJsonValue(const T& record) {
    auto object = nlohmann::ordered_json::object();
    std::apply(
        [&](const auto&... field) {
            ((object[std::string(field.name)] = detail::Encode(record.*field.member)), ...);
        },
        T::CatnookFields());
    return object;
}

template <HasFields T>
std::string ToJson(const T& record) {
    return detail::Dump(ToJsonValue(record));
}

template <HasFields T>
ApplyResult FromJsonOverwrite(std::string_view text, T& record) {
    ApplyResult result;
    if (detail::IsBlank(text)) return result;
    nlohmann::ordered_json root;
    if (!detail::Parse(text, root, result.error)) {
        result.ok = false;
        return result;
    }
    detail::Errors errors;
    if (!root.is_object()) {
        detail::Mismatch("the text", "a JSON object", root, errors);
    } else {
        std::apply([&](const auto&... field) { result.knownMembers = (root.count(field.name) + ... + 0); },
                   T::CatnookFields());
        detail::ApplyMembers(root, record, "", errors);
    }
    result.ok = errors.empty();
    result.error = detail::JoinErrors(errors);
    return result;
}

}  // namespace engine::json
