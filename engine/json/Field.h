#pragma once
// CATNOOK_FIELDS(Type, a, b, ...) inside a struct lists the fields that make up its saved form, in
// the order they are written. It adds `static constexpr auto CatnookFields()`, a tuple of Field
// (name and member pointer) that the serializers walk at compile time. Any number of fields works
// (up to a few hundred).

#include <string_view>
#include <tuple>

namespace engine::json {

template <class T, class M>
struct Field {
    std::string_view name;
    M T::*member;
};

template <class T, class M>
constexpr Field<T, M> MakeField(std::string_view name, M T::*member) {
    return {name, member};
}

template <class T>
concept HasFields = requires {
    T::CatnookFields();
};

// A field type saved through another one that the serializers know. Specialise with
// `using Stored = ...;`, `static Stored Save(const T&)` and `static bool Load(const Stored&, T&)`
// (false when the stored form does not make a T, which then stays as it was).
template <class T>
struct Adapter;

template <class T>
concept HasAdapter = requires {
    typename Adapter<T>::Stored;
};

}  // namespace engine::json

#define CATNOOK_FIELDS(Type, ...)                                                                   \
    static constexpr auto CatnookFields() {                                                         \
        return ::std::make_tuple(CATNOOK_DETAIL_FOR_EACH(CATNOOK_DETAIL_FIELD, Type, __VA_ARGS__)); \
    }

#define CATNOOK_DETAIL_FIELD(Type, name) ::engine::json::MakeField(#name, &Type::name)

// Comma-separated macro(type, x) for each x. Every step needs one more rescan; the nested EXPAND
// levels give 4^4 = 256 of them, which bounds how many fields one list may have.
#define CATNOOK_DETAIL_PARENS ()
#define CATNOOK_DETAIL_EXPAND(...) \
    CATNOOK_DETAIL_EXPAND4(        \
        CATNOOK_DETAIL_EXPAND4(CATNOOK_DETAIL_EXPAND4(CATNOOK_DETAIL_EXPAND4(__VA_ARGS__))))
#define CATNOOK_DETAIL_EXPAND4(...) \
    CATNOOK_DETAIL_EXPAND3(         \
        CATNOOK_DETAIL_EXPAND3(CATNOOK_DETAIL_EXPAND3(CATNOOK_DETAIL_EXPAND3(__VA_ARGS__))))
#define CATNOOK_DETAIL_EXPAND3(...) \
    CATNOOK_DETAIL_EXPAND2(         \
        CATNOOK_DETAIL_EXPAND2(CATNOOK_DETAIL_EXPAND2(CATNOOK_DETAIL_EXPAND2(__VA_ARGS__))))
#define CATNOOK_DETAIL_EXPAND2(...) \
    CATNOOK_DETAIL_EXPAND1(         \
        CATNOOK_DETAIL_EXPAND1(CATNOOK_DETAIL_EXPAND1(CATNOOK_DETAIL_EXPAND1(__VA_ARGS__))))
#define CATNOOK_DETAIL_EXPAND1(...) __VA_ARGS__
#define CATNOOK_DETAIL_FOR_EACH(macro, type, ...) \
    __VA_OPT__(CATNOOK_DETAIL_EXPAND(CATNOOK_DETAIL_FOR_EACH_STEP(macro, type, __VA_ARGS__)))
#define CATNOOK_DETAIL_FOR_EACH_STEP(macro, type, first, ...) \
    macro(type, first)                                        \
        __VA_OPT__(, CATNOOK_DETAIL_FOR_EACH_AGAIN CATNOOK_DETAIL_PARENS(macro, type, __VA_ARGS__))
#define CATNOOK_DETAIL_FOR_EACH_AGAIN() CATNOOK_DETAIL_FOR_EACH_STEP
