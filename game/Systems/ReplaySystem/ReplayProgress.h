#pragma once
// A replay's own found record, so a half-played replay resumes: the level, the draw's seed and
// the found cats by spot id (a draw's spots have no fixed order). The campaign's found record is
// left alone; a win or a new replay of another draw starts this one afresh. The only writer of
// "ReplaySaves".

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class FindManager;
class SLS;

class ReplayProgress : public engine::Component {
public:
    static constexpr const char* kSaveKey = "ReplaySaves";

    struct SaveData {
        std::string levelId;
        std::uint32_t seed = 0;
        std::vector<std::string> foundSpots;
        CATNOOK_FIELDS(SaveData, levelId, seed, foundSpots)
    };

    std::string levelId;
    std::uint32_t seed = 0;

protected:
    void Start() override;

private:
    void Save();

    FindManager* findManager = nullptr;
    SLS* sls = nullptr;
    std::vector<engine::Subscription> subscriptions;
};

}  // namespace catnook
