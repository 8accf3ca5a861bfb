#pragma once
// The boot scene's first steps: 60 frames per second, wait for the SDK, hide the banner, then
// hand over to the boot loader.

#include "engine/object/Component.h"
#include "engine/routine/Routine.h"

namespace catnook {

class BootSceneLoader;

class BootSceneController : public engine::Component {
public:
    void Construct(BootSceneLoader* bootSceneLoader);
    engine::Routine<> StartRoutine();

protected:
    void Start() override;

private:
    BootSceneLoader* bootSceneLoader = nullptr;
};

}  // namespace catnook
