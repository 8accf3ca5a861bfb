#pragma once
// One row of the SDK's text table: a key and one text per language; a text the configuration
// leaves out is absent.

#include <optional>
#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct LocalizationData {
    std::string code;
    std::optional<std::string> ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh;

    CATNOOK_FIELDS(LocalizationData, code, ar, de, en, fr, hi, it, jp, ko, pt, ru, sp, tr, zh)
};

}  // namespace vantorell
