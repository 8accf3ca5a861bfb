#pragma once
// What a level scene's controller offers the level's services: the level's start, win and fail.

#include "engine/core/Event.h"

namespace catnook {

class ILevelSceneController {
public:
    virtual ~ILevelSceneController() = default;
    virtual void Initialize() = 0;
    virtual void StartLevel() = 0;

    engine::Sink<> OnStartLevel{onStartLevel_};
    engine::Sink<> OnWinLevel{onWinLevel_};
    engine::Sink<> OnFailLevel{onFailLevel_};

protected:
    engine::Event<> onStartLevel_;
    engine::Event<> onWinLevel_;

    engine::Event<> onFailLevel_;
};

}  // namespace catnook
