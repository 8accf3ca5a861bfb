#pragma once
// What an exception report carries (the unity_exception event's context).

#include <string>

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellUnityException {
    std::string scene;
    std::string exception;
    std::string stackTrace;

    CATNOOK_FIELDS(VantorellUnityException, scene, exception, stackTrace)
};

}  // namespace vantorell
