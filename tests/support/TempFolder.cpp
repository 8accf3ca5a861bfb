/*
 * Draws random names until one yields a newly created directory, which the object then owns.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace engine::test {

TempFolder::TempFolder() {
    std::random_device random;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate =
            base / ("catnook-test-" + std::to_string(::getpid()) + "-" + std::to_string(random()));
        // False means the directory already exists, so another name is drawn; other errors throw
        // at once.
        if (std::filesystem::create_directory(candidate)) {
            path_ = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // With an error code passed, a failed removal doesn't throw from the destructor.
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace engine::test
