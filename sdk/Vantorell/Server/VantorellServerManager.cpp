#include "sdk/Vantorell/Server/VantorellServerManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/json/JsonObject.h"
#include "sdk/Vantorell/Server/VantorellServerTime.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell {

int VantorellServerManager::GetServerTime() {
    const auto& publisher = VantorellConfig::publisher();
    engine::HttpRequest request;
    request.url = publisher.serverHost + "/info";
    request.headers.emplace_back("Authorization", fmt::format("Bearer {}", publisher.appToken));
    request.connectTimeoutSeconds = kTimeoutSeconds;
    request.timeoutSeconds = kTimeoutSeconds;
    const engine::HttpResponse response = engine::Http::GetBlocking(std::move(request));
    if (!response.transportOk || response.statusCode != 200) return -1;
    VantorellServerTime time;
    const auto result = engine::json::FromJsonOverwrite(response.body, time);
    if (!result.ok) {
        engine::Log::Format(engine::LogLevel::Error, "Error parsing server response: {}", result.error);
        return -1;
    }
    return time.ts_int;
}

}  // namespace vantorell
