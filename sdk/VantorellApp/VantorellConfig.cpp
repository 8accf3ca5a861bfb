#include "sdk/VantorellApp/VantorellConfig.h"

#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/json/JsonObject.h"
#include "sdk/Vantorell/RemoteConfig/VantorellEmbeddedResources.h"

namespace vantorell {

namespace {
bool IsHttpUrl(const std::string& url) {
    return url.starts_with("http://") || url.starts_with("https://");
}
}  // namespace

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

VantorellPublisherSettings VantorellConfig::BuiltInPublisherSettings() {
    VantorellPublisherSettings settings;
    settings.gameId = std::string(VantorellEmbeddedResources::BuiltInGameId());
    return settings;
}

void VantorellConfig::LoadPublisherSettings(const std::filesystem::path& file) {
    const VantorellPublisherSettings builtIn = BuiltInPublisherSettings();
    statics.publisher = builtIn;
    statics.publisherLoaded = true;

    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Publisher settings {} not found: using the built-in settings (no app token)",
                            file.string());
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    VantorellPublisherSettings read = builtIn;
    const auto result = engine::json::FromJsonOverwrite(text.str(), read);
    if (!result.ok) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Publisher settings {} are malformed ({}): using the built-in settings",
                            file.string(), result.error);
        return;
    }
    if (!IsGuid(read.gameId)) {
        engine::Log::Format(
            engine::LogLevel::Error,
            "Publisher settings {}: gameId \"{}\" is not a lower-case GUID; using the built-in one",
            file.string(), read.gameId);
        read.gameId = builtIn.gameId;
    }
    // The token is a secret: its value never reaches the log.
    if (!read.appToken.empty() && !IsGuid(read.appToken)) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Publisher settings {}: appToken is not a lower-case GUID; no token is sent",
                            file.string());
        read.appToken.clear();
    }
    if (!IsHttpUrl(read.serverHost)) {
        engine::Log::Format(engine::LogLevel::Error,
                            "Publisher settings {}: serverHost \"{}\" is not an http or https URL; using {}",
                            file.string(), read.serverHost, builtIn.serverHost);
        read.serverHost = builtIn.serverHost;
    }
    while (read.serverHost.ends_with('/')) read.serverHost.pop_back();
    statics.publisher = std::move(read);
}

const VantorellPublisherSettings& VantorellConfig::publisher() {
    if (!statics.publisherLoaded) {
        statics.publisher = BuiltInPublisherSettings();
        statics.publisherLoaded = true;
    }
    return statics.publisher;
}

void VantorellConfig::SetPublisherSettings(VantorellPublisherSettings settings) {
    statics.publisher = std::move(settings);
    statics.publisherLoaded = true;
}

}  // namespace vantorell
