/*
 * Shows campaign progress as a scrolling list of setting cards and starts levels from it. Each
 * opening rebuilds the list: BuildCards places the cards, Card fills one with tiles, and StateOf
 * works out from the saved place how a tile looks and what a tap on it does. The current tile
 * loads the campaign level, while a won tile goes through OfferReplay, which stores its indices in
 * `offered`, and then StartReplay, which reads them. Construct must come before Initialize and
 * Open, since without its managers BuildCards returns early and no earlier replay is ended.
 */
#include "game/UI/MainMenuScene/CampaignMapUI.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "extensions/Random.h"
#include "game/Scenes/UIElements.h"
#include "game/Systems/LevelBestSystem/LevelBestManager.h"
#include "game/Systems/LevelsSystem/Data/AllSettingData.h"
#include "game/Systems/LevelsSystem/Data/SettingData.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/SceneLoaders/MenuSceneLoader.h"
#include "game/UI/MainMenuScene/MapElements.h"
#include "kit/SimpleAnimation/CoreModule/Core/SimpleAnimationExtensions.h"
#include "kit/Theme/Theme.h"

namespace catnook {

using engine::GameObject;
using Features::SimpleAnimation::SimpleAnimationExtensions;

namespace {

using E = MapElements;
using ui::Element;
using ui::Picture;

// The theme is asked on each call and not cached, so a rebuild of the cards takes the palette that
// is current then.
const kit::Palette& Colours() {
    return kit::Theme::Current().palette();
}

// A full row is 5 * 160 + 4 * 22 = 888 wide, which leaves 36 on either side of a 960 wide card.
// Changing the tile size, gap or count per row has to keep that sum below kCardWidth.
constexpr int kTilesPerRow = 5;
constexpr float kTile = 160;
constexpr float kTileGap = 22;
constexpr float kCardWidth = 960;
// Tiles start below this depth, so the icon, the name and the unlock line have to fit within it.
constexpr float kCardHeader = 190;
constexpr float kCardGap = 40;

}  // namespace

// With 5 settings, setting index 1 and level index 3, all of setting 0 and levels 0 to 2 of
// setting 1 are won, level 3 is current and the rest is locked. With setting index 7 the current
// setting is 7 % 5 = 2 and the campaign counts as wrapped. The second modulo keeps a negative
// index in range: -1 becomes 4.
CampaignMapUI::TileState CampaignMapUI::StateOf(const ProggressionManager::SaveData& place, int settingCount,
                                                int setting, int level) {
    // Also keeps the modulo below from dividing by zero.
    if (settingCount <= 0) return TileState::Locked;
    // The place's setting index counts settings finished and is never wrapped.
    const int currentSetting = ((place.currentSettingIndex % settingCount) + settingCount) % settingCount;
    const bool wrapped = place.currentSettingIndex >= settingCount;
    // Tested before `wrapped`, or after a wrap the level now being played would be reported as won
    // and the map would have no current tile.
    if (setting == currentSetting && level == place.currentLevelIndex) return TileState::Current;
    if (wrapped) return TileState::Won;
    if (setting < currentSetting || (setting == currentSetting && level < place.currentLevelIndex))
        return TileState::Won;
    return TileState::Locked;
}

// The pointers are kept but not owned. Button callbacks read them long after this call, so the
// objects have to outlive this component.
void CampaignMapUI::Construct(ProggressionManager* proggressionManager_, AllSettingData* allSettingData_,
                              LevelBestManager* levelBestManager_, MenuSceneLoader* menuSceneLoader_,
                              ReplaySession* replaySession_) {
    proggressionManager = proggressionManager_;
    allSettingData = allSettingData_;
    levelBestManager = levelBestManager_;
    menuSceneLoader = menuSceneLoader_;
    replaySession = replaySession_;
}

// These subscriptions belong to the fixed buttons and live in `subscriptions`, apart from
// `tileSubscriptions`, which each rebuild of the list clears.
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

// The cards are rebuilt before the panel is shown, so the tiles of the previous opening don't
// appear first.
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
    // The button pointers in `tiles` belong to the cards just destroyed, so they must not outlast
    // them.
    tiles.clear();
    cardTops.clear();

