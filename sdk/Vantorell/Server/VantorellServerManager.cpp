/*
 * Asks the publisher's server for its time, either blocking or as a routine. Both ways build the
 * same request and pass the response through Read, so they agree on what counts as a failure.
 */
#include "sdk/Vantorell/Server/VantorellServerManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/json/JsonObject.h"
#include "sdk/Vantorell/Server/VantorellServerTime.h"
#include "sdk/VantorellApp/VantorellConfig.h"

namespace vantorell {

engine::HttpRequest VantorellServerManager::Request() {
    const auto& publisher = VantorellConfig::publisher();
    engine::HttpRequest request;
    request.url = publisher.serverHost + "/info";
    request.headers.emplace_back("Authorization", fmt::format("Bearer {}", publisher.appToken));
    request.connectTimeoutSeconds = kTimeoutSeconds;
    request.timeoutSeconds = kTimeoutSeconds;
    return request;
}

// Only status 200 is accepted, narrower than the 2xx range of the configuration fetch. A valid
// answer without ts_int leaves the default 0, which callers can tell from the -1 of a failure.
int VantorellServerManager::Read(const engine::HttpResponse& response) {
    if (!response.transportOk || response.statusCode != 200) return -1;
    VantorellServerTime time;
    const auto result = engine::json::FromJsonOverwrite(response.body, time);
    if (!result.ok) {
        engine::Log::Format(engine::LogLevel::Error, "Error parsing server response: {}", result.error);
        return -1;
    }
    return time.ts_int;
}

int VantorellServerManager::GetServerTime() {
    return Read(engine::Http::GetBlocking(Request()));
}

engine::Routine<int> VantorellServerManager::GetServerTimeAsync() {
    auto operation = engine::Http::Get(Request());
    // The lambda holds its own copy of the operation handle while the routine is suspended.
    auto done = [operation] { return operation->isDone(); };
    co_await engine::WaitUntil(done);
    co_return Read(operation->response());
}

}  // namespace vantorell
