#include "app/bot/BotScreen.h"

#include <algorithm>

#include "app/UIListing.h"

namespace catnook::app {

void BotScreen::Look(engine::Engine& engine) {
    engine_ = &engine;
    matched_.clear();
    interactable_ = UIListing::Interactable(engine);
    listed_ = false;
}

void BotScreen::List() const {
    if (listed_ || !engine_) return;
    listed_ = true;
    buttons_ = UIListing::Buttons(*engine_);
    listedButtons_.clear();
    for (const auto& listed : buttons_)
        listedButtons_.push_back(
            matched_.emplace(listed, UIListing::Matching(interactable_, listed)).first->second);
}

std::optional<std::string> BotScreen::OnScreen(const std::string& wanted) const {
    auto found = matched_.find(wanted);
    if (found == matched_.end())
        found = matched_.emplace(wanted, UIListing::Matching(interactable_, wanted)).first;
    const auto& named = found->second;
    // A name no interactable button answers to is on no listing: the listing (raycasts from every
    // button) is made only for names that might be on it.
    if (named.empty()) return std::nullopt;
    List();
    // The listing gives a bare name where it is the only one of its kind, a path otherwise.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (std::any_of(listedButtons_[i].begin(), listedButtons_[i].end(), [&](const engine::Button* b) {
                return std::find(named.begin(), named.end(), b) != named.end();
            }))
            return buttons_[i];
    return std::nullopt;
}

}  // namespace catnook::app
