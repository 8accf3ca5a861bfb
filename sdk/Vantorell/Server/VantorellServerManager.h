#pragma once
// The publisher server's clock.

#include "engine/http/HttpClient.h"
#include "engine/routine/Routine.h"

namespace vantorell {

class VantorellServerManager {
public:
    static constexpr double kTimeoutSeconds = 3;

    // Blocks for at most about 3 seconds. The server's Unix time, 0 when its answer has no
    // time, -1 when there is no usable answer.
    static int GetServerTime();
    // The same request without holding up the frame: the routine ends with the answer.
    static engine::Routine<int> GetServerTimeAsync();

private:
    static engine::HttpRequest Request();
    static int Read(const engine::HttpResponse& response);
};

}  // namespace vantorell
