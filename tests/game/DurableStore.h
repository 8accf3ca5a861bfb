#pragma once
// The store as a crash would leave it: a decorator of the game's store that, each time a change
// becomes durable (at once outside a batch, at the outermost end inside one), keeps a copy of
// every text record. A test reads the copies as the states a kill could have left behind.

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace catnook::testing {

class DurableStore final : public engine::Prefs {
public:
    using State = std::map<std::string, std::string, std::less<>>;

    explicit DurableStore(engine::Prefs& inner) : inner_(inner) {}

    bool HasKey(std::string_view key) const override { return inner_.HasKey(key); }
    int GetInt(std::string_view key, int d) const override { return inner_.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return inner_.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string d) const override {
        return inner_.GetString(key, std::move(d));
    }
    void SetInt(std::string_view key, int v) override { inner_.SetInt(key, v), Changed(); }
    void SetFloat(std::string_view key, float v) override { inner_.SetFloat(key, v), Changed(); }
    void SetString(std::string_view key, std::string_view v) override { inner_.SetString(key, v), Changed(); }
    void DeleteKey(std::string_view key) override { inner_.DeleteKey(key), Changed(); }
    void DeleteAll() override { inner_.DeleteAll(), Changed(); }
    void Save() override {}
    std::vector<engine::PrefEntry> Entries() const override { return inner_.Entries(); }
    void BeginBatch() override { ++depth_; }
    void EndBatch() override {
        if (depth_ > 0 && --depth_ == 0 && pending_) Commit();
    }

    // Every durable state since the decorator was made, oldest first.
    const std::vector<State>& states() const { return states_; }
    // A record's text in a state, "" when absent.
    static std::string In(const State& state, std::string_view key) {
        const auto it = state.find(key);
        return it == state.end() ? std::string() : it->second;
    }

private:
    void Changed() {
        if (depth_ > 0)
            pending_ = true;
        else
            Commit();
    }
    void Commit() {
        pending_ = false;
        State state;
        for (const auto& entry : inner_.Entries())
            if (const auto* text = std::get_if<std::string>(&entry.value)) state.emplace(entry.key, *text);
        states_.push_back(std::move(state));
    }

    engine::Prefs& inner_;
    int depth_ = 0;
    bool pending_ = false;
    std::vector<State> states_;
};

}  // namespace catnook::testing
