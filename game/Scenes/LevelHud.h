#pragma once
// Builds the level's canvas: the top band's heads-up widgets (lives, cats found, the hint and
// settings buttons, the wand's offer, the combo, and the daily level's time), the miss layer,
// the settings window and the end screens. The widgets' names are UINames'.

namespace engine {
class GameObject;
}

namespace catnook {

struct LevelLayout;

struct LevelHud {
    static void BuildGameplay(engine::GameObject& root, const LevelLayout& layout);
    static void BuildDaily(engine::GameObject& root, const LevelLayout& layout);
};

}  // namespace catnook
