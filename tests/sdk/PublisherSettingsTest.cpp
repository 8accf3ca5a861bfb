// The publisher settings content file: values of the wrong form fall back to the built-in
// ones with a clear error, and the token never reaches the log.

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"
#include "sdk/VantorellApp/VantorellConfig.h"
#include "tests/sdk/SdkFixture.h"

namespace vantorell {
namespace {

using engine::LogLevel;
using testing::SdkTest;

// Writes variants of the publisher file, loads each one and checks the resulting settings and the
// log together. A file that cannot be parsed loses all its values, while in a readable file a bad
// value falls back alone and the others are kept. The game id and the host have built-in values to
// fall back on; the token falls back to empty. The tests after that load the file kept in the
// source tree and check the GUID rule that the ids and tokens must pass.
class PublisherSettings : public SdkTest {};

// Has to differ from the built-in game id, or a value read from the file could not be told from
// the fallback.
constexpr const char* kGameId = "12345678-9abc-4def-8123-456789abcdef";
// The log check below searches for this token's first group, so the two must be changed together.
constexpr const char* kToken = "fedcba98-7654-4321-8fed-cba987654321";

// The good case also shows that the host's trailing slash is dropped. 1e400 is beyond the range of
// a double, and it rejects the whole file although it sits in a field of its own. Doubled braces
// are fmt's escape for a single one. The control character has its own ordinary literal because a
// raw string would keep \x01 as four characters.
TEST_F(PublisherSettings, ContentFileIsReadAndCheckedValueByValue) {
    const std::string builtInGame(VantorellEmbeddedResources::BuiltInGameId());
    struct Case {
        const char* what;
        std::string text;  // "" writes no file
        // The values expected after loading, so for a rejected file they are the fallbacks.
        std::string gameId, token, host;
        // A fragment to be found in an error line. For faults inside the token it names the field
        // and the position, which lets a maintainer find the spot without the value being quoted.
        const char* error;  // null: no error expected
    } cases[] = {
        {"good",
         fmt::format(R"({{"gameId":"{}","appToken":"{}","serverHost":"https://pub.example/"}})", kGameId,
                     kToken),
         kGameId, kToken, "https://pub.example", nullptr},
        {"missing file", "", builtInGame, "", "http://127.0.0.1:8765", "not found"},
        {"malformed", "{gameId:", builtInGame, "", "http://127.0.0.1:8765",
         "(not valid JSON at character 2)"},
        {"broken inside the token", fmt::format(R"({{"gameId":"{}","appToken":"{})", kGameId, kToken),
         builtInGame, "", "http://127.0.0.1:8765",
         "(not valid JSON in the value of appToken, at character 9"},
        {"a control character in the token",
         fmt::format(R"({{"appToken":"fedcba98-7654-4321-)"
                     "\x01"
                     R"(8fed-cba987654321","gameId":"{}"}})",
                     kGameId),
         builtInGame, "", "http://127.0.0.1:8765", "(not valid JSON in the value of appToken, at character"},
        {"blank", " \n", builtInGame, "", "http://127.0.0.1:8765", "(the file is empty)"},
        {"number beyond a double",
         fmt::format(R"({{"gameId":"{}","appToken":"{}","t":1e400}})", kGameId, kToken), builtInGame, "",
         "http://127.0.0.1:8765", "malformed"},
        {"game id of the wrong form", fmt::format(R"({{"gameId":"../../etc","appToken":"{}"}})", kToken),
         builtInGame, kToken, "http://127.0.0.1:8765", "is not a lower-case GUID"},
        {"token of the wrong form", fmt::format(R"({{"gameId":"{}","appToken":"secret-token"}})", kGameId),
         kGameId, "", "http://127.0.0.1:8765", "appToken is not a lower-case GUID"},
        {"host that is no web address", R"({"serverHost":"file:///tmp"})", builtInGame, "",
         "http://127.0.0.1:8765", "is not an http or https URL"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        const auto file = dataFolder / "publisher.json";
        // Removes the previous case's file; otherwise the case that writes none would read old
        // content.
        std::filesystem::remove(file);
        if (!c.text.empty()) WriteFile(file, c.text);
        VantorellConfig::LoadPublisherSettings(file);
        const auto& p = VantorellConfig::publisher();
        EXPECT_EQ(p.gameId, c.gameId);
        EXPECT_EQ(p.appToken, c.token);
        EXPECT_EQ(p.serverHost, c.host);
        if (c.error)
            EXPECT_TRUE(log.Has(LogLevel::Error, c.error));
        else
            EXPECT_EQ(log.Count(LogLevel::Error), 0);
        // Looks through lines of all levels, not just errors. Searching for the first group alone
        // also catches a message that quotes a cut-off token.
        for (const auto& line : log.lines) {
            EXPECT_EQ(line.message.find("fedcba98"), std::string::npos) << line.message;  // any part of it
            EXPECT_EQ(line.message.find("secret-token"), std::string::npos);
        }
    }
}

// Reads the real content file, so a bad edit to it fails here. Its game id must equal the built-in
// one, while the token is checked by form alone.
TEST_F(PublisherSettings, ShippedContentFileIsValid) {
    VantorellConfig::LoadPublisherSettings(std::filesystem::path(CATNOOK_SOURCE_DIR) /
                                           "content/publisher/publisher.json");
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(VantorellConfig::gameId(), VantorellEmbeddedResources::BuiltInGameId());
    EXPECT_TRUE(VantorellConfig::IsGuid(VantorellConfig::publisher().appToken));
}

// Each rejected text breaks one rule: upper-case letters, missing hyphens, a last group one digit
// short, a "g" that is no hex digit, and empty text.
TEST(GuidForm, LowerCaseHexGroups) {
    struct Case {
        const char* text;
        bool guid;
    } cases[] = {
        {"3f6c2a9e-1b7d-4c58-9e02-7a4d5b8c1f30", true},  {"3F6C2A9E-1B7D-4C58-9E02-7A4D5B8C1F30", false},
        {"3f6c2a9e1b7d4c589e027a4d5b8c1f30", false},     {"3f6c2a9e-1b7d-4c58-9e02-7a4d5b8c1f3", false},
        {"3f6c2a9e-1b7d-4c58-9e02-7a4d5b8c1f3g", false}, {"", false},
    };
    for (auto [text, guid] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(VantorellConfig::IsGuid(text), guid);
    }
}

}  // namespace
}  // namespace vantorell
