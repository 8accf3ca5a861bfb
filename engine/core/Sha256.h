#pragma once
// SHA-256 digests, for checksums of files the player carries between devices.

#include <string>
#include <string_view>

namespace engine {

class Sha256 {
public:
    // The digest of the bytes as 64 lower-case hexadecimal digits.
    static std::string Hex(std::string_view bytes);
};

}  // namespace engine
