// Both answers of the publisher's server: the version answer and the full configuration. The
// first byte picks which one the text is read as.
#include <string>

#include "fuzz/FuzzInput.h"
#include "sdk/Vantorell/RemoteConfig/LenientJson.h"
#include "sdk/Vantorell/RemoteConfig/RemoteConfigResponse.h"
#include "sdk/Vantorell/RemoteConfig/VantorellRemoteJSONConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = catnook::fuzz::Text(data, size);
    const auto choice = catnook::fuzz::Choose(text, 2);
    std::string error;
    const auto json = vantorell::LenientJson::Parse(text, error);
    if (!json) return 0;
    if (choice == 0) {
        vantorell::RemoteConfigResponse response;
        vantorell::LenientJson::Read(*json, response);
    } else {
        vantorell::VantorellRemoteJSONConfig config;
        vantorell::LenientJson::Read(*json, config);
    }
    return 0;
}
