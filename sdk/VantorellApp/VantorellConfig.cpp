/*
 * Reads the publisher settings from a JSON file and replaces what cannot be used with built-in
 * values. Loading goes from the file to its text, through a syntax pass that only locates faults,
 * then the field reader, then a check of each field; problems are gathered as messages and logged
 * by the loader. The result lives in shared statics beside a loaded flag, and the accessor fills
 * in the built-in settings if nothing has been loaded or set by then.
 */
#include "sdk/VantorellApp/VantorellConfig.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "engine/core/Log.h"
#include "engine/core/TextFile.h"
#include "engine/json/JsonObject.h"
#include "engine/json/JsonText.h"
#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"

namespace vantorell {

namespace {
bool IsHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}

// Compares the name with every entry of the settings' field tuple, so a field added to that list
// is recognised here without a change.
bool IsPublisherField(std::string_view name) {
    return std::apply([&](const auto&... field) { return ((field.name == name) || ...); },
                      VantorellPublisherSettings::CatnookFields());
}

// Where the publisher file stops being JSON: the field being read and the character count. The
// parser's own message quotes the text around the fault, which may be the app token, so it is
// never used and no text of the file is kept.
class SyntaxLocator final : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    // The depth changes before anything else. Opening a container does not end a value, so Value()
    // is called only on closing.
    bool start_object(std::size_t) override { return ++depth_, true; }
    // Lowering the depth first makes the close of a nested object count as the end of the outer
    // field's value (2 becomes 1), while scalars inside it, seen at depth 2, leave that field
    // open.
    bool end_object() override { return --depth_, Value(); }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, Value(); }
    bool key(string_t& name) override {
        // Keys of nested objects are ignored, so the outer field stays the one reported. An
        // unrecognised name is not repeated, since a slipped quote could turn a secret value into
        // a key.
        if (depth_ == 1) {
            field_ = IsPublisherField(name) ? name : "an unknown field";
            inValue_ = true;
        }
        return true;
    }
    // The parameters holding the parser's message stay unnamed and unused. Returning false ends
    // the parse and makes sax_parse return false.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) override {
        position_ = position;
        return false;
    }

    // With gameId followed by a bare word, the key has set inValue_ and the text says "in the
    // value of gameId". With the comma missing after a complete gameId, Value() has cleared it and
    // the text says "after gameId". No field is known when the fault comes before the first key or
    // the outermost value is a list.
    std::string Describe() const {
        if (field_.empty()) return fmt::format("not valid JSON at character {}", position_);
        return fmt::format("not valid JSON {} {}, at character {}", inValue_ ? "in the value of" : "after",
                           field_, position_);
    }

private:
    bool Value() {
        if (depth_ == 1) inValue_ = false;
        return true;
    }

    int depth_ = 0;
    std::string field_;
    bool inValue_ = false;
    std::size_t position_ = 0;
};

// Why the text cannot be read as publisher settings at all, or nothing.
std::optional<std::string> SyntaxProblem(const std::string& text) {
    // Blank text would fail the parse as well, but only with a character position; this gives the
    // plain reason.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) return "the file is empty";
    // Runs before the parse, so excessive nesting gets its own message. The added 1 makes the
    // reported count start at one.
    if (const auto at = engine::json::JsonText::TooDeepAt(text))
        return fmt::format("nested deeper than {} lists and objects at character {}",
                           engine::json::JsonText::kMaxDepth, *at + 1);
    SyntaxLocator locator;
    if (nlohmann::json::sax_parse(text, &locator)) return std::nullopt;
    return locator.Describe();
}
}  // namespace

// Accepts the 8-4-4-4-12 layout of lower-case hex digits, with hyphens at indexes 8, 13, 18 and
// 23. Upper-case digits are refused, and the version and variant digits are not looked at.
bool VantorellConfig::IsGuid(const std::string& text) {
    if (text.size() != 36) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            if (c != '-') return false;
        } else if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) {
            return false;
        }
    }
    return true;
}

