#pragma once
// A stand-in setting's number as typed on the command line or read from its content file.

#include <optional>
#include <string_view>

namespace catnook::outside {

class SettingNumber {
public:
    // The whole text as a finite number ("0.5", "-1", "3e2"), or nothing.
    static std::optional<double> Parse(std::string_view text);
};

}  // namespace catnook::outside
