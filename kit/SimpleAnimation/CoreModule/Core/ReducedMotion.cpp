/*
 * Keeps one process-wide flag, off by default, and registers its reset with ProcessState so that a
 * choice made through Set can be cleared with the other kit state.
 */
#include "kit/SimpleAnimation/CoreModule/Core/ReducedMotion.h"

#include "engine/core/ProcessState.h"

namespace Features::SimpleAnimation {

namespace {
bool reduced = false;

[[maybe_unused]] const bool kStaticsRegistered =
    engine::ProcessState::Register(engine::ProcessState::Layer::Kit, &ReducedMotion::ResetStatics);
}  // namespace

bool ReducedMotion::On() {
    return reduced;
}

void ReducedMotion::Set(bool on) {
    reduced = on;
}

void ReducedMotion::ResetStatics() {
    reduced = false;
}

}  // namespace Features::SimpleAnimation
