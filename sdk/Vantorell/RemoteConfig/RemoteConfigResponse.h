#pragma once
// The first answer of the publisher's server: flags for this player and where the full
// configuration is.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct RemoteConfigResponse {
    std::string version;
    bool debug = false;
    bool mediation_debugger = false;
    bool gdpr = false;
    std::string country;
    std::string url;

    CATNOOK_FIELDS(RemoteConfigResponse, version, debug, mediation_debugger, gdpr, country, url)
};

}  // namespace vantorell
