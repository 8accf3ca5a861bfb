#pragma once
// Number helpers: remapping between ranges, range tests, sums and short number texts
// (1.5k, 150k, 2.0mb).

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <string>

namespace extensions {

class SimpleTypeExtentions {
public:
    SimpleTypeExtentions() = delete;

    // value's place in [oldMin, oldMax], clamped, carried into [newMin, newMax]; newMin when
    // the old range is empty.
    static float Remap(float value, float oldMin, float oldMax, float newMin, float newMax);
    // The same in floats, truncated toward zero.
    static int Remap(int value, int oldMin, int oldMax, int newMin, int newMax);
    // Unclamped, in wide arithmetic, truncated; the differences are taken unsigned.
    static std::uint64_t Remap(std::uint64_t value, std::uint64_t oldMin, std::uint64_t oldMax,
                               std::uint64_t newMin, std::uint64_t newMax);
    static std::int64_t Remap(float value, float oldMin, float oldMax, std::int64_t newMin,
                              std::int64_t newMax);
    static long double Remap(long double value, long double oldMin, long double oldMax, long double newMin,
                             long double newMax);

    template <class T>
    static bool InRange(T value, T num1, T num2) {
        return std::min(num1, num2) <= value && value <= std::max(num1, num2);
    }

    // Wraps on overflow.
    template <std::ranges::input_range R>
    static std::uint64_t Sum(const R& collection) {
        std::uint64_t sum = 0;
        for (std::uint64_t v : collection) sum += v;
        return sum;
    }

    // "999", "1.5k", "150k", "2.5m", ... "1.0qi".
    static std::string FormatToBigNumber(std::uint64_t value);
    // Negative values keep their sign in front of the text of their size.
    static std::string FormatToBigNumber(int value);
    static std::string FormatToBigNumber(float value);
    // The largest multiple of formatNumber not above value, when formatNumber is below value
    // (and not 0); otherwise value.
    static std::int64_t FormatToNumber(std::int64_t value, std::int64_t formatNumber);
    // FormatToNumber with the largest of the steps 10, 50, 100, 500, 1000, 100000, 1000000,
    // 100000000, 1000000000 not above value: 1234 -> 1000, 57 -> 50; below 10, value itself.
    static std::int64_t AutoFormatToNumber(std::int64_t value);
    // Thresholds are powers of 1000 and divisors powers of 1024: 1000 bytes read "1.0kb".
    static std::string FormatBytes(std::int64_t bytes);
};

}  // namespace extensions
