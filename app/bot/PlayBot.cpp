#include "app/bot/PlayBot.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>
#include <tuple>
#include <vector>

#include <unistd.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "game/Systems/FindSystem/FindManager.h"
#include "game/Systems/LifeSystem/LevelLifeManager.h"
#include "game/Systems/ReplaySystem/ReplayDraw.h"
#include "game/Systems/ReplaySystem/ReplaySession.h"
#include "game/UI/GameplayLevelUI/WinUI.h"

namespace catnook::app {

namespace {

long ResidentKb() {
    // The resident pages are statm's second number: one short line to read, where status has fifty.
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

PlayBot::PlayBot(BotOptions options, const GameContent& content, std::filesystem::path dataFolder)
    : options_(std::move(options)),
      dataFolder_(std::move(dataFolder)),
      hands_(options_.seed),
      navigator_(options_, content, hands_, report_),
      searcher_(options_, content, hands_, navigator_.campaign()) {
    std::error_code ec;
    eventLogStart_ = std::filesystem::file_size(dataFolder_ / "events.jsonl", ec);
    if (ec) eventLogStart_ = 0;
    errors_ = engine::Log::Listeners().Subscribe([this](engine::LogLevel level, std::string_view) {
        if (level >= engine::LogLevel::Error) ++errorLines_;
    });
}

void PlayBot::BeforeFrame(engine::Engine& engine) {
    const double now = engine::Time::timeAsDouble();
    Observe(engine, now);
    if (!navigator_.done() && hands_.Ready(now)) Decide(engine, now);
    hands_.BeforeFrame(engine);
}

void PlayBot::Observe(engine::Engine& engine, double now) {
    const engine::Scene* scene = engine.scenes().GetActiveScene();
    parts_.Refresh(scene);
    const FindManager* find = parts_.find.get();
    if (!find || !find->initialized) {
        attempt_.reset();
        return;
    }
    if (!attempt_ || attempt_->find.get() != find) StartAttempt(engine, *find, scene->name(), now);
    BotAttempt& play = *attempt_;
    BotLevelRecord& record = Record();
    for (; play.found < find->FindedCount(); ++play.found) {
        record.findTimes.push_back(now - play.startedAt);
        play.lastFindAt = now;
        play.target.reset();
    }
    if (const auto* life = parts_.life.get()) {
        const int lives = life->CurrentLife();
        if (lives < play.lives) record.livesLost += play.lives - lives;
        play.lives = lives;
    }
    record.peakVoices = std::max(record.peakVoices, static_cast<int>(engine.mixer().playingCount()));
    if (now >= nextRssAt_) {
        record.peakRssKb = std::max(record.peakRssKb, ResidentKb());
        nextRssAt_ = now + 1;
    }
    // The win clears the found marks in the same frame as the last find: the win screen tells.
    const auto* win = parts_.win.get();
    if (!play.won && win && win->IsShown()) {
        play.won = true;
        record.won = true;
        for (int i = play.found; i < play.goal; ++i) record.findTimes.push_back(now - play.startedAt);
        record.timeToWin += now - play.startedAt;
        record.wallSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - levelStartedWall_).count();
        navigator_.Won(play.id);
    }
}

void PlayBot::StartAttempt(engine::Engine& engine, const FindManager& find, const std::string& id,
                           double now) {
    const bool retry = !report_.levels.empty() && Record().id == id && !Record().won;
    if (!retry) {
        BotLevelRecord record;
        record.id = id;
        if (const auto place = navigator_.PlaceInCampaign(id))
            std::tie(record.setting, record.indexInSetting) = *place;
        const auto* session = engine.projectContainer().TryResolve<ReplaySession>();
        if (session && session->Current() && id == ReplayDraw::SceneName(session->Current()->levelId)) {
            record.replayOf = session->Current()->levelId;
            record.replaySeed = session->Current()->seed.value_or(0);
        }
        report_.levels.push_back(std::move(record));
        levelStartedWall_ = std::chrono::steady_clock::now();
    }
    BotLevelRecord& record = Record();
    // Until the win, timeToWin adds up the attempts before this one, their reloads included.
    if (retry) record.timeToWin += now - lastAttemptStart_;
    lastAttemptStart_ = now;
    ++record.attempts;
    record.findTimes.clear();
    BotAttempt play;
    play.find = &find;
    play.id = id;
    play.startedAt = now;
    play.found = find.FindedCount();
    play.goal = find.GoalCount();
    play.lives = 0;
    if (const auto* life = parts_.life.get()) play.lives = life->CurrentLife();
    play.lastFindAt = now;
    attempt_ = std::move(play);
}

void PlayBot::Decide(engine::Engine& engine, double now) {
    hands_.screen().Look(engine);
    if (const engine::Scene* scene = engine.scenes().GetActiveScene(); scene != lastScene_) {
        lastScene_ = scene;
        hands_.ForgetPresses();
    }
    if (navigator_.Dismiss(now)) return;
    if (attempt_)
        searcher_.Play(engine, parts_, *attempt_, Record(), now);
    else
        navigator_.AtMenu(engine, now);
}

void PlayBot::Finish() {
    report_.errorLines = errorLines_;
    // This run's part of the event log: one start and one completion per level won, in order.
    std::ifstream in(dataFolder_ / "events.jsonl", std::ios::binary);
    in.seekg(static_cast<std::streamoff>(eventLogStart_));
    std::vector<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        const auto event = nlohmann::json::parse(line, nullptr, false);
        if (event.is_object() && event.contains("name") && event["name"].is_string()) {
            const auto name = event["name"].get<std::string>();
            if (name == "level_start" || name == "level_complete") names.push_back(name);
        }
    }
    std::size_t at = 0;
    for (auto& record : report_.levels) {
        // The daily puzzle sends no level events of its own.
        if (!record.won || record.setting < 0) continue;
        // The level's completion, after a start (a retry starts it again).
        bool started = false;
        while (at < names.size() && names[at] != "level_complete")
            started = names[at++] == "level_start" || started;
        record.eventsLogged = started && at < names.size();
        if (at < names.size()) ++at;
    }
}

}  // namespace catnook::app
