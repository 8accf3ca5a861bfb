#pragma once
// Groups the changes made through PlayerPrefs while it lives into one durable write (see
// Prefs::BeginBatch): a crash keeps all of them or none.

#include "engine/prefs/Prefs.h"

namespace engine {

class PrefsBatch {
public:
    // Throws std::logic_error when no PlayerPrefs backend is installed.
    PrefsBatch();
    ~PrefsBatch();
    PrefsBatch(const PrefsBatch&) = delete;
    PrefsBatch& operator=(const PrefsBatch&) = delete;

private:
    Prefs& prefs_;  // the store the batch began on, so it ends there too
};

}  // namespace engine
