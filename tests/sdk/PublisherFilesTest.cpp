// The publisher's three content files where the player's disk has made them odd: a folder in the
// file's place, a file that fails while being read. The game plays on the defaults, and each
// file that cannot be used is named in one error line.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "outside/attribution/SimulatedAttributionSettings.h"
#include "outside/mediation/SimulatedMediationSettings.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using engine::LogLevel;
using testing::SdkTest;

class PublisherFiles : public SdkTest {};

TEST_F(PublisherFiles, AFileThatCannotBeReadGivesTheDefaultsAndOneLineNamingIt) {
    namespace fs = std::filesystem;
    struct Reader {
        const char* name;
        // Reads the file and tells whether what the game got is the defaults.
        std::function<bool(const fs::path&)> readGivesDefaults;
    } readers[] = {
        {"publisher.json",
         [](const fs::path& file) {
             VantorellConfig::LoadPublisherSettings(file);
             return VantorellConfig::publisher().appToken.empty() &&
                    VantorellConfig::gameId() == VantorellConfig::BuiltInPublisherSettings().gameId;
         }},
        {"mediation.json",
         [](const fs::path& file) {
             const auto settings = catnook::outside::SimulatedMediationSettings::Load(file);
             return settings.interstitialFill == 1 && settings.latency == 1.0 &&
                    settings.networks.size() == 1;
         }},
        {"attribution.json",
         [](const fs::path& file) {
             const auto settings = catnook::outside::SimulatedAttributionSettings::Load(file);
             return settings.record.network == "Organic" && settings.attributionDelay == 3;
         }},
    };
    struct Odd {
        const char* what;
        std::function<fs::path(const fs::path&)> make;  // the path to read
        const char* reason;
    } odds[] = {
        {"a folder",
         [](const fs::path& file) {
             fs::create_directories(file);
             return file;
         },
         "it is a folder"},
        // Opens like any file, then every read fails with an I/O error.
        {"a read that fails", [](const fs::path&) { return fs::path("/proc/self/mem"); }, "error"},
    };
    for (const auto& reader : readers)
        for (const auto& odd : odds) {
            SCOPED_TRACE(std::string(reader.name) + " as " + odd.what);
            log.Clear();
            const fs::path file = odd.make(dataFolder / "publisher" / reader.name);
            EXPECT_TRUE(reader.readGivesDefaults(file));
            ASSERT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Has(LogLevel::Error, file.string()));
            EXPECT_TRUE(log.Has(LogLevel::Error, "cannot be read"));
            EXPECT_TRUE(log.Has(LogLevel::Error, odd.reason));
        }
}

// A missing optional file is the defaults, quietly; the stand-ins need none of them.
TEST_F(PublisherFiles, MissingStandInFilesAreQuiet) {
    log.Clear();
    catnook::outside::SimulatedMediationSettings::Load(dataFolder / "none" / "mediation.json");
    catnook::outside::SimulatedAttributionSettings::Load(dataFolder / "none" / "attribution.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace vantorell