    const auto& settings = allSettingData->AllSetting();
    const int count = static_cast<int>(settings.size());
    // The same wrap as in StateOf, so the card scrolled to is the one that holds the current tile.
    openedSetting =
        count > 0 ? ((proggressionManager->saveData.currentSettingIndex % count) + count) % count : 0;
    float top = kCardGap;
    for (int s = 0; s < count; ++s) {
        const int levels =
            settings[static_cast<std::size_t>(s)] ? static_cast<int>(settings[s]->levels.size()) : 0;
        // The division rounds up: 12 levels give (12 + 4) / 5 = 3 rows. A setting without levels
        // still gets the height of one row. Three rows make a card 190 + 3 * 182 + 22 = 758 high.
        const int rows = std::max(1, (levels + kTilesPerRow - 1) / kTilesPerRow);
        const float height = kCardHeader + rows * (kTile + kTileGap) + kTileGap;
        cardTops.push_back(top);
        Card(list, s, top, height);
        top += height + kCardGap;
    }
    // By now `top` includes the gap under the last card, so it is the height of the whole list.
    list.rectTransform()->sizeDelta.y = top;
    // Moves the list up until the opened card sits one gap below the top. The first card gives 40
    // - 40 = 0, no scroll; after a first card 758 high, the second starts at 838 and gives 798.
    list.rectTransform()->anchoredPosition.y = cardTops.empty() ? 0 : cardTops[openedSetting] - kCardGap;
}

// Appends its row to `tiles`, so it has to be called once per setting in ascending order for
// tiles[s] to match setting s.
GameObject& CampaignMapUI::Card(GameObject& list, int s, float top, float height) {
    const auto& settings = allSettingData->AllSetting();
    const auto& setting = *settings[static_cast<std::size_t>(s)];
    const auto& place = proggressionManager->saveData;
    const int count = static_cast<int>(settings.size());
    auto& card =
        E::Pinned(list, fmt::format("settingCard{}", s).c_str(), {0.5f, 1}, {0, -top}, {kCardWidth, height});
    Picture(card, "panel", Colours().cream);
    Picture(E::Pinned(card, "icon", {0, 1}, {30, -20}, {150, 150}), setting.SettingMainMenuIcon().c_str(),
            {1, 1, 1, 1});
    auto& name = E::Text(E::Pinned(card, "name", {0, 1}, {210, -30}, {700, 90}), 60, Colours().cocoa,
                         setting.SettingMainMenuName());
    name.alignment = engine::HorizontalAlignment::Left;

    // Level numbers run on across settings: after settings of 10 and 12 levels `first` is 22, and
    // the next card's first tile reads 23.
    int first = 0;
    for (int p = 0; p < s; ++p)
        first += settings[static_cast<std::size_t>(p)] ? static_cast<int>(settings[p]->levels.size()) : 0;
    // Level 0 stands for the whole setting: it is won or current as soon as the campaign has got
    // there.
    const bool reached = StateOf(place, count, s, 0) != TileState::Locked;
    if (!reached) {
        // The conditional yields a temporary string, which this const reference keeps alive until
        // UnlockText has used it.
        const auto& previous =
            s > 0 && settings[s - 1] ? settings[s - 1]->SettingMainMenuName() : std::string();
        auto& lock = E::Text(E::Pinned(card, "unlockText", {0, 1}, {210, -115}, {700, 60}), 40,
                             Colours().cocoa, UnlockText(previous));
        lock.alignment = engine::HorizontalAlignment::Left;
    }

    tiles.emplace_back();
    const int levels = static_cast<int>(setting.levels.size());
    const float rowWidth = kTilesPerRow * kTile + (kTilesPerRow - 1) * kTileGap;
    for (int l = 0; l < levels; ++l) {
        const TileState state = StateOf(place, count, s, l);
        // Columns are spread evenly about the card's middle and rows go down from the header. Tile
        // 7 is in column 2, row 1: x = -444 + 80 + 2 * 182 = 0 and y = -190 - 80 - 182 = -452.
        const glm::vec2 at{-rowWidth / 2 + kTile / 2 + (l % kTilesPerRow) * (kTile + kTileGap),
                           -kCardHeader - kTile / 2 - (l / kTilesPerRow) * (kTile + kTileGap)};
        auto& tile = Element(card, fmt::format("level{}", l).c_str(), {0.5f, 1}, at, {kTile, kTile});
        const glm::vec4 color = state == TileState::Won       ? Colours().teal
                                : state == TileState::Current ? Colours().coral
                                                              : Colours().locked;
        Picture(tile, "button", color, true);
        auto& button = tile.AddComponent<engine::Button>();
        tiles.back().push_back(&button);
        // A locked tile is drawn faded, so its number takes the dark ink to stay readable.
        const glm::vec4 ink = state == TileState::Locked ? Colours().cocoa : Colours().TextOn(color);
        E::Text(E::Pinned(tile, "number", {0.5f, 1}, {0, -14}, {kTile - 20, 64}), 52, ink,
                fmt::format("{}", first + l + 1));
        const auto& scene = setting.levels[static_cast<std::size_t>(l)];
        // Bests are looked up by scene name, so a level without scene data has none.
        const auto* best =
            scene && levelBestManager ? levelBestManager->Find(scene->LevelScene().sceneName) : nullptr;
        // A best is drawn on won tiles alone, so after a wrap the current level shows its number
        // without a time, even if one is stored.
        if (state == TileState::Won && best) {
            E::Text(E::Pinned(tile, "bestTime", {0.5f, 0}, {0, 14}, {kTile - 20, 50}), 38, ink,
                    LevelBestManager::FormatTime(best->bestTime));
            if (best->wonWithoutMiss)
                Picture(E::Pinned(tile, "paw", {1, 1}, {-4, -4}, {52, 52}), "paw", {1, 1, 1, 1});
        }
        // Won tiles keep the button's own interactable setting, the current tile is made tappable
        // and locked ones are switched off.
        if (state == TileState::Won)
            tileSubscriptions.push_back(button.onClick.Subscribe([this, s, l] { OfferReplay(s, l); }));
        else
            button.interactable = state == TileState::Current;
        if (state == TileState::Current)
            tileSubscriptions.push_back(button.onClick.Subscribe([this] {
                // The level is asked for at the tap, not stored when the tile was built.
                if (auto level = proggressionManager->CurrentLevel()) menuSceneLoader->LoadLevelScene(*level);
            }));
    }
    return card;
}

