#pragma once
// The publisher server's clock.

namespace vantorell {

class VantorellServerManager {
public:
    static constexpr double kTimeoutSeconds = 3;

    // Blocks for at most about 3 seconds. The server's Unix time, 0 when its answer has no
    // time, -1 when there is no usable answer.
    static int GetServerTime();
};

}  // namespace vantorell
