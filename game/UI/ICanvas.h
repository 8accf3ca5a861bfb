#pragma once
// A scene canvas that its installer initialises.

namespace catnook {

class ICanvas {
public:
    virtual ~ICanvas() = default;
    virtual void Initialize() = 0;
    // Whether the canvas takes input at all.
    virtual void SetInteractable(bool interactable) = 0;
    // The heads-up elements: shown or hidden with their animations, or switched off at once.
    virtual void ShowAllUI() = 0;
    virtual void HideAllUI() = 0;
    virtual void HideImmediatelyAllUI() = 0;
};

}  // namespace catnook
