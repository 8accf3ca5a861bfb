#pragma once
// The fail screen: the player either watches an advertisement to revive or tries again.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace catnook {

class FailUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    engine::Button* tryAgainButton = nullptr;
    engine::Button* watchRVButton = nullptr;

    engine::Event<> OnTryAgainClick;
    engine::Event<> OnWatchRVClick;

    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const;

private:
    engine::Subscription tryAgainSubscription;
    engine::Subscription watchRVSubscription;
};

}  // namespace catnook
