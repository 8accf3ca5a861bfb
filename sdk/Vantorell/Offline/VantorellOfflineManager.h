#pragma once
// Offline-time tracking. Until it is built, starting and cancelling it do nothing.

namespace vantorell {

class VantorellOfflineManager {
public:
    static void StartTracking();
    static void CancelOfflineTask();
};

}  // namespace vantorell
