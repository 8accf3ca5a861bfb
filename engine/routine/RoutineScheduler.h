#pragma once
// Runs every started routine once per frame whose wait is over, in the order they started.

#include <memory>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine until its first suspension and keeps it if it did not end there. A branch
    // of a group tells the group when it ends.
    std::shared_ptr<RoutineState> Start(Component* owner, Routine<> routine,
                                        std::weak_ptr<RoutineGroup> group = {}, std::size_t branchIndex = 0);
    // Stops it for good; a routine may stop itself (it ends at its next suspension).
    void Stop(RoutineState& state);
    // Resumes the routines whose waits are over.
    void Tick();
    std::size_t Count() const;

    static RoutineScheduler* Current() { return current_; }

private:
    friend class ProcessState;  // clears what a test's engine left behind
    void Resume(RoutineState& state);
    // A branch ended: the routine waiting on its group goes on now if the group is complete.
    void BranchEnded(RoutineState& branch);
    std::vector<std::shared_ptr<RoutineState>> routines_;
    RoutineScheduler* previous_;
    static inline RoutineScheduler* current_ = nullptr;
};

}  // namespace engine
