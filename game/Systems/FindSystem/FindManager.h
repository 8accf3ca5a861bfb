#pragma once
// The level's find points and tap processing: a press and release within clickMaxDelta pixels is
// a tap; a tap inside unfound points finds them, a tap on empty scene is a miss. Found points are
// remembered under "FindedSaves" until the level is won or restarted.

#include <cstdint>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/json/Field.h"
#include "engine/object/Component.h"

namespace catnook {

class AdsManager;
class FindPoint;
class FindedAnimation;
class ICameraController;
class ILevelSceneController;
class InteractivePropManager;
class SLS;

class FindManager : public engine::Component {
public:
    static constexpr const char* saveKey = "FindedSaves";

    struct SaveData {
        std::vector<std::int32_t> completedPoints;
        CATNOOK_FIELDS(SaveData, completedPoints)
    };

    float clickMaxDelta = 10;
    std::string findedAnimationPrefab = "FindedAnimation";
    SaveData saveData;
    std::vector<FindPoint*> allFindPoints;
    bool isCanSave = true;
    bool isCanControll = false;
    bool isCanMissClick = true;
    bool isMissClickOnCollected = false;
    glm::vec3 pastClickPosition{0.0f};
    // Takes the taps that find no cat: a tap on a prop plays it and is no miss. Null: none.
    InteractivePropManager* interactiveProps = nullptr;

    engine::Sink<> OnFinded{onFinded_};
    engine::Sink<> OnAllFinded{onAllFinded_};
    engine::Sink<> OnMissClick{onMissClick_};

    void Construct(ILevelSceneController* levelController, ICameraController* cameraController, SLS* sls,
                   AdsManager* adsManager);
    // Set once the scope's installer initialised it.
    bool initialized = false;
    void Initialize();

    void CanSave(bool isCan) { isCanSave = isCan; }
    void CanControll(bool isCan) { isCanControll = isCan; }
    void CanMissClick(bool isCan) { isCanMissClick = isCan; }
    void CanMissclickOnCollected(bool isCan) { isMissClickOnCollected = isCan; }

    void EnableFindPoint(FindPoint* findPoint);
    void DisableFindPoint(FindPoint* findPoint);
    void EnableAllFindPoints();
    void DisableAllFindPoints();
    void EnableOutlinedFindPoint();

    void CompletePoint(FindPoint* point, int index);
    // For the magic wand, which does not check: a point already found is left as it is.
    void CompletePoint(FindPoint* point);
    void CompletePointImmediately(FindPoint* point);
    bool TryInvokeOnAllFinded();
    void Complete();

    FindPoint* GetClossestNotFindedPoint(glm::vec3 point) const;
    FindPoint* GetClossestNotFindedAndNotHintedPoint(glm::vec3 point) const;

    void ProcessStartLevel();
    void ProcessWinLevel();
    void ProcessFailLevel();

    const std::vector<std::int32_t>& completedPoints() const { return saveData.completedPoints; }
    int FindedCount() const { return static_cast<int>(saveData.completedPoints.size()); }
    int GoalCount() const { return static_cast<int>(allFindPoints.size()); }
    int NotFoundedCount() const { return GoalCount() - FindedCount(); }
    bool IsCompleted(int index) const;

    // One frame of tap processing on the current input; Update runs it while isCanControll.
    void ProcessTap();
    // Shows the points of saveData as found (a record read by another owner, such as a replay's).
    void RestoreFoundPoints();

protected:
    void Update() override;

private:
    engine::Event<> onFinded_;
    engine::Event<> onAllFinded_;
    engine::Event<> onMissClick_;

    glm::vec3 TapScreenPosition() const;
    // The pooled found effect at the point, bound to it (null if the effect prefab is missing).
    FindedAnimation* SpawnFoundEffect(FindPoint& point);
    void Save();
    FindPoint* Closest(glm::vec3 point, bool skipHinted) const;

    ILevelSceneController* levelController = nullptr;
    ICameraController* cameraController = nullptr;
    SLS* sls = nullptr;
    AdsManager* adsManager = nullptr;
    std::vector<engine::Subscription> levelSubscriptions;
    // One flag per point, in step with completedPoints, so the walk over all points stays linear.
    std::vector<bool> found;
    // Raised by the win inside a tap's walk: the rest of that walk must not record finds.
    bool levelEnded = false;
    // A press went down on the level (not on a UI element) and has not been released yet; only
    // its release can be a tap, so a click the UI took never reaches the level, however quickly
    // its press and release follow each other.
    bool pressOnLevel = false;
    // Set by the win or fail: the store holds an empty record from then on.
    bool recordEmptied = false;
};

}  // namespace catnook
