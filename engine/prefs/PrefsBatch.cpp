/*
 * Pairs BeginBatch with EndBatch on one store, even when an exception unwinds the scope.
 */
#include "engine/prefs/PrefsBatch.h"

#include "engine/prefs/PlayerPrefs.h"

namespace engine {

PrefsBatch::PrefsBatch() : prefs_(PlayerPrefs::Backend()) {
    prefs_.BeginBatch();
}

PrefsBatch::~PrefsBatch() {
    prefs_.EndBatch();
}

}  // namespace engine
