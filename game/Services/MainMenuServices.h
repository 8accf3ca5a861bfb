#pragma once
// The menu scene's scope: loader, daily puzzle, canvas, banner.

#include "engine/di/MonoInstaller.h"

namespace catnook {

class MainMenuServices : public engine::MonoInstaller {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace catnook
