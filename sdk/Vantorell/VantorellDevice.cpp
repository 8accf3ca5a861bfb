#include "sdk/Vantorell/VantorellDevice.h"

#include <fmt/format.h>
#include <sys/utsname.h>

#include "extensions/Random.h"

namespace vantorell {

VantorellDevice VantorellDevice::Detect() {
    VantorellDevice device;
    device.model = "Desktop";
    utsname name{};
    if (uname(&name) == 0)
        device.operatingSystem = fmt::format("{} {} {}", name.sysname, name.release, name.machine);
    else
        device.operatingSystem = "Unknown";
    device.uniqueIdentifier = NewGuid();
    return device;
}

std::string VantorellDevice::NewGuid() {
    // From the run's seed, so a run repeats; an install keeps the id it was given.
    std::uint64_t high = extensions::Random::Bits64();
    std::uint64_t low = extensions::Random::Bits64();
    high = (high & ~0xF000ULL) | 0x4000ULL;                // version 4
    low = (low & ~(0xC000ULL << 48)) | (0x8000ULL << 48);  // RFC 4122 variant
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF,
                       high & 0xFFFF, low >> 48, low & 0xFFFFFFFFFFFFULL);
}

}  // namespace vantorell