// Only gameId comes from the embedded resources; the other fields keep the defaults of the
// settings type.
VantorellPublisherSettings VantorellConfig::BuiltInPublisherSettings() {
    VantorellPublisherSettings settings;
    settings.gameId = std::string(VantorellEmbeddedResources::BuiltInGameId());
    return settings;
}

VantorellPublisherSettings VantorellConfig::ReadPublisherSettings(std::string_view text,
                                                                  std::vector<std::string>& problems) {
    // Kept apart from the copy the reader writes into, because the checks below need the original
    // values to fall back on.
    const VantorellPublisherSettings builtIn = BuiltInPublisherSettings();
    VantorellPublisherSettings read = builtIn;
    // Past the syntax check the reader's errors name fields and kinds only, never string values.
    auto problem = SyntaxProblem(std::string(text));
    if (!problem) {
        const auto result = engine::json::FromJsonOverwrite(text, read);
        if (!result.ok) problem = result.error;
    }
    if (problem) {
        problems.push_back(fmt::format("malformed ({}); using the built-in settings", *problem));
        // Returns the untouched copy, dropping whatever was read before the error. From here on
        // faults are handled field by field, so a bad gameId does not cost the file its token or
        // host.
        return builtIn;
    }
    if (!IsGuid(read.gameId)) {
        problems.push_back(
            fmt::format("gameId \"{}\" is not a lower-case GUID; using the built-in one", read.gameId));
        read.gameId = builtIn.gameId;
    }
    // The token is a secret: its value never reaches the log.
    if (!read.appToken.empty() && !IsGuid(read.appToken)) {
        // An empty token is allowed and raises no message; a malformed one is cleared to that same
        // state.
        problems.push_back("appToken is not a lower-case GUID; no token is sent");
        read.appToken.clear();
    }
    if (!IsHttpUrl(read.serverHost)) {
        problems.push_back(fmt::format("serverHost \"{}\" is not an http or https URL; using {}",
                                       read.serverHost, builtIn.serverHost));
        // The built-in host also passes through the trimming below, which removes every trailing
        // slash, not just one.
        read.serverHost = builtIn.serverHost;
    }
    while (read.serverHost.ends_with('/')) read.serverHost.pop_back();
    return read;
}

void VantorellConfig::LoadPublisherSettings(const std::filesystem::path& file) {
    // Set before the file is touched, so both early returns leave complete settings in place and
    // publisher() has nothing to fill in.
    statics.publisher = BuiltInPublisherSettings();
    statics.publisherLoaded = true;

    const auto contents = engine::TextFile::Read(file);
    if (contents.outcome == engine::TextFile::Outcome::Missing) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Publisher settings {} not found: using the built-in settings (no app token)",
                            file.string());
        return;
    }
    if (contents.outcome == engine::TextFile::Outcome::Unreadable) {
        engine::Log::Format(
            engine::LogLevel::Error,
            "Publisher settings {} cannot be read ({}): using the built-in settings (no app token)",
            file.string(), contents.reason);
        return;
    }
    std::vector<std::string> problems;
    auto read = ReadPublisherSettings(contents.text, problems);
    // One line per problem: malformed text gives a single one, while a bad gameId together with a
    // bad host gives two.
    for (const auto& problem : problems)
        engine::Log::Format(engine::LogLevel::Error, "Publisher settings {}: {}", file.string(), problem);
    statics.publisher = std::move(read);
}

// The reference is to the shared object, so a later load or set changes what its holder sees; copy
// the settings to keep a fixed set.
const VantorellPublisherSettings& VantorellConfig::publisher() {
    if (!statics.publisherLoaded) {
        statics.publisher = BuiltInPublisherSettings();
        statics.publisherLoaded = true;
    }
    return statics.publisher;
}

// Stores the settings as given, without the GUID and host checks or the slash trimming, so the
// caller must pass values already in their final form. Setting the flag keeps publisher() from
// replacing them.
void VantorellConfig::SetPublisherSettings(VantorellPublisherSettings settings) {
    statics.publisher = std::move(settings);
    statics.publisherLoaded = true;
}

}  // namespace vantorell
