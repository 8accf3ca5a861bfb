#pragma once
// The setting panel: the current setting's icon and name and how far the player is through its
// levels, filled at once or animated with a looping fill sound.

#include <functional>
#include <memory>
#include <string>

#include "engine/object/Component.h"

namespace engine {
class AudioSource;
class Canvas;
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace catnook {

class AudioData;
class AudioManager;
class ProggressionManager;
struct SettingData;

class SettingProggressionUI : public engine::Component {
public:
    engine::GameObject* content = nullptr;
    // ChangeSetting hides and shows this object rather than the whole content.
    engine::GameObject* settingIconContent = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* progressFill = nullptr;
    engine::Image* settingIcon = nullptr;
    engine::Label* settingName = nullptr;
    engine::Label* settingProggress = nullptr;
    // An fmt pattern: {0} is the current level index and {1} the number of levels, so 3 and 12
    // read "3/12".
    std::string settingProggressFormat = "{0}/{1}";
    std::shared_ptr<AudioData> showAudio;
    std::shared_ptr<AudioData> hideAudio;
    std::shared_ptr<AudioData> progressFillingAudio;

    void Construct(ProggressionManager* proggressionManager, AudioManager* audioManager);

    void SetSetting();
    void SetSetting(const SettingData& setting);
    void SetProggress();
    void SetProggress(int current, int max);
    // The animated form: time is the length of the fill, and a new call replaces a fill still
    // under way.
    void SetProggress(int current, int max, float time);
    void Show(std::function<void()> callback = {});
    void Hide(std::function<void()> callback = {});
    void HideImmediately();
    void ChangeSetting(std::shared_ptr<SettingData> setting, std::function<void()> callback);
    void SetOrder(int order);

protected:
    // A fill still running fades its loop out with the panel.
    void OnDestroy() override;

private:
    void SetLabel(int current, int max);
    void StopFillingAudio();

    ProggressionManager* proggressionManager = nullptr;
    AudioManager* audioManager = nullptr;
    // The loop now playing, or null. It is handed back to the audio manager to be stopped, never
    // deleted here.
    engine::AudioSource* fillingSource = nullptr;
};

}  // namespace catnook
