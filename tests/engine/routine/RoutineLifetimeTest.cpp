// What routines own: values they take and conditions they wait on live exactly as long as the
// routine, through nested waits and their ends (run under the sanitizers to see a double free).

#include <gtest/gtest.h>

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "tests/engine/core/EngineFixture.h"

namespace engine {
namespace {

using testing::EngineTest;

class Holder : public Component {
public:
    int finished = 0;

    Routine<> WaitForFlag(std::shared_ptr<bool> flag) {
        auto raised = [flag] { return *flag; };
        co_await WaitUntil(raised);
        ++finished;
    }
    Routine<> Parent(std::shared_ptr<bool> flag) {
        co_await WaitForFlag(flag);
        co_await WaitForFlag(flag);  // already raised: goes on in the same frame
        ++finished;
    }
};

TEST_F(EngineTest, NestedRoutinesReleaseWhatTheyHoldOnceEachWhenTheyEnd) {
    auto& holder = GameObject::Create("holder").AddComponent<Holder>();
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    auto handle = holder.StartRoutine(holder.Parent(flag));
    flag.reset();  // only the routines hold it now
    Step(3);
    ASSERT_FALSE(watch.expired());
    *watch.lock() = true;
    Step();
    EXPECT_EQ(holder.finished, 3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(watch.expired());
}

TEST_F(EngineTest, StoppingANestedRoutineReleasesItsValues) {
    auto& holder = GameObject::Create("holder").AddComponent<Holder>();
    auto flag = std::make_shared<bool>(false);
    std::weak_ptr<bool> watch = flag;
    auto handle = holder.StartRoutine(holder.Parent(flag));
    flag.reset();
    Step();
    holder.StopRoutine(handle);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(holder.finished, 0);
}

}  // namespace
}  // namespace engine
