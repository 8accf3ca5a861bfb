#pragma once
// Reads configuration texts the forgiving way the publisher's tools expect: member names match
// without regard to letter case (an exact match first), and a value that cannot be read is
// logged as an error and leaves its field as it was while the rest is still read. Scalars
// convert where the meaning is plain: a number or true/false into a text field, "true"/"false"
// into a bool, a whole-valued number into an int.
//
// Field types: bool, int, double, std::string, std::optional of these or of records (JSON null
// resets it), std::vector (one unreadable element leaves the whole list as it was),
// KeyedList (an object's members in text order) and records with CATNOOK_FIELDS.

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Field.h"
#include "sdk/Vantorell/RemoteConfig/KeyedList.h"

namespace vantorell {

class LenientJson {
public:
    // The parsed text, or nothing with the parser's message in `error`.
    static std::optional<nlohmann::ordered_json> Parse(std::string_view text, std::string& error);

    // Reads the members of `object` over `record`. False (after logging) only when `object` is
    // not an object at all.
    template <engine::json::HasFields T>
    static bool Read(const nlohmann::ordered_json& object, T& record, const std::string& path = "");

    static const nlohmann::ordered_json* FindMember(const nlohmann::ordered_json& object,
                                                    std::string_view name);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // "true"/"false" in any letter case, blanks around ignored; nothing otherwise.
    static std::optional<bool> ParseBool(std::string_view text);

private:
    template <class M>
    static bool Decode(const nlohmann::ordered_json& json, M& out, const std::string& path);

    static bool DecodeScalar(const nlohmann::ordered_json& json, bool& out, const std::string& path);
    static bool DecodeScalar(const nlohmann::ordered_json& json, int& out, const std::string& path);
    static bool DecodeScalar(const nlohmann::ordered_json& json, double& out, const std::string& path);
    static bool DecodeScalar(const nlohmann::ordered_json& json, std::string& out, const std::string& path);

    static bool BadValue(const std::string& path, std::string_view expected,
                         const nlohmann::ordered_json& found);
    static std::string MemberPath(const std::string& parent, std::string_view name);

    template <class M>
    struct IsOptional : std::false_type {};
    template <class V>
    struct IsOptional<std::optional<V>> : std::true_type {};
    template <class M>
    struct IsVector : std::false_type {};
    template <class V>
    struct IsVector<std::vector<V>> : std::true_type {};
    template <class M>
    struct IsKeyedList : std::false_type {};
    template <class V>
    struct IsKeyedList<std::vector<std::pair<std::string, V>>> : std::true_type {};
};

template <engine::json::HasFields T>
bool LenientJson::Read(const nlohmann::ordered_json& object, T& record, const std::string& path) {
    if (!object.is_object()) return BadValue(path.empty() ? "the text" : path, "an object", object);
    std::apply(
        [&](const auto&... field) {
            auto readOne = [&](const auto& f) {
                if (const auto* member = FindMember(object, f.name))
                    Decode(*member, record.*f.member, MemberPath(path, f.name));
            };
            (readOne(field), ...);
        },
        T::CatnookFields());
    return true;
}

template <class M>
bool LenientJson::Decode(const nlohmann::ordered_json& json, M& out, const std::string& path) {
    if constexpr (engine::json::HasFields<M>) {
        return Read(json, out, path);
    } else if constexpr (IsOptional<M>::value) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        auto value = out.value_or(typename M::value_type{});
        if (!Decode(json, value, path)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsKeyedList<M>::value) {
        if (!json.is_object()) return BadValue(path, "an object", json);
        M entries;
        for (const auto& [key, value] : json.items()) {
            typename M::value_type::second_type item{};
            if (!Decode(value, item, MemberPath(path, key))) return false;
            entries.emplace_back(key, std::move(item));
        }
        out = std::move(entries);
        return true;
    } else if constexpr (IsVector<M>::value) {
        if (!json.is_array()) return BadValue(path, "a list", json);
        M items;
        for (std::size_t i = 0; i < json.size(); ++i) {
            typename M::value_type item{};
            if (!Decode(json[i], item, fmt::format("{}[{}]", path, i))) return false;
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else {
        return DecodeScalar(json, out, path);
    }
}

}  // namespace vantorell
