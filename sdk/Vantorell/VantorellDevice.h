#pragma once
// What the SDK reports about the device. The app may supply it; otherwise it is detected.

#include <string>

namespace vantorell {

struct VantorellDevice {
    std::string model;
    // Taken once, on the first start; the settings file keeps it from then on.
    std::string uniqueIdentifier;
    std::string operatingSystem;

    // This machine: a desktop model name, the kernel's description and a new random GUID.
    static VantorellDevice Detect();
    static std::string NewGuid();
};

}  // namespace vantorell
