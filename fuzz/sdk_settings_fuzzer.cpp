// The SDK's settings file as a crash or another tool might leave it.
#include "engine/json/JsonObject.h"
#include "fuzz/FuzzInput.h"
#include "sdk/Vantorell/VantorellSavedSettings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vantorell::VantorellSavedSettings settings;
    engine::json::FromJsonOverwrite(catnook::fuzz::Text(data, size), settings);
    return 0;
}
