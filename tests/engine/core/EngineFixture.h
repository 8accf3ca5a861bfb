#pragma once
// Shared set-up for the engine tests: a fresh engine per test, the process-wide clocks and
// application state reset around it, a log capture, and a component that journals its hooks.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"

namespace engine::testing {

// Records every log line while alive; keeps standard error quiet so expected errors don't
// clutter the test output.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string message;
    };

    LogCapture()
        : sub_(Log::Listeners().Subscribe([this](LogLevel level, std::string_view message) {
              lines.push_back({level, std::string(message)});
          })) {
        Log::SilenceStandardError(true);
    }
    ~LogCapture() { Log::SilenceStandardError(false); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    int Count(LogLevel level) const {
        int n = 0;
        for (auto& l : lines) n += l.level == level;
        return n;
    }
    // Whether a line at this level contains the text.
    bool Has(LogLevel level, std::string_view text) const {
        for (auto& l : lines)
            if (l.level == level && l.message.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines.clear(); }

    std::vector<Line> lines;

private:
    Subscription sub_;
};

// Hook calls as "label.Hook" strings, in the order they happened.
using Journal = std::vector<std::string>;

// Journals its lifecycle hooks; Update and LateUpdate are counted rather than journalled unless
// asked, so multi-frame tests stay readable.
class Probe : public Component {
public:
    Probe(Journal* journal, std::string label, bool journalUpdates = false)
        : journal_(journal), label_(std::move(label)), journalUpdates_(journalUpdates) {}

    int updates = 0;
    int lateUpdates = 0;
    const std::string& label() const { return label_; }

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        ++updates;
        if (journalUpdates_) Note("Update");
    }
    void LateUpdate() override {
        ++lateUpdates;
        if (journalUpdates_) Note("LateUpdate");
    }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(std::string_view hook) {
        if (journal_) journal_->push_back(label_ + "." + std::string(hook));
    }

private:
    Journal* journal_;
    std::string label_;
    bool journalUpdates_;
};

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;


    void Step(int frames = 1, float dt = kDt) {
        for (int i = 0; i < frames; ++i) engine.Step(dt);
    }

    // Resets the process-wide state before the engine is made and after it is gone.
    struct FreshProcess {
        FreshProcess() { ProcessState::ResetAll(); }
        ~FreshProcess() { ProcessState::ResetAll(); }
    } freshProcess;
    // Declared before the engine so it also hears what the engine logs while shutting down.
    LogCapture log;
    Journal journal;
    Engine engine;
};

}  // namespace engine::testing
