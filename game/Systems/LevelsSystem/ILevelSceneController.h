#pragma once
// What a level scene's controller offers the level's services: the level's start, win and fail.

#include "engine/core/Event.h"

namespace catnook {

class ILevelSceneController {
public:
    virtual ~ILevelSceneController() = default;
    virtual void Initialize() = 0;
    virtual void StartLevel() = 0;

    engine::Event<> OnStartLevel;
    engine::Event<> OnWinLevel;
    engine::Event<> OnFailLevel;
};

}  // namespace catnook
