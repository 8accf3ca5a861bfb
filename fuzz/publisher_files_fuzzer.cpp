// The publisher's content files as designers edit them: the publisher settings, the simulated ad
// network's and the simulated attribution's settings. The first byte picks which reader the text
// goes to.
#include <string>
#include <vector>

#include "fuzz/FuzzInput.h"
#include "outside/attribution/SimulatedAttributionSettings.h"
#include "outside/mediation/SimulatedMediationSettings.h"
#include "sdk/VantorellApp/VantorellConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto text = catnook::fuzz::Text(data, size);
    std::vector<std::string> problems;
    switch (catnook::fuzz::Choose(text, 3)) {
        case 0:
            vantorell::VantorellConfig::ReadPublisherSettings(text, problems);
            break;
        case 1:
            catnook::outside::SimulatedMediationSettings::Read(text, problems);
            break;
        default:
            catnook::outside::SimulatedAttributionSettings::Read(text, problems);
            break;
    }
    return 0;
}
