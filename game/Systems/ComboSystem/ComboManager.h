#pragma once
// Counts quick successive finds.
// (Its behaviour arrives with the level and menu issues; the scope wires it in place now.)

#include "engine/object/Component.h"

namespace catnook {

class FindManager;

class ComboManager : public engine::Component {
public:
    void Construct(FindManager* findManager);
    void Initialize();
    // Set once the scope's installer initialised it.
    bool initialized = false;

private:
    FindManager* findManager = nullptr;
};

}  // namespace catnook
