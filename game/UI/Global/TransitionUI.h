#pragma once
// The cover that hides scene changes. (Its show and hide animations arrive with the animation
// core; until then the cover switches at once and calls back at once.)

#include <functional>

#include "engine/object/Component.h"

namespace engine {
class GameObject;
}

namespace catnook {

class TransitionUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;

    void ShowTransition(std::function<void()> callback = {});
    void HideTransition(std::function<void()> callback = {});
    bool IsShown() const;
};

}  // namespace catnook
