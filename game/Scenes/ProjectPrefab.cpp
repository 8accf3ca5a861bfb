/*
 * Fills the project object with the services that outlast a single scene, one child object for
 * each, and then with the global canvas. The context and the installer go on the root itself, and
 * the installer takes the campaign and the collection from the content. The hints and the texts go
 * straight to the services that use them. The canvas holds the transition cover, the tutorial, the
 * mask and the floating explanations, stacked in the order they are created.
 */
#include "game/Scenes/ProjectPrefab.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/render/Material.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "extensions/UI/ImageScroller.h"
#include "game/Scenes/GameBoot.h"
#include "game/Scenes/GameContent.h"
#include "game/Services/ProjectServicesInstaller.h"
#include "game/Systems/AccessibilitySystem/AccessibilityManager.h"
#include "game/Systems/AdsSystem/AdsManager.h"
#include "game/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "game/Systems/AudioSystem/AudioManager.h"
#include "game/Systems/CollectionSystem/CollectablesManager.h"
#include "game/Systems/HintSystem/HintGlobalData.h"
#include "game/Systems/LanguageSystem/LanguageManager.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SaveLoadSystem/ProgressTransfer.h"
#include "game/Systems/SaveLoadSystem/SLS.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/Systems/SceneManagementSystem/MainMenuLoadingContext.h"
#include "game/Systems/SettingsSystem/SettingsManager.h"
#include "game/Systems/TutorialSystem/FirstInTutorial.h"
#include "game/Systems/TutorialSystem/MoveCameraTutorial.h"
#include "game/Systems/TutorialSystem/TutorialManager.h"
#include "game/UI/Global/Floating/FloatingUI.h"
#include "game/UI/Global/GlobalCanvas.h"
#include "game/UI/Global/MaskUI.h"
#include "game/UI/Global/TransitionUI.h"
#include "game/UI/Global/TutorialUI.h"
#include "game/UI/Motion/ScreenMotion.h"

