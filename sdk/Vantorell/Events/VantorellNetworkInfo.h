#pragma once
// A mediated network that the mediation SDK makes available.

#include <string>

namespace vantorell {

struct VantorellNetworkInfo {
    std::string name;
    std::string adapterVersion;
    std::string sdkVersion;
};

}  // namespace vantorell