void CampaignMapUI::OfferReplay(int setting, int level) {
    if (!allSettingData || !proggressionManager) return;
    const int count = static_cast<int>(allSettingData->AllSetting().size());
    // The state is worked out again from the saved data, so the rule holds for callers other than
    // a tile as well.
    if (StateOf(proggressionManager->saveData, count, setting, level) != TileState::Won) return;
    // Stored before the panel is shown, since both replay buttons depend on it through
    // StartReplay.
    offered = {setting, level};
    if (choiceTitle)
        choiceTitle->text = fmt::format("{}", allSettingData->AllSetting()[setting]->SettingMainMenuName());
    SimpleAnimationExtensions::SetActiveWithAnimation(choiceContent);
}

// Both choices end here and differ only in the seed. The campaign's saved place is not changed by
// this method.
void CampaignMapUI::StartReplay(std::optional<std::uint32_t> seed) {
    if (!offered || !menuSceneLoader || !replaySession) return;
    const auto& level = allSettingData->AllSetting()[offered->first]->levels[offered->second];
    if (!level) return;
    // The session begins before the load is requested, so it already knows the level and seed when
    // the replay scene starts.
    replaySession->Begin(level->LevelScene().sceneName, seed);
    LevelData replay;
    replay.levelScene = SceneData{ReplayDraw::SceneName(level->LevelScene().sceneName)};
    menuSceneLoader->LoadLevelScene(replay);
    // With the offer used up, a second tap on either replay button stops at the first check
    // instead of loading again.
    offered.reset();
}

}  // namespace catnook
