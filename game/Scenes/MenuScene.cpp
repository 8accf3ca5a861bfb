/*
 * Assembles the menu as one object tree under a root that carries the scene context and the menu
 * services. The canvas below that root stacks a backdrop, a black backdrop and a content object
 * for the ordinary screens, while the reward screens sit beside the content. The canvas component
 * is handed its parts as they are made, and button sounds and motion go on last, over the finished
 * tree.
 */
#include "game/Scenes/MenuScene.h"

#include "engine/core/Engine.h"
#include "engine/di/Context.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Scenes/CampaignMapScreen.h"
#include "game/Services/MainMenuServices.h"
#include "game/Systems/AdsSystem/BannerManager.h"
#include "game/Systems/AudioSystem/AudioData.h"
#include "game/Systems/AudioSystem/ButtonAudio.h"
#include "game/Systems/DailyLevelSystem/DailyLevelManager.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/CollectableRewardScreen.h"
#include "game/UI/MainMenuScene/CollectionScreen.h"
#include "game/UI/MainMenuScene/DailyLevelScreen.h"
#include "game/UI/MainMenuScene/HintCollectScreen.h"
#include "game/UI/MainMenuScene/HintRewardScreen.h"
#include "game/UI/MainMenuScene/MenuBackgroundScreen.h"
#include "game/UI/MainMenuScene/MenuMusic.h"
#include "game/UI/MainMenuScene/MenuSceneCanvas.h"
#include "game/UI/MainMenuScene/MenuSettingsScreen.h"
#include "game/UI/MainMenuScene/PlayLevelScreen.h"
#include "game/UI/MainMenuScene/SettingProggressionScreen.h"
#include "game/UI/Motion/ScreenMotion.h"
#include "kit/SafeArea/SafeColumnLayout.h"

namespace catnook {

void MenuScene::Build(engine::Scene&, const std::vector<std::shared_ptr<DailyLevelData>>& daily) {
    using engine::GameObject;
    auto& root = GameObject::Create("MainMenuServices");
    root.AddComponent<engine::SceneContext>();
    root.AddComponent<MainMenuServices>();
    GameObject::Create("MenuSceneLoader", &root).AddComponent<MenuSceneLoader>();
    // The rotation is handed over as soon as the manager is added, before any daily screen is
    // built.
    GameObject::Create("DailyLevelManager", &root).AddComponent<DailyLevelManager>().possibleDailyLevels =
        daily;
    auto& canvasObject = GameObject::CreateUI("MenuSceneCanvas", &root);
    // The menu is laid out for a phone's safe area: in a wider window it is a centred column of
    // that shape, with the backdrop and the windows' dims reaching the edges.
    constexpr glm::vec2 kPhoneSafeArea{1080, 1728};  // 1080x1920 less its banner strip
    canvasObject.AddComponent<engine::Canvas>().scaler.referenceResolution = kPhoneSafeArea;
    // 1080 / 1728 = 0.625, so in a window 1728 units tall the column is at most 1080 wide.
    canvasObject.AddComponent<kit::SafeColumnLayout>().widestAspect = kPhoneSafeArea.x / kPhoneSafeArea.y;
    auto& canvas = canvasObject.AddComponent<MenuSceneCanvas>();
    canvas.bg = &MenuBackgroundScreen::Build(canvasObject);
    canvas.blackBG = &MenuBackgroundScreen::BuildBlack(canvasObject);
    auto& content = GameObject::CreateUI("content", &canvasObject);
    content.rectTransform()->Stretch();
    // One group spans every screen built under content. Whatever must stay outside its control
    // belongs under canvasObject instead.
    canvas.content = &content.AddComponent<engine::CanvasGroup>();
    SettingProggressionScreen::Build(content);
    HintCollectScreen::Build(content);
    PlayLevelScreen::Build(content);
    // Kept because the daily windows are built in a second pass, after the map, and need the parts
    // made here.
    auto& dailyUI = DailyLevelScreen::Build(content);
    MenuSettingsScreen::Build(content);
    CollectionScreen::Build(content);
    CampaignMapScreen::Build(content);
    // Above every menu button.
    DailyLevelScreen::BuildWindows(content, dailyUI);
    // The reward screens take input while the entrance holds the rest of the menu still.
    CollectableRewardScreen::Build(canvasObject);
    HintRewardScreen::Build(canvasObject);
    GameObject::Create("BannerManager", &root).AddComponent<BannerManager>();
    GameObject::Create("MenuMusic", &root).AddComponent<MenuMusic>();
    // Sounds and motion follow all the building above, since buttons and panels have to exist
    // before either can be attached to them. Add new screens before this point.
    ButtonAudio::AddToEvery(root, engine::Engine::Current().resources().Load<AudioData>("ButtonClick"));
    ScreenMotion::Of("Menu").Apply(root);
}

}  // namespace catnook
