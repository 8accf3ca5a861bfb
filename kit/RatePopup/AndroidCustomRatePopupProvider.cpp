/*
 * Creates the star window from its prefab and gives it the provider that opens the store review.
 * The prefab has to be registered beforehand; otherwise an error is logged and nothing is shown.
 */
#include "kit/RatePopup/AndroidCustomRatePopupProvider.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/Resources.h"
#include "kit/RatePopup/AndroidRatePopupProvider.h"
#include "kit/RatePopup/CustomRatePopupUI.h"

namespace kit {

void AndroidCustomRatePopupProvider::ShowRatePopup() {
    auto& resources = engine::Engine::Current().resources();
    if (!resources.HasPrefab(CustomRatePopupUI::kResourceName)) {
        engine::Log::Error("RatePopup: the resource \"CustomRatePopupUI\" is missing");
        return;
    }
    engine::GameObject* object = resources.Instantiate(CustomRatePopupUI::kResourceName);
    auto* popup = object ? object->GetComponent<CustomRatePopupUI>() : nullptr;
    if (!popup) return;
    object->SetName(CustomRatePopupUI::kResourceName);
    // A scene change must not cut the popup off; it destroys itself when it hides.
    engine::GameObject::DontDestroyOnLoad(object);
    // Comes last, as it connects the buttons and starts the show at once.
    popup->Initialize(std::make_shared<AndroidRatePopupProvider>());
}

}  // namespace kit
