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

    engine::Sink<> OnTryAgainClick{onTryAgainClick_};
    engine::Sink<> OnWatchRVClick{onWatchRVClick_};

    void Initialize();
    void Show();
    void Hide();
    bool IsShown() const;
    // The buttons take a press again: the advertisement asked for did not revive the player.
    void AllowChoice();

private:
    void Choose(engine::Event<>& choice);
    void SetChoosable(bool choosable);

    engine::Event<> onTryAgainClick_;
    engine::Event<> onWatchRVClick_;

    engine::Subscription tryAgainSubscription;
    engine::Subscription watchRVSubscription;
};

}  // namespace catnook
