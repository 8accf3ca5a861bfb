#pragma once
// The publisher server's answer on "/info".

#include "engine/json/Field.h"

namespace vantorell {

struct VantorellServerTime {
    int ts_int = 0;

    CATNOOK_FIELDS(VantorellServerTime, ts_int)
};

}  // namespace vantorell
