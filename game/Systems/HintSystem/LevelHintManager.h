#pragma once
// Spends hints in a level: outlines an unfound cat and glides the camera to it. With an empty
// stock a hint is bought with a rewarded advertisement instead.

#include "engine/core/Event.h"
#include "engine/object/Component.h"

namespace catnook {

class AdsManager;
class FindManager;
class FindPoint;
class HintGlobalData;
class ICameraController;
class ILevelCanvas;

class LevelHintManager : public engine::Component {
public:
    static constexpr const char* kRewardedPlacement = "rew_hint_use";
    // Zoom (normalised over the camera's range) for a hinted cat that is out of view.
    static constexpr float kZoomNormalized = 0.8f;
    static constexpr float kZoomTime = 0.5f;
    static constexpr float kGlideTime = 0.5f;

    engine::Sink<> OnApplyStart{onApplyStart_};
    engine::Sink<> OnApplyEnd{onApplyEnd_};
    // A hint was taken from the stock (not raised for one bought with an advertisement).
    engine::Sink<> OnHintLost{onHintLost_};

    void Construct(HintGlobalData* hintGlobalData, FindManager* findManager,
                   ICameraController* cameraController, ILevelCanvas* levelCanvas, AdsManager* adsManager);

    // The hint button: spends one hint from the stock, or with none left offers the advertisement.
    void ProccessHintButtonClick(bool withZoom);
    // Outlines the chosen cat and glides to it, without touching the stock.
    void ApplyHint(bool withZoom);

    int currentHintCount() const;
    void SetCurrentHintCount(int value);
    int HintCount() const { return currentHintCount(); }

private:
    engine::Event<> onApplyStart_;
    engine::Event<> onApplyEnd_;
    engine::Event<> onHintLost_;

    // The unfound cat a hint goes to: the one without an outline closest to the centre of the
    // view, else the closest unfound one; null when every cat is found.
    FindPoint* ChooseHintPoint() const;

    HintGlobalData* hintGlobalData = nullptr;
    FindManager* findManager = nullptr;
    ICameraController* cameraController = nullptr;
    ILevelCanvas* levelCanvas = nullptr;
    AdsManager* adsManager = nullptr;
};

}  // namespace catnook
