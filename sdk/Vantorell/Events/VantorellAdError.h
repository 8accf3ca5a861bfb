#pragma once
// A failed ad load as the mediation SDK reports it.

#include <cstdint>
#include <string>

namespace vantorell {

struct VantorellAdError {
    // The error's text form as the mediation SDK writes it.
    std::string text;
    std::string waterfallName;
    std::int64_t waterfallLatencyMillis = 0;
};

}  // namespace vantorell
