#pragma once
// The menu's map button and the campaign map screen it opens, with the replay offer over it.

namespace engine {
class GameObject;
}

namespace catnook {

class CampaignMapScreen {
public:
    // Builds both under the menu's content.
    static void Build(engine::GameObject& content);
};

}  // namespace catnook
