#include "engine/core/ProcessState.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/bridge/NativeBridge.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/haptics/Haptics.h"
#include "engine/http/HttpClient.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/time/Application.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {

std::vector<std::pair<ProcessState::Layer, ProcessState::ResetFunction>>& Registered() {
    static std::vector<std::pair<ProcessState::Layer, ProcessState::ResetFunction>> owners;
    return owners;
}

}  // namespace

bool ProcessState::Register(Layer layer, ResetFunction reset) {
    // Kept in reset order: after the owners of the same or a higher layer.
    auto& owners = Registered();
    const auto at = std::upper_bound(owners.begin(), owners.end(), layer,
                                     [](Layer l, const auto& owner) { return l < owner.first; });
    owners.emplace(at, layer, reset);
    return true;
}

void ProcessState::ResetAll() {
    for (const auto& [layer, reset] : Registered()) reset();

    // The engine's own, the network first: letting its backend go cancels transfers whose
    // answers would otherwise arrive through the queue below.
    Http::Reset();
    NativeBridge::Reset();
    MainThreadQueue::Reset();
    Haptics::ResetStatics();
    Application::Reset();
    WallClock::Reset();
    Time::Reset();
    Input::Reset();
    Screen::Reset();
    // The store belongs to whoever installed it (a harness, the app's runner): only the pointer
    // to it is process state.
    PlayerPrefs::SetBackend(nullptr);
    Log::ResetSinks();
    Canvas::enabled_.Clear();
    Graphic::enabled_.Clear();
    RoutineScheduler::current_ = nullptr;
    Engine::current_ = nullptr;
}

}  // namespace engine
