#pragma once
// The player's comfort and accessibility options, saved under "AccessibilitySaves": the scene's
// brightness and contrast, the text size, reduced motion (no pops, punches or shakes, short camera
// glides, fewer sparks), the two-tone hint ring, the left-handed HUD and the sound cue for the
// last cats. Each
// change is written and applied at once; the frontend and the HUD read the options in force
// through Options(), so none of them needs a restart.

#include <array>

#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class SLS;

class AccessibilityManager : public engine::Component {
public:
    static constexpr const char* kSaveKey = "AccessibilitySaves";
    // Brightness and contrast run over three steps: -1 (less), 0 (as painted), 1 (more).
    static constexpr int kMinStep = -1;
    static constexpr int kMaxStep = 1;
    // The longest camera glide under reduced motion, in seconds.
    static constexpr float kReducedGlide = 0.2f;
    // The text sizes, in percent of the designed size.
    static constexpr std::array<int, 3> kTextSizes{100, 125, 150};

    struct SaveData {
        int brightness = 0;
        int contrast = 0;
        bool reducedMotion = false;
        bool outlineTwoTone = false;
        bool leftHanded = false;
        bool lastCatsCue = true;
        // Percent, one of kTextSizes.
        int textSize = 100;
        CATNOOK_FIELDS(SaveData, brightness, contrast, reducedMotion, outlineTwoTone, leftHanded, lastCatsCue,
                       textSize)
    };

    void Construct(SLS* sls);
    // Reads the stored options (a step or text size out of range is logged and put back to the
    // default) and applies them.
    void Initialize();
    // Reads the record again from its defaults, as after an import.
    void Reload();

    void SetBrightness(int step);
    void SetContrast(int step);
    // One of kTextSizes; another is refused with a log line.
    void SetTextSize(int percent);
    void SetReducedMotion(bool isOn);
    void SetOutlineTwoTone(bool isOn);
    void SetLeftHanded(bool isOn);
    void SetLastCatsCue(bool isOn);

    const SaveData& Data() const { return saveData_; }
    // A camera glide's time as the player's options allow it.
    static float GlideTime(float seconds);
    // The options in force: the defaults until a manager has initialised.
    static const SaveData& Options();
    static void ResetStatics();

private:
    void Changed();
    void Apply();

    SLS* sls_ = nullptr;
    SaveData saveData_;
};

}  // namespace catnook
