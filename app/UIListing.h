#pragma once
// What the UI shows, for the run report and for scripts: the buttons a player could press now
// (topmost first) and the texts on screen (in drawing order), and buttons found by a path of
// names. A path is names from a screen's object down to the button, "/" between them
// ("collectionUI/openButton"); each name must appear in that order among the button's
// ancestors, so objects in between ("content") may be left out.

#include <string>
#include <vector>

namespace engine {
class Button;
class Engine;
class GameObject;
}  // namespace engine

namespace catnook::app {

class UIListing {
public:
    // Active, interactable buttons that a tap reaches (ReachableByTap), topmost first: their
    // names, or their paths where a name is shared by more than one of them.
    static std::vector<std::string> Buttons(engine::Engine& engine);
    // What the player reads in their language, or the wording the game built the label with (its
    // English source, the same whatever the language: for the bot, which reads no language).
    enum class Wording { Shown, Source };
    // The plain texts (tags removed) of enabled, visible labels on screen, in drawing order.
    static std::vector<std::string> Texts(engine::Engine& engine, Wording wording = Wording::Shown);

    // Active, interactable buttons (on screen or not) that the path names.
    static std::vector<engine::Button*> Matching(engine::Engine& engine, const std::string& path);
    // Whether a tap at the button's centre reaches it, as the event system resolves a tap: the
    // topmost UI element the raycast hits there (popups' backdrops and other blocking layers
    // included) belongs to the button. When it does not, `cover` (if given) is set to that element,
    // or to null when nothing takes a tap there.
    static bool ReachableByTap(const engine::Button& button, const engine::GameObject** cover = nullptr);
    // Every active, interactable button (on screen or not): one walk of the scenes for matching
    // many paths.
    static std::vector<engine::Button*> Interactable(engine::Engine& engine);
    // The buttons among `buttons` that the path names.
    static std::vector<engine::Button*> Matching(const std::vector<engine::Button*>& buttons,
                                                 const std::string& path);
    // The path of names from the button's screen (the object under its outermost canvas) down.
    static std::string PathOf(const engine::GameObject& object);
};

}  // namespace catnook::app
