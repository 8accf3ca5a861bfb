#pragma once
// Starts the SDK once per process, before the first scene, on the persistent object
// "[Vantorell]". Start-up here is the short form: it completes on the object's first frame;
// configuration, attribution and advertisements join it as they are built.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace vantorell {

class VantorellManager;

// Process-wide SDK state (one SDK per process). Tests reset it between cases.
struct VantorellManagerStatics {
    bool initStarted = false;
    bool initialized = false;
    VantorellManager* instance = nullptr;
};

class VantorellManager : public engine::Component {
public:
    static constexpr const char* kObjectName = "[Vantorell]";

    // The app-load hook: creates the persistent object and starts start-up. A second call
    // does nothing.
    static void Init();

    static inline VantorellManagerStatics statics{};
    static bool initialized() { return statics.initialized; }
    static void ResetStatics() { statics = VantorellManagerStatics{}; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine StartupRoutine();
};

}  // namespace vantorell
