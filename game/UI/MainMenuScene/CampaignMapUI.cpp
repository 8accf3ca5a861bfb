#include "game/UI/MainMenuScene/CampaignMapUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/Random.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"

namespace catnook {

using engine::GameObject;
using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {

constexpr glm::vec4 kCream{1.0f, 0.95f, 0.84f, 1};
constexpr glm::vec4 kCocoa{0.36f, 0.22f, 0.15f, 1};
constexpr glm::vec4 kCoral{0.96f, 0.42f, 0.38f, 1};
constexpr glm::vec4 kTeal{0.18f, 0.6f, 0.6f, 1};
constexpr glm::vec4 kLocked{0.55f, 0.6f, 0.62f, 1};

constexpr int kTilesPerRow = 5;
constexpr float kTile = 160;
constexpr float kTileGap = 22;
constexpr float kCardWidth = 960;
constexpr float kCardHeader = 190;
constexpr float kCardGap = 40;

GameObject& Element(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    auto& object = GameObject::CreateUI(name, &parent);
    auto* rect = object.rectTransform();
    rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
    rect->anchoredPosition = at;
    rect->sizeDelta = size;
    return object;
}

engine::Image& Picture(GameObject& object, const std::string& sprite, glm::vec4 color, bool raycast = false) {
    auto& image = object.AddComponent<engine::Image>();
    image.sprite = sprite;
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::Label& Text(GameObject& parent, const char* name, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                    float fontSize, glm::vec4 color, std::string text) {
    auto& label = Element(parent, name, anchor, at, size).AddComponent<engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.shrinkToFit = true;
    label.raycastTarget = false;
    return label;
}

}  // namespace

CampaignMapUI::TileState CampaignMapUI::StateOf(const ProggressionManager::SaveData& place, int settingCount,
                                                int setting, int level) {
    if (settingCount <= 0) return TileState::Locked;
    // The place's setting index counts settings finished and is never wrapped.
    const int currentSetting = ((place.currentSettingIndex % settingCount) + settingCount) % settingCount;
    const bool wrapped = place.currentSettingIndex >= settingCount;
    if (setting == currentSetting && level == place.currentLevelIndex) return TileState::Current;
    if (wrapped) return TileState::Won;
    if (setting < currentSetting || (setting == currentSetting && level < place.currentLevelIndex))
        return TileState::Won;
    return TileState::Locked;
}

void CampaignMapUI::Construct(ProggressionManager* proggressionManager_, AllSettingData* allSettingData_,
                              LevelBestManager* levelBestManager_, MenuSceneLoader* menuSceneLoader_,
                              ReplaySession* replaySession_) {
    proggressionManager = proggressionManager_;
    allSettingData = allSettingData_;
    levelBestManager = levelBestManager_;
    menuSceneLoader = menuSceneLoader_;
    replaySession = replaySession_;
}

void CampaignMapUI::Initialize() {
    auto on = [this](engine::Button* button, std::function<void()> action) {
        if (button) subscriptions.push_back(button->onClick.Subscribe(std::move(action)));
    };
    on(openButton, [this] { Open(); });
    on(closeButton, [this] { Close(); });
    on(choiceCloseButton, [this] { SimpleAnimationExtensions::SetInactiveWithAnimation(choiceContent); });
    on(playAgainButton, [this] { StartReplay(std::nullopt); });
    // The seed is shown on the win screen, so the same draw can be played again from the command line.
    on(newSpotsButton,
       [this] { StartReplay(static_cast<std::uint32_t>(extensions::Random::Range(1, 1000000))); });
    if (mainContent) mainContent->SetActive(false);
    if (choiceContent) choiceContent->SetActive(false);
    // Back in the menu, whatever replay there was is over.
    if (replaySession) replaySession->End();
}

bool CampaignMapUI::IsOpen() const {
    return mainContent && mainContent->activeSelf();
}

void CampaignMapUI::Open() {
    BuildCards();
    SimpleAnimationExtensions::SetActiveWithAnimation(mainContent);
}

void CampaignMapUI::Close() {
    SimpleAnimationExtensions::SetInactiveWithAnimation(mainContent);
}

// Built on each opening, so the tiles show the place and bests of now.
void CampaignMapUI::BuildCards() {
    if (!scrollRect || !scrollRect->content || !allSettingData || !proggressionManager) return;
    auto& list = *scrollRect->content;
    tileSubscriptions.clear();  // while the old tiles' buttons are still there
    for (std::size_t i = 0; i < list.childCount(); ++i) GameObject::Destroy(&list.GetChild(i));
    tiles.clear();
    cardTops.clear();

    const auto& settings = allSettingData->AllSetting();
    const int count = static_cast<int>(settings.size());
    openedSetting =
        count > 0 ? ((proggressionManager->saveData.currentSettingIndex % count) + count) % count : 0;
    float top = kCardGap;
    for (int s = 0; s < count; ++s) {
        const int levels =
            settings[static_cast<std::size_t>(s)] ? static_cast<int>(settings[s]->levels.size()) : 0;
        const int rows = std::max(1, (levels + kTilesPerRow - 1) / kTilesPerRow);
        const float height = kCardHeader + rows * (kTile + kTileGap) + kTileGap;
        cardTops.push_back(top);
        Card(list, s, top, height);
        top += height + kCardGap;
    }
    list.rectTransform()->sizeDelta.y = top;
    list.rectTransform()->anchoredPosition.y = cardTops.empty() ? 0 : cardTops[openedSetting] - kCardGap;
}

GameObject& CampaignMapUI::Card(GameObject& list, int s, float top, float height) {
    const auto& settings = allSettingData->AllSetting();
    const auto& setting = *settings[static_cast<std::size_t>(s)];
    const auto& place = proggressionManager->saveData;
    const int count = static_cast<int>(settings.size());
    auto& card =
        Element(list, fmt::format("settingCard{}", s).c_str(), {0.5f, 1}, {0, -top}, {kCardWidth, height});
    Picture(card, "panel", kCream);
    Picture(Element(card, "icon", {0, 1}, {30, -20}, {150, 150}), setting.SettingMainMenuIcon(),
            {1, 1, 1, 1});
    auto& name = Text(card, "name", {0, 1}, {210, -30}, {700, 90}, 60, kCocoa, setting.SettingMainMenuName());
    name.alignment = engine::HorizontalAlignment::Left;

    int first = 0;
    for (int p = 0; p < s; ++p)
        first += settings[static_cast<std::size_t>(p)] ? static_cast<int>(settings[p]->levels.size()) : 0;
    const bool reached = StateOf(place, count, s, 0) != TileState::Locked;
    if (!reached) {
        const auto& previous =
            s > 0 && settings[s - 1] ? settings[s - 1]->SettingMainMenuName() : std::string();
        auto& lock =
            Text(card, "unlockText", {0, 1}, {210, -115}, {700, 60}, 40, kCocoa, UnlockText(previous));
        lock.alignment = engine::HorizontalAlignment::Left;
    }

    tiles.emplace_back();
    const int levels = static_cast<int>(setting.levels.size());
    const float rowWidth = kTilesPerRow * kTile + (kTilesPerRow - 1) * kTileGap;
    for (int l = 0; l < levels; ++l) {
        const TileState state = StateOf(place, count, s, l);
        const glm::vec2 at{-rowWidth / 2 + kTile / 2 + (l % kTilesPerRow) * (kTile + kTileGap),
                           -kCardHeader - kTile / 2 - (l / kTilesPerRow) * (kTile + kTileGap)};
        auto& tile = Element(card, fmt::format("level{}", l).c_str(), {0.5f, 1}, at, {kTile, kTile});
        tile.rectTransform()->pivot = {0.5f, 0.5f};
        const glm::vec4 color = state == TileState::Won       ? kTeal
                                : state == TileState::Current ? kCoral
                                                              : kLocked;
        Picture(tile, "button", color, true);
        auto& button = tile.AddComponent<engine::Button>();
        tiles.back().push_back(&button);
        Text(tile, "number", {0.5f, 1}, {0, -14}, {kTile - 20, 64}, 52, {1, 1, 1, 1},
             fmt::format("{}", first + l + 1));
        const auto& scene = setting.levels[static_cast<std::size_t>(l)];
        const auto* best =
            scene && levelBestManager ? levelBestManager->Find(scene->LevelScene().sceneName) : nullptr;
        if (state == TileState::Won && best) {
            Text(tile, "bestTime", {0.5f, 0}, {0, 14}, {kTile - 20, 50}, 38, {1, 1, 1, 1},
                 LevelBestManager::FormatTime(best->bestTime));
            if (best->wonWithoutMiss)
                Picture(Element(tile, "paw", {1, 1}, {10, 10}, {56, 56}), "paw", {1, 1, 1, 1});
        }
        if (state == TileState::Won)
            tileSubscriptions.push_back(button.onClick.Subscribe([this, s, l] { OfferReplay(s, l); }));
        else
            button.interactable = state == TileState::Current;
        if (state == TileState::Current)
            tileSubscriptions.push_back(button.onClick.Subscribe([this] {
                if (auto level = proggressionManager->CurrentLevel()) menuSceneLoader->LoadLevelScene(*level);
            }));
    }
    return card;
}

void CampaignMapUI::OfferReplay(int setting, int level) {
    if (!allSettingData || !proggressionManager) return;
    const int count = static_cast<int>(allSettingData->AllSetting().size());
    if (StateOf(proggressionManager->saveData, count, setting, level) != TileState::Won) return;
    offered = {setting, level};
    if (choiceTitle)
        choiceTitle->text = fmt::format("{}", allSettingData->AllSetting()[setting]->SettingMainMenuName());
    SimpleAnimationExtensions::SetActiveWithAnimation(choiceContent);
}

void CampaignMapUI::StartReplay(std::optional<std::uint32_t> seed) {
    if (!offered || !menuSceneLoader || !replaySession) return;
    const auto& level = allSettingData->AllSetting()[offered->first]->levels[offered->second];
    if (!level) return;
    replaySession->Begin(level->LevelScene().sceneName, seed);
    LevelData replay;
    replay.levelScene = SceneData{ReplayDraw::SceneName(level->LevelScene().sceneName)};
    menuSceneLoader->LoadLevelScene(replay);
    offered.reset();
}

}  // namespace catnook
