#pragma once
// The process-wide state the engine and the layers above keep in statics (clocks, input,
// screen, the enabled canvases and graphics, the current engine and routine runner, the
// network and native bridge, the preferences store in use, the log's settings, and whatever the
// SDK, game and frontend keep once per process), reset by
// one call. The engine's own statics are listed in ProcessState.cpp; an owner above the engine
// registers its reset beside its statics. Production code never resets: tests and benchmarks
// do, between runs, so each starts as a fresh process would.

namespace engine {

class ProcessState {
public:
    using ResetFunction = void (*)();

    // Owners in higher layers reset first, so nothing of theirs runs on engine state that was
    // already put back.
    enum class Layer { Frontend = 0, Game = 1, Sdk = 2, Kit = 3, Engine = 4 };

    // Adds an owner's reset; returns true so it can initialise a namespace-scope constant next to
    // the statics it resets (`const bool registered = ProcessState::Register(...)`).
    static bool Register(Layer layer, ResetFunction reset);

    // Puts every registered owner's state, then the engine's own, back as at start-up.
    static void ResetAll();
};

}  // namespace engine
