#pragma once
// Who the game is at the publisher and where the publisher's server is: read from the content
// file content/publisher/publisher.json, never written in code.

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellPublisherSettings {
    // A GUID: 8-4-4-4-12 lower-case hex groups.
    std::string gameId;
    // A GUID; the bearer token of the publisher's server. Never logged.
    std::string appToken;
    std::string adMediationSdkKey;
    std::string serverHost = "http://127.0.0.1:8765";

    CATNOOK_FIELDS(VantorellPublisherSettings, gameId, appToken, adMediationSdkKey, serverHost)
};

}  // namespace vantorell
