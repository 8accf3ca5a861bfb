#include "app/bot/MenuNavigator.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/bot/BotHands.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/SqlitePrefs.h"
#include "engine/time/Application.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/Systems/SceneManagementSystem/LocalSceneManager.h"
#include "game/UI/UINames.h"

namespace catnook::app {

namespace {

std::string Path(const char* screen, const char* button) {
    return std::string(screen) + "/" + button;
}

// Buttons outside a level, most wanted first: rewards, then today's daily puzzle, then the
// campaign. An ad-watching bot prefers the doubled claim. A path names a button whose name is shared.
const std::vector<std::string> kMenuButtonsWithAds{
    UINames::kClaimRVButton,
    UINames::kClaimButton,
    Path(UINames::kCollectableRewardUI, UINames::kCloseButton),
    Path(UINames::kDailyCompletedUI, UINames::kDailyContinueButton),
    Path(UINames::kDailyPlayUI, UINames::kDailyPlayButton),
    Path(UINames::kDailyLevelUI, UINames::kDailyOpenButton),
    UINames::kPlayLevelButton};
const std::vector<std::string> kMenuButtons{kMenuButtonsWithAds.begin() + 1, kMenuButtonsWithAds.end()};
// Windows that stop play until answered, wherever they come up: the rate popup's "Not now",
// named by the kit that builds it.
const std::vector<std::string> kDismiss{"cancelButton"};

}  // namespace

MenuNavigator::MenuNavigator(const BotOptions& options, const GameContent& content, BotHands& hands,
                             BotReport& report)
    : options_(options), hands_(hands), report_(report) {
    if (!content.campaign) return;
    const auto& settings = content.campaign->AllSetting();
    for (std::size_t s = 0; s < settings.size(); ++s) {
        if (!settings[s]) continue;
        report_.settingNames.push_back(settings[s]->SettingMainMenuName());
        campaign_.emplace_back();
        const auto& levels = settings[s]->Levels();
        for (std::size_t l = 0; l < levels.size(); ++l) {
            if (!levels[l]) continue;
            campaign_.back().push_back(levels[l]->LevelScene().sceneName);
            placeInCampaign_.emplace(campaign_.back().back(),
                                     std::pair{static_cast<int>(s), static_cast<int>(l)});
            ++campaignLevels_;
        }
    }
}

std::optional<std::pair<int, int>> MenuNavigator::PlaceInCampaign(const std::string& id) const {
    if (const auto place = placeInCampaign_.find(id); place != placeInCampaign_.end()) return place->second;
    return std::nullopt;
}

void MenuNavigator::Won(const std::string& id) {
    if (placeInCampaign_.count(id) && std::find(wonIds_.begin(), wonIds_.end(), id) == wonIds_.end())
        wonIds_.push_back(id);
    checkSave_ = true;
}

bool MenuNavigator::Dismiss(double now) {
    for (const auto& name : kDismiss)
        if (hands_.Listed(name)) {
            hands_.Press(name, now, hands_.Between(0.5, 0.9));
            return true;
        }
    return false;
}

void MenuNavigator::AtMenu(engine::Engine& engine, double now) {
    if (checkSave_ && hands_.Listed(UINames::kPlayLevelButton)) {
        CheckSavedLevel();
        checkSave_ = false;
        const int won = static_cast<int>(std::count_if(report_.levels.begin(), report_.levels.end(),
                                                       [](const BotLevelRecord& r) { return r.won; }));
        const bool campaignDone = campaignLevels_ > 0 && static_cast<int>(wonIds_.size()) >= campaignLevels_;
        if ((options_.levels && won >= *options_.levels) || (!options_.levels && campaignDone)) {
            if (replaysStarted_ < options_.replays && !wonIds_.empty()) {
                StartReplay(engine);
                return;
            }
            done_ = true;
            engine::Application::Quit();
            return;
        }
    }
    // A press that keeps leaving its button there (an ad that does not come) gives way to the next.
    for (const auto& name : options_.watchAds ? kMenuButtonsWithAds : kMenuButtons)
        if (hands_.Listed(name) && !hands_.Stale(name)) {
            hands_.Press(name, now, hands_.Between(0.5, 0.9));
            return;
        }
    hands_.WaitUntil(now + 0.25);
}

void MenuNavigator::StartReplay(engine::Engine& engine) {
    auto* session = engine.projectContainer().TryResolve<ReplaySession>();
    auto* scenes = engine.projectContainer().TryResolve<LocalSceneManager>();
    if (!session || !scenes) return;
    const std::string& level = wonIds_[static_cast<std::size_t>(replaysStarted_) % wonIds_.size()];
    ++replaysStarted_;
    // Seeds from the bot's own sequence, never 0 (the level's own spots).
    const std::uint32_t seed = hands_.Draw() % 999999 + 1;
    session->Begin(level, seed);
    scenes->LoadScene(SceneData{ReplayDraw::SceneName(level)}, engine::LoadSceneMode::Single);
}

void MenuNavigator::CheckSavedLevel() {
    if (report_.levels.empty()) return;
    BotLevelRecord& record = report_.levels.back();
    // A store the game could not write (a full disk, a read-only folder) holds only what came
    // before: the game has said so, and there is nothing to compare.
    const auto* store = dynamic_cast<const engine::SqlitePrefs*>(&engine::PlayerPrefs::Backend());
    if (!store || store->ReadOnly()) return;
    // A second connection, as the next launch would open the file.
    const auto reopened = engine::SqlitePrefs::Open(store->File());
    record.saveReopened = reopened && reopened->Entries() == store->Entries();
    if (!record.saveReopened)
        engine::Log::Warning(
            fmt::format("bot: the store did not reopen with every save after {}", record.id));
}

}  // namespace catnook::app