namespace catnook {

namespace {
// Makes a child object holding one component and returns the component, not the object, so a
// caller can set its fields in the same statement. Where the object itself is needed as a parent,
// create it by hand, as for the tutorials below.
template <class T>
T& Child(engine::GameObject& parent, const char* name) {
    return engine::GameObject::Create(name, &parent).AddComponent<T>();
}

// Sibling order matters here: the cover comes first, then the tutorial, the mask and the floating
// layer, and a later one shows over an earlier one.
void BuildGlobalCanvas(engine::GameObject& root) {
    auto& canvasObject = engine::GameObject::CreateUI("GlobalCanvas", &root);
    // Above the scenes' canvases (below 10) and below the elements the mask lights (its
    // unmaskSortingOrder, 11), so a lit element shows over the dimming.
    canvasObject.AddComponent<engine::Canvas>().sortingOrder = 10;
    canvasObject.AddComponent<GlobalCanvas>();

    // The cover fills the screen: warm cocoa under a drifting pattern of cat heads.
    auto& transitionObject = engine::GameObject::CreateUI("TransitionUI", &canvasObject);
    transitionObject.rectTransform()->Stretch();
    // This component sits on the outer object, which stays active, while the cover it shows and
    // hides is the child named content. Switching that child off therefore leaves the component
    // running.
    auto& transition = transitionObject.AddComponent<TransitionUI>();
    auto& cover = engine::GameObject::CreateUI("content", &transitionObject);
    cover.rectTransform()->Stretch();
    cover.AddComponent<engine::CanvasGroup>();
    cover.AddComponent<engine::Image>().color = {0.35f, 0.23f, 0.18f, 1.0f};
    auto& pattern = engine::GameObject::CreateUI("pattern", &cover);
    pattern.rectTransform()->Stretch();
    auto& heads = pattern.AddComponent<engine::Image>();
    heads.sprite = "cathead";
    heads.color = {1.0f, 0.95f, 0.85f, 0.08f};
    heads.raycastTarget = false;
    // The image gets a material of its own, so the tiling set on it reaches no other image.
    heads.material = std::make_shared<engine::Material>();
    // Six repeats across and 10.7 down keep the cells nearly square on a 9:16 screen: at 1080x1920
    // each is 1080 / 6 = 180 wide and 1920 / 10.7 = about 179 tall.
    heads.material->SetTextureScale(engine::Material::kMainTex, {6, 10.7f});
    auto& drift = pattern.AddComponent<extensions::ImageScroller>();
    drift._scrollSpeed = 0.25f;  // up and to the right
    // The cover starts hidden, switched off only after its colour and pattern are in place.
    cover.SetActive(false);
    transition.content = &cover;
    const ScreenMotion& motion = ScreenMotion::Of("Global");
    // Both animations come from the same "Global" motion set that is applied to the whole canvas
    // at the end.
    transition.showAnimation = motion.coverShow;
    transition.hideAnimation = motion.coverHide;

    TutorialUI::BuildPrefab(canvasObject);
    MaskUI::BuildPrefab(canvasObject);

    // Above the mask, so explanations stay readable over the dimmed screen.
    auto& floatingObject = engine::GameObject::CreateUI("FloatingUI", &canvasObject);
    floatingObject.rectTransform()->Stretch();
    auto& floating = floatingObject.AddComponent<FloatingUI>();
    auto& floatingContent = engine::GameObject::CreateUI("content", &floatingObject);
    floatingContent.rectTransform()->Stretch();
    floating.content = &floatingContent;
    // Applied last, when the tutorial, mask and floating parts are all under the canvas.
    motion.Apply(canvasObject);
}
}  // namespace

// The engine must already be current, because the settings service below takes its mixer. The root
// is supplied by the caller and only added to.
void ProjectPrefab::Build(engine::GameObject& root, const GameContent& content) {
    root.AddComponent<engine::ProjectContext>();
    auto& installer = root.AddComponent<ProjectServicesInstaller>();
    installer.allSettingData = content.campaign;
    installer.allCollectablesData = content.collection;

    Child<engine::EventSystem>(root, "EventSystem");
    // The menu scene is set here because other code asks this manager for it when it has to go
    // back to the menu.
    Child<LocalSceneManager>(root, "LocalSceneManager").menuScene = SceneData{SceneNames::Menu};
    Child<ProggressionManager>(root, "ProggressionManager");
    Child<SLS>(root, "SLS");
    Child<MainMenuLoadingContext>(root, "MainMenuLoadingContext");
    auto& hints = Child<HintGlobalData>(root, "HintGlobalData");
    hints.startHintCount = content.startHintCount;
    hints.hintRewardData = content.hints;
    Child<CollectablesManager>(root, "CollectablesManager");
    // Created by hand because the two tutorials become children of this object rather than of the
    // root.
    auto& tutorials = engine::GameObject::Create("TutorialManager", &root);
    tutorials.AddComponent<TutorialManager>();
    Child<FirstInTutorial>(tutorials, "FirstInTutorial");
    Child<MoveCameraTutorial>(tutorials, "MoveCameraTutorial");
    Child<AdsManager>(root, "AdsManager");
    Child<AnalyticsManager>(root, "AnalyticsManager");
    Child<AudioManager>(root, "AudioManager");
    // Holds a plain pointer to the engine's mixer, so the service must not be used after that
    // engine is gone.
    Child<SettingsManager>(root, "SettingsManager").audioMixer = &engine::Engine::Current().mixer();
    Child<ProgressTransfer>(root, "ProgressTransfer");
    Child<AccessibilityManager>(root, "AccessibilityManager");
    Child<LevelBestManager>(root, "LevelBestManager");
    Child<ReplaySession>(root, "ReplaySession");
    Child<LanguageManager>(root, "LanguageManager").texts = content.texts;
    BuildGlobalCanvas(root);
}

}  // namespace catnook
