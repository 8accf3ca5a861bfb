#pragma once
// The menu's music: a loop that plays while the menu is up and fades out as it goes.

#include <string>

#include "engine/object/Component.h"

namespace engine {
class AudioSource;
}

namespace catnook {

class AudioManager;

class MenuMusic : public engine::Component {
public:
    // The loop's resource name.
    std::string track = "Music";

    void Construct(AudioManager* audioManager);
    void Start() override;
    void OnDestroy() override;

private:
    AudioManager* audioManager = nullptr;
    engine::AudioSource* source = nullptr;
};

}  // namespace catnook
