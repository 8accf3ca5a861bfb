#pragma once
// The kit's five-star rating window: all stars lit at first; submitting five stars opens the
// store's review flow, anything less (or cancel) only closes the window.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "kit/RatePopup/IRatePopupProvider.h"

namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
}  // namespace engine

namespace kit {

class CustomRatePopupUI : public engine::Component {
public:
    static constexpr const char* kResourceName = "CustomRatePopupUI";
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr int kStars = 5;

    // One star: its image and whether it is lit (its "Active" flag).
    struct Star {
        engine::Image* icon = nullptr;
        bool active = false;
    };

    engine::CanvasGroup* canvasGroup = nullptr;
    engine::GameObject* mainContent = nullptr;
    engine::Button* submitButton = nullptr;
    engine::Button* cancelButton = nullptr;
    std::vector<engine::Button*> starButtons;
    std::vector<Star> stars;
    std::string fullStar = "star";
    std::string emptyStar = "star-empty";
    // 1 to 5 once a star is chosen; 6 before.
    int rating = 6;
    std::shared_ptr<IRatePopupProvider> ratingPopupProvider;

    // Wires the buttons and shows the window.
    void Initialize(std::shared_ptr<IRatePopupProvider> provider);
    // Star i counted from 0: the rating is i + 1, stars up to i lit.
    void SelectStar(int i);
    void Submit();
    void Cancel();

    // The resource: a window with its title, five star buttons, submit and cancel.
    static void BuildPrefab(engine::GameObject& root);

private:
    void Show();
    void Hide();
    void Shine(int j);

    std::vector<engine::Subscription> subscriptions_;
};

}  // namespace kit
