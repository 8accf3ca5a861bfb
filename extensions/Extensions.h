#pragma once
// The game's shared helpers, grouped by what they act on, one header each; Extensions reaches
// them all by one name (Extensions::Shuffle, Extensions::TrimAll, ...) for the code that uses
// several.

#include "extensions/CollectionExtensions.h"
#include "extensions/DateTimeExtensions.h"
#include "extensions/ObjectExtensions.h"
#include "extensions/RandomExtensions.h"
#include "extensions/StringExtensions.h"
#include "extensions/UIExtensions.h"
#include "extensions/VectorExtensions.h"

namespace extensions {

class Extensions : public CollectionExtensions,
                   public RandomExtensions,
                   public VectorExtensions,
                   public StringExtensions,
                   public UIExtensions,
                   public ObjectExtensions,
                   public DateTimeExtensions {
public:
    Extensions() = delete;

    // Names more than one group has: every overload stays reachable.
    using CollectionExtensions::GetRandom;
    using ObjectExtensions::Contains;
    using RandomExtensions::GetRandom;
    using UIExtensions::Contains;
    using VectorExtensions::Contains;
};

}  // namespace extensions
