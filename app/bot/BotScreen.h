#pragma once
// The buttons on screen as the play-bot sees them for one decision: the listing a player's eye
// would give (a name, or a path where names are shared) and which buttons each entry names. The
// screen does not change while the bot decides, so the scene is walked once per decision, each
// name it asks about is matched once, and the listing is made once, if a name asked about needs it.

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Engine;
}  // namespace engine

namespace catnook::app {

class BotScreen {
public:
    // Takes in the screen as it is now; the answers below hold until the next look.
    void Look(engine::Engine& engine);

    // The listed entry of the on-screen button that `wanted` (a name or a path) names.
    std::optional<std::string> OnScreen(const std::string& wanted) const;
    bool Listed(const std::string& wanted) const { return OnScreen(wanted).has_value(); }

private:
    // Lists the buttons on screen, once per look.
    void List() const;

    engine::Engine* engine_ = nullptr;
    // Every interactable button, on screen or not, found in one walk of the scenes.
    std::vector<engine::Button*> interactable_;
    // The listing of this look, made when first needed.
    mutable bool listed_ = false;
    mutable std::vector<std::string> buttons_;
    // The buttons each entry of `buttons_` names.
    mutable std::vector<std::vector<engine::Button*>> listedButtons_;
    // The buttons each wanted name matched in this decision.
    mutable std::map<std::string, std::vector<engine::Button*>> matched_;
};

}  // namespace catnook::app
