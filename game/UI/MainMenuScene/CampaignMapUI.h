#pragma once
// The campaign map: one card per setting (icon, name, its levels as tiles) in a scrolling list
// that opens on the current setting. A won tile shows the level's best time, and a paw when it was
// won without a miss; the current level is highlighted; later levels are locked, and a setting
// not yet reached says which one unlocks it. Tapping a won tile offers its replays.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/object/Component.h"
#include "game/Systems/ProggressionSystem/ProggressionManager.h"

namespace engine {
class Button;
class GameObject;
class Label;
class ScrollRect;
}  // namespace engine

namespace catnook {

class LevelBestManager;
class MenuSceneLoader;
class ReplaySession;
struct AllSettingData;

class CampaignMapUI : public engine::Component {
public:
    enum class TileState { Won, Current, Locked };

    engine::GameObject* buttonContent = nullptr;
    engine::Button* openButton = nullptr;
    engine::GameObject* mainContent = nullptr;
    engine::Button* closeButton = nullptr;
    engine::ScrollRect* scrollRect = nullptr;
    // The offer of a won level: play it again as it is, or with the cats in new spots.
    engine::GameObject* choiceContent = nullptr;
    engine::Label* choiceTitle = nullptr;
    engine::Button* playAgainButton = nullptr;
    engine::Button* newSpotsButton = nullptr;
    engine::Button* choiceCloseButton = nullptr;

    // Where the campaign's place puts a level. After the campaign wrapped round every level
    // but the current one has been won.
    static TileState StateOf(const ProggressionManager::SaveData& place, int settingCount, int setting,
                             int level);
    static std::string UnlockText(const std::string& previousSetting) {
        return "Unlocks after " + previousSetting;
    }

    void Construct(ProggressionManager* proggressionManager, AllSettingData* allSettingData,
                   LevelBestManager* levelBestManager, MenuSceneLoader* menuSceneLoader,
                   ReplaySession* replaySession);
    void Initialize();

    void Open();
    void Close();
    bool IsOpen() const;
    // The offer for a won level (a tile's tap); nothing for a level not won.
    void OfferReplay(int setting, int level);
    // Loads the offered level as a replay: its own spots, or new ones drawn by `seed`.
    void StartReplay(std::optional<std::uint32_t> seed);

    // The tiles by setting, then level: for tests and the report.
    std::vector<std::vector<engine::Button*>> tiles;
    // The card the map opened on.
    int OpenedSetting() const { return openedSetting; }

private:
    void BuildCards();
    engine::GameObject& Card(engine::GameObject& parent, int setting, float top, float height);

    ProggressionManager* proggressionManager = nullptr;
    AllSettingData* allSettingData = nullptr;
    LevelBestManager* levelBestManager = nullptr;
    MenuSceneLoader* menuSceneLoader = nullptr;
    ReplaySession* replaySession = nullptr;
    std::vector<engine::Subscription> subscriptions;
    std::vector<engine::Subscription> tileSubscriptions;
    // Each card's distance from the list's top.
    std::vector<float> cardTops;
    int openedSetting = 0;
    std::optional<std::pair<int, int>> offered;
};

}  // namespace catnook
